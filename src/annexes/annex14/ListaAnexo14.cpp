/*
 * Builds and runs the queries behind the Annex 14 lists: pages, counts and totals of commitments,
 * the liquidations, payments and annulments under them, lists of choices, and headers that name a
 * record's parents. Column lists, joins and conditions are shared text pieces; local helpers turn
 * their marks into real names and bind the values in the order of the question marks. Cells are
 * read by position, so the order of a SELECT list matters to its readers. The headers climb from
 * payment to liquidation to commitment. A last query condenses the state of the chain's tables
 * into one string.
 */
#include "ListaAnexo14.h"

#include "ModoEmpresa.h"
#include "SaldosAnexo14.h"
#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "annexes/registers/descricao/DescricaoAnexo26.h"
#include "platform/Banco.h"
#include "platform/Valores.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"
#include "store/Pesquisas.h"

namespace Anexo14 {

namespace {

// The statements of the lists are put together from pieces with the Annex 14
// marks and those of the Annex 26 accounts the payments name
// (ComNomesAnexos14e26), named once the whole text stands.
Consulta consulta(const Banco& b, const QString& sql, const QVariantList& parametros = {})
{
    return b.consulta(ComNomesAnexos14e26(sql), parametros);
}

QVariant escalar(const Banco& b, const QString& sql, const QVariantList& parametros = {})
{
    return b.escalar(ComNomesAnexos14e26(sql), parametros);
}

// Both forms hold exactly one question mark, so callers bind the period key the same way for
// either. The text must begin with the bare column: TotalEmpenhado writes "m." directly in front
// of it.
QString condicao(const FiltroEmpenhos& f)
{
    return f.anteriores ? QStringLiteral("{periodo} <= ?") : QStringLiteral("{periodo} = ?");
}

// A person as the grids show it: name and document in brackets.
QString pessoa(const QString& apelido)
{
    // In SQL a null operand makes the whole concatenation null, so a person the left join did not
    // find gives a null cell, not a pair of empty brackets.
    return QStringLiteral("%1.Nome || ' (' || %1.numeroDocumentoIdentificador || ')'").arg(apelido);
}

// The statement must select the stored value first and the text to show second; the rows keep the
// order the statement gives them.
QList<Opcao> opcoes(const Banco& b, const QString& sql)
{
    QList<Opcao> lista;
    Consulta c = consulta(b, sql);
    for (; !c.eof(); c.proximo())
        lista.append({c.valor(0), c.texto(1)});
    return lista;
}

// The classification of a commitment `m` as codes run together.
const QString JuncoesClassificacao = QStringLiteral(
    " LEFT JOIN ClassificacaoInstitucionalUnidadeOrcamentaria u ON "
    "u.idClassificacaoInstitucionalUnidadeOrcamentaria = "
    "m.{unidade}"
    " LEFT JOIN ClassificacaoInstitucionalOrgao o ON o.idClassificacaoInstitucionalOrgao = "
    "u.ClassificacaoInstitucionalOrgao_idClassInstOrgao"
    " LEFT JOIN ClassificacaoFuncionalFuncao fu ON fu.idClassificacaoFuncionalFuncao = "
    "m.{funcao}"
    " LEFT JOIN ClassificacaoFuncionalSubfuncao sf ON sf.idClassificacaoFuncionalSubfuncao = "
    "m.{subfuncao}"
    " LEFT JOIN ClassificacaoProgramaticaProjeto pj ON pj.idClassificacaoProgramaticaProjeto = "
    "m.{projeto}"
    " LEFT JOIN ClassificacaoProgramaticaPrograma pg ON pg.idClassificacaoProgramaticaPrograma = "
    "pj.ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma"
    " LEFT JOIN ClassificacaoNaturezaCategoriaEconomica ca ON "
    "ca.idClassificacaoNaturezaCategoriaEconomica = m.{categoria}"
    " LEFT JOIN ClassificacaoNaturezaGrupoNaturezaDespesa gr ON "
    "gr.idClassificacaoNaturezaGrupoNaturezaDespesa = "
    "m.{grupo}"
    " LEFT JOIN ClassificacaoNaturezaModalidadeAplicacao mo ON "
    "mo.idClassificacaoNaturezaModalidadeAplicacao = m.{modalidade}"
    " LEFT JOIN ClassificacaoNaturezaElementoDespesa el ON "
    "el.idClassificacaoNaturezaElementoDespesa = m.{elemento}"
    " LEFT JOIN ClassificacaoNaturezaDesdobramentoDespesa de ON "
    "de.idClassificacaoNaturezaDesdobramentoDespesa = "
    "m.{desdobramento}");

// Counted from 0, the process is column 2, the note 6, the value 9 and the four classification
// codes 11 to 14; CabecalhoDoEmpenho reads by these numbers, so a new column belongs at the end.
// The question mark in the CASE is the government sphere: 'M' takes the municipal source code,
// anything else the state one. It stands in the SELECT list, ahead of any condition, and so has to
// be the first value bound.
const QString CamposEmpenho = QStringLiteral(
    "m.{idEmpenho}, m.{periodo}, m.{processoDespesa}, "
    "m.{procedimento}, m.{reciboLicitacao}, "
    "m.{dataProcedimento}, m.{notaEmpenho}, m.{tipoDoEmpenho}, "
    "m.{dataEmpenho}, m.{valorEmpenho}, %1, o.codigo || u.codigo, fu.Codigo || sf.Codigo, "
    "pg.codigo || pj.codigo, ca.Codigo || gr.Codigo || mo.Codigo || el.Codigo || de.Codigo, "
    "CASE WHEN ? = 'M' THEN fm.codigo ELSE fe.codigo END, %2, "
    "m.{recurso}, m.{justificativaEmpenho}, m.{credor}, "
    "m.{ordenador}");

// Starts from JuncoesClassificacao and must stay below it, since constants of one source file are
// initialised in the order they are written. The left joins keep a commitment whose creditor,
// source or classification is not found; only the cells taken from that link turn null.
const QString JuncoesEmpenho =
    JuncoesClassificacao +
    QStringLiteral(" LEFT JOIN Pessoa pc ON pc.idPessoa = m.{credor}"
                   " LEFT JOIN Pessoa po ON po.idPessoa = m.{ordenador}"
                   " LEFT JOIN Fontes fo ON fo.idFontes = m.{fonte}"
                   " LEFT JOIN FontesGovernoMunicipal fm ON fm.idFontesGovernoMunicipal = "
                   "fo.FontesGovernoMunicipal_idFontesGovernoMunicipal"
                   " LEFT JOIN FontesGovernoEstadual fe ON fe.idFontesGovernoEstadual = "
                   "fo.FontesGovernoEstadual_idFontesGovernoEstadual");

QString camposEmpenho()
{
    // Both names go in by one arg call, the creditor for %1 and the officer of the {ordenador}
    // link for %2, matching the aliases pc and po of JuncoesEmpenho.
    return CamposEmpenho.arg(pessoa(QStringLiteral("pc")), pessoa(QStringLiteral("po")));
}

} // namespace

ComandoLista ComandoEmpenhos(const QString& esfera, const FiltroEmpenhos& filtro, int deslocamento,
                             int limite)
{
    // The page is cut from the table alone, then joined: the joins run for the
    // rows shown, not for the whole year.
    ComandoLista c;
    // The ordering is written twice on purpose: the inner one decides which rows fall in the page,
    // and the outer one orders the result, because SQL promises no order for a joined subquery.
    c.sql = ComTabelasAnexo14(
        QStringLiteral("SELECT ") + camposEmpenho() +
        ComTabelasAnexo14(QStringLiteral(" FROM (SELECT * FROM {empenho} WHERE ")) +
        condicao(filtro) +
        QStringLiteral(" ORDER BY {periodo} DESC, {notaEmpenho} DESC LIMIT ? OFFSET ?) m") +
        JuncoesEmpenho + QStringLiteral(" ORDER BY m.{periodo} DESC, m.{notaEmpenho} DESC"));
    // Bound in the order the marks appear in the text: sphere in the SELECT list, period in the
    // inner condition, then LIMIT before OFFSET, the reverse of this function's own arguments. The
    // third page of 50 rows has deslocamento 100 and limite 50, and binds 50, then 100.
    c.parametros = {esfera, filtro.periodo.chave(), limite, deslocamento};
    return c;
}

Consulta PaginaEmpenhos(const Sessao& s, const FiltroEmpenhos& filtro, int deslocamento, int limite)
{
    const ComandoLista c = ComandoEmpenhos(RetornaEsfera(s), filtro, deslocamento, limite);
    return consulta(s.banco, c.sql, c.parametros);
}

// Uses the same condition as ComandoEmpenhos, so the number agrees with the rows its pages run
// through; a change to the filter belongs in condicao, where both pick it up.
qint64 ContaEmpenhos(const Banco& b, const FiltroEmpenhos& filtro)
{
    return escalar(b,
                   ComTabelasAnexo14(QStringLiteral("SELECT count(*) FROM {empenho} WHERE ")) +
                       condicao(filtro),
                   {filtro.periodo.chave()})
        .toLongLong();
}

// Counts the commitments of every period, with no filter.
qint64 QuantidadeEmpenhos(const Banco& b)
{
    return escalar(b, ComTabelasAnexo14(QStringLiteral("SELECT count(*) FROM {empenho}")))
        .toLongLong();
}

// Adds up, for each commitment the filter lists, its value less its annulments, plus its
// reinforcements less theirs. One of 1000 with 100 annulled, reinforced by 300 of which 50 was
// annulled, counts 1000 - 100 + (300 - 50) = 1150. The period limits only the listed commitments;
// reinforcements and annulments of any period enter the sum.
Moeda TotalEmpenhado(const Banco& b, const FiltroEmpenhos& filtro)
{
    const QString c = condicao(filtro);
    // %1 is the alias of the commitment, so one text serves both the commitment and its
    // reinforcements. Without the COALESCE a row with no annulment would subtract null, become
    // null itself and drop out of the outer SUM.
    const QString anulado = ComTabelasAnexo14(
        QStringLiteral("COALESCE((SELECT SUM(a.{valorAnulado}) FROM {anulacao} a WHERE "
                       "a.{empenhoDaAnulacao} = %1.{idEmpenho}), 0)"));
    // Each listed commitment's current value, as ValorAtualEmpenho reads it: its
    // reinforcements are the rows of type 4 that share its process, procedure,
    // receipt, note and unit, compared as that reading compares them.
    const QString sql =
        QStringLiteral("SELECT COALESCE(SUM(m.{valorEmpenho} - ") +
        anulado.arg(QStringLiteral("m")) +
        QStringLiteral(" + COALESCE((SELECT SUM(r.{valorEmpenho} - ") +
        anulado.arg(QStringLiteral("r")) +
        ComTabelasAnexo14(QStringLiteral(") FROM {empenho} r WHERE r.{tipoDoEmpenho} = 4 AND "
                                         "r.{idEmpenho} <> m.{idEmpenho} AND "
                                         "COALESCE(r.{processoDespesa}, '') = "
                                         "COALESCE(m.{processoDespesa}, '') COLLATE NOCASE AND "
                                         "r.{procedimento} IS m.{procedimento} AND "
                                         "%1 = %2 COLLATE NOCASE AND "
                                         "COALESCE(r.{notaEmpenho}, '') = "
                                         "COALESCE(m.{notaEmpenho}, '') COLLATE NOCASE AND "
                                         "r.{unidade} IS m.{unidade}), 0)), 0) "
                                         "FROM {empenho} m WHERE m."))
            .arg(ReciboComparadoSql(QStringLiteral("r.{reciboLicitacao}")),
                 ReciboComparadoSql(QStringLiteral("m.{reciboLicitacao}"))) +
        c + QStringLiteral(" AND m.{tipoDoEmpenho} IS NOT NULL AND m.{tipoDoEmpenho} <> 4");
    // Type 4 rows are left out of the outer sum because they already count through the commitment
    // they reinforce; listing them too would add them twice. Rows with no type are left out as
    // well. The links are compared with IS or through COALESCE because a plain = between two nulls
    // is not true and would lose the match. An empty list gives 0.
    return Moeda::deBruto(escalar(b, sql, {filtro.periodo.chave()}).toLongLong());
}

// Shares columns and joins with the page query, so a single commitment has its cells at the same
// positions as a list row. The sphere is bound before the id because its mark comes first in the
// text.
Consulta EmpenhoPorId(const Sessao& s, qint64 id)
{
    return consulta(s.banco,
                    QStringLiteral("SELECT ") + camposEmpenho() +
                        ComTabelasAnexo14(QStringLiteral(" FROM {empenho} m")) + JuncoesEmpenho +
                        QStringLiteral(" WHERE m.{idEmpenho} = ?"),
                    {RetornaEsfera(s), id});
}

// Pessoa is joined twice, as pc for the creditor and pr for the person of {responsavel}, since the
// two links may name different people. The liquidated value is column 14, counted from 0, and the
// raw ids of both people close the row.
Consulta Liquidacoes(const Banco& b, qint64 idEmpenho)
{
    return consulta(
        b,
        QStringLiteral("SELECT l.{idLiquidacao}, l.{periodo}, "
                       "l.{empenhoDaLiquidacao}, m.{processoDespesa}, m.{notaEmpenho}, "
                       "l.{processoPagamento}, l.{tipoDoDocumentoFiscal}, "
                       "l.{documentoFiscal}, l.{serieDocumentoFiscal}, "
                       "l.{emissaoDocumentoFiscal}, l.{chaveAcesso}, l.{valorFaturado}, "
                       "l.{documentoLiquidacao}, l.{dataLiquidacao}, l.{valorLiquidacao}, ") +
            pessoa(QStringLiteral("pc")) + QStringLiteral(", ") + pessoa(QStringLiteral("pr")) +
            ComTabelasAnexo14(QStringLiteral(", l.{credor}, l.{responsavel} "
                                             "FROM {liquidacao} l "
                                             "LEFT JOIN {empenho} m ON m.{idEmpenho} = "
                                             "l.{empenhoDaLiquidacao} "
                                             "LEFT JOIN Pessoa pc ON pc.idPessoa = l.{credor} "
                                             "LEFT JOIN Pessoa pr ON pr.idPessoa = l.{responsavel} "
                                             "WHERE l.{empenhoDaLiquidacao} = ? "
                                             "ORDER BY l.{idLiquidacao}")),
        {idEmpenho});
}

namespace {

// `condicao` is pasted into the statement and must be text written in this file; only `valor` is
// bound, to its single mark. `empresa` decides where column 3 comes from: the payment process of
// the liquidation when true, the expense process of the commitment when false. Left joins all the
// way up keep a payment in the list even when its liquidation, commitment, account or creditor is
// not found. The paid value is column 12, counted from 0.
Consulta pagamentos(const Banco& b, const QString& condicao, const QVariant& valor, bool empresa)
{
    const QString processo =
        empresa ? QStringLiteral("l.{processoPagamento}") : QStringLiteral("m.{processoDespesa}");
    return consulta(b,
                    QStringLiteral("SELECT p.{idPagamento}, p.{periodo}, "
                                   "p.{liquidacaoDoFilho}, ") +
                        processo +
                        QStringLiteral(", m.{notaEmpenho}, l.{processoPagamento}, "
                                       "p.{conta}, c.{Conta} || ' / ' || "
                                       "c.{Agencia} || ' - ' || b.nome, p.{documentoPagamento}, "
                                       "p.{especiePagamento}, p.{dataPagamento}, ") +
                        pessoa(QStringLiteral("pc")) +
                        QStringLiteral(", p.{valorPagamento}, p.{retencao}, p.{credor} "
                                       "FROM {pagamento} p "
                                       "LEFT JOIN {liquidacao} l ON l.{idLiquidacao} = "
                                       "p.{liquidacaoDoFilho} "
                                       "LEFT JOIN {empenho} m ON m.{idEmpenho} = "
                                       "l.{empenhoDaLiquidacao} "
                                       "LEFT JOIN {TabelaConta} c ON c.{IdConta} = "
                                       "p.{conta} "
                                       "LEFT JOIN Banco b ON b.idBanco = c.{IdBanco} "
                                       "LEFT JOIN Pessoa pc ON pc.idPessoa = p.{credor} WHERE ") +
                        condicao + QStringLiteral(" ORDER BY p.{idPagamento}"),
                    {valor});
}

// One statement serves the three annulment levels: table, id column and parent link come from the
// level's description, while the marked columns must bear the same names in all three tables. The
// link is the second entry of `chaves`, so a level with fewer than two keys cannot be passed. `id`
// is that of the annulled record, not of the annulment.
Consulta anulacoes(const Banco& b, Descricao14::Nivel nivel, qint64 id)
{
    const TabelaAnexo& t = Descricao14::Tabela(nivel);
    return consulta(
        b,
        QStringLiteral("SELECT {periodo}, %1, {notaAnulacao}, {valorAnulado}, "
                       "{motivoAnulacao}, {dataAnulacao} FROM %2 WHERE %3 = ? "
                       "ORDER BY %1")
            .arg(Identificador(t.campo()), Identificador(t.nome), Identificador(t.chaves.at(1))),
        {id});
}

} // namespace

Consulta Pagamentos(const Banco& b, qint64 idLiquidacao)
{
    return pagamentos(b, QStringLiteral("p.{liquidacaoDoFilho} = ?"), idLiquidacao, false);
}

// Takes exactly one period, unlike the commitment filter, which can also include the earlier ones,
// and shows the process from the liquidation.
Consulta PagamentosEmpresa(const Banco& b, const Bimestre& periodo)
{
    return pagamentos(b, QStringLiteral("p.{periodo} = ?"), periodo.chave(), true);
}

Consulta AnulacoesEmpenho(const Banco& b, qint64 idEmpenho)
{
    return anulacoes(b, Descricao14::Nivel::AnulacaoEmpenho, idEmpenho);
}

Consulta AnulacoesLiquidacao(const Banco& b, qint64 idLiquidacao)
{
    return anulacoes(b, Descricao14::Nivel::AnulacaoLiquidacao, idLiquidacao);
}

Consulta AnulacoesPagamento(const Banco& b, qint64 idPagamento)
{
    return anulacoes(b, Descricao14::Nivel::AnulacaoPagamento, idPagamento);
}

// Walks a copy from its first row, so the total covers the whole result wherever the caller had
// stopped. `colunaValor` must hold a raw money integer: 9 for commitments, 14 for liquidations, 12
// for payments, 3 for annulments.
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

QList<Opcao> TiposProcedimento(const Banco& b)
{
    return opcoes(b, ComTabelasAnexo14(QStringLiteral(
                         "SELECT DISTINCT {idTipoProcedimento}, {descricaoConsulta} FROM "
                         "{tipoProcedimento}")));
}

QList<Opcao> TiposEmpenho(const Banco& b)
{
    return opcoes(
        b, ComTabelasAnexo14(QStringLiteral(
               "SELECT DISTINCT {idDoTipoEmpenho}, {descricaoConsulta} FROM {tipoEmpenho}")));
}

// The id is repeated in front of the description, so the text shown carries the code that is
// stored.
QList<Opcao> RecursosVinculados(const Banco& b)
{
    return opcoes(b, ComTabelasAnexo14(
                         QStringLiteral("SELECT DISTINCT {idDoRecurso}, {idDoRecurso} || ' - ' || "
                                        "{descricaoConsulta} FROM {recursoVinculado}")));
}

QList<Opcao> TiposDocumentoFiscal(const Banco& b)
{
    return opcoes(
        b,
        ComTabelasAnexo14(QStringLiteral(
            "SELECT {idDoTipoDocumentoFiscal}, {descricaoConsulta} FROM {tipoDocumentoFiscal}")));
}

// The value kept is the id of the row; the code in brackets serves only for reading and for the
// order of the list.
QList<Opcao> Retencoes(const Banco& b)
{
    return opcoes(
        b, ComTabelasAnexo14(QStringLiteral(
               "SELECT {idDaRetencao}, {descricaoConsulta} || ' (' || {codigoConsulta} || ')' FROM "
               "{retencoes} ORDER BY {codigoConsulta}")));
}

// A fixed list, with no table read. The values are text and keep their leading zeros: "001"
// compared with "1" would not match. CabecalhoDoPagamento uses the same list to turn a stored code
// into its label.
QList<Opcao> TiposDocumentoPagamento()
{
    return {{QStringLiteral("001"), QStringLiteral("Ordem Bancária")},
            {QStringLiteral("002"), QStringLiteral("Cheque")},
            {QStringLiteral("003"), QStringLiteral("Débito Bancário")},
            {QStringLiteral("999"), QStringLiteral("Outros")}};
}

CabecalhoEmpenho CabecalhoDoEmpenho(const Sessao& s, qint64 idEmpenho)
{
    // The codes as the commitments list shows them.
    Consulta c = EmpenhoPorId(s, idEmpenho);
    // An id that is not found gives an empty header, not an error; the two headers built on this
    // one do the same for their own record.
    if (c.eof()) return {};
    // Process, note, unit, function, programme and expense nature, by their places in
    // CamposEmpenho; moving a column there without changing these numbers would put the wrong text
    // in the header without any error.
    return {c.texto(2), c.texto(6), c.texto(11), c.texto(12), c.texto(13), c.texto(14)};
}

CabecalhoLiquidacao CabecalhoDaLiquidacao(const Sessao& s, qint64 idLiquidacao)
{
    Consulta c = consulta(
        s.banco,
        ComTabelasAnexo14(QStringLiteral("SELECT {empenhoDaLiquidacao}, {processoPagamento}, "
                                         "{documentoLiquidacao} FROM {liquidacao} WHERE "
                                         "{idLiquidacao} = ?")),
        {idLiquidacao});
    if (c.eof()) return {};
    // The first cell is the id of the parent commitment, from which the upper part of the header
    // is read with a second query.
    return {CabecalhoDoEmpenho(s, c.inteiro(0)), c.texto(1), c.texto(2)};
}

// Gives 0 when there is no such payment or its link is null, because toLongLong turns a null value
// into 0; callers have to treat 0 as no liquidation.
qint64 LiquidacaoDoPagamento(const Banco& b, qint64 idPagamento)
{
    return escalar(
               b,
               ComTabelasAnexo14(QStringLiteral("SELECT {liquidacaoDoFilho} FROM {pagamento} WHERE "
                                                "{idPagamento} = ?")),
               {idPagamento})
        .toLongLong();
}

CabecalhoPagamento CabecalhoDoPagamento(const Sessao& s, qint64 idPagamento)
{
    Consulta c =
        consulta(s.banco,
                 ComTabelasAnexo14(QStringLiteral("SELECT {liquidacaoDoFilho}, {especiePagamento}, "
                                                  "{documentoPagamento}, {dataPagamento} FROM "
                                                  "{pagamento} WHERE {idPagamento} = ?")),
                 {idPagamento});
    if (c.eof()) return {};
    CabecalhoPagamento p;
    p.liquidacao = CabecalhoDaLiquidacao(s, c.inteiro(0));
    p.tipoDocumento = c.texto(1);
    // Replaces the code by its label, so "002" becomes "Cheque"; a code outside the list stays as
    // stored. After a replacement no later entry can match, since no label equals a code.
    for (const Opcao& o : TiposDocumentoPagamento())
        if (o.valor.toString() == p.tipoDocumento) p.tipoDocumento = o.texto;
    p.numeroDocumento = c.texto(2);
    p.dataDocumento = DataDoBanco(c.valor(3)).date();
    return p;
}

// Searches the given period and all earlier ones. Creditor and note narrow the search only when
// they hold more than blanks, and the note must match in full once trimmed.
Consulta ConsultaLocalizaEmpenho(const Banco& b, const Bimestre& periodo, const QString& credor,
                                 const QString& nota)
{
    QString sql =
        QStringLiteral("SELECT m.{notaEmpenho}, ") + pessoa(QStringLiteral("p")) +
        ComTabelasAnexo14(QStringLiteral(", m.{valorEmpenho} FROM {empenho} m LEFT JOIN Pessoa p "
                                         "ON p.idPessoa = m.{credor} WHERE "
                                         "m.{periodo} <= ?"));
    QVariantList parametros{periodo.chave()};
    if (!credor.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND m.{credor} = ?");
        // Each condition and its value are added in the same step, which keeps the values in the
        // order of the marks whichever filters are filled in. An answer that holds no number
        // becomes 0, so the creditor condition still applies and is not dropped.
        parametros << PesquisasBanco::BuscaPessoaPorNome(b, credor.trimmed()).toLongLong();
    }
    if (!nota.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND m.{notaEmpenho} = ?");
        parametros << nota.trimmed();
    }
    return consulta(b, sql, parametros);
}

// Two equal strings mean that counts, largest ids and counters are unchanged; a table with 3 rows
// and largest id 7 contributes "3/7". An update that alters only other columns of existing rows
// leaves the string as it was.
QString AssinaturaCadeia(const Banco& b)
{
    // Per table its count and largest id, then the counters of the new ids; each a
    // statement of its own, so that SQLite answers it from the tree without a scan.
    static const QString sql = [] {
        // Built on the first call and kept, so TabelasCadeia must give the same tables for as long
        // as the program runs.
        QStringList partes;
        for (const QString& t : TabelasCadeia())
            partes << QStringLiteral("(SELECT count(*) FROM %1) || '/' || "
                                     "ifnull((SELECT max(rowid) FROM %1), 0)")
                          .arg(Identificador(t));
        // In a table with a counter, a row added and deleted again brings count and largest id
        // back to 3/7, but the counter has moved from 7 to 8 and shows the change. The inner ORDER
        // BY keeps the names in a steady order, and ifnull matters because one null part would
        // make the whole string null.
        partes << QStringLiteral(
                      "ifnull((SELECT group_concat(s, ',') FROM (SELECT name || ':' || seq AS s "
                      "FROM sqlite_sequence WHERE name IN (%1) ORDER BY name)), '')")
                      .arg(QStringList(TabelasCadeia().size(), QStringLiteral("?"))
                               .join(QStringLiteral(", ")));
        return QStringLiteral("SELECT ") + partes.join(QStringLiteral(" || '#' || "));
    }();
    // One name for each question mark of the counter part, which is the only part of the statement
    // with bound values.
    QVariantList nomes;
    for (const QString& t : TabelasCadeia())
        nomes << t;
    return b.escalar(sql, nomes).toString();
}

} // namespace Anexo14
