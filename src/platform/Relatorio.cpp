/*
 * Reads a report model from text, runs its queries and writes the result as an HTML page.
 * ModeloRelatorio::deTexto turns "key: value" lines into a model and refuses malformed ones
 * through falha. Relatorio::Gera lays the caller's values over the model's defaults, has Tabela
 * build one table for the model and one for each part, and then puts the titles, header and footer
 * around them. Amounts are added as 64-bit counts of ten-thousandths, so sums are exact until
 * FormataValor writes them.
 */
#include "Relatorio.h"

#include "Banco.h"
#include "Marcas.h"
#include "Moeda.h"
#include "Valores.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <optional>
#include <utility>

namespace {

const QString Origem = QStringLiteral("Relatório");

[[noreturn]] void falha(const QString& texto)
{
    throw ErroRelatorio(Origem, 0, texto);
}

// Empty pieces are kept so that positions hold: "a||30|0" gives four pieces, the second empty. An
// empty value gives one empty piece.
QStringList pedacos(const QString& valor)
{
    QStringList p = valor.split(QLatin1Char('|'));
    for (QString& s : p)
        s = s.trimmed();
    return p;
}

// The query with every :name turned into a bound value, in order. Quoted
// texts and bracketed names are left alone.
QString ligaValores(const QString& sql, const ModeloRelatorio& m, const ValoresRelatorio& valores,
                    QVariantList& ligados)
{
    QString saida;
    saida.reserve(sql.size());
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        // An unclosed quote or bracket carries the rest of the query over unchanged. A doubled
        // quote needs no case of its own: 'a''b' is copied as two texts side by side.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[')) {
            const QChar fim = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            const qsizetype f = sql.indexOf(fim, i + 1);
            const qsizetype ate = f < 0 ? sql.size() - 1 : f;
            saida += sql.mid(i, ate - i + 1);
            i = ate;
            continue;
        }
        // A letter or underscore must follow the colon; any other colon is copied as it stands.
        if (c == QLatin1Char(':') && i + 1 < sql.size() &&
            (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_'))) {
            qsizetype f = i + 1;
            while (f < sql.size() &&
                   (sql.at(f).isLetterOrNumber() || sql.at(f) == QLatin1Char('_')))
                ++f;
            const QString nome = sql.mid(i + 1, f - i - 1);
            // The caller's value wins over the model's default. A name used twice is bound twice,
            // since each occurrence leaves its own question mark and the two must stay equal in
            // number.
            if (valores.contains(nome))
                ligados << valores.value(nome);
            else if (m.padroes.contains(nome))
                ligados << m.padroes.value(nome);
            else
                falha(QStringLiteral("O valor %1 do relatório %2 não foi informado.")
                          .arg(nome, m.nome));
            saida += QLatin1Char('?');
            // f is just past the name, and the loop's own increment lands on it.
            i = f - 1;
            continue;
        }
        saida += c;
    }
    return saida;
}

// Ten-thousandths from a decimal text ("1234.5", "-0,25", "1.234,50").
std::optional<qint64> brutoDeTexto(QString t)
{
    t = t.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // A comma marks the Brazilian form, where dots only group thousands. Without one the dot is
    // the decimal mark, so "1.234" gives 12340 ten-thousandths, not 1234 units.
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    static const QRegularExpression numero(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch r = numero.match(t);
    // Digits are needed on at least one side of the mark: ".5" and "5." are read, "." and a lone
    // sign are not.
    if (!r.hasMatch() || (r.captured(2).isEmpty() && r.captured(3).isEmpty())) return std::nullopt;
    // Fourteen digits times 10000 stay below 10^18, within 64 bits; fifteen could pass them.
    // Leading zeros count as digits here.
    if (r.captured(2).size() > 14) return std::nullopt;
    QString decimais = r.captured(3);
    // The fifth decimal alone decides the rounding, and the sign is put on afterwards, so halves
    // go away from zero: "-0.12345" gives 1234 + 1, then -1235.
    const bool arredonda = decimais.size() > 4 && decimais.at(4) >= QLatin1Char('5');
    decimais = decimais.left(4).leftJustified(4, QLatin1Char('0'));
    qint64 bruto = r.captured(2).toLongLong() * 10000 + decimais.toLongLong() + (arredonda ? 1 : 0);
    return r.captured(1) == QLatin1String("-") ? -bruto : bruto;
}

// The type of the value sets its scale. An integer is already a count of ten-thousandths, so 15000
// is 1,50; a double or a text is in units, so 1.5 becomes 15000. A query that changes a column's
// type therefore changes the printed amount. Null and unreadable values give nothing.
std::optional<qint64> bruto(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return std::nullopt;
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return v.toLongLong();
    case QMetaType::Double:
        // Fixed notation with four decimals keeps out an exponent, which brutoDeTexto would
        // refuse.
        return brutoDeTexto(QString::number(v.toDouble(), 'f', 4));
    default:
        return brutoDeTexto(v.toString());
    }
}

