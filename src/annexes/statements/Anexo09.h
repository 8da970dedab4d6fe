#pragma once

#include "annexes/frames/RegistroLivre.h"
#include "platform/Bimestre.h"
#include "store/CriticasRegistros.h"

#include <QMap>

// Actuarial projection of the body's own pension scheme: one free row per
// projected year of the open period with its revenue (a), expense (b), result
// (c) = (a) - (b) and the year's financial balance (d) = (d) of the previous
// year, as stored in the period, + (c). Rows are numbered within the period.
namespace Anexo09 {

enum class Col {
    Bim = 1,
    Seq,
    Exercicio,
    RecValor,
    DespValor,
    ResultadoValor,
    SaldoFinanceiroExercicio
};

// Fields: Exercicio (whole number) and the four amounts, in the order of Col.
DefinicaoRegistro Definicao();

// A row as typed: a null value is a blank cell.
struct Linha
{
    QVariant exercicio; // qint64
    QVariant receita;   // Moeda
    QVariant despesa;
    QVariant resultado;
    QVariant saldo;
};

// The result (a) - (b), blank unless both are given; then, when the year is
// given, the balance: the period's stored balance of the year before plus the
// result, or the result alone when that year has no row (blank with a blank
// result). With the year blank the balance stays as it is. Later years are not
// touched: each takes the chain as stored when its own row is edited.
void Calcula(const Banco& banco, const Bimestre& bimReferencia, Linha& linha);
// The row check before a row is stored: the blank items, empty when complete; an
// error of its own is told to `falha`, which shows its box.
QString Critica(const Bimestre& bimReferencia, qint64 seq, const Linha& linha,
                const FalhaCritica& falha);

// The projected revenue and expense of the period's rows of the given years,
// in one reading; a later row of a year replaces an earlier one.
struct Projecao
{
    Moeda receita;
    Moeda despesa;
};
QMap<qint64, Projecao> ProjecaoDosAnos(const Banco& banco, const Bimestre& bimReferencia,
                                       const QList<qint64>& anos);

} // namespace Anexo09

// The record check of a projection row ("I" and "A" judged, store/CriticasRegistros.h
// says how it answers); the period and the sequence are not judged.
QString ValidaAnexo09(const QString& acao, const QString& bimReferencia, const QString& seq,
                      const QString& exercicio, const QString& recValor, const QString& despValor,
                      const QString& resultadoValor, const QString& saldoFinanceiroExercicio,
                      const FalhaCritica& falha);
