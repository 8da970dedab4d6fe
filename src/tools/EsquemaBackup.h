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
// empty when there is none.
QString Diferencas(const Banco& banco, const Banco& referencia);

} // namespace EsquemaBackup
