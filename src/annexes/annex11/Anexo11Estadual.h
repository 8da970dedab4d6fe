#pragma once

#include "Anexo11.h"

// The state form of the education statement (bodies whose sphere is the
// state): 123 lines in fourteen sections, with the deductions of the
// constitutional transfers that only this form has. Its computed lines are
// data (its statement), run by Anexo11::Totaliza as the municipal form's are.
namespace Anexo11Estadual {

const Anexo11::Forma& Forma();
// Every computed line of the form: its statement (data) run in order.
void SomaValores(ValoresLinhas& v);

// The period's rows the window's load creates: a new period's lines with the
// previous period's Inicial, then the sections' own rows.
void PreencheGrid(const Banco& banco, const Anexo11::Forma& forma, const Anexo11::Contexto& ctx);

// Lines 1 to 26 and 52 to 59 of the period rebuilt from Annex 01 (DerivacaoAnexo01.h).
void importaanexo1(const Banco& banco, const Bimestre& periodo);

} // namespace Anexo11Estadual
