#pragma once

#include <QString>

// What the main window reads from the databases and settings for its menus.
struct Sessao;

namespace MenuPrincipal {

// The address of the court's import-layouts page, from the site setting; empty
// when no site is configured.
QString EnderecoLayouts();
// What "Layouts de Importação" shows: the page's address, or why there is none.
QString TextoLayouts();
// The body's row of tabOrgaos is read before every entry choice; throws on error.
void LeOrgao(const Sessao& sessao);

} // namespace MenuPrincipal
