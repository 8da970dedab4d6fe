/*
 * Describes the one table of Annex 38 as a static object built at first use: a single key, nine
 * text columns and the amount.
 */
#include "DescricaoAnexo38.h"

namespace Descricao38 {

const TabelaAnexo& Tabela()
{
    // The text columns say so with TipoValor::Texto; `valor` names no type and takes the default
    // of Coluna. No period column is given either, so the default of TabelaAnexo stands.
    static const TabelaAnexo t{QStringLiteral("tabAnexo38Movimento"),
                               {QStringLiteral("id")},
                               {Coluna("orgao", "Órgão", TipoValor::Texto), Coluna("Unidade", "Unidade", TipoValor::Texto),
                                Coluna("Funcao", "Função", TipoValor::Texto),
                                Coluna("SubFuncao", "Subfunção", TipoValor::Texto),
                                Coluna("programa", "Programa", TipoValor::Texto),
                                Coluna("projeto", "Projeto/Atividade", TipoValor::Texto),
                                Coluna("fonte", "Fonte", TipoValor::Texto),
                                Coluna("natureza", "Natureza da Despesa", TipoValor::Texto),
                                Coluna("anexo", "Anexo", TipoValor::Texto), Coluna("valor", "Valor")}};
    return t;
}

} // namespace Descricao38
