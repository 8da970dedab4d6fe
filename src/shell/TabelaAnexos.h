#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The one table of the annex menus: every item of the entry ("Registrar
// Informações"), report ("Relatórios") and import ("Importação de Dados") menus,
// in the order the menus show them, with the annex it belongs to, what choosing
// it does (the window, the report's title, the kind of import), the permissions
// checked first and the window's variants by body. The main window builds the
// three menus from it and runs the items through it; the menu enabling reads the
// same items. An item's object name is its array and index as the menus have
// always named them ("G(5)", "R14(2)"), so that tests and the enabling find it.
namespace TabelaAnexos {

enum class Menu { Entrada, Relatorio, Importacao };

enum class Acao {
    Nada,    // a submenu's parent chosen from code, or an item that opens nothing
    Submenu, // opens a submenu (opening it checks the permissions)
    Separador,
    Janela,             // opens the window `alvo` (or the variant's) as `modo` says
    Relatorio,          // the report window with the title `alvo`
    ImportacaoGenerica, // the generic import of layout `indice`, titled `alvo` when given
    ImportacaoAnexo14,  // the Annex 14 import, after its notices and pending checks
    Kestal,             // "Esse Anexo deve ser informado pelo Kestal"
    Kestal23,           // "Preenchimento de informações do Anexo 23 pelo Kestal"
    NaoDisponivel,      // "Não disponível"
    Layouts,            // where the import layouts are published
};

enum class Modo { Filha, Separada, Modal };

// Which bodies open the other window of an item.
enum class Variante {
    Nenhuma,
    EsferaEstadual,   // the state sphere ("E")
    MenuSimplificado, // a menu type other than full ("A", "F" or none)
};

struct Item
{
    Menu menu = Menu::Entrada;
    QString matriz{};  // the item's array, as the menus name it ("G", "R14", "i")
    int indice = 0;    // its index in the array
    QString legenda{}; // "-" for a separator
    int anexo = 0;     // 0: an item of no single annex (the submission file, layouts)
    QString pai{};     // the submenu holding it ("G(0)"); empty: the menu itself
    Acao acao = Acao::Nada;
    QString alvo{};
    Modo modo = Modo::Filha;
    QStringList permissoes{}; // checked in order before the action (the submenu's on opening)
    Variante variante = Variante::Nenhuma;
    QString alvoVariante{};
    bool releOrgao = false; // the body's row is read again before the item runs
    bool ativo = true;      // enabled when the menu is built

    QString nome() const { return NomeItem(matriz, indice); }
    static QString NomeItem(const QString& matriz, int indice)
    {
        return QStringLiteral("%1(%2)").arg(matriz).arg(indice);
    }
};

// Every item, in menu order (a submenu's parent before its items).
const QVector<Item>& Itens();
// The item of an array and index, or null.
const Item* Procura(const QString& matriz, int indice);
// The items of an annex in one menu.
QVector<const Item*> ItensDoAnexo(int anexo, Menu menu);

// The window an item opens for a body of this sphere ("E" state, "M" municipal)
// and menu type (null, "A", "F", "C", "D").
QString JanelaDoItem(const Item& item, const QString& esfera, const QVariant& tipoMenu);

} // namespace TabelaAnexos
