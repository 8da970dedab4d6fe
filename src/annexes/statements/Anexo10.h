#pragma once

#include "annexes/frames/Movimento.h"
#include "platform/Bimestre.h"

// Revenue from the sale of assets and its use: revenue lines 1 to 3 (I),
// expense lines 4 to 11 (II) and the balance still to apply, line 12 (III).
// Lines 1 to 3 and 12 have columns A to C; lines 4 to 11 A to G.
namespace Anexo10 {

enum Coluna { A = 0, B, C, D, E, F, G };
inline constexpr int Colunas = 7;
inline constexpr int LinhaSaldo = 12;

const TabelaMovimento& Tabela();
const QList<Formula>& Formulas();
// The tab of a line: 1 revenue, 2 expense, 3 balance.
int TipoCampo(int campo);
// Whether the user types the line's column (the rest is computed or absent).
bool Digitada(int campo, int coluna);
// Columns the line has.
int ColunasDaLinha(int campo);

// The period's Annex 01 sums: revenue codes "221" (movable) and "222" (real
// estate) into lines 2 and 3, A and B; debt amortisation (group "6") into line 8, A and C.
ValoresLinhas DoAnexo01(const Banco& banco, const Bimestre& bimReferencia);
// The Annex 01 sums with the stored lines laid over them, recomputed.
ValoresLinhas Carrega(const Banco& banco, const Bimestre& bimReferencia);
void Totaliza(ValoresLinhas& valores);
// Recomputes, then replaces the period's rows by lines 1 to 12 in one transaction.
void Grava(const Banco& banco, const Bimestre& bimReferencia, ValoresLinhas valores);

} // namespace Anexo10
