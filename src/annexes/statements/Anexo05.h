#pragma once

#include "annexes/frames/Movimento.h"
#include "platform/Bimestre.h"

#include <QStringList>

// The nominal-result statement: lines 1 to 22 at three reference dates
// (a: 31 December of the previous year, b: end of the previous bimester,
// c: end of the bimester). Line numbers are a stored format read by the checks
// and the summaries.
namespace Anexo05 {

inline constexpr int Colunas = 3;
inline constexpr int LinhaResultado = 10;
inline constexpr int LinhaMeta = 22;

const TabelaMovimento& Tabela();
// Every computed line, in the order the statement computes them.
const QList<Formula>& Formulas();
// Lines typed by the user (the target line 22 apart).
bool Digitada(int campo);

// The captions of columns a, b and c for the period key (yyyyBB).
QStringList TitulosColunas(const Bimestre& bimReferencia);
// The target box opens in bimester 01 (unless the body's menu type is "C") and in bimester 03.
bool MetaEditavel(const Bimestre& bimReferencia, const QString& tipoMenu);
// A typed amount as the box keeps it: points dropped, comma read as the
// decimal point, the leading number taken, made positive; no number is zero.
Moeda NormalizaDigitado(const QString& texto);

// The period's values with every computed line recomputed; zeros without rows.
ValoresLinhas Carrega(const Banco& banco, const Bimestre& bimReferencia);
// Recomputes, then replaces the period's 22 rows in one transaction.
void Grava(const Banco& banco, const Bimestre& bimReferencia, ValoresLinhas valores);
// Recomputes in place; the cells the statement leaves empty are zero.
void Totaliza(ValoresLinhas& valores);

} // namespace Anexo05
