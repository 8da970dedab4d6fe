#pragma once

#include "descriptions/Descricao.h"

// Annex 01, the budget balance: the revenue by code and source, the
// expenditure by its full classification; and Annex 02, the expenditure by
// function and subfunction rebuilt from it.
namespace Descricao01 {

// Keys: revenue code, source. Columns: initial and updated forecast, realised
// in the bimester and in the year.
const TabelaAnexo& Receita();
// Keys: economic category, group, modality, element, breakdown, source,
// institution, function, subfunction, programme, activity. Columns: initial,
// additional credits, updated, committed, liquidated (bimester and year),
// paid, unpaid commitments.
const TabelaAnexo& Despesa();

} // namespace Descricao01

namespace Descricao02 {

// Keys: source, institution, programme, activity, function, subfunction,
// budget kind. Columns: initial and updated appropriation, committed and
// liquidated (bimester and year), paid, unpaid commitments.
const TabelaAnexo& Despesa();

} // namespace Descricao02

// A statement with "{receita}", "{despesa}" and "{despfunc}" standing for the
// three tables above, and "{codigoReceita}", "{fonteReceita}", "{previstoInicial}",
// "{previstoAtualizado}", "{realizadoBimestre}" and "{realizadoExercicio}" for
// the revenue's keys and columns; "{dotInicial}", "{dotAtualizada}",
// "{empBimestre}", "{empExercicio}", "{liqBimestre}", "{liqExercicio}",
// "{pagoExercicio}", "{rpnpDespesa}" and "{credAdicionais}" for the expenditure's
// amounts; "{categoriaDespesa}", "{grupoDespesa}", "{modalidadeDespesa}",
// "{elementoDespesa}", "{desdobramentoDespesa}", "{fonteDespesa}",
// "{institucionalDespesa}", "{funcaoDespesa}", "{subfuncaoDespesa}",
// "{programaDespesa}" and "{atividadeDespesa}" for its eleven keys, and
// "{periodo}" for the period column the three tables share;
// "{programaDespFunc}", "{atividadeDespFunc}", "{funcaoDespFunc}",
// "{subfuncaoDespFunc}" and "{liqBimestreDespFunc}" for Annex 02's.
QString ComTabelasAnexo01(const QString& sql);
