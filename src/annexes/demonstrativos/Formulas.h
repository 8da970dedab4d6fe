#pragma once

#include "platform/Moeda.h"

#include <QList>
#include <QMap>
#include <QVector>

// The amounts of a statement: per line number (Campo), one amount per column.
// Lines are found by number, never by their position on the screen.
using ValoresLinhas = QMap<int, QVector<Moeda>>;

// One signed operand of a computed line: a line, in the target's own column
// unless a column is given.
struct Termo
{
    int campo = 0;
    int sinal = 1;
    int coluna = -1;
};

// A computed line as data: the target line (every column, or only the one
// given) is the sum of its signed terms. semNegativo shows a negative sum as zero.
struct Formula
{
    int campo = 0;
    QList<Termo> termos;
    int coluna = -1;
    bool semNegativo = false;
};

// Lines primeiro..ultimo as the terms of a sum.
QList<Termo> Linhas(int primeiro, int ultimo);
// The target line as the sum of the terms in each of the columns given, one
// formula per column: the target's other columns keep what they hold.
void AdicionaSoma(QList<Formula>& formulas, int alvo, const QList<Termo>& termos, const QList<int>& colunas);

// Evaluates the formulas in their order, each over every column (a, b, c ...)
// before the next, so that a later line sees the earlier results. Missing
// lines are created at zero, with the given number of columns.
void AplicaFormulas(const QList<Formula>& formulas, ValoresLinhas& valores, int colunas);

// A typed amount read as the statements read their boxes: points dropped, the
// comma as the decimal point, the leading number taken; no number is zero.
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
