#pragma once

#include <QString>

class Banco;
class Bimestre;

// The spending by function and subfunction of a period: its rows are rebuilt
// from the Annex 01 expenditure and read through the body database's saved
// query of the body's sphere; the window only shows them.
namespace Anexo02 {

// Rebuilds the period's rows from its Annex 01 expenditure lines: one row per
// source, unit, programme, project, function, subfunction and budget type ("2"
// for the lines of modality "91", "1" for the others). All in one transaction:
// on a failure the period's rows stay as they were and the error reaches the
// caller.
void Reconstroi(const Banco& banco, const Bimestre& periodo);

// The saved query of a sphere: the municipal one for "M", the state one for
// any other answer (an empty one too).
QString Visao(const QString& esfera);
// The statement of the rows of the period (one bound value), in the order of
// the grid's nineteen columns; amounts without a value read as zero.
QString Consulta(const QString& esfera);

} // namespace Anexo02
