#pragma once

#include "descriptions/Descricao.h"

// Annex 42, the body's managing units and responsible persons as the court's
// API gives them: no window types them and they have no period; the refresh
// writes them, the person register, the searches and the checks read them.
namespace Descricao42 {

// The managing units. Key: Id. Columns: the budget unit's id, its
// institutional classification, the day of the refresh.
const TabelaAnexo& Unidades();
// The links of registered persons to the court's responsible persons. Key: id.
// Columns: the court's id, the unit's, the person's and the function.
const TabelaAnexo& Responsaveis();
// The managers by term. Key: the person. Column: the term's start.
const TabelaAnexo& Gestores();

} // namespace Descricao42

// A statement with "{unidades}", "{idUnidade}", "{unidadeOrcamentaria}",
// "{classificacao}" and "{atualizacao}" for the units, "{responsaveis}",
// "{idVinculo}", "{idResponsavel}", "{unidadeDoResponsavel}", "{pessoa}" and
// "{funcao}" for the links, "{gestores}", "{gestor}" and "{inicioGestao}" for
// the managers. Each statement is made once: call it on constant texts.
QString ComNomesAnexo42(const QString& sql);
