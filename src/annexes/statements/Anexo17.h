#pragma once

#include "annexes/frames/Movimento.h"
#include "platform/Bimestre.h"

#include <optional>

// Guarantees granted (lines 1 to 11) and counter-guarantees received (12 to 18):
// the balance of the previous exercise (column A) and the balance up to the end
// of each period of the exercise. The general form has three quadrimesters (B to
// D); the two-period form two semesters (B and C) and leaves D unwritten.
namespace Anexo17 {

enum class Forma { Geral, DoisPeriodos };
enum Coluna { A = 0, B, C, D };
inline constexpr int Linhas = 18;
inline constexpr int LinhaTotal = 7;
inline constexpr int LinhaRcl = 8;
inline constexpr int LinhaPercentual = 9;
inline constexpr int LinhaLimite = 10;
inline constexpr int LinhaAlerta = 11;

int Colunas(Forma forma);
const TabelaMovimento& Tabela(Forma forma);
// The section of a line: 1 guarantees, 2 counter-guarantees.
int TipoCampo(int campo);
// Whether the user types the line (the others are computed).
bool Digitada(int campo);

// The column of line 8 the period's Annex 03 revenue fills: B, C or D at the
// end of each quadrimester (bimesters 02, 04, 06) in the general form, B at the
// end of the first semester (bimester 03) in the two-period form; -1 otherwise.
int ColunaRcl(Forma forma, const Bimestre& bimReferencia);

struct Dados
{
    ValoresLinhas valores;
    // The column of line 8 taken from Annex 03 (and locked), or -1.
    int colunaRcl = -1;
};

// The period's stored lines, the Annex 03 revenue laid over line 8 where the
// form takes it, recomputed.
Dados Carrega(const Banco& banco, const Bimestre& bimReferencia, Forma forma);
// Sums, the limit (22 % of the revenue), the alert (90 % of the limit) and the
// percentage of the total over the revenue (zero for no revenue), from the
// amounts themselves.
void Totaliza(ValoresLinhas& valores, Forma forma);
// Recomputes, then replaces the period's 18 rows in one transaction.
void Grava(const Banco& banco, const Bimestre& bimReferencia, Forma forma, ValoresLinhas valores);

} // namespace Anexo17
