#pragma once

#include "annexes/frames/ArquivoImportacao.h"
#include "shell/Sessao.h"

#include <functional>

// The older personnel data (tabPessoal*): a "PESSOAL" file of persons (type 1)
// and payroll rows of the open period (type 2), or the same tables copied from
// a body database of this program. A database of the older collection layout
// is not read, and the window says so.
ImportadorAnexo ImportadorPessoalAnteriorDaSessao(const Sessao& sessao);

inline const QString RotuloPessoalAnterior = QStringLiteral("DESP. PESSOAL - Num. Linha : ");
