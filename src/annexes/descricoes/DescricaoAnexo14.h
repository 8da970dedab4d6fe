#pragma once

#include "Descricao.h"

// Annex 14, the commitment chain: commitments, their liquidations, payments
// and the three kinds of annulment, each row keyed by its id and tied to its
// parent's; the retentions and the chain's lookup tables.
namespace Descricao14 {

// The chain's levels. Keys: the row's id, then the parent's id (none for a
// commitment). Column: the level's amount.
enum class Nivel { Empenho, Liquidacao, Pagamento, AnulacaoEmpenho, AnulacaoLiquidacao, AnulacaoPagamento };
const TabelaAnexo& Tabela(Nivel nivel);
// The retentions of payments, and the lookups a commitment and a liquidation refer to.
const QString& TabelaRetencoes();
const QString& TabelaTipoProcedimento();
const QString& TabelaRecursoVinculado();
const QString& TabelaTipoDocumentoFiscal();
const QString& TabelaTipoEmpenho();

} // namespace Descricao14

// A statement with "{empenho}", "{liquidacao}", "{pagamento}", "{anulacao}",
// "{anulacaoLiquidacao}", "{anulacaoPagamento}", "{retencoes}",
// "{tipoProcedimento}", "{recursoVinculado}", "{tipoDocumentoFiscal}" and
// "{tipoEmpenho}" standing for the Annex 14 tables.
QString ComTabelasAnexo14(const QString& sql);
