/*
 * Describes the units, links and managers tables of Annex 42 and gives their names to SQL written
 * with placeholders. The descriptions are function-local statics handed out by reference, so a
 * pointer to one stays good while the program runs. ComNomesAnexo42 joins the names of the three
 * tables in one map, which lets a single statement use them together.
 */
#include "DescricaoAnexo42.h"

#include "descriptions/ComNomes.h"

namespace Descricao42 {

const TabelaAnexo& Unidades()
{
    static const TabelaAnexo t{QStringLiteral("tabAnexo42MovimentoAPI"),
                               {QStringLiteral("Id")},
                               {Coluna("idTabClassificacaoInstitucionalUO", "", TipoValor::Inteiro),
                                ColunaTexto("classificacaoInstitucional"),
                                ColunaTexto("dataAtualizacao")},
                               QString()};
    return t;
}

const TabelaAnexo& Responsaveis()
{
    // idPessoa must stay at position 2: both the "{pessoa}" placeholder and the person
    // registration of this annex fetch it by that number, and a column put before it would
    // silently give them another name.
    static const TabelaAnexo t{QStringLiteral("tabAnexo42ResponsavelAPI"),
                               {QStringLiteral("id")},
                               {Coluna("idResponsavel", "", TipoValor::Inteiro),
                                Coluna("idAnexo42MovimentoAPI", "", TipoValor::Inteiro),
                                Coluna("idPessoa", "", TipoValor::Inteiro), ColunaTexto("funcao")},
                               QString()};
    return t;
}

const TabelaAnexo& Gestores()
{
    static const TabelaAnexo t{QStringLiteral("tabAnexo42ResponsavelGestor"),
                               {QStringLiteral("IdResponsavelGestor")},
                               {ColunaTexto("dataInicio")},
                               QString()};
    return t;
}

} // namespace Descricao42

QString ComNomesAnexo42(const QString& sql)
{
    using namespace Descricao42;
    const TabelaAnexo& u = Unidades();
    const TabelaAnexo& r = Responsaveis();
    const TabelaAnexo& g = Gestores();
    // Both the units and the links have a key and a unit id, so their placeholders differ:
    // "{idUnidade}" is the units' own Id, "{unidadeDoResponsavel}" the links' column
    // idAnexo42MovimentoAPI. "SELECT {idUnidade} FROM {unidades}" becomes "SELECT Id FROM
    // tabAnexo42MovimentoAPI".
    static const NomesFixos nomes({{QStringLiteral("unidades"), u.nome},
                                   {QStringLiteral("idUnidade"), u.campo()},
                                   {QStringLiteral("unidadeOrcamentaria"), u.coluna(0)},
                                   {QStringLiteral("classificacao"), u.coluna(1)},
                                   {QStringLiteral("atualizacao"), u.coluna(2)},
                                   {QStringLiteral("responsaveis"), r.nome},
                                   {QStringLiteral("idVinculo"), r.campo()},
                                   {QStringLiteral("idResponsavel"), r.coluna(0)},
                                   {QStringLiteral("unidadeDoResponsavel"), r.coluna(1)},
                                   {QStringLiteral("pessoa"), r.coluna(2)},
                                   {QStringLiteral("funcao"), r.coluna(3)},
                                   {QStringLiteral("gestores"), g.nome},
                                   {QStringLiteral("gestor"), g.campo()},
                                   {QStringLiteral("inicioGestao"), g.coluna(0)}});
    return nomes(sql);
}
