#pragma once

#include "descriptions/Descricao.h"
#include "platform/Banco.h"
#include "platform/Moeda.h"

#include <QList>
#include <QMap>
#include <QVector>
#include <functional>
#include <optional>

// The amounts of a statement: per line number (Campo), one amount per column.
// Lines are found by number, never by their position on the screen.
using ValoresLinhas = QMap<int, QVector<Moeda>>;

// Lines primeiro..ultimo as the terms of a sum.
QList<Termo> Linhas(int primeiro, int ultimo);
// The target line as the sum of the terms in each of the columns given, one
// formula per column: the target's other columns keep what they hold.
void AdicionaSoma(QList<Formula>& formulas, int alvo, const QList<Termo>& termos,
                  const QList<int>& colunas);

// Evaluates the formulas in their order, each over every column (a, b, c ...)
// before the next, so that a later line sees the earlier results. Missing
// lines are created at zero, with the given number of columns. A total beyond the
// currency's range throws ErroForaDoLimite naming its line.
void AplicaFormulas(const QList<Formula>& formulas, ValoresLinhas& valores, int colunas);

// Runs the totals; answers false when a sum of them passed the currency's range
// (ErroForaDoLimite). Any other error goes on.
bool SomaNoLimite(const std::function<void()>& totais);
// The same for the totals run after an amount was typed: when a sum passed the
// range, `desfaz` gives back the amount that caused it and the totals run again.
void SomaOuDesfaz(const std::function<void()>& totais, const std::function<void()>& desfaz);

// Whether the column totals of the rows `outras` reads (every field an amount), with
// the row `nova` beside them, stay within the currency's range. Added by magnitude,
// so that every sum or difference of part of those rows, in a summary or a statement
// that reads them, stays within it too.
bool ColunasNoLimite(Consulta outras, const QList<Moeda>& nova);

// The same column totals kept while rows are added one by one (an import's lines):
// the stored rows are read once, and each row after them costs its own columns only.
class TotaisNoLimite
{
public:
    // The totals of the rows `linhas` reads, `colunas` amounts each.
    TotaisNoLimite(Consulta linhas, int colunas);
    // The first column whose total cannot take the row's amount (the row then left
    // out); -1 when every one can, the row then added.
    int acrescenta(const QList<Moeda>& linha);
    // A row added or read taken back out (a stored row that a line rewrites).
    void retira(const QList<Moeda>& linha);

private:
    QList<Moeda> m_totais;
    bool m_excedido = false; // the rows read already pass the range
};

// A typed amount read as the statements read their boxes: points dropped, the
// comma as the decimal point, the leading number taken (LeValorInicial over
// ConvertePontoDecimal of platform/Valores.h); no number, or one beyond the
// currency's range, is zero.
Moeda ValorDigitado(const QString& texto);

// Lines primeiro..ultimo, each with the given number of columns at zero.
ValoresLinhas LinhasZeradas(int primeiro, int ultimo, int colunas);
// An amount rounded to whole centavos, as the statements add the Annex 01 values.
inline Moeda EmCentavos(Moeda m)
{
    return Moeda::deCentavos(m.centavos());
}

// The value of a line and column; zero when absent.
Moeda ValorLinha(const ValoresLinhas& valores, int campo, int coluna);
