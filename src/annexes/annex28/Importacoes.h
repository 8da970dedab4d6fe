#pragma once

#include "annexes/frames/ImportaGenericoComum.h"

// The fixed-width import layouts of this folder's annexes, one per annex; the
// folder's Registro.cpp gives each to the generic import window by its menu number.
ImportadorAnexo ImportadorGenerico28(const Sessao&);
