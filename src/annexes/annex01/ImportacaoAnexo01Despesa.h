#pragma once

#include "annexes/frames/ArquivoImportacao.h"

// The Annex 01 expenditure file: the period's programmes (type 1), projects
// (2), budget units (3) and expenditure lines (4). A run without refused lines
// ends by rebuilding the period's Annex 02 rows from the expenditure lines.
ImportadorAnexo ImportadorAnexo01Despesa();
