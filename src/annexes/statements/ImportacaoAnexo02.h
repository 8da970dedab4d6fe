#pragma once

#include "annexes/frames/ArquivoImportacao.h"

// The Annex 02 file: spending by function, subfunction and budget type of the
// open period, written into the Annex 02 table of its description.
ImportadorAnexo ImportadorAnexo02();
