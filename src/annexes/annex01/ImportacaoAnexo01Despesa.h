#pragma once

#include "annexes/frames/ArquivoImportacao.h"
#include "shell/Auxiliares.h"
#include "shell/Sessao.h"

#include <functional>

// The Annex 01 expenditure file: the period's programmes (type 1), projects
// (2), budget units (3) and expenditure lines (4). A run without refused lines
// ends by rebuilding the period's Annex 02 rows from the expenditure lines.
// `continua` asks whether to go on with a unit line of the old layout (false stops the run);
// `falha` is told when a new unit's or organ's code cannot be read (the run goes on).
ImportadorAnexo
ImportadorAnexo01DespesaDaSessao(const Sessao& sessao,
                                 const std::function<bool(const QString&)>& continua,
                                 const FalhaRotina& falha);
