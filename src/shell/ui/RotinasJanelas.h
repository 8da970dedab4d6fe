#pragma once

#include "shell/Rotinas.h"

// The routines' availability as the windows ask it: a routine not installed
// is told in a notice.

// True when the routine is installed; otherwise shows the notice and answers false.
bool Disponivel(bool instalada, const QString& descricao);
template <typename F> bool Disponivel(const std::function<F>& f, const QString& descricao)
{
    return Disponivel(static_cast<bool>(f), descricao);
}
// The notice itself.
void AvisaRotinaIndisponivel(const QString& descricao);
