#pragma once

#include "annexes/frames/ArquivoImportacao.h"

#include <optional>

struct Sessao;

// The generic import window's annexes: each annex number the window is opened
// with gives its file rules, layout, line checks and writer. Empty for an annex
// whose import is not part of this version. The person register's reads the
// session's body database and period.
std::optional<ImportadorAnexo> ImportadorGenerico(int anexo, const Sessao& sessao);
// What the window says for an annex whose import is not available.
QString TextoImportacaoIndisponivel(int anexo);
