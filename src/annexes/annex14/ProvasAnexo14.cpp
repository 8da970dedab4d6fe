/*
 * Answers whether a liquidation or a commitment is already in the database, in any period. Both
 * tests select the constant 1 and stop at the first match, so a null scalar can only mean that no
 * row was found.
 */
#include "ProvasAnexo14.h"

#include "annexes/annex14/PesquisasAnexo14.h"
#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "platform/Banco.h"
#include "store/Pesquisas.h"

bool ExisteLiquidacao(const Banco& b, const QString& idEmpenho, const QString& numeroDocumento)
{
    if (idEmpenho.isEmpty()) return false;
    return !b.escalar(ComTabelasAnexo14(QStringLiteral("SELECT 1 FROM {liquidacao} WHERE "
                                                       "{empenhoDaLiquidacao} = ? AND "
                                                       "{documentoLiquidacao} = ? LIMIT 1")),
                      {idEmpenho, numeroDocumento})
                .isNull();
}

bool ExisteEmpenho(const Banco& b, const QString& numeroProcesso, const QString& idTipoProcedimento,
                   const QString& notaEmpenho, const QString& codigoUnidadeOrcamentaria,
                   const QString& tipoEmpenho)
{
    // Rows store ids, so the unit and type codes are translated first; if either is unknown, no
    // row can match and the answer is false.
    const QString idUnidade =
        PesquisasBanco::RetornaIdUnidadeOrcamentaria(b, codigoUnidadeOrcamentaria);
    const QString idTipo = RetornaIdTipoEmpenho(b, tipoEmpenho);
    if (idUnidade.isEmpty() || idTipo.isEmpty()) return false;
    // With type id 4 the last two conditions exclude each other, so a reinforcement answers false
    // even when its row exists. The note is compared as passed, without the trimming done in
    // RetornaIdEmpenho.
    return !b.escalar(ComTabelasAnexo14(
                          QStringLiteral("SELECT 1 FROM {empenho} WHERE {processoDespesa} = ? "
                                         "AND {procedimento} = ? "
                                         "AND {notaEmpenho} = ? "
                                         "AND {unidade} = ? "
                                         "AND {tipoDoEmpenho} = ? "
                                         "AND {tipoDoEmpenho} <> 4 LIMIT 1")),
                      {numeroProcesso, idTipoProcedimento, notaEmpenho, idUnidade, idTipo})
                .isNull();
}
