#pragma once

#include "annexes/frames/ImportaGenericoComum.h"

struct Sessao;

// The fixed-width import layouts of this folder's annexes, one per annex; the
// folder's Registro.cpp gives each to the generic import window by its menu number.
ImportadorAnexo ImportadorGenerico21(const Sessao&);
ImportadorAnexo ImportadorGenerico26(const Sessao& sessao);
