#pragma once

#include <QString>

// The spending by function and subfunction of the open period, only shown:
// its rows are rebuilt from the Annex 01 expenditure and read through the
// body database's saved query of the body's sphere.
namespace Anexo02 {

// The saved query of a sphere: the municipal one for "M", the state one for
// any other answer (an empty one too).
QString Visao(const QString& esfera);
// The statement of the rows of the period (one bound value), in the order of
// the grid's nineteen columns; amounts without a value read as zero.
QString Consulta(const QString& esfera);

} // namespace Anexo02
