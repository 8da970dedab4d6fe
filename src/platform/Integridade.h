#pragma once

#include <QString>

// SQLite's integrity check of a database file, on every core.
namespace Integridade {

// "ok" when the closed database `arquivo` passes the integrity check, else the
// first problem found. The whole file's structure (every page and b-tree,
// quick_check) is checked beside each table with its indexes
// (integrity_check of the table), side by side: together what one
// integrity_check of the whole file checks. Throws ErroBanco when the file
// cannot be opened as a database.
QString Verifica(const QString& arquivo);

} // namespace Integridade
