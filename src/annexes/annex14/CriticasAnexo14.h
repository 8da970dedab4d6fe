#pragma once

#include "SaldosAnexo14.h"

#include "shell/Sessao.h"
#include "store/CriticasRegistros.h"

#include <QString>

class Banco;

// Checks of Annex 14 records. They read the body database (parents, types, persons)
// and write nothing. Dates arrive as dd/mm/yyyy, amounts in the body's number form.

// The check of a commitment typed into the commitments grid, before it is written.
// Answers the first fault found, alone, or the empty text when the row may be
// written. The first process number, the period, the second process number, the
// receipt, the commitment type, the linked resource and the justification are
// taken for the grid's sake and not examined. The duplicate search runs for the
// action "I" only. A failure of its own (a lookup that cannot be read) answers a
// text naming the error, never the empty text, so that the row is refused.
QString ValidaEmpenhoAnexo14(const Sessao& s, const QString& numeroProcesso, const QString& acao,
                             const QString& bimestreReferencia, const QString& processoDespesa,
                             const QString& tipoProcedimento, const QString& reciboLicitacao,
                             const QString& dataProcedimento, const QString& notaEmpenho,
                             const QString& tipoEmpenho, const QString& dataEmpenho,
                             const QString& valorEmpenho, const QString& idCredor,
                             const QString& codigoUnidadeOrcamentaria,
                             const QString& codigoFuncional, const QString& codigoProgramatico,
                             const QString& codigoNatureza, const QString& codigoFonte,
                             const QString& idOrdenador, const QString& recursoVinculado,
                             const QString& justificativa);

// The pre-submission checks, one per kind of record. Each lists one item per fault
// in the order of its tests (no header; some items end with a carriage return) and
// answers valido exactly when no item was found. A failure has its error box shown
// through `falha` and answers not valido, the items found until then kept.
FaltasRegistro ValidaEmpenhosAnexo14(const Banco& b, const QString& notaEmpenho,
                                     const QString& processoDespesa, const QString& idTipoEmpenho,
                                     const QString& idFonte, const QString& idCredor,
                                     const QString& idOrdenador, const QString& idRecursoVinculado,
                                     const QString& dataEmpenho, const QString& valorEmpenho,
                                     const QString& idCategoria, const QString& idGrupo,
                                     const QString& idModalidade, const QString& idElemento,
                                     const QString& idDesdobramento, const QString& idSubfuncao,
                                     const QString& reciboLicitacao,
                                     const QString& bimestreReferencia, const FalhaAnexo14& falha);

FaltasRegistro ValidaLiquidacoesAnexo14(
    const Banco& b, const QString& idEmpenho, const QString& idTipoDocumentoFiscal,
    const QString& processoPagamento, const QString& numeroDocumentoFiscal,
    const QString& serieDocumentoFiscal, const QString& dataEmissaoDocumentoFiscal,
    const QString& chave, const QString& valorFaturado, const QString& numeroDocumentoLiquidacao,
    const QString& dataLiquidacao, const QString& valorLiquidacao, const QString& idCredor,
    const QString& idResponsavel, const QString& bimestreReferencia, const FalhaAnexo14& falha);

// With faults the list is headed "Doc. Pagamento: <number> de <date> do Movimento
// <period> ".
FaltasRegistro ValidaPagamentosAnexo14(const Banco& b, const QString& idLiquidacao,
                                       const QString& idContaBancaria, const QString& tipoDocumento,
                                       const QString& numeroDocumento, const QString& dataDocumento,
                                       const QString& idCredor, const QString& valorPagamento,
                                       const QString& idRetencao, const QString& bimestreReferencia,
                                       const FalhaAnexo14& falha);

FaltasRegistro ValidaAnulacoesEmpenhoAnexo14(const Banco& b, const QString& idEmpenho,
                                             const QString& notaAnulacao,
                                             const QString& valorAnulado, const QString& motivo,
                                             const QString& dataAnulacao,
                                             const QString& bimestreReferencia,
                                             const FalhaAnexo14& falha);

FaltasRegistro ValidaAnulacoesLiquidacaoAnexo14(const Banco& b, const QString& idLiquidacao,
                                                const QString& notaAnulacao,
                                                const QString& valorAnulado, const QString& motivo,
                                                const QString& dataAnulacao,
                                                const QString& bimestreReferencia,
                                                const FalhaAnexo14& falha);

// Note the order: the date comes before the reason here.
FaltasRegistro ValidaAnulacoesPagamentoAnexo14(const Banco& b, const QString& idPagamento,
                                               const QString& notaAnulacao,
                                               const QString& valorAnulado,
                                               const QString& dataAnulacao, const QString& motivo,
                                               const QString& bimestreReferencia,
                                               const FalhaAnexo14& falha);

// Whether the procurement type requires the delivery of the procurement documents;
// false when no type has the id. A failing read, an id that is no whole number and
// a type whose flag is missing throw to the caller.
bool ExigeEntregaLicitacao(const Banco& b, const QString& idTipoProcedimento);
