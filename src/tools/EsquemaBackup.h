#pragma once

#include <QString>

class Banco;

// Whether a database brought back by a restore has the structure of a body
// database of this program: its tables, columns, indexes, views and triggers
// against those the CreateTable scripts of the program folder make, allowing
// only what an earlier version of the program left and the updater brings up
// to date at the next start.
namespace EsquemaBackup {

// Builds the structure of the scripts into the new file `arquivo`. Throws Erro,
// naming the script, when one fails or the script folder is missing.
void CriaEsquemaReferencia(const QString& pastaPrograma, const QString& arquivo);

// The differences that refuse `banco` against `referencia`, in a sentence;
// empty when there is none. Every table, index, saved query and trigger is
// compared by its whole statement, as the scripts make it or an earlier
// version made it (the columns, tables and index it lacked or had, the older
// widths of its columns, the saved queries the updater makes again).
QString Diferencas(const Banco& banco, const Banco& referencia);

// Makes again in `banco`, from `referencia`, the saved queries that the updater
// makes again at each run, which an earlier version's database lacks or holds
// otherwise: a database restored reads them as this version does.
void RefazVisoes(const Banco& banco, const Banco& referencia);

} // namespace EsquemaBackup
