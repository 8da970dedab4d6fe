#pragma once

#include <QString>

// Gates the annex menu runs before it opens a window that needs registers filled
// by other windows. Each reads the body database, changes nothing and, when it
// refuses, has already shown why (AvisaAbertura). An annex's own gate lives in its
// folder.

// The warning of a gate that refuses: titled "Erro de Abertura", with one OK.
void AvisaAbertura(const QString& texto);

// At least one person in the register, deleted persons included.
bool VerificaCadastroPessoas();
