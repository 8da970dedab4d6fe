#pragma once

struct Sessao;

namespace AvisosAnexo14 {

// The two notices on the order of the imports, then the pending faults of the
// session's period (PendenciasImportacao): true when the import window may open.
// Installed as the menu's gate (AntesDaImportacao) with the folder's windows.
bool MostraAvisosImportacao(const Sessao& s);

} // namespace AvisosAnexo14

// The menu's gate before the commitment windows (RecusaCadastrosBasicos): warns with
// the refusal (AvisaAbertura) and answers whether the window may open. Installed with
// the folder's windows.
bool VerificaCadastrosBasicos(const Sessao& s);
