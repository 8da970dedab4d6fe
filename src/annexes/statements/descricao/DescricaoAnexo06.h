#pragma once

#include "descriptions/Descricao.h"

// Annex 06, the primary result: one table of lines 1 to 43, amounts kept as
// text with the decimal comma.
namespace Descricao06 {

const QString& Titulo();
// Columns: updated forecast (or appropriation), revenue up to the bimester
// this year and last, committed, liquidated and entered as unpaid, this year and last.
const TabelaAnexo& Tabela();
const CatalogoAnexo& Catalogo();
// Revenue and expenditure computed lines, in the order the statement computes them.
const QList<Formula>& Formulas();

} // namespace Descricao06
