#pragma once

#include "provisioning/Orgaos.h"
#include "provisioning/Versao.h"

// The message boxes of the program (Mensagens.h) that the body creation and the
// version routines speak through when a window or the start-up runs them.
namespace Orgaos {
AvisosCriacao AvisosCriacaoCaixas();
} // namespace Orgaos

AvisosVersao AvisosVersaoCaixas();
// The warning of SincronizaOpcionalidadeOrgao (the body is no longer published).
void AvisaOpcionalidade(const QString& texto);
