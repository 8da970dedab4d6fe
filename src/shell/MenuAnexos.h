#pragma once

#include <QString>
#include <QVector>

struct Sessao;

// Which items of the main window's annex menus can be chosen for the session's
// body and open bimester, from its due flags and its database. Items are named as the main window
// names them: array and index, "G(0)", "R14(3)", "i(39)".

struct EstadoItemMenu
{
    QString nome;
    bool habilitado = false;
};

namespace MenuAnexos {

QString NomeItem(const QString& matriz, int indice);

// The items that the enabling sets: the optionality item, then the menus' items
// in menu order, each as its annex registered it (`TabelaAnexos::Habilitacao`:
// by default an item of a menu's own row follows its annex's due flag, then the
// item's rule of the body). An item absent from the answer keeps the state it
// has: so the items that a body's rule only disables (the optionality item,
// an entry or report the body may not have) are never enabled again here. Each rule
// runs on its own: a database failure in one is passed over silently, and a
// failure to read the menu type disables the optionality item.
QVector<EstadoItemMenu> EstadosItens(const Sessao& sessao);

} // namespace MenuAnexos
