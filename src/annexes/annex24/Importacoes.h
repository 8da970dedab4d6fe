#pragma once

#include "annexes/frames/ImportaGenericoComum.h"
#include "shell/Sessao.h"

// The fixed-width import layouts of this folder's annexes, one per annex; the
// folder's Registro.cpp gives each to the generic import window by its menu number.
ImportadorAnexo ImportadorGenerico24DaSessao(const Sessao& sessao);
// transitional: callers outside this folder still use the run state
ImportadorAnexo ImportadorGenerico24();
