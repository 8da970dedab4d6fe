#pragma once

#include <QString>

// A restored body database is never the backup's file: it is a new body
// database built from this version's scripts (tables, indexes, saved queries
// and reference rows, as a new body gets them), into which the backup's rows
// are copied table by table, by column name, each checked by the new database
// itself; then the updater brings the rows of an earlier version to this one.
// Nothing of the backup's schema is taken: its table definitions, indexes,
// saved queries, triggers and sqlite_* tables (its counters) stay behind.
namespace Reconstrucao {

// Why a backup's rows were refused (the text shown to the user), or nothing.
struct Resultado
{
    QString recusa;
    bool ok() const { return recusa.isEmpty(); }
};

// This version's body database as the scripts of `pastaPrograma` make it
// (every CreateTable file, then every Insert file), into the new file
// `referencia`; it touches nothing else, so it may run on a thread of its own
// while the backup is unpacked. Throws Erro, naming the script, when one fails.
void CriaReferencia(const QString& pastaPrograma, const QString& referencia);

// Builds `novo` (a new file; any file there is replaced) as a copy of
// `referencia` (CriaReferencia; removed by the caller), with the rows of the
// body database `backup` (a closed file, the restore's own copy, only read),
// and upgrades it. A backup row the new database refuses, or an upgrade that
// fails, answers the refusal, naming the table and the row or the step.
//
// The rows copied: every table of the new database that the backup has, the
// columns both have (a generated or hidden column is not a value of its own);
// a table without a key column keeps its rows' numbers. The program's own
// reference lists are as the updater leaves them on any body: a list made equal
// to this version's (messages, accepted units) is the new database's alone; the
// others (banks, retentions, menu rows, annex lines) end with this version's
// rows, keeping of the backup's those user rows point at and those users and
// the program write (a make and model added, a line's caption). The catalogues
// the scripts fill are this version's alone. The counters follow the rows
// copied (the largest number of each table).
Resultado Reconstroi(const QString& backup, const QString& novo, const QString& referencia,
                     const QString& pastaPrograma);

// An SQL test, true where the SQL expression `valor` is no bimester key
// "yyyyBB" (a text of six digits, the bimester 01 to 06); a null is none either.
QString NaoBimestre(const QString& valor);

// The largest number a restored row may have: one above it would leave the
// table no room for the rows users add next.
inline constexpr qint64 MaiorNumero = qint64(1) << 53;

} // namespace Reconstrucao
