#pragma once

#include "Contexto.h"

// Structure of a body database brought to the reference's: each change made
// only where the body differs, so that a second run finds nothing to do.
namespace Atualizacao {

// Tables of the reference missing in the body, created with their indexes.
void CriaTabelasFaltantes(Contexto& c);
// The account's responsible person that older databases kept on the bank
// account itself is carried into the account's responsible persons before
// that column goes.
void MoveResponsaveisContas(Contexto& c);
// Columns missing at the end of a table are added in place; any other
// difference (a column's type or constraints, a column to drop, the order) is
// made by rebuilding the table with its rows. A column the reference no longer
// has is kept when it holds data, unless a step has carried its values over.
void AjustaTabelas(Contexto& c);
// One table, as above; answers whether it changed.
bool AjustaTabela(Contexto& c, const QString& tabela);
// Indexes of the reference whose name the body lacks.
void CriaIndicesFaltantes(Contexto& c);
// Views missing or whose statement differs, made again from the reference.
void AjustaVisoes(Contexto& c);

} // namespace Atualizacao
