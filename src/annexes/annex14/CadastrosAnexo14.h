#pragma once

#include <QString>
#include <functional>

// The gate the menu runs before the commitment windows open: persons not deleted,
// sources of the body's sphere, programmes, projects, budget units under an organ,
// bank accounts, and a holder for every account of the open bimester; the first
// register missing refuses. Answers the refusal's text (empty: the windows may open).
// Reads the body database and changes nothing.
struct Sessao;
QString RecusaCadastrosBasicos(const Sessao& s);

// The menu's gate: the window-side gate installed with the folder's windows
// (VerificaCadastrosBasicos of annex14/ui, which warns with the refusal); without one,
// whether nothing is refused.
bool AntesDaEntradaAnexo14(const Sessao& s);
void InstalaVerificacaoCadastros(std::function<bool(const Sessao&)> verificacao);
