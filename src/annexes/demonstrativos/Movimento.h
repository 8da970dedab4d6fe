#pragma once

#include "Formulas.h"

#include <QString>
#include <QStringList>

class Banco;

// A period's movement table of a statement: one row per period and line
// (BimReferencia, Campo), one amount column per statement column.
struct TabelaMovimento
{
    QString tabela;
    QStringList colunas;
    int primeiro = 1; // the lines a save writes, every one of them
    int ultimo = 1;
};

// A catalogue line: its number and caption.
struct LinhaCatalogo
{
    int campo = 0;
    QString descricao;
};

// The period's stored lines by number; lines without a row are absent.
ValoresLinhas CarregaMovimento(const Banco& banco, const TabelaMovimento& t, const QString& bim);
// Replaces the period's rows by lines primeiro..ultimo (a missing line as zero),
// in one transaction: on any error nothing changes and ErroBanco is thrown.
void GravaMovimento(const Banco& banco, const TabelaMovimento& t, const QString& bim,
                    const ValoresLinhas& valores);
// The catalogue lines of a statement, in line order.
QList<LinhaCatalogo> CarregaCatalogo(const Banco& banco, const QString& tabela);
