#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class Banco;

// A small writer of Jet 4 files for the tests: the previous installation's body
// databases as the old engine keeps them. It starts from an empty Jet 4 database
// (tests/dados/jet/vazio-jet4.mdb) and adds tables without indexes: their
// definition pages, rows on data pages (long texts and bytes on pages of long
// values), their page maps and their rows of the catalogue. Every file it
// writes is read back by mdbtools' own command line in tst_escritorjet.
namespace EscritorJet {

enum class Tipo {
    Texto,
    Memo,
    Byte,
    Inteiro,
    Longo,
    Simples,
    Duplo,
    Moeda,
    Numerico,
    DataHora,
    SimNao,
    Ole
};

struct Coluna
{
    QString nome;
    Tipo tipo = Tipo::Texto;
    int tamanho = 255; // characters of a Texto
    int precisao = 18; // of a Numerico
    int escala = 0;
};

// Values by kind: QString (Texto, Memo), whole numbers (Byte to Longo), double
// (Simples, Duplo), Moeda or a whole number of ten-thousandths (Moeda), a
// decimal text such as "-12.50" (Numerico), QDate/QDateTime (DataHora), bool
// (SimNao), QByteArray (Ole); a null QVariant is a null field.
struct Tabela
{
    QString nome;
    QList<Coluna> colunas;
    QList<QVariantList> linhas;
};

// The empty Jet 4 database the writer starts from.
QString BaseVazia();

// Writes `destino` holding the tables. Throws std::runtime_error when a table
// does not fit what the writer makes (a definition beyond one page, a row beyond
// one page).
void Escreve(const QString& destino, const QList<Tabela>& tabelas,
             const QString& base = BaseVazia());

// The tables of a SQLite database as the old engine kept them: TEXT columns as
// Texto (Memo when a value is longer than 255 characters, DataHora when every
// value is a stored date and time), INTEGER as Longo (Moeda when the column is
// an amount, "valor...", or a value is beyond a Long), REAL as Duplo, BLOB as
// Ole, rows in rowid order; `tipos` gives a column its kind by "tabela.coluna"
// or "coluna" (flags as SimNao), each value converted from how the program
// stores it. Every table of the database when none is named.
QList<Tabela> TabelasDoBanco(const Banco& banco, QStringList tabelas = {},
                             const QHash<QString, Tipo>& tipos = {});

// The rows of a test's data run on both kinds of last year's database, in the
// column "jet" (bool): "sqlite", this program's file, and "jet", the previous
// installation's.
void FormatosDoAnterior();

// The SQLite file at `arquivo` becomes a Jet 4 file of the same name holding its
// tables (TabelasDoBanco): last year's body database as the previous
// installation left it.
void ConverteParaJet(const QString& arquivo, const QStringList& tabelas = {},
                     const QHash<QString, Tipo>& tipos = {});

} // namespace EscritorJet
