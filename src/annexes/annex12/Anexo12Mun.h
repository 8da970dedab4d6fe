#pragma once

#include "annexes/frames/Movimento.h"
#include "platform/Bimestre.h"

// The older municipal form of the health-spending statement: lines 1 to 44 of
// the movement table under a numbering of its own (1 to 14 revenue, 15 to 22
// spending by group, 23 to 30 own spending and the unpaid-commitments control,
// 31 to 37 spending by subfunction, 38 to 44 the evolution page), line 46 the
// evolution total and line 47 the compensation of cancelled commitments.
// Columns: the initial value, a, b and c (a percentage, or on line 30 the
// amount cancelled).
namespace Anexo12Mun {

enum Coluna { Inicial, A, B, C, Colunas };

// Total rows of the pages, kept beside the lines but never stored.
inline constexpr int TotalReceitas = 101;
inline constexpr int TotalDespesas = 102; // IV
inline constexpr int TotalProprias = 103; // V
inline constexpr int TotalSubfuncoes = 104;
inline constexpr int Limite = 106; // V over the revenue of line 1, in column Inicial
inline constexpr int TotalEvolucao = 46;
inline constexpr int Compensacao = 47; // in column B

const TabelaMovimento& Tabela();
// Lines typed by the user, by column.
bool Digitada(int campo, int coluna);

// Every sub-total, total and percentage from the typed lines. A percentage
// whose base is zero keeps what it held.
void Totaliza(ValoresLinhas& v);
ValoresLinhas Carrega(const Banco& banco, const Bimestre& periodo);
// Replaces the period's rows (and clears its evolution rows) in one transaction.
void Grava(const Banco& banco, const Bimestre& periodo, ValoresLinhas v);
// The heading over the realised columns: "Jan a Jun/2016" in the third bimester of 2016,
// "Jan a Dez/2016" in its other bimesters.
QString TituloPeriodo(const Bimestre& periodo);

} // namespace Anexo12Mun
