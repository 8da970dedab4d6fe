#pragma once

#include "annexes/frames/ArquivoImportacao.h"
#include "shell/Sessao.h"

#include <functional>

// The Annex 01 revenue file: the period's funding sources (type 1) and one
// revenue line per code and source (type 2), written into the source
// registers, the period's source links and the Annex 01 revenue table.
// `avisa` shows the notice of a source the file brings twice (the run goes on).
ImportadorAnexo ImportadorAnexo01ReceitaDaSessao(const Sessao& sessao,
                                                 const std::function<void(const QString&)>& avisa);
