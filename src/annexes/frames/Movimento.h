#pragma once

#include "Formulas.h"

#include "platform/Bimestre.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class Banco;
class ChavesDaExecucao;

// A period's movement table of a statement: one row per period and line
// (period column, line column), one amount column per statement column.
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
    // Columns kept as REAL percentages (12,5 for 12,5 %); the values stay Moeda.
    QStringList percentuais{};
    // Whether line campo stores column i; a column a line does not store keeps
    // the table's default. Unset: every line stores every column.
    std::function<bool(int campo, int coluna)> gravaColuna{};
    // Whether a save writes line campo at all. Unset: every line of the table.
    std::function<bool(int campo)> gravaLinha{};
    // A text column written with the line's caption (tables that keep it per period).
    QString colunaDescricao{};
    std::function<QString(int campo)> descricao{};
    // The period column; a described table's is its description's.
    QString colunaPeriodo = QStringLiteral("BimReferencia");

    // The lines a save writes: campos, or primeiro..ultimo, less those gravaLinha refuses.
    QList<int> linhas() const;

    // The table as its annex description has it (name, period and line column, value
    // columns, amounts as text, percentages), writing lines primeiro..ultimo or campos.
    static TabelaMovimento De(const TabelaAnexo& descricao, int primeiro, int ultimo,
                              QList<int> campos = {});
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

// Stored values that are not amounts (a "-", a sign), by line and column:
// a save binds them in place of the amount.
using CelulasFixas = QHash<QPair<int, int>, QVariant>;

// The period's stored lines by number; lines without a row are absent. An
// amount kept as text that is no amount reads as zero.
ValoresLinhas CarregaMovimento(const Banco& banco, const TabelaMovimento& t, const Bimestre& bim);
// Replaces the period's rows by the table's lines (a missing line as zero), in
// one transaction (a savepoint inside the caller's): on any error nothing
// changes and ErroBanco is thrown.
void GravaMovimento(const Banco& banco, const TabelaMovimento& t, const Bimestre& bim,
                    const ValoresLinhas& valores, const CelulasFixas& fixas = {});
// Inserts the table's lines the period lacks, with the values of `iniciais`
// (zero where it has none; the caption too where the table keeps one), in one
// transaction; answers how many were inserted.
int CompletaMovimento(const Banco& banco, const TabelaMovimento& t, const Bimestre& bim,
                      const ValoresLinhas& iniciais = {});
// The same for the given lines only, at zero.
int CompletaMovimento(const Banco& banco, const TabelaMovimento& t, const Bimestre& bim,
                      const QList<int>& campos);
// Every column of the period's rows of a table, as text: two readings differ
// when the rows were written in between.
QString AssinaturaMovimento(const Banco& banco, const QString& tabela, const Bimestre& bim);
// The catalogue lines of a statement, in line order; grupo and tipo name the
// catalogue's group-flag and section columns where it has them.
QList<LinhaCatalogo> CarregaCatalogo(const Banco& banco, const QString& tabela,
                                     const QString& grupo = {}, const QString& tipo = {});

// The latest period before `antes` of which the table keeps rows (its period column
// `coluna`), as stored; empty when there is none: where a copy from the period before
// takes its rows.
QString UltimoPeriodoAntes(const Banco& banco, const QString& tabela, const QString& coluna,
                           const Bimestre& antes);

// A period table of one row a period (no key beyond its period column): the
// row's described value columns, in their order, each as the value of its kind
// (ValorDoCampo); nothing when the period has no row.
// Whether the period has a row in the table.
bool ExisteLinhaPeriodo(const Banco& banco, const TabelaAnexo& t, const Bimestre& bim);
std::optional<QVariantList> CarregaLinhaPeriodo(const Banco& banco, const TabelaAnexo& t,
                                                const Bimestre& bim);
// Writes every described value column of the period's row in place, or adds the
// row when the period has none, in one transaction (a savepoint inside the
// caller's). Values are typed as CarregaLinhaPeriodo gives them.
void GravaLinhaPeriodo(const Banco& banco, const TabelaAnexo& t, const Bimestre& bim,
                       const QVariantList& valores);

// ---- The import's writes ----------------------------------------------------
// A statement line of an import file: its number (or code, as the line column
// compares it), the further keys that tell the period's rows apart, the amounts
// it gives by column of the table (none: the column is not written, and a new
// row keeps the table's own) and further columns it writes as they stand (a
// caption, a kind).
struct LinhaImportada
{
    QVariant campo;
    QList<std::pair<QString, QVariant>> outrasChaves{};
    QVector<std::optional<Moeda>> valores{};
    QList<std::pair<QString, QVariant>> outras{};
};

// The line's period row, through the run's rows by key (the run's database and
// open period): its columns rewritten, the amounts stored as a save stores them,
// or the row added. Without `atualiza` a stored row is left as it is.
void GravaLinhaImportada(ChavesDaExecucao& execucao, const TabelaMovimento& t,
                         const LinhaImportada& linha, bool atualiza = true);