// Judged by the text: null, blank, "0" and "false" in any case are false. Everything else is true,
// "0.0" and "N" included.
bool verdadeiro(const QVariant& v)
{
    if (v.isNull()) return false;
    const QString t = v.toString().trimmed();
    return !t.isEmpty() && t != QLatin1String("0") &&
           t.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

// Escaped, with the leading blanks kept (indented lines of a statement).
QString celulaTexto(const QString& texto)
{
    // HTML drops blanks at the start of a cell, so each leading one becomes a non-breaking space.
    // These are added after escaping the rest, or their own ampersand would be escaped too.
    qsizetype n = 0;
    while (n < texto.size() && texto.at(n) == QLatin1Char(' '))
        ++n;
    return QStringLiteral("&nbsp;").repeated(n) + texto.mid(n).toHtmlEscaped();
}

QString formata(const ColunaRelatorio& c, const QVariant& v)
{
    const QString& f = c.formato;
    if (f == QLatin1String("#,##0.00")) {
        const std::optional<qint64> b = bruto(v);
        return b ? FormataValor(Moeda::deBruto(*b)) : QString();
    }
    if (v.isNull()) return QString();
    // A value that is not a number prints as 0, not as an empty cell.
    if (f == QLatin1String("0")) return QString::number(v.toLongLong());
    if (f == QLatin1String("dd/mm/yyyy")) {
        const QString t = v.toString();
        // Only the start is matched, so a time after the date is dropped: "2016-03-05 10:20"
        // prints 05/03/2016. A text in another form prints as it is.
        static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})"));
        const QRegularExpressionMatch r = iso.match(t);
        return r.hasMatch() ? r.captured(3) + QLatin1Char('/') + r.captured(2) + QLatin1Char('/') +
                                  r.captured(1)
                            : t;
    }
    if (f == QLatin1String("simnao"))
        return verdadeiro(v) ? QStringLiteral("Sim") : QStringLiteral("Não");
    return v.toString();
}

bool aDireita(const ColunaRelatorio& c)
{
    return c.formato == QLatin1String("#,##0.00") || c.formato == QLatin1String("0");
}

// Kept to Latin-1 characters, because Gera converts it with fromLatin1.
const char* const Estilo =
    "body { font-family: 'DejaVu Sans', Arial, sans-serif; font-size: 8pt; }"
    "p.titulo { font-size: 11pt; font-weight: bold; margin: 0; }"
    "p.subtitulo { font-size: 9pt; margin: 0; }"
    "table.dados { border-collapse: collapse; }"
    "table.dados th { background-color: #d9d9d9; font-weight: bold; font-size: 7pt; }"
    "tr.grupo td { background-color: #eeeeee; font-weight: bold; }"
    "tr.total td { font-weight: bold; background-color: #f3f3f3; }"
    "tr.destaque td { font-weight: bold; }"
    "p.parte { font-size: 9pt; font-weight: bold; margin-top: 8pt; }";

} // namespace

ModeloRelatorio ModeloRelatorio::le(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        falha(QStringLiteral("O modelo de relatório %1 não foi encontrado.").arg(arquivo));
    // Only the file name goes on as the model's name, so messages show it without its folder.
    return deTexto(QString::fromUtf8(f.readAll()), QFileInfo(arquivo).fileName());
}

