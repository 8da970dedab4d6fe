#pragma once

#include "ArquivoImportacao.h"

// The Annex 02 file: spending by function, subfunction and budget type of the
// open period, written into tabDespFuncMovimento.
ImportadorAnexo ImportadorAnexo02();
