#pragma once

#include "descriptions/Descricao.h"

#include <QPair>

// Annex 14, the commitment chain: commitments, their liquidations, payments
// and the three kinds of annulment, each row keyed by its id and tied to its
// parent's; the retentions and the chain's lookup tables.
namespace Descricao14 {

// The chain's levels. Keys: the row's id, then the parent's id (none for a
// commitment). Columns: the level's amount first, then the others in the
// table's order, each with its kind.
enum class Nivel {
    Empenho,
    Liquidacao,
    Pagamento,
    AnulacaoEmpenho,
    AnulacaoLiquidacao,
    AnulacaoPagamento
};
const TabelaAnexo& Tabela(Nivel nivel);
// The level a level's rows hang from (a commitment from none: itself).
Nivel Pai(Nivel nivel);
// A column of a level that names a person of the register, with the condition
// on the rows the person check asks of ("t." the row's alias; empty: every
// row) and the caption that check gives it.
struct ColunaPessoa
{
    Nivel nivel;
    QString coluna;
    QString condicao{};
    QString rotulo{};
};
const QList<ColunaPessoa>& ColunasPessoa();
// The retentions of payments, and the lookups a commitment and a liquidation refer to.
const QString& TabelaRetencoes();
const QString& TabelaTipoProcedimento();
const QString& TabelaRecursoVinculado();
const QString& TabelaTipoDocumentoFiscal();
const QString& TabelaTipoEmpenho();
// Every mark of ComTabelasAnexo14 with the name it stands for.
const QList<QPair<QString, QString>>& Nomes();

} // namespace Descricao14

// A statement with "{empenho}", "{liquidacao}", "{pagamento}", "{anulacao}",
// "{anulacaoLiquidacao}", "{anulacaoPagamento}", "{retencoes}",
// "{tipoProcedimento}", "{recursoVinculado}", "{tipoDocumentoFiscal}" and
// "{tipoEmpenho}" standing for the Annex 14 tables, and a mark for each of
// their columns (DescricaoAnexo14.cpp gives them by level: "{idEmpenho}",
// "{notaEmpenho}", "{valorLiquidacao}", "{liquidacaoDoFilho}", "{periodo}", ...;
// "{descricaoConsulta}" and "{codigoConsulta}" for a lookup's caption and code).
// Each statement is made once: call it on constant texts.
QString ComTabelasAnexo14(const QString& sql);