// Works in two passes: the first joins physical lines into key and value pairs, the second
// interprets them. A value is complete only when all its continuation lines have been read.
ModeloRelatorio ModeloRelatorio::deTexto(const QString& texto, const QString& nome)
{
    ModeloRelatorio m;
    m.nome = nome;
    // Keys with the line each began on, continuation lines joined.
    QList<std::pair<QString, QString>> linhas;
    // Runs parallel to linhas, one number for each key, so that an error in the second pass can
    // still name the line in the file.
    QList<int> numeros;
    const QStringList fisicas = texto.split(QLatin1Char('\n'));
    for (int n = 0; n < fisicas.size(); ++n) {
        QString l = fisicas.at(n);
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
        // Skipped before the continuation test, so a blank line or an indented # line may stand in
        // the middle of a long query without ending it.
        if (l.trimmed().isEmpty() || l.trimmed().startsWith(QLatin1Char('#'))) continue;
        // A blank in the first column continues the value above: "consulta: SELECT a" followed by
        // "  FROM t" gives "SELECT a FROM t".
        if (l.at(0).isSpace()) {
            if (linhas.isEmpty())
                falha(QStringLiteral("Linha %1 do relatório %2: continuação sem chave.")
                          .arg(n + 1)
                          .arg(nome));
            linhas.last().second += QLatin1Char(' ') + l.trimmed();
            continue;
        }
        const qsizetype dp = l.indexOf(QLatin1Char(':'));
        // Only the first colon separates, so the :names of a query stay in its value. A line that
        // begins with a colon has no key and is refused as well.
        if (dp <= 0)
            falha(QStringLiteral("Linha %1 do relatório %2: falta a chave.").arg(n + 1).arg(nome));
        linhas.append({l.left(dp).trimmed().toLower(), l.mid(dp + 1).trimmed()});
        numeros << n + 1;
    }
    // The model is itself the first part. The keys consulta, coluna, grupo, destaque and total go
    // to whatever atual points at, so they belong to the last "parte" line above them; titles,
    // header, footer and defaults go to the model wherever they stand.
    ParteRelatorio* atual = &m;
    for (int i = 0; i < linhas.size(); ++i) {
        const auto& [chave, valor] = linhas.at(i);
        const QStringList p = pedacos(valor);
        auto erro = [&](const QString& o) {
            falha(QStringLiteral("Linha %1 do relatório %2: %3").arg(numeros.at(i)).arg(nome, o));
        };
        if (chave == QLatin1String("titulo"))
            m.titulo = valor;
        else if (chave == QLatin1String("subtitulo"))
            m.subtitulos << valor;
        else if (chave == QLatin1String("cabecalho")) {
            if (p.size() != 2) erro(QStringLiteral("o cabeçalho tem legenda | valor."));
            m.cabecalho.append({p.at(0), p.at(1)});
        } else if (chave == QLatin1String("fonte")) {
            if (valor != QLatin1String("orgao") && valor != QLatin1String("data"))
                erro(QStringLiteral("a fonte é \"orgao\" ou \"data\"."));
            m.fonte = valor;
        } else if (chave == QLatin1String("orientacao"))
            m.paisagem = valor == QLatin1String("paisagem");
        else if (chave == QLatin1String("parte")) {
            ParteRelatorio parte;
            parte.legenda = valor;
            m.partes.append(parte);
            // Taken again after each append, since a growing list may move its elements and leave
            // the old pointer dangling.
            atual = &m.partes.last();
        } else if (chave == QLatin1String("consulta"))
            atual->consulta = valor;
        else if (chave == QLatin1String("coluna")) {
            if (p.size() < 4)
                erro(QStringLiteral("a coluna tem campo | legenda | largura | formato."));
            ColunaRelatorio c;
            c.campo = p.at(0);
            c.legenda = p.at(1);
            bool ok = false;
            // Widths are relative weights. Refusing zero and negative ones keeps the sum that
            // Tabela divides by above zero.
            c.largura = p.at(2).toInt(&ok);
            if (!ok || c.largura <= 0) erro(QStringLiteral("largura inválida."));
            c.formato = p.at(3);
            static const QStringList formatos{QStringLiteral("texto"), QStringLiteral("#,##0.00"),
                                              QStringLiteral("0"), QStringLiteral("dd/mm/yyyy"),
                                              QStringLiteral("simnao")};
            if (!formatos.contains(c.formato))
                erro(QStringLiteral("formato desconhecido: ") + c.formato);
            // The fifth piece is optional, and only the exact word "soma" turns the sum on.
            c.soma = p.size() > 4 && p.at(4) == QLatin1String("soma");
            atual->colunas << c;
        } else if (chave == QLatin1String("grupo")) {
            atual->grupo = p.value(0);
            // Without a second piece the group's own field serves as its caption.
            atual->legendaGrupo = p.value(1, atual->grupo);
        } else if (chave == QLatin1String("destaque"))
            atual->destaque = valor;
        else if (chave == QLatin1String("total"))
            atual->total = valor;
        else if (chave == QLatin1String("rodape"))
            m.rodape << valor;
        else if (chave == QLatin1String("valor"))
            m.padroes.insert(p.value(0), p.value(1));
        else
            erro(QStringLiteral("chave desconhecida: ") + chave);
    }
    // The model needs a query and columns of its own even when it has parts, because Gera always
    // builds its table first.
    if (m.consulta.isEmpty()) falha(QStringLiteral("O relatório %1 não tem consulta.").arg(nome));
    if (m.colunas.isEmpty()) falha(QStringLiteral("O relatório %1 não tem colunas.").arg(nome));
    for (const ParteRelatorio& p : std::as_const(m.partes)) {
        const QString qual =
            p.legenda.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(p.legenda);
        if (p.consulta.isEmpty())
            falha(QStringLiteral("Uma parte%1 do relatório %2 não tem consulta.").arg(qual, nome));
        if (p.colunas.isEmpty())
            falha(QStringLiteral("Uma parte%1 do relatório %2 não tem colunas.").arg(qual, nome));
    }
    return m;
}

