#pragma once

#include "descriptions/Descricao.h"

// The two statements computed from the other annexes. Their numbers cross in
// the table names: the Annex 20 summary keeps its balances in tabAnexo22Movimento
// and its report row in tabAnexo22Temp; the Annex 22 limits statement keeps its
// lines in tabAnexo20Movimento, whose catalogue is tabAnexo20Campos. The
// windows, the checks and the reports follow the same crossing.

// Annex 20, the simplified budget-execution summary.
namespace Descricao20 {
const QString& Titulo();
// One row per period: the balance of earlier exercises in the bimester and up to it.
const TabelaAnexo& Saldos();
// The report row of a period: one text column per figure of the summary, named
// by its section and position ("11" ... "132"), in the order of the insertion.
const TabelaAnexo& Relatorio();
} // namespace Descricao20

// Annex 22, the statement of the fiscal-management limits: lines 1 to 13, each
// with its value and its percentage of the current net revenue, kept as text.
namespace Descricao22 {
const QString& Titulo();
// The title of the row that finds the stored revenue apart from Annex 03's.
const QString& TituloRcl();
const TabelaAnexo& Tabela();
const CatalogoAnexo& Catalogo();
inline constexpr int ColunaValor = 0;
inline constexpr int ColunaPercentual = 1;
} // namespace Descricao22
