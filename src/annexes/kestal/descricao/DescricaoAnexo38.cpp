/*
 * Describes the two Annex 38 tables and turns statements with placeholders into SQL on the
 * receipts table. The descriptions are function-local statics, built on first use and then shared
 * by reference. ComNomesAnexo38 takes its names from Recibos(), so a renamed column is changed in
 * one place.
 */
#include "DescricaoAnexo38.h"

#include "descriptions/ComNomes.h"

namespace Descricao38 {

const TabelaAnexo& Tabela()
{
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo38Movimento"),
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

const TabelaAnexo& Recibos()
{
    // The order of the columns counts: ComNomesAnexo38 reads them by position, so a column put in
    // front shifts the names behind it.
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo38MovimentoAPI"),
        {QStringLiteral("id")},
        {Coluna("recibo", "", TipoValor::Inteiro), ColunaTexto("processoDespesa"),
         ColunaTexto("procedimentoLicitatorio"), ColunaTexto("dataAtualizacao")},
        QString()};
    return t;
}

} // namespace Descricao38

QString ComNomesAnexo38(const QString& sql)
{
    const TabelaAnexo& t = Descricao38::Recibos();
    // Filled on the first call alone. "{processo}" becomes processoDespesa, the column at position
    // 1.
    static const NomesFixos nomes({{QStringLiteral("recibos"), t.nome},
                                   {QStringLiteral("id"), t.campo()},
                                   {QStringLiteral("recibo"), t.coluna(0)},
                                   {QStringLiteral("processo"), t.coluna(1)},
                                   {QStringLiteral("procedimento"), t.coluna(2)},
                                   {QStringLiteral("atualizacao"), t.coluna(3)}});
    return nomes(sql);
}