namespace Relatorio {

QString FormataMoeda(const QVariant& valor)
{
    const std::optional<qint64> b = bruto(valor);
    return b ? FormataValor(Moeda::deBruto(*b)) : QString();
}

// The result is HTML, with values and surrounding text escaped separately. Callers add it to the
// page as it is; escaping it again would show the entities to the reader.
QString Substitui(const QString& texto, const ValoresRelatorio& valores)
{
    // A value the caller did not give prints as nothing.
    return TrocaMarcas(
        texto, [&](const QString& n) { return valores.value(n).toString().toHtmlEscaped(); },
        [](const QString& t) { return t.toHtmlEscaped(); });
}

namespace {

// One table of the report: its caption, its header row, its rows with their
// group headings and subtotals, and its total; adds its rows to `linhas`.
QString Tabela(const ParteRelatorio& m, const QString& nomeModelo, const ModeloRelatorio& modelo,
               const Banco& banco, const ValoresRelatorio& valores, int& linhas)
{
    QVariantList ligados;
    // Names are looked up in the whole model's defaults, since a part has only its query and
    // layout.
    const QString sql = ligaValores(m.consulta, modelo, valores, ligados);
    Consulta c = banco.consulta(sql, ligados);
    // Fields are resolved to positions before the first row, so a misspelt one stops the report
    // even when the query returns nothing.
    QList<int> indices;
    for (const ColunaRelatorio& col : m.colunas) {
        const int i = c.indiceColuna(col.campo);
        if (i < 0)
            falha(QStringLiteral("O campo %1 do relatório %2 não está na consulta.")
                      .arg(col.campo, nomeModelo));
        indices << i;
    }
    // Here -1 means either that no group was asked for or that its field is missing; the test
    // below tells the two apart and refuses only the second.
    const int iGrupo = m.grupo.isEmpty() ? -1 : c.indiceColuna(m.grupo);
    const int iLegenda = m.grupo.isEmpty() ? -1 : c.indiceColuna(m.legendaGrupo);
    const int iDestaque = m.destaque.isEmpty() ? -1 : c.indiceColuna(m.destaque);
    if ((!m.grupo.isEmpty() && (iGrupo < 0 || iLegenda < 0)) ||
        (!m.destaque.isEmpty() && iDestaque < 0))
        falha(QStringLiteral("O grupo ou o destaque do relatório %1 não está na consulta.")
                  .arg(nomeModelo));

    int larguraTotal = 0;
    for (const ColunaRelatorio& col : m.colunas)
        larguraTotal += col.largura;
    bool temSoma = false;
    for (const ColunaRelatorio& col : m.colunas)
        temSoma = temSoma || col.soma;

    QString h = QStringLiteral("<br>");
    if (!m.legenda.isEmpty())
        h += QStringLiteral("<p class=\"parte\">") + Relatorio::Substitui(m.legenda, valores) +
             QStringLiteral("</p>\n");
    h += QStringLiteral("<table class=\"dados\" width=\"100%\" border=\"1\" cellspacing=\"0\" "
                        "cellpadding=\"2\">\n<thead><tr>");
    // Integer division drops fractions: widths 10, 20 and 30 become 16, 33 and 50 percent, one
    // short of 100.
    for (const ColunaRelatorio& col : m.colunas)
        h += QStringLiteral("<th width=\"%1%\">").arg(col.largura * 100 / larguraTotal) +
             Relatorio::Substitui(col.legenda, valores) + QStringLiteral("</th>");
    h += QStringLiteral("</tr></thead>\n");

    const int n = int(m.colunas.size());
    // Indexed by column, with the places of columns that are not summed left at zero.
    QVector<qint64> somaGrupo(n, 0), somaGeral(n, 0);
    // A totals row: the caption over the leading columns that are not summed.
    auto linhaTotal = [&](const QString& legenda, const QVector<qint64>& somas) {
        // With two plain columns before a summed one, inicio is 2: the caption spans two cells and
        // the amounts start at the third. Later columns without a sum get an empty cell, which
        // keeps the row as wide as the table. The caption must already be HTML.
        int inicio = 0;
        while (inicio < n && !m.colunas.at(inicio).soma)
            ++inicio;
        QString t = QStringLiteral("<tr class=\"total\">");
        const int span = qMax(1, inicio);
        t += QStringLiteral("<td colspan=\"%1\"><b>").arg(span) + legenda +
             QStringLiteral("</b></td>");
        for (int k = qMax(inicio, 1); k < n; ++k) {
            const ColunaRelatorio& col = m.colunas.at(k);
            t += QStringLiteral("<td align=\"right\" style=\"white-space: nowrap\"><b>") +
                 (col.soma ? FormataValor(Moeda::deBruto(somas.at(k))) : QString()) +
                 QStringLiteral("</b></td>");
        }
        return t + QStringLiteral("</tr>\n");
    };
    QString grupoAtual;
    QString legendaAtual;
    bool primeiro = true;
    // A group ends when its field differs from the previous row's, so the query must order by that
    // field. A group whose rows are apart would get a heading and a subtotal for each run.
    for (; !c.eof(); c.proximo()) {
        if (iGrupo >= 0) {
            const QString g = c.texto(iGrupo);
            // The first row is tested apart because its group may be an empty text, equal to the
            // initial grupoAtual, and would then get no heading.
            if (primeiro || g != grupoAtual) {
                // Comes before the updates below: the subtotal needs the caption and the sums of
                // the group that has just ended.
                if (!primeiro && temSoma)
                    h += linhaTotal(QStringLiteral("Subtotal - ") + legendaAtual, somaGrupo);
                grupoAtual = g;
                // Taken from the first row of the group and used again in its subtotal, already
                // escaped.
                legendaAtual = celulaTexto(c.texto(iLegenda));
                somaGrupo.fill(0);
                h += QStringLiteral("<tr class=\"grupo\"><td colspan=\"%1\">").arg(n) +
                     legendaAtual + QStringLiteral("</td></tr>\n");
            }
        }
        primeiro = false;
        // A highlighted row changes only its look; it is summed and counted like the others.
        const bool destaque = iDestaque >= 0 && verdadeiro(c.valor(iDestaque));
        h += destaque ? QStringLiteral("<tr class=\"destaque\">") : QStringLiteral("<tr>");
        for (int k = 0; k < n; ++k) {
            const ColunaRelatorio& col = m.colunas.at(k);
            const QVariant v = c.valor(indices.at(k));
            // Null and unreadable values add zero, so a blank cell leaves the totals of its column
            // as they were.
            if (col.soma) {
                // A total beyond the range of amounts stops the report, never wrapped.
                const qint64 b = bruto(v).value_or(0);
                if (__builtin_add_overflow(somaGrupo[k], b, &somaGrupo[k]) ||
                    __builtin_add_overflow(somaGeral[k], b, &somaGeral[k]))
                    falha(
                        QStringLiteral(
                            "O total da coluna %1 do relatório %2 passa do limite dos valores (%3) "
                            "e não pode ser impresso.")
                            .arg(Relatorio::Substitui(col.legenda, valores), nomeModelo,
                                 QLatin1String(Moeda::Maior)));
            }
            const QString texto = formata(col, v);
            const QString celula = aDireita(col) ? texto.toHtmlEscaped() : celulaTexto(texto);
            h += (aDireita(col)
                      ? QStringLiteral("<td align=\"right\" style=\"white-space: nowrap\">")
                      : QStringLiteral("<td>")) +
                 (destaque ? QStringLiteral("<b>") + celula + QStringLiteral("</b>") : celula) +
                 QStringLiteral("</td>");
        }
        h += QStringLiteral("</tr>\n");
        // Counts data rows only, not headings or totals, and goes on from the tables before.
        ++linhas;
    }
    // No later row closes the last group, so its subtotal is written here. When primeiro is still
    // true there were no rows and there is no group to close.
    if (iGrupo >= 0 && !primeiro && temSoma)
        h += linhaTotal(QStringLiteral("Subtotal - ") + legendaAtual, somaGrupo);
    // Written even for an empty result, with zero amounts, as long as the model names a total and
    // some column is summed.
    if (!m.total.isEmpty() && temSoma)
        h += linhaTotal(Relatorio::Substitui(m.total, valores), somaGeral);
    return h + QStringLiteral("</table>\n");
}

} // namespace

RelatorioGerado Gera(const ModeloRelatorio& m, const Banco& banco, const ValoresRelatorio& dados)
{
    // Defaults go in first, so that a caller's value under the same name replaces them.
    ValoresRelatorio valores;
    for (auto it = m.padroes.cbegin(); it != m.padroes.cend(); ++it)
        valores.insert(it.key(), it.value());
    for (auto it = dados.cbegin(); it != dados.cend(); ++it)
        valores.insert(it.key(), it.value());

    // Every query runs before the page is put together: a failing one prints nothing.
    RelatorioGerado r;
    QString tabelas = Tabela(m, m.nome, m, banco, valores, r.linhas);
    // Parts follow in the order of the model, each adding to the same row count.
    for (const ParteRelatorio& p : m.partes)
        tabelas += Tabela(p, m.nome, m, banco, valores, r.linhas);

    // Escaped once and used for both the page's title and its heading, so r.titulo holds HTML and
    // not plain text.
    r.titulo = Substitui(m.titulo, valores);
    r.paisagem = m.paisagem;
    QString h;
    h += QStringLiteral("<html><head><meta charset=\"utf-8\"><title>") + r.titulo +
         QStringLiteral("</title><style>") + QString::fromLatin1(Estilo) +
         QStringLiteral("</style></head><body>\n");
    h += QStringLiteral("<p class=\"titulo\" align=\"center\">") + r.titulo +
         QStringLiteral("</p>\n");
    for (const QString& s : m.subtitulos)
        h += QStringLiteral("<p class=\"subtitulo\" align=\"center\">") + Substitui(s, valores) +
             QStringLiteral("</p>\n");
    if (!m.cabecalho.isEmpty()) {
        h += QStringLiteral(
            "<table class=\"cabecalho\" width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">\n");
        for (const auto& [legenda, valor] : m.cabecalho)
            h += QStringLiteral("<tr><td width=\"15%\"><b>") + Substitui(legenda, valores) +
                 QStringLiteral("</b></td><td>") + Substitui(valor, valores) +
                 QStringLiteral("</td></tr>\n");
        h += QStringLiteral("</table>\n");
    }
    // Goes in unescaped: Tabela has already escaped every caption and cell.
    h += tabelas;
    for (const QString& l : m.rodape)
        h += QStringLiteral("<p class=\"rodape\">") + Substitui(l, valores) +
             QStringLiteral("</p>\n");
    h += QStringLiteral("</body></html>\n");
    r.html = h;
    return r;
}

} // namespace Relatorio
