#pragma once

#include "descriptions/Descricao.h"

// Annex 38, the expense detail lines of a period: no window shows them; the
// generic import fills them, the submission and the updater clean them by period.
namespace Descricao38 {

// Columns: body, budget unit, function, subfunction, programme, project,
// source, nature, annex (texts) and the amount.
const TabelaAnexo& Tabela();
// The receipts of the court's API (no period). Key: id. Columns: the receipt,
// the expense process, the procurement procedure and the day of the refresh.
const TabelaAnexo& Recibos();

} // namespace Descricao38

// A statement with "{recibos}", "{id}", "{recibo}", "{processo}",
// "{procedimento}" and "{atualizacao}" standing for the receipts' names.
// Each statement is made once: call it on constant texts.
QString ComNomesAnexo38(const QString& sql);
