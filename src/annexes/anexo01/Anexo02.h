#pragma once

#include <QString>

// Annex 02 (spending by function and subfunction) of a period, rebuilt from
// its Annex 01 expenditure lines: one row per source, unit, programme,
// project, function, subfunction and budget type ("2" for the lines of
// modality "91", "1" for the others). All in one transaction: on a failure the
// period's Annex 02 rows stay as they were and the error reaches the caller.
namespace Anexo02 {

void Reconstroi(const QString& bimReferencia);

} // namespace Anexo02
