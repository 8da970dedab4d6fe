#pragma once

#include "annexes/frames/ArquivoImportacao.h"

// The Annex 01 revenue file: the period's funding sources (type 1) and one
// revenue line per code and source (type 2), written into the source
// registers, the period's source links and the Annex 01 revenue table.
ImportadorAnexo ImportadorAnexo01Receita();
