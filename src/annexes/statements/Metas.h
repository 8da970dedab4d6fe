#pragma once

#include "annexes/frames/Demonstrativo.h"
#include "annexes/frames/RegistroLivre.h"
#include "platform/Bimestre.h"

#include <functional>

// The fiscal-goal statements on fixed lines (Annexes 29 to 33 and 36): the
// catalogue's lines 1 to N, each with the values of its columns, some lines and
// columns computed from others. A load writes nothing: a line without a row of
// the period shows zeros, so a statement never saved stays without movement for
// the submission's check. Every line of the period is stored: a save replaces
// the period's N rows in one transaction.
namespace Metas {

struct Anexo
{
    TabelaMovimento tabela;
    CatalogoAnexo catalogo;
    QList<Formula> formulas;
    // What the sums cannot say: computed after the formulas (Annex 31's percentages).
    std::function<void(ValoresLinhas&)> calcula{};
    int colunas() const { return int(tabela.colunas.size()); }
};

const Anexo& Anexo29();
const Anexo& Anexo30();
const Anexo& Anexo31();
const Anexo& Anexo32();
const Anexo& Anexo33();
const Anexo& Anexo36();
// Annex 34's statement: revenue 1 to 30, expenses 31 to 47, contributions 48 to 58.
const Anexo& Anexo34();
// The Annex 39 balance lines (assets, liabilities, guarantees and the contingent ones).
const Anexo& Anexo39Saldos();

// Annex 31's comparison: the later year as a percentage of the earlier one,
// rounded once to two places, halves away from zero; zero over a zero year.
// The window computes it and the check compares the stored one with it.
Moeda PercentualComparado(Moeda posterior, Moeda anterior);

// Recomputes in place: every line 1 to N present with every column, the
// formulas, then the annex's own computation.
void Totaliza(const Anexo& anexo, ValoresLinhas& valores);

struct Dados
{
    QList<LinhaDemonstrativo> linhas;
    ValoresLinhas valores;
};

// Reads the catalogue lines and the period's values, recomputed; a line the
// period has no row for is zero. Nothing is written.
Dados Carrega(const Banco& banco, const Anexo& anexo, const Bimestre& bimReferencia);
// Annex 35, tax waivers: free rows numbered over the whole table.
DefinicaoRegistro Registro35();
// Annex 37, fiscal risks: free rows numbered over the whole table.
DefinicaoRegistro Registro37();
// The row check of Annex 35 before a row is stored: the modality and the sector
// must be given (the tax may be empty; a blank amount is zero).
QString Critica35(const QVector<QVariant>& valores);

// Annex 34's actuarial projection: free rows of the open period, numbered
// within it and listed by the projected year.
DefinicaoRegistro Projecao34();
// The projection's result (d) = a + b - c from the employer contribution, the
// revenue and the expenses; null unless both the revenue and the expenses are
// given (a missing contribution counts as zero).
QVariant Resultado34(const QVariant& repasse, const QVariant& receita, const QVariant& despesa);
// The projection's row check: every value given (the year, the five amounts).
QString CriticaProjecao34(const QVector<QVariant>& valores);

// Recomputes, then replaces the period's rows of lines 1 to N in one transaction.
void Grava(const Banco& banco, const Anexo& anexo, const Bimestre& bimReferencia,
           ValoresLinhas valores);

} // namespace Metas
