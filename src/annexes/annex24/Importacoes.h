#pragma once

#include "annexes/frames/ImportaGenericoComum.h"
#include "shell/Sessao.h"

// The fixed-width import layouts of this folder's annexes, one per annex; the
// folder's Registro.cpp gives each to the generic import window by its menu number.
ImportadorAnexo ImportadorGenerico24(const Sessao& sessao);
