#pragma once

#include "annexes/frames/Movimento.h"
#include "platform/Bimestre.h"

// Credit-operation revenue against net capital spending (the golden rule):
// lines 1 (revenue, I), 2 to 4 (capital spending and its deductions), 5 (net
// capital spending, II) and 6 (result, III = I - II), stored one row per line.
namespace Anexo08 {

// The stored columns, in the order of the screen's cells a, e, b, c, d.
enum Coluna { A = 0, E = 1, B = 2, C = 3, D = 4 };
inline constexpr int Colunas = 5;
inline constexpr int LinhaResultado = 6;
inline constexpr int LinhaReceita = 1;        // credit-operation revenue (I)
inline constexpr int LinhaDespesaLiquida = 5; // net capital spending (II)

// What a line holds up to the bimester: the revenue line its realised cell c,
// a spending line its committed cell e. The balance still to realise is cell d.
Moeda Apurado(const ValoresLinhas& valores, int campo);

const TabelaMovimento& Tabela();
const QList<Formula>& Formulas();

// The first of lines 1 to 4 whose cell c (realised, or inscribed in unpaid
// commitments) exceeds cell a (forecast or appropriation); 0 when none does.
int LinhaExcedida(const ValoresLinhas& valores);

// The period's Annex 01 sums: credit-operation revenue (codes "21...") into
// line 1 a and c, capital spending (category "4") into line 2 a and b.
ValoresLinhas DoAnexo01(const Banco& banco, const Bimestre& bimReferencia);
// The stored lines of the period, or the Annex 01 sums while it has none; not totalled.
ValoresLinhas Carrega(const Banco& banco, const Bimestre& bimReferencia);
void Totaliza(ValoresLinhas& valores);
// Recomputes, then replaces the period's six rows in one transaction.
void Grava(const Banco& banco, const Bimestre& bimReferencia, ValoresLinhas valores);

} // namespace Anexo08
