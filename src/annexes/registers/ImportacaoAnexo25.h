#pragma once

#include "annexes/frames/ArquivoImportacao.h"

// The Annex 25 file: advances of funds (record 1) and their accountings
// (record 2) of the open period, or the two tables of an older body database.
ImportadorAnexo ImportadorAnexo25();
