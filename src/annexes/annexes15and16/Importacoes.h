#pragma once

#include "annexes/frames/ImportaGenericoComum.h"

// The fixed-width import layouts of this folder's annexes, one per annex; the
// folder's Registro.cpp gives each to the generic import window by its menu number.
ImportadorAnexo ImportadorGenerico15(const Sessao&);
ImportadorAnexo ImportadorGenerico16(const Sessao&);
