#pragma once

#include "Formulas.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class Banco;

// A period's movement table of a statement: one row per period and line
// (BimReferencia, line column), one amount column per statement column.
struct TabelaMovimento
{
    QString tabela;
    QStringList colunas;
    int primeiro = 1; // the lines a save writes, every one of them
    int ultimo = 1;
    // The lines a save writes when they are not one run primeiro..ultimo.
    QList<int> campos{};
    QString colunaCampo = QStringLiteral("Campo");
    // Amounts kept as text in the decimal-comma form ("1500,50").
    bool texto = false;

    QList<int> linhas() const;
};

// A catalogue line: its number and caption.
struct LinhaCatalogo
{
    int campo = 0;
    QString descricao;
};

// Stored values that are not amounts (a "-", a sign), by line and column:
// a save binds them in place of the amount.
using CelulasFixas = QHash<QPair<int, int>, QVariant>;

// The period's stored lines by number; lines without a row are absent. An
// amount kept as text that is no amount reads as zero.
ValoresLinhas CarregaMovimento(const Banco& banco, const TabelaMovimento& t, const QString& bim);
// Replaces the period's rows by the table's lines (a missing line as zero),
// in one transaction: on any error nothing changes and ErroBanco is thrown.
void GravaMovimento(const Banco& banco, const TabelaMovimento& t, const QString& bim,
                    const ValoresLinhas& valores, const CelulasFixas& fixas = {});
// Gives each of the lines that has no row of the period a zero row, all in one
// transaction; answers how many rows were made.
int CompletaMovimento(const Banco& banco, const TabelaMovimento& t, const QString& bim,
                      const QList<int>& campos);
// The catalogue lines of a statement, in line order.
QList<LinhaCatalogo> CarregaCatalogo(const Banco& banco, const QString& tabela);
