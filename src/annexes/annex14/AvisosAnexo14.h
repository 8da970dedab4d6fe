#pragma once

#include <QString>
#include <functional>

class Banco;
class Bimestre;
struct Sessao;

// What the menu says before the Annex 14 import opens.
namespace AvisosAnexo14 {

// The faults that stop the import in that period: no Annex 26 account, no
// spending officer among the persons. Empty when there are none.
QString PendenciasImportacao(const Banco& banco, const Bimestre& periodo);

// The menu's gate, run by the main window before the import window exists: the
// gate the window folder installed (the two notices on the order of the imports,
// then the pending faults of the session's period, through its boxes), true when
// the import window may open; true while none is installed.
bool AntesDaImportacao(const Sessao& s);
void InstalaAvisosImportacao(std::function<bool(const Sessao&)> avisos);

} // namespace AvisosAnexo14
