#pragma once

#include "Anexo11.h"

// Lines 1 to 26 and 52 to 59 of the period rebuilt from Annex 01: the revenue
// by code (with the 85/15 splits of the transfers) and the education spending
// (function 12) by subfunction, each addition rounded to the centavo. The
// lines that the form's own sums compute are then taken from those sums, so
// that the stored lines agree with what the window shows. One transaction:
// on a failure nothing changes and ErroBanco is thrown. noBimestre: also the
// bimester's own values (NoBimestre), as the state form keeps them.
namespace Anexo11 {

// The accumulated lines, NoBimestre as the ninth value.
ValoresLinhas LinhasDoAnexo01(const Banco& banco, const Bimestre& periodo);
void importaanexo1(const Banco& banco, const Forma& forma, const Bimestre& periodo,
                   bool noBimestre);

} // namespace Anexo11
