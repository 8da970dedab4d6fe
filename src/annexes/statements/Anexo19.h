#pragma once

#include "annexes/frames/RegistroLivre.h"
#include "platform/Bimestre.h"

// Cash availability and unpaid commitments of the open period: free rows in
// three sections (1 tied resources, 2 untied, 3 the pension scheme), each row
// with its destination and eight amounts, (f) = (a) - (b + c + d + e). Every row
// belongs to its period; ids are unique in the whole table, so that a row is
// never confused with one of another period. The total rows (I, II and III = I +
// II) are rebuilt from the period's rows, in one transaction.
namespace Anexo19 {

// Grid columns, from 1.
enum class Col {
    Id = 1,
    Descricao,
    Bruta,
    RplnpAnteriores,
    RplnpExercicio,
    RpenlAnteriores,
    Obrigacoes,
    Liquida,
    RpenlExercicio,
    Enlc
};
inline constexpr int Secoes = 3;

// The rows a section's grid holds: the period's rows of that Tipo that are no
// total, fields Descricao and the eight amounts.
DefinicaoRegistro Definicao(int tipo);

// (f) of a row's amounts (a) to (e), blanks as zero.
Moeda Liquida(const QList<QVariant>& valores);

// The sums of the eight amounts over the period's rows of a section that are no
// total; section 3's total is I + II.
QVector<Moeda> Total(const Banco& banco, const Bimestre& bimReferencia, int tipo);

// Rebuilds the period's total rows from its rows, and gives the period its
// pension-scheme row when it has none (the amounts of the latest earlier
// period's, else zero), in one transaction. Rows of other periods are not touched.
void RefazTotais(const Banco& banco, const Bimestre& bimReferencia);

// What the fiscal-limits statement takes of the period: the unpaid commitments
// not processed of the year and the net cash availability, summed over the rows
// of every section that are no total (neither flagged as one nor described as
// "TOTAL..."); over every row when those sums are both
// zero (a period that holds only total rows, as an import may leave it). One
// reading; present is false when the period has no row.
struct RestosECaixa
{
    bool presente = false;
    Moeda rpenlExercicio;
    Moeda caixaLiquida;
};
RestosECaixa RestosDoExercicio(const Banco& banco, const Bimestre& bimReferencia);

} // namespace Anexo19
