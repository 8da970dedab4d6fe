#pragma once

#include "descriptions/Descricao.h"

// Annex 11, the education spending: one movement table of every form, a
// catalogue per form.
namespace Descricao11 {

const QString& Titulo();
// Columns: initial and updated forecast, up to the bimester and its
// percentage, liquidated and its percentage, unpaid commitments, cancelled.
const TabelaAnexo& Movimento();
// A column the window shows but no form writes any more; still read by the
// window's signature of the period.
const QString& ColunaNoBimestre();
// The state form's catalogue, the municipal one, and the municipal one of the
// bodies that are no executive.
const CatalogoAnexo& CatalogoEstadual();
const CatalogoAnexo& CatalogoMunicipal();
const CatalogoAnexo& CatalogoMunicipalOutros();

} // namespace Descricao11
