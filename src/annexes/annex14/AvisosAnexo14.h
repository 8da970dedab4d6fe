#pragma once

#include <QString>

class Banco;
class Bimestre;
struct Sessao;

// What the menu says before the Annex 14 import opens.
namespace AvisosAnexo14 {

// The faults that stop the import in that period: no Annex 26 account, no
// spending officer among the persons. Empty when there are none.
QString PendenciasImportacao(const Banco& banco, const Bimestre& periodo);

// The two notices on the order of the imports, then the pending faults of the
// session's period: true when the import window may open. The menu's gate, run
// by the main window before the import window exists, shows them itself.
bool AntesDaImportacao(const Sessao& s);
// transitional: callers outside this folder still use the run state
bool AntesDaImportacao();

} // namespace AvisosAnexo14
