#pragma once

#include <QString>
#include <QVector>

// Which items of the main window's annex menus can be chosen for the current
// body and the open bimester, from the due flags of the run state and the body
// database. Items are named as the main window names them: array and index,
// "G(0)", "R14(3)", "i(39)".

struct EstadoItemMenu
{
    QString nome;
    bool habilitado = false;
};

namespace MenuAnexos {

QString NomeItem(const QString& matriz, int indice);

// The items that the enabling sets, in the order it sets them; an item set
// twice appears once, with the state of its last setting. An item absent from
// the answer keeps the state it has: so the items that the fixed rules disable
// (the optionality item, the Annex 01 entry, the company reports) are never
// enabled again here. Items that the main window does not have may be named;
// the caller skips them. Each rule runs on its own: a database failure in one
// is passed over silently, and a failure to read the menu type disables the
// optionality item.
QVector<EstadoItemMenu> EstadosItens();

} // namespace MenuAnexos
