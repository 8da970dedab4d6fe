#pragma once

#include "annexes/frames/ArquivoImportacao.h"

struct Sessao;

// The Annex 25 file: advances of funds (record 1) and their accountings
// (record 2) of the session's period, or the two tables of an older body database.
ImportadorAnexo ImportadorDoAnexo25(const Sessao& sessao);
