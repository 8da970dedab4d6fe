#pragma once

#include "Anexo11.h"

// The municipal form of the education statement (every body whose sphere is
// not the state): 130 lines in thirteen sections. Its computed lines are data
// (its statement), run by Anexo11::Totaliza as the state form's are.
namespace Anexo11Municipal {

const Anexo11::Forma& Forma();
// Every computed line of the form: its statement (data) run in order.
void SomaValores(ValoresLinhas& v);

// The period's rows the window's load creates (top-up, new period with the
// previous period's values, Inicial carried, sections' own rows).
void PreencheGrid(const Banco& banco, const Anexo11::Forma& forma, const Anexo11::Contexto& ctx);

// Removes repeated catalogue lines (the same campo and text), keeping one of
// each, in one transaction; answers how many were removed.
int ExcluiCamposDuplicados(const Banco& banco);

// Lines 1 to 26 and 52 to 59 of the period rebuilt from Annex 01 (DerivacaoAnexo01.h).
void importaanexo1(const Banco& banco, const Bimestre& periodo);

} // namespace Anexo11Municipal
