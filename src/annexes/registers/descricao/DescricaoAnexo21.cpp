/*
 * Describes the three Annex 21 tables and the error texts of their grids, both picked by the same
 * level. Other code takes table names, key names and column positions from here, so the order of
 * the columns is part of the contract.
 */
#include "DescricaoAnexo21.h"

namespace Descricao21 {

const TabelaAnexo& Tabela(Nivel n)
{
    // The entries follow the order of Nivel, whose value is the index. Built once on the first
    // call, they keep their addresses until the program ends, which the description registry needs
    // because it is given pointers to them.
    static const TabelaAnexo t[] = {
        {QStringLiteral("tabAnexo21Movimento"),
         {QStringLiteral("idMovimento")},
         {ColunaTexto("NumeroProcesso"), ColunaTexto("CNPJRecebedor"), ColunaTexto("NomeRecebedor"),
          ColunaTexto("Objeto"), ColunaTexto("FonteRecurso01"), Coluna("ValorFonte01"),
          ColunaTexto("FonteRecurso02"), Coluna("ValorFonte02"), ColunaTexto("FonteRecurso03"),
          Coluna("ValorFonte03"), ColunaData("InicioVigencia"), ColunaData("TerminoVigencia"),
          ColunaData("DataAssinatura"), ColunaData("DataPublicacao")}},
        {QStringLiteral("tabAnexo21Aditivos"),
         {QStringLiteral("idAditivo"), QStringLiteral("idMovimento")},
         {ColunaTexto("NumeroTermo"), ColunaTexto("Objetivo"), Coluna("ValorAditivo"),
          ColunaData("InicioVigencia"), ColunaData("TerminoVigencia"), ColunaData("DataAssinatura"),
          ColunaData("DataPublicacao")}},
        {QStringLiteral("tabAnexo21Execucao"),
         {QStringLiteral("idExecucao"), QStringLiteral("idMovimento")},
         {ColunaTexto("CodigoContaEspecifica"), ColunaData("DataEntregaRecurso"),
          Coluna("ValoRepasse"), Coluna("RecApliFinanceira"), Coluna("ValorExecutado"),
          ColunaData("DataRecSaldo"), ColunaData("DataPrestContas")}},
    };
    return t[int(n)];
}

const TextosErroRegistro& Erros(Nivel n)
{
    // Also in the order of Nivel: the empty middle entry keeps the execution's texts at index 2,
    // though amendments set none.
    static const TextosErroRegistro e[] = {
        {.verificaExclusao = QStringLiteral("Erro ao tentar Excluir.")},
        {},
        {.inclusao = QStringLiteral("Erro Gravando Dados da Execução"),
         .atualizacao = QStringLiteral("Erro Atualizando Execução"),
         .exclusao = QStringLiteral("Erro Excluindo a Execução")}};
    return e[int(n)];
}

} // namespace Descricao21
