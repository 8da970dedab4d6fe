/*
 * Builds the optionality page as a list of HTML lines from the body's menu rows and writes it as
 * one file. GravaRelatorio collects the lines before it touches the disk, so a database error
 * leaves the previous page as it was. Texts read from the session and the database are escaped on
 * the way in, while the fixed texts already carry their entities.
 */
#include "Periodicidade.h"

#include "Auxiliares.h"
#include "CaminhosPrograma.h"
#include "Sessao.h"
#include "platform/Banco.h"
#include "platform/Desktop.h"
#include "platform/Mensagens.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString PastaRelatorios = QStringLiteral("RelatoriosGerados");
const QString NomeRelatorio = QStringLiteral("RelatorioOpcionalidade.htm");

} // namespace

namespace Periodicidade {

std::optional<QString> TextoPeriodicidade(const QVariant& bimestre)
{
    if (bimestre.isNull()) return std::nullopt;
    // The value holds the digits of the bimesters in which the annex is due and is compared whole,
    // so "246" is recognised but "46" is not.
    const QString b = bimestre.toString().trimmed();
    if (b == QLatin1String("123456")) return QStringLiteral("Bimestral");
    if (b == QLatin1String("246")) return QStringLiteral("Quadrimestral");
    if (b == QLatin1String("36")) return QStringLiteral("Semestral");
    // This text is already HTML, so the caller must write it as it stands; escaping it again would
    // show the entity's letters on the page.
    if (b == QLatin1String("6")) return QStringLiteral("&Uacute;ltimo Bimestre");
    if (b.isEmpty()) return QStringLiteral(" - ");
    return std::nullopt;
}

QStringList LinhasRelatorio(const Sessao& s)
{
    QStringList l;
    l << MontaCabecalhoHTML(QStringLiteral("Relação de Órgaos Jurisdicionados"));
    l << QStringLiteral("<table class=\"table table-striped table-hover\"><caption><h2>") +
             s.pastaDados.toHtmlEscaped() + QStringLiteral(" - ") +
             s.descricaoOrgao.toHtmlEscaped() +
             QStringLiteral("</h2><h3 style=\"font-variant: small-caps;\">Opcionalidades dos "
                            "Anexos</h3></caption>");
    l << QStringLiteral("<thead>") << QStringLiteral("<tr>")
      << QStringLiteral("<th style=\"text-align: left;\">#</th>")
      << QStringLiteral("<th style=\"text-align: left;\">Rela&ccedil;&atilde;o de Anexos</th>")
      << QStringLiteral("<th style=\"text-align: left;\">Opcionalidade</th>")
      << QStringLiteral("</tr>") << QStringLiteral("</thead></tbody>");

    // The annex number is the 7th and 8th characters of the title ("Anexo 05 - ...").
    const Consulta c = s.banco.consulta(
        QStringLiteral("SELECT tabIndice.Descricao AS Descricao, tabMenu.Bimestre AS Bimestre "
                       "FROM tabMenu INNER JOIN tabIndice "
                       "ON substr(tabIndice.Descricao, 7, 2) = tabMenu.Anexo "
                       "WHERE tabMenu.TipoMenu = "
                       "(SELECT trim(TipoMenu) FROM tabOrgaos WHERE codigo = ? LIMIT 1) "
                       "ORDER BY tabMenu.Anexo"),
        {s.codigoOrgao.trimmed()});
    // The query is also empty when the body has no row in tabOrgaos, or when no title in tabIndice
    // carries the number of any of its annexes, because the inner join drops unmatched rows.
    if (c.eof()) {
        l << QStringLiteral("<tr>")
          << QStringLiteral("<td class=\"vazio\" colspan=\"19\">N&atilde;o h&aacute; registros "
                            "dispon&iacute;veis</td>")
          << QStringLiteral("</tr>");
    }
    int contador = 1;
    // The cursor c is const, so the loop advances a second Consulta initialised from it.
    for (Consulta r = c; !r.eof(); r.proximo(), ++contador) {
        l << QStringLiteral("<tr>") << QStringLiteral("<td>%1</td>").arg(contador);
        // Every text is escaped before it is written: no markup of the database is run.
        l << QStringLiteral("<td>")
          << CodificaHTML(r.texto(QStringLiteral("Descricao")).toHtmlEscaped())
          << QStringLiteral("</td>");
        l << QStringLiteral("<td>");
        // A value with no known text leaves the cell empty but keeps the row and its count.
        if (const auto texto = TextoPeriodicidade(r.valor(QStringLiteral("Bimestre")))) l << *texto;
        l << QStringLiteral("</td>") << QStringLiteral("</tr>");
    }
    l << QStringLiteral("</table>") << QStringLiteral("</body></html>");
    return l;
}

QString CaminhoRelatorio()
{
    return CaminhoPrograma(PastaRelatorios + QLatin1Char('/') + NomeRelatorio);
}

QString GravaRelatorio(const Sessao& sessao)
{
    const QStringList linhas = LinhasRelatorio(sessao);
    const QString caminho = CaminhoRelatorio();
    // An installation made before the reports folder existed gets it here.
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failure
    // midway leaves the former page whole.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw Erro(QStringLiteral("Não foi possível gravar ") + caminho + QStringLiteral(": ") +
                   arquivo.errorString());
    // The page is gathered into one array so that a single comparison of sizes below reveals a
    // short write.
    QByteArray dados;
    for (const QString& linha : linhas)
        dados += linha.toUtf8() + QByteArrayLiteral("\r\n");
    // After a short write commit is not called, and the temporary file is discarded when the
    // object goes out of scope.
    if (arquivo.write(dados) != dados.size() || !arquivo.commit())
        throw Erro(QStringLiteral("Não foi possível gravar ") + caminho + QStringLiteral(": ") +
                   arquivo.errorString());
    return caminho;
}

} // namespace Periodicidade

QString TextoOpcionalidadeNaoAberta(const QString& caminho)
{
    return QStringLiteral("Não foi possível abrir o relatório ") + caminho +
           QStringLiteral(". Abra o arquivo pelo navegador.");
}
