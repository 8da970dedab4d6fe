#pragma once

#include "descriptions/Descricao.h"

// Annex 12, the health spending: lines 1 to 59 of one movement table, three
// control tables of seven lines each, a catalogue per sphere, and the
// municipal evolution table.
namespace Descricao12 {

const QString& Titulo();
// Columns: initial and updated forecast, up to the bimester and its
// percentage, liquidated and its percentage, unpaid commitments.
const TabelaAnexo& Movimento();
// The control tables by section: 6 registered commitments, 7 cancelled or
// prescribed ones, 8 minimum not met in earlier years.
const TabelaAnexo& Controle(int secao);
// The caption column of the control tables.
const QString& ColunaDescricaoControle();
const CatalogoAnexo& Catalogo(bool municipal);
const QString& TabelaEvolucao();

} // namespace Descricao12
