/*
 * Builds the Annex 14 report as lines of HTML and saves them to a file. listas() describes six
 * tables as data, with their texts, columns, statement and the column to add up, and
 * escreveLista() runs them through one common writer. A column's position is also its field number
 * in the SELECT, so the two must be changed together. Commitments, liquidations and payments are
 * listed for all periods, whereas the three annulment lists take just the session's period. The
 * page is complete in memory before anything is written to disk.
 */
#include "RelatorioHtmlAnexo14.h"

#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "annexes/registers/descricao/DescricaoAnexo26.h"
#include "platform/Banco.h"
#include "platform/Erro.h"
#include "platform/Moeda.h"
#include "platform/Valores.h"
#include "shell/Auxiliares.h"
#include "shell/DadosOrgao.h"
#include "shell/Documentos.h"
#include "shell/Sessao.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace Anexo14 {

namespace {

// Decides how a cell is written. Documento reads the kind of document from an extra field at the
// end of the row, while DocumentoPorTamanho infers it from the number's length. Numero marks the
// first column, which the writer fills with its own count.
enum class Tipo { Numero, Texto, Dinheiro, Documento, DocumentoPorTamanho };

struct Coluna
{
    const char* titulo;
    Tipo tipo;
};

// One table of the report. Its texts already contain HTML entities and tags and are written as
// they stand, so they must not pass through escapa().
struct Lista
{
    const char* titulo;
    const char* vazio;
    // Opens a strong element that the writer closes after the total, so the tag has to stay in
    // this text.
    const char* quantidade;
    const char* total;
    // The first entry is the row number; entry i heads field i of the statement.
    QList<Coluna> colunas;
    int somada; // column (from 0) whose values are added
    // May still hold names in braces: the writer replaces the remaining ones before it runs the
    // statement.
    QString sql;
    QVariantList parametros;
};

// Escapes markup first, then spells the accented letters as the program's pages do.
QString escapa(const QString& t)
{
    // The other order would spoil the entities: an "ã" turned into &atilde; first would then have
    // its ampersand escaped and show as text.
    return CodificaHTML(t.toHtmlEscaped());
}

QString dinheiro(const QVariant& v)
{
    // Takes the raw integer of the currency, as the tables keep it. A null reads as 0 and is shown
    // as a zero amount, not as an empty cell.
    return QStringLiteral("R$ ") + FormataValor(Moeda::deBruto(v.toLongLong()));
}

QString textoCampo(const QVariant& v)
{
    // A null cell is shown empty.
    if (v.isNull()) return {};
    const QString t = v.toString();
    // Dates are kept as yyyy-mm-dd: shown as dd/mm/yyyy.
    const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    // Length 10 is a bare date and 19 a date with its time, which is dropped: "2020-03-05
    // 10:20:30" becomes 05/03/2020. A longer text that merely begins like a date keeps its own
    // form.
    if (d.isValid() && (t.size() == 10 || t.size() == 19))
        return d.toString(QStringLiteral("dd/MM/yyyy"));
    return t;
}

// The classification of the commitment `m` (four nature codes in the annulments).
const QString Classificacao = QStringLiteral(
    "JOIN ClassificacaoInstitucionalUnidadeOrcamentaria u ON "
    "u.idClassificacaoInstitucionalUnidadeOrcamentaria = "
    "m.{unidade} "
    "JOIN ClassificacaoInstitucionalOrgao o ON o.idClassificacaoInstitucionalOrgao = "
    "u.ClassificacaoInstitucionalOrgao_idClassInstOrgao "
    "JOIN ClassificacaoFuncionalFuncao fu ON fu.idClassificacaoFuncionalFuncao = "
    "m.{funcao} "
    "JOIN ClassificacaoFuncionalSubfuncao sf ON sf.idClassificacaoFuncionalSubfuncao = "
    "m.{subfuncao} "
    "JOIN ClassificacaoProgramaticaProjeto pj ON pj.idClassificacaoProgramaticaProjeto = "
    "m.{projeto} "
    "JOIN ClassificacaoProgramaticaPrograma pg ON pg.idClassificacaoProgramaticaPrograma = "
    "pj.ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma "
    "JOIN ClassificacaoNaturezaCategoriaEconomica ca ON "
    "ca.idClassificacaoNaturezaCategoriaEconomica = "
    "m.{categoria} "
    "JOIN ClassificacaoNaturezaGrupoNaturezaDespesa gr ON "
    "gr.idClassificacaoNaturezaGrupoNaturezaDespesa = "
    "m.{grupo} "
    "JOIN ClassificacaoNaturezaModalidadeAplicacao mo ON "
    "mo.idClassificacaoNaturezaModalidadeAplicacao = "
    "m.{modalidade} "
    "JOIN ClassificacaoNaturezaElementoDespesa el ON el.idClassificacaoNaturezaElementoDespesa = "
    "m.{elemento} ");

// Four fields, in the order of the four headings in `classes`. They use the aliases that
// Classificacao joins, so a statement needs both. In SQL `||` gives null when one part is null,
// and such a cell comes out empty.
const QString CamposClassificacao =
    QStringLiteral("o.codigo || u.codigo, fu.Codigo || sf.Codigo, pg.codigo || pj.codigo, "
                   "ca.Codigo || gr.Codigo || mo.Codigo || el.Codigo");

QList<Lista> listas(const Sessao& s, const Bimestre& periodo)
{
    // The sphere decides which table of sources is joined. Both variants name it fx, so the SELECT
    // reads fx.codigo in either case.
    const bool municipal = RetornaEsfera(s) == QLatin1String("M");
    const QString fonte =
        municipal
            ? QStringLiteral("JOIN FontesGovernoMunicipal fx ON fx.idFontesGovernoMunicipal = "
                             "fo.FontesGovernoMunicipal_idFontesGovernoMunicipal ")
            : QStringLiteral("JOIN FontesGovernoEstadual fx ON fx.idFontesGovernoEstadual = "
                             "fo.FontesGovernoEstadual_idFontesGovernoEstadual ");
    // The last four headings of the annulment lists, matched one by one by the fields in
    // fimAnulacao; a change to one needs the same change in the other.
    const QList<Coluna> anulacaoFim = {
        {"N&uacute;mero Nota de Anula&ccedil;&atilde;o", Tipo::Texto},
        {"Valor Anulado", Tipo::Dinheiro},
        {"Motivo da Anula&ccedil;&atilde;o", Tipo::Texto},
        {"Data da Anula&ccedil;&atilde;o", Tipo::Texto}};
    const QList<Coluna> classes = {{"Classifica&ccedil;&atilde;o Institucional", Tipo::Texto},
                                   {"Classifica&ccedil;&atilde;o Funcional", Tipo::Texto},
                                   {"Classifica&ccedil;&atilde;o Program&aacute;tica", Tipo::Texto},
                                   {"Natureza de Despesa", Tipo::Texto}};
    // Begins with a comma because it follows the classification fields, and ends with a space
    // because FROM comes next.
    const QString fimAnulacao = QStringLiteral(
        ", a.{notaAnulacao}, a.{valorAnulado}, a.{motivoAnulacao}, a.{dataAnulacao} ");
    // The order here is the order on the page. The column to add is counted from 0 with the row
    // number included: the commitment annulments have 4 headings, 4 classes and the note number
    // before the annulled value, which makes it 9; one more heading makes it 10 for liquidations,
    // and four more make it 13 for payments. Inner joins drop rows that lack the joined record,
    // while the LEFT JOINs on Pessoa keep a liquidation or payment without its person. The
    // commitments' SELECT ends with one field more than its columns, the document type that
    // Tipo::Documento reads.
    return {
        {"Lista de empenhos",
         "N&atilde;o h&aacute; valores de Empenho dispon&iacute;veis",
         "<strong>Quantidade de empenhos: ",
         "Valor total de empenhos: ",
         {{"#", Tipo::Numero},
          {"Bimestre", Tipo::Texto},
          {"N&uacute;mero Processo de Despesa", Tipo::Texto},
          {"Procedimento", Tipo::Texto},
          {"N&uacute;mero Recibo do Anexo 38", Tipo::Texto},
          {"Nota de empenho", Tipo::Texto},
          {"Tipo de empenho", Tipo::Texto},
          {"Data do empenho", Tipo::Texto},
          {"Valor empenhado", Tipo::Dinheiro},
          {"Documento do credor", Tipo::Documento},
          {"Nome do credor", Tipo::Texto},
          {"Class. Institucional", Tipo::Texto},
          {"Class. Funcional", Tipo::Texto},
          {"Class. Program&aacute;tica", Tipo::Texto},
          {"Natureza da despesa", Tipo::Texto},
          {"Fonte de recursos", Tipo::Texto},
          {"Ordenador da despesa", Tipo::Texto},
          {"C&oacute;digo de recursos vinculados", Tipo::Texto},
          {"Justificativa", Tipo::Texto}},
         8,
         ComTabelasAnexo14(QStringLiteral(
             "SELECT NULL, m.{periodo}, substr(m.{processoDespesa}, -15), "
             "(SELECT {descricaoConsulta} FROM {tipoProcedimento} t WHERE "
             "t.{idTipoProcedimento} = "
             "m.{procedimento}), "
             "m.{reciboLicitacao}, m.{notaEmpenho}, (SELECT {descricaoConsulta} FROM "
             "{tipoEmpenho} t WHERE t.{idDoTipoEmpenho} = m.{tipoDoEmpenho}), "
             "m.{dataEmpenho}, m.{valorEmpenho}, pc.numeroDocumentoIdentificador, pc.Nome, "
             "o.codigo || u.codigo, fu.Codigo || sf.Codigo, pg.codigo || pj.codigo, "
             "ca.Codigo || gr.Codigo || mo.Codigo || el.Codigo || de.Codigo, fx.codigo, "
             "(SELECT Nome FROM Pessoa x WHERE x.idPessoa = m.{ordenador}), "
             "rv.{descricaoConsulta}, m.{justificativaEmpenho}, pc.idTipoDocumentoIdentificador "
             "FROM {empenho} m JOIN Pessoa pc ON pc.idPessoa = "
             "m.{credor} ")) +
             Classificacao +
             QStringLiteral("JOIN ClassificacaoNaturezaDesdobramentoDespesa de ON "
                            "de.idClassificacaoNaturezaDesdobramentoDespesa = "
                            "m.{desdobramento} "
                            "JOIN Fontes fo ON fo.idFontes = m.{fonte} ") +
             fonte +
             ComTabelasAnexo14(
                 QStringLiteral("JOIN {recursoVinculado} rv ON rv.{idDoRecurso} = "
                                "m.{recurso} "
                                "ORDER BY m.{periodo} DESC, CAST(m.{notaEmpenho} AS TEXT) ASC")),
         {}},
        {"Lista de liquida&ccedil;&otilde;es",
         "N&atilde;o h&aacute; valores de Liquida&ccedil;&otilde;es dispon&iacute;veis",
         "<strong>Quantidade de Liquida&ccedil;&otilde;es: ",
         "Valor Total de Liquida&ccedil;&otilde;es: ",
         {{"#", Tipo::Numero},
          {"Bimestre", Tipo::Texto},
          {"N&uacute;mero Processo de Despesa", Tipo::Texto},
          {"Nota de empenho", Tipo::Texto},
          {"N&uacute;mero Processo de Pagamento", Tipo::Texto},
          {"Tipo do documento fiscal/fatura", Tipo::Texto},
          {"N&uacute;mero documento fiscal/fatura", Tipo::Texto},
          {"Serie do documento fiscal/fatura", Tipo::Texto},
          {"Data da emiss&atilde;o do documento fiscal/fatura", Tipo::Texto},
          {"NF-e", Tipo::Texto},
          {"Valor faturado", Tipo::Dinheiro},
          {"Documento de liquida&ccedil;&atilde;o", Tipo::Texto},
          {"Data de liquida&ccedil;&atilde;o", Tipo::Texto},
          {"Valor Liquidado", Tipo::Dinheiro},
          {"Credor", Tipo::DocumentoPorTamanho},
          {"Nome do Credor", Tipo::Texto},
          {"Respons&aacute;vel p/ Liquida&ccedil;&atilde;o", Tipo::DocumentoPorTamanho},
          {"Nome do Respons&aacute;vel", Tipo::Texto}},
         13,
         ComTabelasAnexo14(QStringLiteral(
             "SELECT NULL, l.{periodo}, m.{processoDespesa}, m.{notaEmpenho}, "
             "l.{processoPagamento}, (SELECT {descricaoConsulta} FROM "
             "{tipoDocumentoFiscal} t WHERE t.{idDoTipoDocumentoFiscal} = "
             "l.{tipoDoDocumentoFiscal}), l.{documentoFiscal}, "
             "l.{serieDocumentoFiscal}, l.{emissaoDocumentoFiscal}, "
             "l.{chaveAcesso}, l.{valorFaturado}, l.{documentoLiquidacao}, "
             "l.{dataLiquidacao}, l.{valorLiquidacao}, pc.numeroDocumentoIdentificador, "
             "pc.Nome, pr.numeroDocumentoIdentificador, pr.Nome "
             "FROM {liquidacao} l JOIN {empenho} m ON "
             "m.{idEmpenho} = l.{empenhoDaLiquidacao} "
             "LEFT JOIN Pessoa pc ON pc.idPessoa = l.{credor} "
             "LEFT JOIN Pessoa pr ON pr.idPessoa = l.{responsavel} "
             "ORDER BY l.{idLiquidacao}")),
         {}},
        {"Lista de Pagamentos",
         "N&atilde;o h&aacute; valores de Pagamentos dispon&iacute;veis",
         "<strong>Quantidade de Pagamentos: ",
         "Valor Total de Pagamentos: ",
         {{"#", Tipo::Numero},
          {"Bimestre", Tipo::Texto},
          {"N&uacute;mero Processo de Despesa", Tipo::Texto},
          {"Nota de empenho", Tipo::Texto},
          {"N&uacute;mero Processo de Pagamento", Tipo::Texto},
          {"Domic&iacute;lio Banc&aacute;rio Contratante", Tipo::Texto},
          {"N&uacute;mero documento Pagamento", Tipo::Texto},
          {"Documento Pagamento (Tipo)", Tipo::Texto},
          {"Data de Pagamento", Tipo::Texto},
          {"Credor", Tipo::DocumentoPorTamanho},
          {"Nome do Credor", Tipo::Texto},
          {"Valor Pago", Tipo::Dinheiro}},
         11,
         ComNomesAnexos14e26(
             QStringLiteral("SELECT NULL, p.{periodo}, m.{processoDespesa}, m.{notaEmpenho}, "
                            "l.{processoPagamento}, c.{Agencia} || '/' || c.{Conta} || "
                            "' - ' || b.nome, p.{documentoPagamento}, p.{especiePagamento}, "
                            "p.{dataPagamento}, pc.numeroDocumentoIdentificador, pc.Nome, "
                            "p.{valorPagamento} FROM {pagamento} p JOIN {liquidacao} l "
                            "ON l.{idLiquidacao} = p.{liquidacaoDoFilho} "
                            "JOIN {empenho} m ON m.{idEmpenho} = "
                            "l.{empenhoDaLiquidacao} JOIN {TabelaConta} c ON "
                            "c.{IdConta} = p.{conta} "
                            "JOIN Banco b ON b.idBanco = c.{IdBanco} "
                            "LEFT JOIN Pessoa pc ON pc.idPessoa = p.{credor} "
                            "ORDER BY p.{idPagamento}")),
         {}},
        {"Lista de Anula&ccedil;&otilde;es de Empenhos",
         "N&atilde;o h&aacute; valores de Anula&ccedil;&otilde;es de Empenhos dispon&iacute;veis",
         "<strong>Quantidade de Anula&ccedil;&otilde;es de Empenhos: ",
         "Valor Total de Anula&ccedil;&otilde;es de Empenhos: ",
         QList<Coluna>{{"#", Tipo::Numero},
                       {"Bimestre", Tipo::Texto},
                       {"N&uacute;mero Processo de Despesa", Tipo::Texto},
                       {"Nota de empenho", Tipo::Texto}} +
             classes + anulacaoFim,
         9,
         QStringLiteral("SELECT NULL, a.{periodo}, m.{processoDespesa}, m.{notaEmpenho}, ") +
             CamposClassificacao + fimAnulacao +
             ComTabelasAnexo14(QStringLiteral("FROM {anulacao} a JOIN {empenho} m ON "
                                              "m.{idEmpenho} = a.{empenhoDaAnulacao} ")) +
             Classificacao + QStringLiteral("WHERE a.{periodo} = ? ORDER BY a.{idAnulacao}"),
         {periodo.chave()}},
        {"Lista de Anula&ccedil;&otilde;es de Liquida&ccedil;&otilde;es",
         "N&atilde;o h&aacute; valores de Anula&ccedil;&otilde;es de Liquida&ccedil;&otilde;es "
         "dispon&iacute;veis",
         "<strong>Quantidade de Anula&ccedil;&otilde;es de Liquida&ccedil;&otilde;es: ",
         "Valor Total de Anula&ccedil;&otilde;es de Liquida&ccedil;&otilde;es: ",
         QList<Coluna>{{"#", Tipo::Numero},
                       {"Bimestre", Tipo::Texto},
                       {"N&uacute;mero Processo de Despesa", Tipo::Texto},
                       {"N&uacute;mero Processo de Pagamento", Tipo::Texto},
                       {"Nota de empenho", Tipo::Texto}} +
             classes + anulacaoFim,
         10,
         QStringLiteral("SELECT NULL, a.{periodo}, m.{processoDespesa}, "
                        "l.{processoPagamento}, m.{notaEmpenho}, ") +
             CamposClassificacao + fimAnulacao +
             ComTabelasAnexo14(QStringLiteral("FROM {anulacaoLiquidacao} a JOIN {liquidacao} l ON "
                                              "l.{idLiquidacao} = a.{liquidacaoDoFilho} "
                                              "JOIN {empenho} m ON m.{idEmpenho} = "
                                              "l.{empenhoDaLiquidacao} ")) +
             Classificacao +
             QStringLiteral("WHERE a.{periodo} = ? ORDER BY a.{idAnulacaoLiquidacao}"),
         {periodo.chave()}},
        {"Lista de Anula&ccedil;&otilde;es de Pagamentos",
         "N&atilde;o h&aacute; valores de Anula&ccedil;&otilde;es de Pagamentos dispon&iacute;veis",
         "<strong>Quantidade de Anula&ccedil;&otilde;es de Pagamentos: ",
         "Valor Total de Anula&ccedil;&otilde;es de Pagamentos: ",
         QList<Coluna>{{"#", Tipo::Numero},
                       {"Bimestre", Tipo::Texto},
                       {"N&uacute;mero Processo de Despesa", Tipo::Texto},
                       {"Nota de empenho", Tipo::Texto},
                       {"Nota do Processo de Pagamento", Tipo::Texto},
                       {"Tipo Documento de Pagamento", Tipo::Texto},
                       {"N&uacute;mero Documento de Pagamento", Tipo::Texto},
                       {"Data do Documento de Pagamento", Tipo::Texto}} +
             classes + anulacaoFim,
         13,
         QStringLiteral("SELECT NULL, a.{periodo}, m.{processoDespesa}, m.{notaEmpenho}, "
                        "l.{processoPagamento}, p.{especiePagamento}, "
                        "p.{documentoPagamento}, p.{dataPagamento}, ") +
             CamposClassificacao + fimAnulacao +
             ComTabelasAnexo14(QStringLiteral("FROM {anulacaoPagamento} a JOIN {pagamento} p ON "
                                              "p.{idPagamento} = a.{pagamentoDaAnulacao} "
                                              "JOIN {liquidacao} l ON l.{idLiquidacao} = "
                                              "p.{liquidacaoDoFilho} JOIN {empenho} m ON "
                                              "m.{idEmpenho} = l.{empenhoDaLiquidacao} ")) +
             Classificacao +
             QStringLiteral("WHERE a.{periodo} = ? ORDER BY a.{idAnulacaoDoPagamento}"),
         {periodo.chave()}},
    };
}

QString documento(const QString& numero, const QString& tipo)
{
    // Gives the formatted number followed by its kind in parentheses, such as "(CPF)".
    return FormataCPFCNPJ(numero, true) + QStringLiteral(" (") + tipo + QStringLiteral(")");
}

void escreveLista(const Banco& b, QStringList& saida, const Lista& l)
{
    // Serves as the span of the full-width cells and, since fields count from 0, as the number of
    // the extra field after the last column.
    const int n = int(l.colunas.size());
    saida << QStringLiteral("<table class=\"table table-striped table-hover\"><caption><h3 "
                            "style=\"font-variant: small-caps;\">") +
                 QString::fromUtf8(l.titulo) + QStringLiteral("</h3></caption>");
    saida << QStringLiteral("<thead>") << QStringLiteral("<tr>");
    // Headings are written without escaping, because they are spelled with entities already.
    for (const Coluna& c : l.colunas)
        saida << QStringLiteral("<th style=\"text-align: center;\">") +
                     QString::fromUtf8(c.titulo) + QStringLiteral("</th>");
    saida << QStringLiteral("</tr>") << QStringLiteral("</thead>");

    // The lists' statements are put together from pieces with the Annex 14 marks.
    Consulta q = b.consulta(ComNomesAnexos14e26(l.sql), l.parametros);
    // Numbers the rows and, once the loop ends, is the quantity in the footer; at 0 it selects the
    // message for an empty list.
    int linhas = 0;
    Moeda total;
    for (; !q.eof(); q.proximo()) {
        ++linhas;
        saida << QStringLiteral("<tr>")
              << QStringLiteral("<td>") + QString::number(linhas) + QStringLiteral("</td>");
        // Starts at 1: field 0 is the NULL each statement selects to hold the place of the row
        // number, which keeps field and column numbers equal.
        for (int i = 1; i < n; ++i) {
            const QVariant v = q.valor(i);
            switch (l.colunas.at(i).tipo) {
            case Tipo::Dinheiro:
                saida << QStringLiteral("<td style=\"text-align: end;\">") << dinheiro(v);
                break;
            case Tipo::Documento: {
                // The kind comes from the person's document type code.
                const QVariant t = q.valor(n);
                // Code 0 is a CPF and 1 a CNPJ; null or another code leaves the kind empty. Null
                // is tested first because toLongLong() would turn it into 0 and so into a CPF.
                const QString tipo = t.isNull()            ? QString()
                                     : t.toLongLong() == 0 ? QStringLiteral("CPF")
                                     : t.toLongLong() == 1 ? QStringLiteral("CNPJ")
                                                           : QString();
                saida << QStringLiteral("<td>") << documento(v.toString(), tipo);
                break;
            }
            case Tipo::DocumentoPorTamanho:
                // A CPF has 11 digits, so a number of that length is labelled as one, and other
                // lengths as CNPJ. The test is on the stored text, before formatting adds its
                // punctuation.
                saida << QStringLiteral("<td>")
                      << documento(v.toString(), v.toString().size() == 11
                                                     ? QStringLiteral("CPF")
                                                     : QStringLiteral("CNPJ"));
                break;
            default:
                // Text from the tables can hold markup characters, so it is escaped here, after a
                // date has been put into its display form.
                saida << QStringLiteral("<td>") << escapa(textoCampo(v));
                break;
            }
            saida << QStringLiteral("</td>");
            // Stands outside the switch, so the sum depends on the column number alone and not on
            // how the cell is shown. It adds raw integers, never the formatted text, and a null
            // adds nothing.
            if (i == l.somada) total += Moeda::deBruto(v.toLongLong());
        }
        saida << QStringLiteral("</tr>");
    }
    // An empty list keeps its title and headings and gets one cell across all columns, with no
    // footer.
    if (linhas == 0) {
        saida << QStringLiteral("<tr>")
              << QStringLiteral("<td class=\"vazio\" colspan=\"%1\">").arg(n) +
                     QString::fromUtf8(l.vazio) + QStringLiteral("</td>")
              << QStringLiteral("</tr>");
    } else {
        // The quantity and the total share one cell across the table. The total goes back to its
        // raw integer because dinheiro() expects that form, and the literal at the end closes the
        // strong element opened by the quantity's text.
        saida << QStringLiteral("<tfoot><tr>")
              << QStringLiteral("<td colspan=\"%1\" style=\"text-align: end; font-size: medium;\">")
                     .arg(n)
              << QString::fromUtf8(l.quantidade) + QString::number(linhas)
              << QStringLiteral("&nbsp;").repeated(8)
              << QString::fromUtf8(l.total) + dinheiro(total.bruto())
              << QStringLiteral("         </strong></td>") << QStringLiteral("</tr></tfoot>");
    }
    saida << QStringLiteral("</table>");
}

} // namespace

