#pragma once

#include "annexes/frames/Demonstrativo.h"
#include "platform/Bimestre.h"

#include <QStringList>
#include <optional>

// The current net revenue over the twelve months that end with the open
// bimester. Each value is stored under its line (Campo, text), its key (AnoMes:
// a month "MMYYYY", "TOT" + BB for the twelve-month total, "PA" + BB for the
// updated forecast) and the period. Line "3", key "TOT" + BB, is the period's
// current net revenue that other annexes read.
namespace Anexo03 {

// Value indexes of a line: the twelve months oldest first, the total, the forecast.
enum Indice { PrimeiroMes = 0, UltimoMes = 11, Total = 12, Previsao = 13, Colunas = 14 };

inline constexpr int LinhaReceitas = 1;
inline constexpr int LinhaDeducoes = 2;
inline constexpr int LinhaRcl = 3;

// The month captions "MM/YYYY", oldest first: bimester 01 of 2016 gives
// 03/2015 ... 02/2016.
QStringList TitulosMeses(const Bimestre& bimReferencia);
// The stored keys of the fourteen values, in index order.
QStringList Chaves(const Bimestre& bimReferencia);

const CatalogoDemonstrativo& Catalogo();
// The lines of the body's sphere: "EM" and "M" lines for a body code beginning
// with "P", "EM" and "E" lines for any other; in line order (as text).
QList<LinhaDemonstrativo> Linhas(const Banco& banco, const QString& codigoOrgao);
// The sphere the lines shown do not belong to: "E" for a code beginning with "P", else "M".
QString OutraEsfera(const QString& codigoOrgao);

// The computed lines of a set of lines: each group line the sum of the detail
// lines below it (by code prefix), line 3 line 1 less line 2, and every line's
// total the sum of its twelve months.
QList<Formula> Formulas(const QList<LinhaDemonstrativo>& linhas);
void Totaliza(const QList<LinhaDemonstrativo>& linhas, ValoresLinhas& valores);

struct Dados
{
    QList<LinhaDemonstrativo> linhas;
    ValoresLinhas valores;
};

// Reads the period's values of the lines shown, recomputes them and stores
// every line's fourteen values again, in one transaction.
Dados Carrega(const Banco& banco, const Bimestre& bimReferencia, const QString& codigoOrgao);
// Recomputes, then stores for every line the value of one index (or of all
// fourteen when indice is -1) and its total, in one transaction.
void GravaColuna(const Banco& banco, const Bimestre& bimReferencia,
                 const QList<LinhaDemonstrativo>& linhas, ValoresLinhas& valores, int indice);

// The open period's rows of the lines that belong only to the other sphere:
// how many there are, and their removal (one transaction; answers how many).
int ContaOutraEsfera(const Banco& banco, const Bimestre& bimReferencia, const QString& codigoOrgao);
int LimpaOutraEsfera(const Banco& banco, const Bimestre& bimReferencia, const QString& codigoOrgao);

// The period's current net revenue: line 3 under "TOT" + BB (case ignored),
// empty when the period has no such row. Only the period's own rows count, so
// that another year's row of the same bimester is never taken.
std::optional<Moeda> Rcl(const Banco& banco, const Bimestre& bimReferencia);
// Line 3's total of the bimester ("tot" and its two digits, without case) in a row of
// any period; 0 when there is none. A total row without a value throws to the caller.
Moeda TotalDeQualquerPeriodo(const Banco& banco, const Bimestre& bimReferencia);

} // namespace Anexo03
