#pragma once

#include <QString>

// Gates the annex menu runs before it opens a window that needs registers filled
// by other windows. Each reads the database it is handed, changes nothing and
// answers; the menu shows why it refuses (AvisaAbertura of store/ui/CaixasArmazem.h).
// An annex's own gate lives in its folder.

#include "platform/Banco.h"

// At least one person in the register, deleted persons included; no when the
// register cannot be read. The refusal's text is TextoSemPessoas.
bool ExisteCadastroPessoas(const Banco& banco);
// The text names the annex where the persons come from, so it stays.
inline const QString TextoSemPessoas =
    QStringLiteral("É necessário o cadastro de pessoas no Anexo 42");