QStringList LinhasRelatorioHtml(const Sessao& s)
{
    // The page heading comes first and the lists are appended to it; the closing tags are added
    // once, after the last list.
    QStringList saida{MontaCabecalhoHTML(QStringLiteral(" Anexo 14"))};
    // The session's period reaches the statements of the annulment lists as their bound parameter.
    for (const Lista& l : listas(s, s.periodo))
        escreveLista(s.banco, saida, l);
    saida << QStringLiteral("</body></html>");
    return saida;
}

QString GravaRelatorioHtml(const Sessao& s, const QString& pasta)
{
    // Built before the disk is touched: if a statement throws, neither the folder nor the file has
    // been changed.
    const QStringList linhas = LinhasRelatorioHtml(s);
    // mkpath creates missing parent folders too and succeeds when the folder already exists.
    if (!QDir().mkpath(pasta))
        throw Erro(QStringLiteral("Não foi possível criar a pasta ") + pasta);
    const QString caminho = QDir(pasta).filePath(NomeRelatorioHtml);
    // QSaveFile writes to a temporary file and puts it in place at commit, so an earlier report of
    // that name stays whole if something fails on the way.
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) throw Erro(f.errorString());
    // Lines are joined with CRLF, the last one ends with it as well, and the bytes are UTF-8. The
    // result of write is not looked at here, since a failed write makes commit fail.
    f.write(linhas.join(QStringLiteral("\r\n")).append(QStringLiteral("\r\n")).toUtf8());
    // This is where the new report replaces the old one. On failure the error text is thrown and
    // the path is not returned.
    if (!f.commit()) throw Erro(f.errorString());
    // The file name is fixed, so a second report saved to the same folder takes the place of the
    // first.
    return caminho;
}

} // namespace Anexo14
