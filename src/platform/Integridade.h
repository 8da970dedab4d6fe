#pragma once

#include <QString>
#include <QStringList>

// SQLite's integrity check of a database file, on every core.
namespace Integridade {

// "ok" when the closed database `arquivo` passes the integrity check, else the
// first problem found. The whole file's structure (every page and b-tree,
// quick_check) is checked beside each table with its indexes
// (integrity_check of the table), side by side: together what one
// integrity_check of the whole file checks. Throws ErroBanco when the file
// cannot be opened as a database.
QString Verifica(const QString& arquivo);

// Parts of that check, side by side, for a caller that knows which a file
// needs: the whole file's structure when `estrutura`, and each of `tabelas`
// with its indexes. "ok" or the first problem found; throws as Verifica.
QString Verifica(const QString& arquivo, bool estrutura, const QStringList& tabelas);

} // namespace Integridade
