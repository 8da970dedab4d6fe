/*
 * Reads the commitments, settlements, payments and cancellations of Anexo 14, with their totals,
 * choice lists and window headings, from the database of the open body. Nothing here writes. Most
 * statements name their tables in braces and must pass through ComTabelasAnexo14 before they run.
 * Results are read by column position, so the order of a select list is a contract with its
 * readers. The headings build on each other: a payment looks up its settlement, which looks up its
 * commitment.
 */
#include "ListaAnexo14.h"

#include "annexes/descricoes/DescricaoAnexo14.h"
#include "platform/Valores.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"
#include "store/Pesquisas.h"
#include "store/SaldosAnexo14.h"

namespace Anexo14 {

namespace {

// Asked for on every query instead of being kept, so each statement runs on the body open at that
// moment.
const Banco& banco()
{
    return Estado().BancoOrgao;
}

// Both forms hold exactly one placeholder, so callers bind the bimester once in either case. The
// text must begin with the bare column name, because TotalEmpenhado glues it directly after "m.".
QString condicao(const FiltroEmpenhos& f)
{
    return f.anteriores ? QStringLiteral("bimestre_referencia <= ?")
                        : QStringLiteral("bimestre_referencia = ?");
}

// A person as the grids show it: name and document in brackets.
QString pessoa(const QString& apelido)
{
    // Both uses of %1 take the same table alias. In SQL a NULL part makes the whole concatenation
    // NULL, so a row whose person is not found shows an empty cell, not a pair of brackets.
    return QStringLiteral("%1.Nome || ' (' || %1.numeroDocumentoIdentificador || ')'").arg(apelido);
}

// The query must select the stored value first and the text to show second; further columns are
// ignored. No rows give an empty list.
QList<Opcao> opcoes(const QString& sql)
{
    QList<Opcao> lista;
    Consulta c = banco().consulta(sql);
    for (; !c.eof(); c.proximo())
        lista.append({c.valor(0), c.texto(1)});
    return lista;
}

// The classification of a commitment `m` as codes run together.
const QString JuncoesClassificacao = QStringLiteral(
    " LEFT JOIN ClassificacaoInstitucionalUnidadeOrcamentaria u ON "
    "u.idClassificacaoInstitucionalUnidadeOrcamentaria = "
    "m.ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO"
    " LEFT JOIN ClassificacaoInstitucionalOrgao o ON o.idClassificacaoInstitucionalOrgao = "
    "u.ClassificacaoInstitucionalOrgao_idClassInstOrgao"
    " LEFT JOIN ClassificacaoFuncionalFuncao fu ON fu.idClassificacaoFuncionalFuncao = "
    "m.ClassificacaoFuncionalFuncao_idClassificacaoFuncionalFuncao"
    " LEFT JOIN ClassificacaoFuncionalSubfuncao sf ON sf.idClassificacaoFuncionalSubfuncao = "
    "m.ClassificacaoFuncionalSubfuncao_idClassificacaoFuncionalSubfunca"
    " LEFT JOIN ClassificacaoProgramaticaProjeto pj ON pj.idClassificacaoProgramaticaProjeto = "
    "m.ClassificacaoProgramaticaProjeto_idClassificacaoProgramaticaProj"
    " LEFT JOIN ClassificacaoProgramaticaPrograma pg ON pg.idClassificacaoProgramaticaPrograma = "
    "pj.ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma"
    " LEFT JOIN ClassificacaoNaturezaCategoriaEconomica ca ON "
    "ca.idClassificacaoNaturezaCategoriaEconomica = m.ClassificacaoNaturezaCategoriaEconomica_id"
    " LEFT JOIN ClassificacaoNaturezaGrupoNaturezaDespesa gr ON "
    "gr.idClassificacaoNaturezaGrupoNaturezaDespesa = "
    "m.ClassificacaoNaturezaGrupoNaturezaDespesa_id"
    " LEFT JOIN ClassificacaoNaturezaModalidadeAplicacao mo ON "
    "mo.idClassificacaoNaturezaModalidadeAplicacao = m.ClassificacaoNaturezaModalidadeAplicacao_id"
    " LEFT JOIN ClassificacaoNaturezaElementoDespesa el ON "
    "el.idClassificacaoNaturezaElementoDespesa = m.ClassificacaoNaturezaElementoDespesa_id"
    " LEFT JOIN ClassificacaoNaturezaDesdobramentoDespesa de ON "
    "de.idClassificacaoNaturezaDesdobramentoDespesa = "
    "m.ClassificacaoNaturezaDesdobramentoDespesa_id");

// The shared select list for commitments, with %1 for the creditor and %2 for the person
// authorising. CabecalhoDoEmpenho reads positions 2, 6 and 11 to 14, so a column inserted before
// those breaks it. Codes are joined without separators: body 01 and unit 001 give 01001, and one
// missing part makes the whole code NULL. The placeholder in the CASE is the sphere, which picks
// the municipal or the state source code; it comes first in the text and so must be bound first.
const QString CamposEmpenho = QStringLiteral(
    "m.idAnexo14Empenho, m.bimestre_referencia, m.numero_processo_despesa, "
    "m.TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio, m.numero_recibo_licitacao, "
    "m.data_procedimento_licitatorio, m.nota_empenho, m.TipoEmpenho_idTipoEmpenho, "
    "m.data_empenho, m.valor_empenho, %1, o.codigo || u.codigo, fu.Codigo || sf.Codigo, "
    "pg.codigo || pj.codigo, ca.Codigo || gr.Codigo || mo.Codigo || el.Codigo || de.Codigo, "
    "CASE WHEN ? = 'M' THEN fm.codigo ELSE fe.codigo END, %2, "
    "m.RecursoVinculado_idRecursoVinculado, m.justificativa, m.Pessoa_idPessoa_Credor, "
    "m.Pessoa_idPessoa_Ordenador");

// Expects the commitment under the alias m. All joins are LEFT, so a commitment without a
// creditor, source or classification still appears. It must stay below JuncoesClassificacao,
// because globals in one source file are initialised in the order they are defined.
const QString JuncoesEmpenho =
    JuncoesClassificacao +
    QStringLiteral(" LEFT JOIN Pessoa pc ON pc.idPessoa = m.Pessoa_idPessoa_Credor"
                   " LEFT JOIN Pessoa po ON po.idPessoa = m.Pessoa_idPessoa_Ordenador"
                   " LEFT JOIN Fontes fo ON fo.idFontes = m.Fonte_idFonte"
                   " LEFT JOIN FontesGovernoMunicipal fm ON fm.idFontesGovernoMunicipal = "
                   "fo.FontesGovernoMunicipal_idFontesGovernoMunicipal"
                   " LEFT JOIN FontesGovernoEstadual fe ON fe.idFontesGovernoEstadual = "
                   "fo.FontesGovernoEstadual_idFontesGovernoEstadual");

// The aliases pc and po must match the two Pessoa joins in JuncoesEmpenho.
QString camposEmpenho()
{
    return CamposEmpenho.arg(pessoa(QStringLiteral("pc")), pessoa(QStringLiteral("po")));
}

} // namespace

// Returns the statement and its parameters without running it; PaginaEmpenhos does that. A limit
// of 50 with an offset of 100 gives rows 101 to 150.
ComandoLista ComandoEmpenhos(const FiltroEmpenhos& filtro, int deslocamento, int limite)
{
    // The page is cut from the table alone, then joined: the joins run for the
    // rows shown, not for the whole year.
    ComandoLista c;
    // The order is written twice on purpose: the inner one decides which rows fall on the page,
    // and the outer one is needed because SQL does not promise to keep a subquery's order through
    // the joins.
    c.sql = QStringLiteral("SELECT ") + camposEmpenho() +
            ComTabelasAnexo14(QStringLiteral(" FROM (SELECT * FROM {empenho} WHERE ")) + condicao(filtro) +
            QStringLiteral(
                " ORDER BY bimestre_referencia DESC, nota_empenho DESC LIMIT ? OFFSET ?) m") +
            JuncoesEmpenho +
            QStringLiteral(" ORDER BY m.bimestre_referencia DESC, m.nota_empenho DESC");
    // Bound in the order the placeholders appear in the text: sphere in the select list, bimester,
    // LIMIT, then OFFSET. Limit therefore comes before offset here, the reverse of the function's
    // arguments.
    c.parametros = {RetornaEsfera(), filtro.bimestre, limite, deslocamento};
    return c;
}

Consulta PaginaEmpenhos(const FiltroEmpenhos& filtro, int deslocamento, int limite)
{
    const ComandoLista c = ComandoEmpenhos(filtro, deslocamento, limite);
    return banco().consulta(c.sql, c.parametros);
}

// Counts with the same condition as the page and without joins, as the page too is cut from the
// table alone. Changing one condition without the other would make the count disagree with the
// rows.
qint64 ContaEmpenhos(const FiltroEmpenhos& filtro)
{
    return banco()
        .escalar(ComTabelasAnexo14(QStringLiteral("SELECT count(*) FROM {empenho} WHERE ")) +
                     condicao(filtro),
                 {filtro.bimestre})
        .toLongLong();
}

// Counts the commitments of all bimesters, without a filter.
qint64 QuantidadeEmpenhos()
{
    return banco().escalar(ComTabelasAnexo14(QStringLiteral("SELECT count(*) FROM {empenho}"))).toLongLong();
}

// Sums each listed commitment less its cancellations, plus its reinforcements (type 4) less
// theirs. A commitment of 1000 with 200 cancelled and a reinforcement of 300 with 50 cancelled
// give 800 + 250 = 1050. Type 4 rows are left out of the outer sum, or they would count twice, and
// so are rows without a type. Process and procedure type are compared with IS, so two NULLs match
// where = would not. The bimester filter applies to the outer commitment only, not to the
// reinforcements found for it.
Moeda TotalEmpenhado(const FiltroEmpenhos& filtro)
{
    const QString c = condicao(filtro);
    // Total cancelled for the commitment under the alias put in for %1. SUM over no rows is NULL,
    // and a NULL here would make the whole subtraction NULL, so a commitment without cancellations
    // would drop out of the total; COALESCE turns it into 0.
    const QString anulado =
        ComTabelasAnexo14(QStringLiteral("COALESCE((SELECT SUM(a.valor_anulado) FROM {anulacao} a WHERE "
                       "a.Anexo14Movimento_idAnexo14Empenho = %1.idAnexo14Empenho), 0)"));
    // A reinforcement counts once, on the listed commitment it shares its keys with.
    const QString sql =
        QStringLiteral("SELECT COALESCE(SUM(m.valor_empenho - ") +
        anulado.arg(QStringLiteral("m")) +
        QStringLiteral(" + COALESCE((SELECT SUM(r.valor_empenho - ") +
        anulado.arg(QStringLiteral("r")) +
        ComTabelasAnexo14(QStringLiteral(") FROM {empenho} r WHERE r.TipoEmpenho_idTipoEmpenho = 4 AND "
                       "r.idAnexo14Empenho <> m.idAnexo14Empenho AND "
                       "r.numero_processo_despesa IS m.numero_processo_despesa AND "
                       "r.TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio IS "
                       "m.TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio AND "
                       "%1 = %2 AND "
                       "r.nota_empenho = m.nota_empenho), 0)), 0) "
                       "FROM {empenho} m WHERE m."))
            .arg(ReciboComparadoSql(QStringLiteral("r.numero_recibo_licitacao")),
                 ReciboComparadoSql(QStringLiteral("m.numero_recibo_licitacao"))) +
        c +
        QStringLiteral(
            " AND m.TipoEmpenho_idTipoEmpenho IS NOT NULL AND m.TipoEmpenho_idTipoEmpenho <> 4");
    // The outer COALESCE gives 0 when no commitment matches. The database returns the amount in
    // Moeda's raw units, hence deBruto.
    return Moeda::deBruto(banco().escalar(sql, {filtro.bimestre}).toLongLong());
}

// Same columns in the same order as the page, so code that reads a listed row can read this one
// too. The sphere is bound before the id because its placeholder stands in the select list. An
// unknown id gives an empty result.
Consulta EmpenhoPorId(qint64 id)
{
    return banco().consulta(QStringLiteral("SELECT ") + camposEmpenho() +
                                ComTabelasAnexo14(QStringLiteral(" FROM {empenho} m")) + JuncoesEmpenho +
                                QStringLiteral(" WHERE m.idAnexo14Empenho = ?"),
                            {RetornaEsfera(), id});
}

// Settlements of one commitment, in id order. Process and note come from the commitment, the rest
// of the numbers from the settlement; pc is the creditor and pr the person responsible. The last
// two columns repeat both people as ids, since the shown text cannot serve as a key.
Consulta Liquidacoes(qint64 idEmpenho)
{
    return banco().consulta(
        QStringLiteral(
            "SELECT l.idAnexo14Liquidacao, l.bimestre_referencia, "
            "l.Anexo14Empenho_idAnexo14Empenho, m.numero_processo_despesa, m.nota_empenho, "
            "l.numero_processo_pagamento, l.TipoDocumentoFiscal_idTipoDocumentoFiscal, "
            "l.numero_documento_fiscal, l.numero_serie_documento_fiscal, "
            "l.data_emissao_documento_fiscal, l.numero_chave, l.valor_faturado, "
            "l.numero_documento_liquidacao, l.data_liquidacao, l.valor_liquidacao, ") +
            pessoa(QStringLiteral("pc")) + QStringLiteral(", ") + pessoa(QStringLiteral("pr")) +
            ComTabelasAnexo14(QStringLiteral(", l.Pessoa_idPessoa_credor, l.Pessoa_idPessoa_responsavel "
                           "FROM {liquidacao} l "
                           "LEFT JOIN {empenho} m ON m.idAnexo14Empenho = "
                           "l.Anexo14Empenho_idAnexo14Empenho "
                           "LEFT JOIN Pessoa pc ON pc.idPessoa = l.Pessoa_idPessoa_credor "
                           "LEFT JOIN Pessoa pr ON pr.idPessoa = l.Pessoa_idPessoa_responsavel "
                           "WHERE l.Anexo14Empenho_idAnexo14Empenho = ? "
                           "ORDER BY l.idAnexo14Liquidacao")),
        {idEmpenho});
}

namespace {

// Common query behind both payment lists. The condition passed in must hold exactly one
// placeholder, as one value is bound, and may use the aliases p, l, m, c, b and pc. Inside this
// function the parameter condicao hides the function of the same name.
Consulta pagamentos(const QString& condicao, const QVariant& valor, bool empresa)
{
    // Column 3 holds the payment process for the company list and the expense process otherwise.
    // Column 5 is the payment process in both, so the positions of the other columns do not
    // change.
    const QString processo = empresa ? QStringLiteral("l.numero_processo_pagamento")
                                     : QStringLiteral("m.numero_processo_despesa");
    return banco().consulta(
        QStringLiteral("SELECT p.idAnexo14Pagamento, p.bimestre_referencia, "
                       "p.Anexo14Liquidacao_idAnexo14Liquidacao, ") +
            processo +
            QStringLiteral(", m.nota_empenho, l.numero_processo_pagamento, "
                           "p.Anexo26ContaBancaria_idContaBancaria, c.conta_corrente || ' / ' || "
                           "c.numero_agencia || ' - ' || b.nome, p.documento_pagamento_numero, "
                           "p.documento_pagamento_tipo, p.documento_pagamento_data, ") +
            pessoa(QStringLiteral("pc")) +
            ComTabelasAnexo14(QStringLiteral(", p.valor_pagamento, p.retencao_idRetencao, p.Pessoa_idPessoa_credor "
                           "FROM {pagamento} p "
                           "LEFT JOIN {liquidacao} l ON l.idAnexo14Liquidacao = "
                           "p.Anexo14Liquidacao_idAnexo14Liquidacao "
                           "LEFT JOIN {empenho} m ON m.idAnexo14Empenho = "
                           "l.Anexo14Empenho_idAnexo14Empenho "
                           "LEFT JOIN tabAnexo26ContaBancaria c ON c.idAnexo26ContaBancaria = "
                           "p.Anexo26ContaBancaria_idContaBancaria "
                           "LEFT JOIN Banco b ON b.idBanco = c.Banco_idBanco "
                           "LEFT JOIN Pessoa pc ON pc.idPessoa = p.Pessoa_idPessoa_credor WHERE ")) +
            condicao + QStringLiteral(" ORDER BY p.idAnexo14Pagamento"),
        {valor});
}

// Table and column names cannot be bound as parameters, so they are put into the text; only the id
// is bound. Callers must pass fixed names from the code, never typed text. The cancellation tables
// share their other column names, which lets one query serve all three.
Consulta anulacoes(const char* tabela, const char* chave, const char* pai, qint64 id)
{
    return banco().consulta(
        QStringLiteral("SELECT bimestre_referencia, %1, nota_anulacao, valor_anulado, "
                       "motivo_anulacao, data_anulacao FROM %2 WHERE %3 = ? "
                       "ORDER BY %1")
            .arg(QLatin1String(chave), QLatin1String(tabela), QLatin1String(pai)),
        {id});
}

} // namespace

Consulta Pagamentos(qint64 idLiquidacao)
{
    return pagamentos(QStringLiteral("p.Anexo14Liquidacao_idAnexo14Liquidacao = ?"), idLiquidacao,
                      false);
}

// Lists the payments of exactly one bimester, whichever settlement they belong to; earlier
// bimesters are not included.
Consulta PagamentosEmpresa(const QString& bimestre)
{
    return pagamentos(QStringLiteral("p.bimestre_referencia = ?"), bimestre, true);
}

Consulta AnulacoesEmpenho(qint64 idEmpenho)
{
    // The parent column speaks of Movimento but holds the commitment's id; TotalEmpenhado joins on
    // the same column.
    return anulacoes("tabAnexo14Anulacoes", "idAnexo14Anulacao",
                     "Anexo14Movimento_idAnexo14Empenho", idEmpenho);
}

Consulta AnulacoesLiquidacao(qint64 idLiquidacao)
{
    return anulacoes("tabAnexo14_AnulacaoLiquidacao", "idAnexo14AnulacaoLiquidacao",
                     "Anexo14Liquidacao_idAnexo14Liquidacao", idLiquidacao);
}

Consulta AnulacoesPagamento(qint64 idPagamento)
{
    return anulacoes("tabAnexo14AnulacaoPagamento", "idAnulacaoPagamento",
                     "Anexo14Pagamento_idAnexo14Pagamento", idPagamento);
}

// Counts the rows and adds up one amount column, counted from 0: for instance 3 in the
// cancellation lists, 12 for payments and 14 for the settled amount in Liquidacoes. It starts from
// the first row whatever the current position of c. Raw amounts 1500 and 2500 give a count of 2
// and a raw total of 4000; an empty result gives 0 rows.
Resumo ResumoDe(const Consulta& c, int colunaValor)
{
    Resumo r;
    Consulta copia = c;
    for (copia.primeiro(); !copia.eof(); copia.proximo()) {
        ++r.quantidade;
        r.total += Moeda::deBruto(copia.inteiro(colunaValor));
    }
    return r;
}

QList<Opcao> TiposProcedimento()
{
    return opcoes(ComTabelasAnexo14(QStringLiteral("SELECT DISTINCT idTipoProcedimentoLicitatorio, descricao FROM "
                                 "{tipoProcedimento}")));
}

QList<Opcao> TiposEmpenho()
{
    return opcoes(
        ComTabelasAnexo14(QStringLiteral("SELECT DISTINCT idTipoEmpenho, descricao FROM {tipoEmpenho}")));
}

// The text starts with the id, so a resource with id 12 is listed as "12 - " and its description.
QList<Opcao> RecursosVinculados()
{
    return opcoes(
        ComTabelasAnexo14(QStringLiteral("SELECT DISTINCT idRecursoVinculado, idRecursoVinculado || ' - ' || "
                       "descricao FROM {recursoVinculado}")));
}

QList<Opcao> TiposDocumentoFiscal()
{
    return opcoes(ComTabelasAnexo14(QStringLiteral(
        "SELECT idTipoDocumentoFiscal, descricao FROM {tipoDocumentoFiscal}")));
}

// The value kept is idRetencoes; the code appears only in the text and sets the order.
QList<Opcao> Retencoes()
{
    return opcoes(ComTabelasAnexo14(QStringLiteral("SELECT idRetencoes, descricao || ' (' || codigo || ')' FROM "
                                 "{retencoes} ORDER BY codigo")));
}

// A fixed list, not read from the database. The codes are text, and their leading zeros count when
// CabecalhoDoPagamento compares them.
QList<Opcao> TiposDocumentoPagamento()
{
    return {{QStringLiteral("001"), QStringLiteral("Ordem Bancária")},
            {QStringLiteral("002"), QStringLiteral("Cheque")},
            {QStringLiteral("003"), QStringLiteral("Débito Bancário")},
            {QStringLiteral("999"), QStringLiteral("Outros")}};
}

CabecalhoEmpenho CabecalhoDoEmpenho(qint64 idEmpenho)
{
    // The codes as the commitments list shows them.
    Consulta c = EmpenhoPorId(idEmpenho);
    // An unknown commitment gives an empty heading, not an error.
    if (c.eof()) return {};
    // Positions in CamposEmpenho: process, note, body with unit, function with subfunction,
    // programme with project, and the full expense nature.
    return {c.texto(2), c.texto(6), c.texto(11), c.texto(12), c.texto(13), c.texto(14)};
}

// Adds the settlement's two numbers to the heading of its commitment, found through a second
// query. If the settlement does not exist, the commitment part stays empty as well.
CabecalhoLiquidacao CabecalhoDaLiquidacao(qint64 idLiquidacao)
{
    Consulta c = banco().consulta(
        ComTabelasAnexo14(QStringLiteral("SELECT Anexo14Empenho_idAnexo14Empenho, numero_processo_pagamento, "
                       "numero_documento_liquidacao FROM {liquidacao} WHERE "
                       "idAnexo14Liquidacao = ?")),
        {idLiquidacao});
    if (c.eof()) return {};
    return {CabecalhoDoEmpenho(c.inteiro(0)), c.texto(1), c.texto(2)};
}

qint64 LiquidacaoDoPagamento(qint64 idPagamento)
{
    return banco()
        .escalar(ComTabelasAnexo14(QStringLiteral(
                     "SELECT Anexo14Liquidacao_idAnexo14Liquidacao FROM {pagamento} WHERE "
                     "idAnexo14Pagamento = ?")),
                 {idPagamento})
        .toLongLong();
}

// Top of the heading chain: the payment's own data plus the headings of its settlement and
// commitment, each read by its own query.
CabecalhoPagamento CabecalhoDoPagamento(qint64 idPagamento)
{
    Consulta c = banco().consulta(
        ComTabelasAnexo14(QStringLiteral("SELECT Anexo14Liquidacao_idAnexo14Liquidacao, documento_pagamento_tipo, "
                       "documento_pagamento_numero, documento_pagamento_data FROM "
                       "{pagamento} WHERE idAnexo14Pagamento = ?")),
        {idPagamento});
    if (c.eof()) return {};
    CabecalhoPagamento p;
    p.liquidacao = CabecalhoDaLiquidacao(c.inteiro(0));
    p.tipoDocumento = c.texto(1);
    // Replaces the code with its text, so 002 becomes Cheque. A code missing from the list stays
    // as it is stored. The loop can run on after a match because none of the texts equals a code.
    for (const Opcao& o : TiposDocumentoPagamento())
        if (o.valor.toString() == p.tipoDocumento) p.tipoDocumento = o.texto;
    p.numeroDocumento = c.texto(2);
    p.dataDocumento = DataDoBanco(c.valor(3)).date();
    return p;
}

// Finds commitments up to and including the given bimester. Creditor and note are optional: a
// blank or all-space value adds no condition, so with both blank every commitment up to that
// bimester is returned.
Consulta ConsultaLocalizaEmpenho(const QString& bimestre, const QString& credor,
                                 const QString& nota)
{
    QString sql = QStringLiteral("SELECT m.nota_empenho, ") + pessoa(QStringLiteral("p")) +
                  ComTabelasAnexo14(QStringLiteral(", m.valor_empenho FROM {empenho} m LEFT JOIN Pessoa p "
                                 "ON p.idPessoa = m.Pessoa_idPessoa_Credor WHERE "
                                 "m.bimestre_referencia <= ?"));
    // Each condition added to the text must add its value here in the same order, because the
    // placeholders are matched by position.
    QVariantList parametros{bimestre};
    if (!credor.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND m.Pessoa_idPessoa_Credor = ?");
        // The name is resolved to a person's id first, and the commitments are then matched on
        // that id, not on the name.
        parametros << BuscaPessoaPorNome(credor.trimmed()).toLongLong();
    }
    if (!nota.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND m.nota_empenho = ?");
        parametros << nota.trimmed();
    }
    return banco().consulta(sql, parametros);
}

} // namespace Anexo14
