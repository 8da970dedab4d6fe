#pragma once

#include "Formulas.h"

#include <QString>
#include <QStringList>
#include <functional>

class Banco;

// A period's movement table of a statement: one row per period and line
// (BimReferencia, Campo), one amount column per statement column.
struct TabelaMovimento
{
    QString tabela;
    QStringList colunas;
    int primeiro = 1; // the lines a save writes, every one of them
    int ultimo = 1;
    // Columns kept as REAL percentages (12,5 for 12,5 %); the values stay Moeda.
    QStringList percentuais{};
    // Whether line campo stores column i; a column a line does not store keeps
    // the table's default. Unset: every line stores every column.
    std::function<bool(int campo, int coluna)> gravaColuna{};
    // Whether a save writes line campo at all. Unset: every line primeiro..ultimo.
    std::function<bool(int campo)> gravaLinha{};
    // A text column written with the line's caption (tables that keep it per period).
    QString colunaDescricao{};
    std::function<QString(int campo)> descricao{};
};

// A catalogue line: its number and caption, and where the catalogue has them,
// its group flag (a heading or total line) and its section.
struct LinhaCatalogo
{
    int campo = 0;
    QString descricao;
    bool grupo = false;
    int tipo = 0;
};

// The period's stored lines by number; lines without a row are absent.
ValoresLinhas CarregaMovimento(const Banco& banco, const TabelaMovimento& t, const QString& bim);
// Replaces the period's rows by lines primeiro..ultimo (a missing line as zero),
// in one transaction (a savepoint inside the caller's): on any error nothing
// changes and ErroBanco is thrown.
void GravaMovimento(const Banco& banco, const TabelaMovimento& t, const QString& bim,
                    const ValoresLinhas& valores);
// Inserts, at zero, the lines primeiro..ultimo the period lacks (the caption
// too where the table keeps one); answers how many were inserted.
int CompletaMovimento(const Banco& banco, const TabelaMovimento& t, const QString& bim,
                      const ValoresLinhas& iniciais = {});
// The catalogue lines of a statement, in line order; grupo and tipo name the
// catalogue's group-flag and section columns where it has them.
QList<LinhaCatalogo> CarregaCatalogo(const Banco& banco, const QString& tabela,
                                     const QString& grupo = {}, const QString& tipo = {});
