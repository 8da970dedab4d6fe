/*
 * Holds the fixed facts of Annex 13: its tables and columns, the lookup of legal bases, its titles
 * and its error texts. Each function builds its object on the first call and returns a reference
 * to that same object from then on. Callers may therefore keep its address, as the registry of
 * descriptions does with both tables. The import, the window and the checks take their names from
 * here, so a column is renamed in one place.
 */
#include "DescricaoAnexo13.h"

namespace Descricao13 {

const QString& TituloContratos()
{
    static const QString t = QStringLiteral("13 - Contratos");
    return t;
}

const QString& TituloAditivos()
{
    static const QString t = QStringLiteral("13 - Aditivos");
    return t;
}

const TabelaAnexo& Contratos()
{
    // The columns stand in the order of the enum Contrato, which callers cast to a position:
    // int(Contrato::Valor) is 3 and picks ValorContrato. A column put in the middle needs the same
    // change in the enum, or every later member picks its neighbour.
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo13Contratos"),
        {QStringLiteral("idContrato")},
        {Coluna("NumeroProcessoDespesa", "Processo da Despesa", TipoValor::Texto),
         Coluna("NumeroReciboAnexo38", "Número Recibo Anexo 38", TipoValor::Texto),
         Coluna("NumeroContrato", "Número Contrato", TipoValor::Texto),
         Coluna("ValorContrato", "Valor Contrato"),
         Coluna("InicioVigencia", "Início Vigência", TipoValor::Data),
         Coluna("TerminoVigencia", "Término Vigência", TipoValor::Data),
         Coluna("DataAssinatura", "Data Assinatura", TipoValor::Data),
         Coluna("DataPublicacao", "Data Publicação", TipoValor::Data),
         Coluna("Pessoa_idPessoa", "idPessoa", TipoValor::Inteiro)}};
    return t;
}

const TabelaAnexo& Aditivos()
{
    // Follows the enum Aditivo in the same way. The link to the contract is left out of the list
    // and named by ColunaContrato, so code that needs it passes it separately. The import reads
    // the four dates of both tables through one list of names, so they must stay equal to the
    // contracts' names.
    static const TabelaAnexo t{QStringLiteral("tabAnexo13Aditivos"),
                               {QStringLiteral("idAditivo")},
                               {Coluna("NumeroTermo", "Número Termo", TipoValor::Texto),
                                Coluna("Objetivo", "Objetivo", TipoValor::Texto),
                                Coluna("FundamentoLegal", "Fundamento Legal", TipoValor::Texto),
                                Coluna("Valor", "Valor"),
                                Coluna("InicioVigencia", "Início Vigência", TipoValor::Data),
                                Coluna("TerminoVigencia", "Término Vigência", TipoValor::Data),
                                Coluna("DataAssinatura", "Data Assinatura", TipoValor::Data),
                                Coluna("DataPublicacao", "Data Publicação", TipoValor::Data)}};
    return t;
}

const QString& ColunaContrato()
{
    // The same name as the contracts' own key column; queries on the amendments use it to find the
    // rows of a contract.
    static const QString c = QStringLiteral("idContrato");
    return c;
}

const QString& TabelaBaseLegal()
{
    static const QString t = QStringLiteral("tabAnexo13BaseLegal");
    return t;
}

const QString& CodigoBaseLegal()
{
    static const QString c = QStringLiteral("codigo");
    return c;
}

const QString& DescricaoBaseLegal()
{
    static const QString c = QStringLiteral("Descricao");
    return c;
}

const TextosErroRegistro& ErrosContratos()
{
    // Designated initialisers must follow the order in which the struct declares its members.
    static const TextosErroRegistro e{
        .carga = QStringLiteral("Erro na exibição dos Dados"),
        .exibicao = QStringLiteral("Erro Na Exibição dos Dados do Contrato"),
        .inclusao = QStringLiteral("Erro Gravando Dados do Contrato"),
        .atualizacao = QStringLiteral("Erro Atualizando Contrato"),
        .exclusao = QStringLiteral("Erro Deletando Contrato"),
        .verificaExclusao = QStringLiteral("Erro na Exclusão do Contrato")};
    return e;
}

const TextosErroRegistro& ErrosAditivos()
{
    // No verificaExclusao here, so that member keeps its default; the window sets a test before
    // deleting for contracts only.
    static const TextosErroRegistro e{.carga = QStringLiteral("Erro na exibição dos Dados."),
                                      .exibicao = QStringLiteral("Erro na Exibição dos Dados"),
                                      .inclusao = QStringLiteral("Erro ao tentar inserir dados."),
                                      .atualizacao = QStringLiteral("Erro na Atualização"),
                                      .exclusao = QStringLiteral("Erro ao tentar Excluir Dados")};
    return e;
}

} // namespace Descricao13
