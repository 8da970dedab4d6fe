#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Banco;

// Reading of the stored schema of a database: the CREATE statements that
// sqlite_master keeps, compared in a form that ignores blanks, quoting of
// names and case, so that a table altered in place and one made new by the
// same script compare equal.

// The statement with blanks collapsed, none around brackets and commas, the
// quotes and brackets around names dropped, in lower case.
QString TextoNormalizado(const QString& sql);

// One item between the outer brackets of a CREATE TABLE: a column (name and
// its definition as written) or a table constraint (empty name).
struct ItemTabela
{
    QString nome;      // the column's name without quotes; empty for a constraint
    QString definicao; // the item's text as written, trimmed
};
QList<ItemTabela> ItensDaTabela(const QString& createTable);

// Whether a column definition can be added in place (ALTER TABLE ADD COLUMN):
// no key, no uniqueness, and not "NOT NULL" without a default.
bool ColunaAcrescentavel(const QString& definicao);

// Objects of one schema ("main", or an attached database's alias).
struct ObjetoEsquema
{
    QString tipo; // table, index, view, trigger
    QString nome;
    QString tabela; // tbl_name
    QString sql;
};
QList<ObjetoEsquema> ObjetosEsquema(const Banco& banco, const QString& esquema,
                                    const QString& tipo);
// The object of that type and name (without case), or one with an empty name.
ObjetoEsquema ObjetoDoEsquema(const Banco& banco, const QString& esquema, const QString& tipo,
                              const QString& nome);

// True when the schema has a table of that name; blanks around it and case
// do not count. Views are not tables.
bool tabelaExiste(const Banco& banco, const QString& tabela,
                  const QString& esquema = QStringLiteral("main"));
// True when the table has the column (without case); false for a missing table.
bool colunaExiste(const Banco& banco, const QString& coluna, const QString& tabela,
                  const QString& esquema = QStringLiteral("main"));
// Columns of a table in their order.
QStringList ColunasDe(const Banco& banco, const QString& tabela,
                      const QString& esquema = QStringLiteral("main"));
