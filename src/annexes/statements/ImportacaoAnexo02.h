#pragma once

#include "annexes/frames/ArquivoImportacao.h"

struct Sessao;

// The Annex 02 file: spending by function, subfunction and budget type of the
// session's period, written into the Annex 02 table of its description.
ImportadorAnexo ImportadorAnexo02(const Sessao& sessao);
