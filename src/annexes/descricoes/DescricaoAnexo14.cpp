/*
 * Describes the tables of the commitment chain as static objects and supplies their names to SQL
 * statements. A file-local helper builds the description of each level, Tabela() picks one by its
 * place in the enum, and the lookup functions give bare names with no keys or columns.
 * ComTabelasAnexo14() gathers both kinds under the marks that statements use, so a table renamed
 * here changes in each statement that passes through it.
 */
#include "DescricaoAnexo14.h"

#include "ComNomes.h"

namespace Descricao14 {

namespace {

TabelaAnexo nivel(const char* tabela, const char* id, const char* pai, const char* valor, const char* titulo)
{
    // The row's own id comes first and the parent's second. The test below reads the first
    // character of `pai`, so a level without a parent passes "" and never null: the commitment
    // gets one key, a liquidation two.
    QStringList chaves{QString::fromLatin1(id)};
    if (*pai)
        chaves << QString::fromLatin1(pai);
    return {QString::fromLatin1(tabela), chaves, {Coluna(valor, titulo)}, QStringLiteral("bimestre_referencia")};
}

} // namespace

const TabelaAnexo& Tabela(Nivel n)
{
    // The rows stand in the order of Nivel, which indexes them. Parent columns follow no single
    // pattern: a liquidation and a commitment's annulment both point at the commitment, one
    // through Anexo14Empenho_idAnexo14Empenho, the other through
    // Anexo14Movimento_idAnexo14Empenho.
    static const TabelaAnexo t[] = {
        nivel("tabAnexo14Movimento", "idAnexo14Empenho", "", "valor_empenho", "Valor do empenho"),
        nivel("tabAnexo14_Liquidacao", "idAnexo14Liquidacao", "Anexo14Empenho_idAnexo14Empenho", "valor_liquidacao",
              "Valor da liquidação"),
        nivel("tabAnexo14_Pagamento", "idAnexo14Pagamento", "Anexo14Liquidacao_idAnexo14Liquidacao",
              "valor_pagamento", "Valor do pagamento"),
        nivel("tabAnexo14Anulacoes", "idAnexo14Anulacao", "Anexo14Movimento_idAnexo14Empenho", "valor_anulado",
              "Valor anulado"),
        nivel("tabAnexo14_AnulacaoLiquidacao", "idAnexo14AnulacaoLiquidacao", "Anexo14Liquidacao_idAnexo14Liquidacao",
              "valor_anulado", "Valor anulado"),
        nivel("tabAnexo14AnulacaoPagamento", "idAnulacaoPagamento", "Anexo14Pagamento_idAnexo14Pagamento",
              "valor_anulado", "Valor anulado"),
    };
    // Not range-checked: Nivel::Pagamento is 2 and gives the third row, so a level added to the
    // enum needs its row at the same place.
    return t[int(n)];
}

const QString& TabelaRetencoes()
{
    static const QString t = QStringLiteral("tabAnexo14_Retencoes");
    return t;
}

const QString& TabelaTipoProcedimento()
{
    static const QString t = QStringLiteral("tabAnexo14_TipoProcedimentoLicitatorio");
    return t;
}

const QString& TabelaRecursoVinculado()
{
    static const QString t = QStringLiteral("tabAnexo14_RecursoVinculado");
    return t;
}

const QString& TabelaTipoDocumentoFiscal()
{
    static const QString t = QStringLiteral("tabAnexo14_TipoDocumentoFiscal");
    return t;
}

const QString& TabelaTipoEmpenho()
{
    static const QString t = QStringLiteral("tabAnexo14_TipoEmpenho");
    return t;
}

} // namespace Descricao14

QString ComTabelasAnexo14(const QString& sql)
{
    using Descricao14::Nivel;
    using Descricao14::Tabela;
    // Built at the first call and kept, so later calls only replace marks; "{empenho}" stands for
    // tabAnexo14Movimento.
    static const NomesFixos nomes({
        {QStringLiteral("empenho"), Tabela(Nivel::Empenho).nome},
        {QStringLiteral("liquidacao"), Tabela(Nivel::Liquidacao).nome},
        {QStringLiteral("pagamento"), Tabela(Nivel::Pagamento).nome},
        {QStringLiteral("anulacao"), Tabela(Nivel::AnulacaoEmpenho).nome},
        {QStringLiteral("anulacaoLiquidacao"), Tabela(Nivel::AnulacaoLiquidacao).nome},
        {QStringLiteral("anulacaoPagamento"), Tabela(Nivel::AnulacaoPagamento).nome},
        {QStringLiteral("retencoes"), Descricao14::TabelaRetencoes()},
        {QStringLiteral("tipoProcedimento"), Descricao14::TabelaTipoProcedimento()},
        {QStringLiteral("recursoVinculado"), Descricao14::TabelaRecursoVinculado()},
        {QStringLiteral("tipoDocumentoFiscal"), Descricao14::TabelaTipoDocumentoFiscal()},
        {QStringLiteral("tipoEmpenho"), Descricao14::TabelaTipoEmpenho()}});
    return nomes(sql);
}
