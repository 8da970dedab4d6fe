#pragma once

#include "Erro.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class Banco;

// A report template (.rpt) in the program's own declarative format, and its
// rendering to HTML over an open database. One template per report file; a
// line is "key: value", "#" starts a comment, and a line that begins with a
// blank continues the value of the line above:
//
//   titulo: ANEXO 06 - DEMONSTRATIVO DO RESULTADO PRIMÁRIO
//   subtitulo: Orçamentos Fiscal e da Seguridade Social
//   cabecalho: Órgão | {for_orgao}
//   fonte: orgao                       (or "data": the bodies list)
//   orientacao: paisagem               (or "retrato")
//   consulta: SELECT ... WHERE BimReferencia = :selecao ORDER BY Campo
//   coluna: Descricao | ESPECIFICAÇÃO | 40 | texto
//   coluna: Valor | VALOR | 15 | #,##0.00 | soma
//   grupo: Grupo | LegendaGrupo        (heading and subtotal at each change)
//   destaque: Negrito                  (rows where that field is set are bold)
//   total: TOTAL
//   rodape: Fonte: VADU
//   valor: for_periodo | __/____       (a named value and its default)
//   parte: PROJEÇÃO ATUARIAL           (a further table below the one above)
//
// A template prints one table, or several one under another: each "parte"
// line starts a table of its own, captioned with its text (none when empty),
// and the consulta, coluna, grupo, destaque and total lines after it belong
// to that table, as those before the first "parte" belong to the first. Each
// table has its own query, columns and totals; the report's rows are theirs
// together.
// Named values (the period, the body, the month names...) are given by the
// caller. In texts they are written {nome} and printed escaped; in the query
// they are written :nome and always bound, never pasted into its text.
class ErroRelatorio : public Erro
{
public:
    using Erro::Erro;
};

struct ColunaRelatorio
{
    QString campo;
    QString legenda;
    int largura = 10;  // relative width
    QString formato;   // "texto", "#,##0.00", "0", "dd/mm/yyyy", "simnao"
    bool soma = false; // summed into the group and report totals
};

// One table of a report: its query, columns, groups and totals.
struct ParteRelatorio
{
    QString legenda; // printed above the table; the first table has none
    QString consulta;
    QList<ColunaRelatorio> colunas;
    QString grupo;
    QString legendaGrupo;
    QString destaque;
    QString total;
};

// The first table is the template's own; "parte" lines add the others.
struct ModeloRelatorio : ParteRelatorio
{
    QString nome; // file name, for the error texts
    QString titulo;
    QStringList subtitulos;
    QList<QPair<QString, QString>> cabecalho;
    QString fonte = QStringLiteral("orgao");
    bool paisagem = false;
    QStringList rodape;
    QMap<QString, QString> padroes;
    QList<ParteRelatorio> partes; // the tables after the first, in order

    // Reads a template file; throws ErroRelatorio naming the file and line.
    static ModeloRelatorio le(const QString& arquivo);
    static ModeloRelatorio deTexto(const QString& texto, const QString& nome = {});
};

using ValoresRelatorio = QMap<QString, QVariant>;

// A rendered report, ready for the preview, the printer or a PDF file.
struct RelatorioGerado
{
    QString titulo;
    QString html;
    bool paisagem = false;
    int linhas = 0; // detail rows, of every table
};

namespace Relatorio {

// Runs the template's query over the database with the named values bound and
// renders the page. Throws ErroRelatorio (a value the query names is missing)
// or ErroBanco.
RelatorioGerado Gera(const ModeloRelatorio& modelo, const Banco& banco,
                     const ValoresRelatorio& valores);

// An amount as "#,##0.00" in the Brazilian form ("-1.234,50"); a stored
// amount is read as the program keeps it (ten-thousandths), a text as typed.
QString FormataMoeda(const QVariant& valor);
// Texts placed into the page, escaped; {nome} replaced by the named value.
QString Substitui(const QString& texto, const ValoresRelatorio& valores);

} // namespace Relatorio
