/*
 * Holds the table, column and catalogue names of Annex 03 in one place, as objects built at first
 * use and shared by reference until the program ends. ComNomesAnexo03 draws on them to fill the
 * placeholders of SQL texts, so a column renamed here reaches those statements as well.
 */
#include "DescricaoAnexo03.h"

#include "descriptions/ComNomes.h"

namespace Descricao03 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("03 - Receita Corrente Líquida");
    return t;
}

const TabelaAnexo& Tabela()
{
    // The keys are read by position elsewhere, 0 for Campo and 1 for AnoMes; swapping them would
    // compile and break the queries.
    static const TabelaAnexo t{QStringLiteral("tabAnexo03Movimento"),
                               {QStringLiteral("Campo"), QStringLiteral("AnoMes")},
                               {Coluna("Valor", "Valor")}};
    return t;
}

const CatalogoAnexo& Catalogo()
{
    static const CatalogoAnexo c{QStringLiteral("tabAnexo03Campos"), QStringLiteral("esfera"),
                                 QStringLiteral("grupo"), false, QStringLiteral("Campo")};
    return c;
}

const QString& TabelaRelatorio()
{
    static const QString t = QStringLiteral("tabAnexo03Temp");
    return t;
}

} // namespace Descricao03

QString ComNomesAnexo03(const QString& sql)
{
    const TabelaAnexo& t = Descricao03::Tabela();
    const CatalogoAnexo& k = Descricao03::Catalogo();
    // Built once, at the first call. "Id" is spelled out because it is neither a key nor a value
    // column of the description.
    static const NomesFixos nomes({{QStringLiteral("movimento"), t.nome},
                                   {QStringLiteral("catalogo"), k.tabela},
                                   {QStringLiteral("temp"), Descricao03::TabelaRelatorio()},
                                   {QStringLiteral("campo"), t.campo()},
                                   {QStringLiteral("anoMes"), t.chaves.at(1)},
                                   {QStringLiteral("valor"), t.coluna(0)},
                                   {QStringLiteral("periodo"), t.periodo},
                                   {QStringLiteral("idMovimento"), QStringLiteral("Id")},
                                   {QStringLiteral("campoCatalogo"), k.colunaCampo},
                                   {QStringLiteral("descricaoCatalogo"), k.colunaDescricao},
                                   {QStringLiteral("esfera"), k.colunaSecao}});
    return nomes(sql);
}
