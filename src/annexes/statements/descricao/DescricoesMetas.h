#pragma once

#include "descriptions/Descricao.h"

// The fiscal-goal statements of the budget-guidelines law kept on fixed lines:
// Annex 29 (annual goals), Annex 30 (last year's goals against what was
// achieved), Annex 31 (goals against those of the three previous years),
// Annex 32 (net equity), Annex 33 (proceeds of asset sales) and Annex 36
// (margin of mandatory continuing spending); Annexes 35 (tax waivers) and 37
// (fiscal risks) are registers of free rows.
// The stored columns keep the names of the years they were first made for;
// which year each holds is said by the window's captions.

// The checks' row for a catalogue line that no period carries, and the remedy
// of every row of these checks but the missing movement.
QString CampoNaoInformado(int campo, const QString& descricao);
// The same for a row whose line number may be missing (an empty text).
QString CampoNaoInformado(const QString& campo, const QString& descricao);
const QString& SolucaoCadastro();

namespace Descricao29 {
const QString& Titulo();
// Per year (exercise, +1, +2): current prices, constant prices, % of GDP.
const TabelaAnexo& Tabela();
const CatalogoAnexo& Catalogo();
// Line 5 = 2 - 4 and line 11 = 9 - 10, in every column.
const QList<Formula>& Formulas();
inline constexpr int UltimaLinha = 11;
} // namespace Descricao29

namespace Descricao30 {
const QString& Titulo();
// Foreseen, its % of GDP, achieved, its % of GDP, the variation and the
// difference of the two percentages.
const TabelaAnexo& Tabela();
const CatalogoAnexo& Catalogo();
// In every line the variation (achieved - foreseen) and the percentage
// difference (foreseen - achieved); then line 5 = 2 - 4 in every column.
const QList<Formula>& Formulas();
inline constexpr int UltimaLinha = 8;
enum Indice { Prevista = 0, PorcPrevista, Realizada, PorcRealizada, Variacao, PorcVariacao };
} // namespace Descricao30

namespace Descricao31 {
const QString& Titulo();
// Six years (exercise - 3 to exercise + 2), each after the first followed by
// its percentage of the year before.
const TabelaAnexo& Tabela();
const CatalogoAnexo& Catalogo();
// Lines 5 = 2 - 4 and 13 = 10 - 12 in the year columns (the percentages of
// every line are computed from its years).
const QList<Formula>& Formulas();
inline constexpr int UltimaLinha = 16;
inline constexpr int LinhasBloco = 8; // current prices 1 to 8, constant prices 9 to 16
// The value index of year k (0 to 5) and of the percentage of year k over k - 1 (1 to 5).
inline constexpr int IndiceAno(int k)
{
    return k == 0 ? 0 : 2 * k - 1;
}
inline constexpr int IndicePercentual(int k)
{
    return 2 * k;
}
inline constexpr int Anos = 6;
// The check's row for percentage k (1 to 5) of a line that disagrees with its years.
QString ComparacaoDiverge(int k, const QString& descricao);
} // namespace Descricao31

namespace Descricao32 {
const QString& Titulo();
// Three years back from the exercise year - 2, each amount with its percentage.
const TabelaAnexo& Tabela();
const CatalogoAnexo& Catalogo();
// The two totals, never stored: lines 1 to 3 and 4 to 6, every column.
const QList<Formula>& Formulas();
inline constexpr int UltimaLinha = 6;
inline constexpr int TotalPatrimonio = 101;
inline constexpr int TotalPrevidencia = 102;
} // namespace Descricao32

namespace Descricao33 {
const QString& Titulo();
// Three years back from the exercise year - 2.
const TabelaAnexo& Tabela();
const CatalogoAnexo& Catalogo();
// Revenue (I), spending (II) and the balance (III), carried from the oldest year to the newest.
const QList<Formula>& Formulas();
inline constexpr int UltimaLinha = 13;
inline constexpr int LinhaSaldo = 13;
} // namespace Descricao33

namespace Descricao36 {
const QString& Titulo();
// The value forecast for the exercise year.
const TabelaAnexo& Tabela();
const CatalogoAnexo& Catalogo();
// The revenue balance (I), the gross margin (III), its part used (IV) and the net margin (V).
const QList<Formula>& Formulas();
inline constexpr int UltimaLinha = 10;
} // namespace Descricao36

namespace Descricao34 {
const QString& Titulo();
// The pension scheme's revenue, expenses and contributions received, three
// years back: V2005 holds the exercise year - 4, V2004 - 3, V2003 - 2.
const TabelaAnexo& Tabela();
const CatalogoAnexo& Catalogo();
// The subtotals and totals of the three blocks, in every column, in the order
// they are computed (line 46 takes line 30 of the revenue block).
const QList<Formula>& Formulas();
inline constexpr int UltimaLinha = 58;
inline constexpr int UltimaReceita = 30; // lines 1 to 30, the revenue
inline constexpr int UltimaDespesa = 47; // 31 to 47 the expenses; 48 to 58 the contributions
// The actuarial projection: free rows of the period numbered within it (seq),
// one per projected year: the employer contribution (a), the revenue (b), the
// expenses (c), the result (d) = a + b - c and the year's financial balance.
const TabelaAnexo& Projecao();
enum IndiceProjecao { Exercicio = 0, Repasse, Receita, Despesa, Resultado, Saldo };
} // namespace Descricao34

namespace Descricao35 {
const QString& Titulo();
// Rows numbered by ID over the whole table: the tax, the modality, the sector,
// the waived revenue of the exercise year and the two after it, the compensation.
const TabelaAnexo& Tabela();
} // namespace Descricao35

namespace Descricao37 {
const QString& Titulo();
// Rows numbered by id over the whole table: the risk and its value, the
// measures and their value; the check's texts for each missing one.
const TabelaAnexo& Tabela();
} // namespace Descricao37
