/*
 * Describes the advances of Annex 25, their accountings and the table of legal bases, with the
 * grids' error texts. Tables and texts are both indexed by the level, and the legal bases have
 * only a name because no columns are described for them.
 */
#include "DescricaoAnexo25.h"

namespace Descricao25 {

const TabelaAnexo& Tabela(Nivel n)
{
    // In the order of Nivel. NumeroProcesso appears in both tables, so a statement joining them
    // has to qualify it, and dataprazo holds a whole number despite its name.
    static const TabelaAnexo t[] = {
        {QStringLiteral("tabAnexo25Movimento"),
         {QStringLiteral("idMovimento")},
         {ColunaTexto("NumeroProcesso"), ColunaTexto("OrgaoBeneficiado"),
          ColunaTexto("ObjetoSolicitacao"), ColunaTexto("FundamentoLegal"), ColunaTexto("Nome"),
          ColunaTexto("CPF"), ColunaTexto("Matricula"), ColunaTexto("Funcao"),
          ColunaData("DataConcessao"), ColunaTexto("NumeroEmpenho"), Coluna("ValorSuprimento")}},
        {QStringLiteral("tabAnexo25PrestacaoContas"),
         {QStringLiteral("idPrestacao"), QStringLiteral("idMovimento")},
         {ColunaData("DataEntrega"), Coluna("dataprazo", "", TipoValor::Inteiro), Coluna("valor"),
          Coluna("saldoNaoAplicado"), ColunaData("dataRecolhimento"), ColunaData("dataPrestacao"),
          ColunaTexto("NumeroProcesso")}},
    };
    return t[int(n)];
}

const QString& TabelaBaseLegal()
{
    static const QString t = QStringLiteral("tabAnexo25BaseLegal");
    return t;
}

const TextosErroRegistro& Erros(Nivel n)
{
    // In the order of Nivel. A field not named here keeps its default, as the accounting's do for
    // every step but the display.
    static const TextosErroRegistro e[] = {
        {.carga = QStringLiteral("Erro na Atualização."),
         .exibicao = QStringLiteral("Erro na Exibição dos Dados do Grid Anexo"),
         .atualizacao = QStringLiteral("Erro Atualizando Concessão"),
         .verificaExclusao = QStringLiteral("Erro na Inclusão dados no Anexo")},
        {.exibicao = QStringLiteral("Erro na Exibição dos Dados do Grid de Prestações")}};
    return e[int(n)];
}

} // namespace Descricao25
