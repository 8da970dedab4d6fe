#pragma once

#include "Descricao.h"

// Annex 38, the expense detail lines of a period: no window shows them; the
// generic import fills them, the submission and the updater clean them by period.
namespace Descricao38 {

// Columns: body, budget unit, function, subfunction, programme, project,
// source, nature, annex (texts) and the amount.
const TabelaAnexo& Tabela();

} // namespace Descricao38
