#pragma once

#include "descriptions/Descricao.h"

// Annex 39, public-private partnerships: the continuing expenses of the
// contracted partnerships per year, set against the net current revenue, and
// the seventeen balance lines of the partnership assets, liabilities and
// guarantees of the period.
namespace Descricao39 {

// The title of the check's rows.
const QString& Titulo();

// The expense rows of a period (tabAnexo39Movimento), numbered by idDespesa;
// the row numbered IdReceita holds the net current revenue of each year. The
// eleven year columns hold the year before the exercise year (ano0), the
// exercise year (ano1) and the nine after it, whatever their names say.
const TabelaAnexo& Despesas();
inline constexpr int Anos = 11;
inline constexpr int IndiceDescricao = 0; // the value index of despesa
// The value index of year k (0: the year before the exercise year).
inline constexpr int IndiceAno(int k)
{
    return 1 + k;
}
inline constexpr qint64 IdReceita = 0;
const QString& DescricaoReceita();

// The balance lines of a period (tabAnexo39MovimentoAtivo), by Campo 1 to 17:
// lines 1 to 10 assets, liabilities and guarantees (the previous exercise's
// balance, the bimester's movement, up to the bimester, the total balance);
// lines 11 to 17 contingent liabilities and assets (the previous exercise and
// up to the first, second and third quadrimester).
const TabelaAnexo& Saldos();
const CatalogoAnexo& Catalogo();
enum IndiceSaldo { SaldoAnoAnterior = 0, NoBimestre, AteOBimestre, SaldoTotal, ColunasSaldo };
inline constexpr int UltimaLinhaAtivos = 10;
inline constexpr int UltimaLinha = 17;
// d = a + c on lines 1 to 10, then the totals of each column: 1 = 2 + 3 + 4,
// 5 = 6 + 7 + 8, 10 = 5 - 9, 11 = 12 + 13 + 14, 15 = 16 + 17.
const QList<Formula>& Formulas();

// What the expenses' grid says when a step fails.
const TextosErroRegistro& ErrosDespesas();

} // namespace Descricao39
