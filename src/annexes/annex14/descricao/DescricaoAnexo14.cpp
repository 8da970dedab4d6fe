/*
 * Builds the description of the Annex 14 tables from two static sources, the levels in Nivel14De
 * and the lookups in Consultas, and derives the rest from them. Each derived list is a
 * function-local static made on its first call, so references handed out stay good while the
 * program runs. The chain goes one way: Tabela and TabelaDaConsulta read the sources, Nomes
 * gathers marks from all of them, ComTabelasAnexo14 expands statements with Nomes, and
 * ColunasPessoa expands its marks with ComTabelasAnexo14. A call back up that chain while a list
 * is being made would re-enter a static still under construction.
 */
#include "DescricaoAnexo14.h"

#include "descriptions/ComNomes.h"

#include <QSet>
#include <optional>

namespace Descricao14 {

namespace {

// A column of the chain's tables: the mark a statement writes for it, its name,
// its kind and, for a level's amount, its caption.
struct Nome
{
    // Written between braces in a statement; "fonte" here is "{fonte}" there.
    const char* marca;
    const char* nome;
    // The default fits the id columns, which is why entries such as "unidade" give only a mark and
    // a name.
    TipoValor tipo = TipoValor::Inteiro;
    // Stays empty except on the first column of each level; valor_faturado is an amount too but
    // has no caption.
    const char* titulo = "";
};

constexpr TipoValor Texto = TipoValor::Texto;
constexpr TipoValor Data = TipoValor::Data;
constexpr TipoValor Valor = TipoValor::Valor;

// The keys: each row's id and the parent's id it hangs on.
constexpr Nome IdEmpenho{"idEmpenho", "idAnexo14Empenho"};
constexpr Nome IdLiquidacao{"idLiquidacao", "idAnexo14Liquidacao"};
constexpr Nome IdPagamento{"idPagamento", "idAnexo14Pagamento"};
constexpr Nome IdAnulacao{"idAnulacao", "idAnexo14Anulacao"};
constexpr Nome IdAnulacaoLiquidacao{"idAnulacaoLiquidacao", "idAnexo14AnulacaoLiquidacao"};
constexpr Nome IdAnulacaoPagamento{"idAnulacaoDoPagamento", "idAnulacaoPagamento"};
// A commitment's id has one column name in the liquidations and another in the annulments
// (EmpenhoDaAnulacao), so each needs its own mark.
constexpr Nome EmpenhoDaLiquidacao{"empenhoDaLiquidacao", "Anexo14Empenho_idAnexo14Empenho"};
// Payments and liquidation annulments use the same column name for their liquidation, so one mark
// serves both.
constexpr Nome LiquidacaoDoFilho{"liquidacaoDoFilho", "Anexo14Liquidacao_idAnexo14Liquidacao"};
constexpr Nome EmpenhoDaAnulacao{"empenhoDaAnulacao", "Anexo14Movimento_idAnexo14Empenho"};
constexpr Nome PagamentoDaAnulacao{"pagamentoDaAnulacao", "Anexo14Pagamento_idAnexo14Pagamento"};

// Columns more than one level has.
constexpr Nome Credor{"credor", "Pessoa_idPessoa_credor"};
constexpr Nome NotaAnulacao{"notaAnulacao", "nota_anulacao", Texto};
constexpr Nome ValorAnulado{"valorAnulado", "valor_anulado", Valor, "Valor anulado"};
constexpr Nome MotivoAnulacao{"motivoAnulacao", "motivo_anulacao", Texto};
constexpr Nome DataAnulacao{"dataAnulacao", "data_anulacao", Data};
constexpr Nome Registrado{"registrado", "datahora_insert_registro", Texto};

struct Nivel14
{
    const char* tabela;
    Nome id;
    // Empty for the commitment alone, which leaves its TabelaAnexo with a single key.
    std::optional<Nome> pai;
    QList<Nome> colunas; // the amount first, then the rest in the table's order
};

// The level must be one of the enum's six values, since it is used directly as an index.
const Nivel14& Nivel14De(Nivel n)
{
    // The rows stand in the order of Nivel, so a new level needs its row at the same position.
    // Names must match the tables letter for letter: the ones ending in "Subfunca" and "Proj" stop
    // at 64 characters, and completing them would name other columns.
    static const Nivel14 niveis[] = {
        {"tabAnexo14Movimento",
         IdEmpenho,
         std::nullopt,
         {{"valorEmpenho", "valor_empenho", Valor, "Valor do empenho"},
          {"processoDespesa", "numero_processo_despesa", Texto},
          {"procedimento", "TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio"},
          {"reciboLicitacao", "numero_recibo_licitacao", Texto},
          {"dataProcedimento", "data_procedimento_licitatorio", Data},
          {"notaEmpenho", "nota_empenho", Texto},
          {"tipoDoEmpenho", "TipoEmpenho_idTipoEmpenho"},
          {"dataEmpenho", "data_empenho", Data},
          Credor,
          {"unidade", "ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO"},
          {"funcao", "ClassificacaoFuncionalFuncao_idClassificacaoFuncionalFuncao"},
          {"subfuncao", "ClassificacaoFuncionalSubfuncao_idClassificacaoFuncionalSubfunca"},
          {"projeto", "ClassificacaoProgramaticaProjeto_idClassificacaoProgramaticaProj"},
          {"categoria", "ClassificacaoNaturezaCategoriaEconomica_id"},
          {"grupo", "ClassificacaoNaturezaGrupoNaturezaDespesa_id"},
          {"modalidade", "ClassificacaoNaturezaModalidadeAplicacao_id"},
          {"elemento", "ClassificacaoNaturezaElementoDespesa_id"},
          {"desdobramento", "ClassificacaoNaturezaDesdobramentoDespesa_id"},
          {"fonte", "Fonte_idFonte"},
          {"ordenador", "Pessoa_idPessoa_Ordenador"},
          {"recurso", "RecursoVinculado_idRecursoVinculado"},
          {"justificativaEmpenho", "justificativa", Texto},
          {"horaRegistro", "hora_insert_registro", Texto}}},
        {"tabAnexo14_Liquidacao",
         IdLiquidacao,
         EmpenhoDaLiquidacao,
         {{"valorLiquidacao", "valor_liquidacao", Valor, "Valor da liquidação"},
          {"tipoDoDocumentoFiscal", "TipoDocumentoFiscal_idTipoDocumentoFiscal"},
          {"processoPagamento", "numero_processo_pagamento", Texto},
          {"documentoFiscal", "numero_documento_fiscal", Texto},
          {"serieDocumentoFiscal", "numero_serie_documento_fiscal", Texto},
          {"emissaoDocumentoFiscal", "data_emissao_documento_fiscal", Data},
          {"chaveAcesso", "numero_chave", Texto},
          {"valorFaturado", "valor_faturado", Valor},
          {"documentoLiquidacao", "numero_documento_liquidacao", Texto},
          {"dataLiquidacao", "data_liquidacao", Data},
          Credor,
          {"responsavel", "Pessoa_idPessoa_responsavel"},
          Registrado}},
        {"tabAnexo14_Pagamento",
         IdPagamento,
         LiquidacaoDoFilho,
         {{"valorPagamento", "valor_pagamento", Valor, "Valor do pagamento"},
          {"conta", "Anexo26ContaBancaria_idContaBancaria"},
          {"documentoPagamento", "documento_pagamento_numero", Texto},
          {"especiePagamento", "documento_pagamento_tipo", Texto},
          {"dataPagamento", "documento_pagamento_data", Data},
          Credor,
          {"retencao", "retencao_idRetencao"}}},
        {"tabAnexo14Anulacoes",
         IdAnulacao,
         EmpenhoDaAnulacao,
         {ValorAnulado,
          NotaAnulacao,
          {"notaAnulada", "numero_empenho", Texto},
          MotivoAnulacao,
          DataAnulacao,
          Registrado}},
        {"tabAnexo14_AnulacaoLiquidacao",
         IdAnulacaoLiquidacao,
         LiquidacaoDoFilho,
         {ValorAnulado,
          NotaAnulacao,
          MotivoAnulacao,
          DataAnulacao,
          {"liquidacaoAnulada", "numero_doc_liquidacao", Texto},
          Registrado}},
        {"tabAnexo14AnulacaoPagamento",
         IdAnulacaoPagamento,
         PagamentoDaAnulacao,
         {ValorAnulado, NotaAnulacao, MotivoAnulacao, DataAnulacao, Registrado}},
    };
    return niveis[int(n)];
}

// Same order as the enum, because Tabela appends in this order and then indexes by the enum's
// value: Pagamento is 2 in both.
constexpr Nivel Niveis[] = {
    Nivel::Empenho,         Nivel::Liquidacao,         Nivel::Pagamento,
    Nivel::AnulacaoEmpenho, Nivel::AnulacaoLiquidacao, Nivel::AnulacaoPagamento};

// The lookups' tables and the columns of theirs the chain's statements name.
struct Consulta14
{
    const char* marca;
    const char* tabela;
    QList<Nome> colunas;
};

const QList<Consulta14>& Consultas()
{
    // Every lookup's caption, and the code of those that have one.
    constexpr Nome Descricao{"descricaoConsulta", "descricao", Texto};
    // The procedure types do not list this column, yet "{codigoConsulta}" is one mark for all
    // lookups and is expanded whatever table the statement reads.
    constexpr Nome Codigo{"codigoConsulta", "codigo", Texto};
    static const QList<Consulta14> c = {
        {"retencoes", "tabAnexo14_Retencoes", {{"idDaRetencao", "idRetencoes"}, Descricao, Codigo}},
        {"tipoProcedimento",
         "tabAnexo14_TipoProcedimentoLicitatorio",
         {{"idTipoProcedimento", "idTipoProcedimentoLicitatorio"},
          {"entregaLicitacao", "entregaLicitacaoDispensaInexigibilidade"},
          Descricao}},
        {"recursoVinculado",
         "tabAnexo14_RecursoVinculado",
         {{"idDoRecurso", "idRecursoVinculado"}, Descricao, Codigo}},
        {"tipoDocumentoFiscal",
         "tabAnexo14_TipoDocumentoFiscal",
         {{"idDoTipoDocumentoFiscal", "idTipoDocumentoFiscal"}, Descricao, Codigo}},
        {"tipoEmpenho",
         "tabAnexo14_TipoEmpenho",
         {{"idDoTipoEmpenho", "idTipoEmpenho"}, Descricao, Codigo}},
    };
    return c;
}

// Captions go through UTF-8 because some have accents, as in "Valor da liquidação"; read as
// Latin-1 each accented letter would become two characters. Names are plain ASCII. The mark is not
// carried over: only Nomes gives marks.
ColunaAnexo Descrita(const Nome& n)
{
    return {QString::fromLatin1(n.nome), n.tipo, QString::fromUtf8(n.titulo)};
}

QString NomeDe(const Nome& n)
{
    return QString::fromLatin1(n.nome);
}

// Keeps the names as QString so that a reference can be returned. The index is a position in
// Consultas, 0 to 4.
const QString& TabelaDaConsulta(int i)
{
    static const QList<QString> t = [] {
        QList<QString> r;
        for (const Consulta14& c : Consultas())
            r << QString::fromLatin1(c.tabela);
        return r;
    }();
    return t.at(i);
}

} // namespace

const TabelaAnexo& Tabela(Nivel n)
{
    // Filled once and const afterwards, so the address of an element may be kept, as the annex's
    // registration does.
    static const QList<TabelaAnexo> t = [] {
        QList<TabelaAnexo> r;
        for (Nivel v : Niveis) {
            const Nivel14& d = Nivel14De(v);
            TabelaAnexo a{QString::fromLatin1(d.tabela),
                          {NomeDe(d.id)},
                          {},
                          QStringLiteral("bimestre_referencia")};
            // The order is fixed, own id first and parent's second: a payment gets
            // idAnexo14Pagamento, then Anexo14Liquidacao_idAnexo14Liquidacao.
            if (d.pai) a.chaves << NomeDe(*d.pai);
            for (const Nome& c : d.colunas)
                a.colunas << Descrita(c);
            r << a;
        }
        return r;
    }();
    return t.at(int(n));
}

const QList<QPair<QString, QString>>& Nomes()
{
    static const QList<QPair<QString, QString>> nomes = [] {
        QList<QPair<QString, QString>> r;
        QSet<QString> vistas;
        // The first name given for a mark wins and repeats are dropped without notice: "credor"
        // comes from three levels and is entered once. A mark used in several tables must
        // therefore mean the same column name in each. Tables and columns share one set of marks
        // too, so the commitment's type column is "tipoDoEmpenho" while "tipoEmpenho" is the
        // lookup table.
        const auto acrescenta = [&](const char* marca, const QString& nome) {
            const QString m = QString::fromLatin1(marca);
            if (!vistas.contains(m)) {
                vistas.insert(m);
                r.append({m, nome});
            }
        };
        // Indexed by the level, so it follows the enum's order as well.
        static const char* const marcasDasTabelas[] = {
            "empenho",  "liquidacao",         "pagamento",
            "anulacao", "anulacaoLiquidacao", "anulacaoPagamento"};
        for (Nivel v : Niveis) {
            const Nivel14& d = Nivel14De(v);
            acrescenta(marcasDasTabelas[int(v)], Tabela(v).nome);
            acrescenta(d.id.marca, NomeDe(d.id));
            if (d.pai) acrescenta(d.pai->marca, NomeDe(*d.pai));
            for (const Nome& c : d.colunas)
                acrescenta(c.marca, NomeDe(c));
        }
        // One mark is enough for the six levels, as Tabela gives them all the same period column.
        acrescenta("periodo", Tabela(Nivel::Empenho).periodo);
        for (int i = 0; i < Consultas().size(); ++i) {
            acrescenta(Consultas().at(i).marca, TabelaDaConsulta(i));
            for (const Nome& c : Consultas().at(i).colunas)
                acrescenta(c.marca, NomeDe(c));
        }
        return r;
    }();
    return nomes;
}

// Has to agree with the parent key each level has in Nivel14De. From AnulacaoPagamento the way up
// is Pagamento, Liquidacao, Empenho.
Nivel Pai(Nivel n)
{
    switch (n) {
    case Nivel::Liquidacao:
    case Nivel::AnulacaoEmpenho:
        return Nivel::Empenho;
    case Nivel::Pagamento:
    case Nivel::AnulacaoLiquidacao:
        return Nivel::Liquidacao;
    case Nivel::AnulacaoPagamento:
        return Nivel::Pagamento;
    // The top answers itself, so a loop climbing the chain must stop at Empenho; there is no value
    // for "no parent".
    case Nivel::Empenho:
        break;
    }
    return Nivel::Empenho;
}

const QList<ColunaPessoa>& ColunasPessoa()
{
    // The marks are expanded here, so the list holds real column names and its first use also
    // builds Nomes.
    const auto c = [](const char* marca) { return ComTabelasAnexo14(QString::fromLatin1(marca)); };
    // A commitment of type 4 names no persons of its own.
    static const QString comPessoas = c("t.{tipoDoEmpenho} <> 4");
    // The creditor column has the same name in three tables, so an entry is told apart by its
    // level, not by its column. The condition becomes "t.TipoEmpenho_idTipoEmpenho <> 4"; in SQL a
    // row with a null type does not meet it either.
    static const QList<ColunaPessoa> colunas = {
        {Nivel::Empenho, c("{ordenador}"), comPessoas,
         QStringLiteral("Anexo 14 Empenhos (Ordenador de Despesa); ")},
        {Nivel::Empenho, c("{credor}"), comPessoas,
         QStringLiteral("Anexo 14 Empenhos (Pessoa Credor); ")},
        {Nivel::Liquidacao,
         c("{credor}"),
         {},
         QStringLiteral("Anexo 14 Liquidação (Pessoa Credor); ")},
        {Nivel::Liquidacao,
         c("{responsavel}"),
         {},
         QStringLiteral("Anexo 14 Liquidação (Pessoa Responsável); ")},
        {Nivel::Pagamento,
         c("{credor}"),
         {},
         QStringLiteral("Anexo 14 Pagamentos (Pessoa Credor); ")},
    };
    return colunas;
}

// This and the four accessors after it go by position in Consultas: reordering that list, or
// inserting anywhere but at its end, would make them answer another table's name without any
// error.
const QString& TabelaRetencoes()
{
    return TabelaDaConsulta(0);
}

const QString& TabelaTipoProcedimento()
{
    return TabelaDaConsulta(1);
}

const QString& TabelaRecursoVinculado()
{
    return TabelaDaConsulta(2);
}

const QString& TabelaTipoDocumentoFiscal()
{
    return TabelaDaConsulta(3);
}

const QString& TabelaTipoEmpenho()
{
    return TabelaDaConsulta(4);
}

} // namespace Descricao14

QString ComTabelasAnexo14(const QString& sql)
{
    // Made from Nomes on the first call. ColunasPessoa calls this while its own list is being
    // built, which works because neither Nomes nor what it calls asks for ColunasPessoa.
    static const NomesFixos nomes(Descricao14::Nomes());
    return nomes(sql);
}
