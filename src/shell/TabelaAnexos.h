#pragma once

#include "descriptions/ItemMenu.h"

// The one table of the annex menus: every item of the entry ("Registrar
// Informações"), report ("Relatórios") and import ("Importação de Dados") menus,
// in the order the menus show them, with the annex it belongs to, what choosing
// it does (the window, the report's title, the kind of import), the permissions
// checked first and the window's variants by body. The main window builds the
// three menus from it and runs the items through it; the menu enabling reads the
// same items. An item's object name is its array and index as the menus have
// always named them ("G(5)", "R14(2)"), so that tests and the enabling find it.
namespace TabelaAnexos {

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
