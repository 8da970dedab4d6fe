#pragma once

#include "descriptions/Descricao.h"

// Annex 04, the pension scheme's revenue and expenditure: the revenue-style
// lines in one table, the expense lines in another, one line catalogue.
namespace Descricao04 {

const QString& Titulo();
// Columns: initial and updated forecast, in the bimester, up to it, up to it last year.
const TabelaAnexo& Receita();
// Columns: initial and updated appropriation, committed, liquidated and
// entered as unpaid, each this year and last year.
const TabelaAnexo& Despesa();
const CatalogoAnexo& Catalogo();
const QList<Formula>& FormulasReceita();
const QList<Formula>& FormulasDespesa();

} // namespace Descricao04
