/*
 * Reads the court's contact settings and builds the texts that tell the user where the database
 * lies. The setting getters all go through valor, which opens vadu.ini again at each call, so
 * nothing is cached here. EnderecoSite prefers a shortcut file and falls back to Site, while the
 * two support texts share caminhoBanco and so show the same path.
 */
#include "Contatos.h"

#include "platform/Registro.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Programa.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace Contatos {

static QString valor(const char* chave)
{
    return Registro(CaminhoPrograma(QStringLiteral("vadu.ini")))
        .texto(QStringLiteral("Tribunal/") + QString::fromLatin1(chave))
        .trimmed();
}

QString Site()
{
    return valor("Site");
}
QString EmailSuporte()
{
    return valor("EmailSuporte");
}
QString TelefoneSuporte()
{
    return valor("TelefoneSuporte");
}
QString TelefoneMunicipal()
{
    return valor("TelefoneMunicipal");
}
QString TelefoneEstadualDireta()
{
    return valor("TelefoneEstadualDireta");
}
QString TelefoneEstadualIndireta()
{
    return valor("TelefoneEstadualIndireta");
}

QString EnderecoSite()
{
    QFile f(CaminhoPrograma(QStringLiteral("zel.url")));
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!f.atEnd()) {
            // Trimming first lets an indented line match; the first match wins and the rest of the
            // file is not read.
            const QString linha = QString::fromLatin1(f.readLine()).trimmed();
            if (linha.startsWith(QLatin1String("URL="), Qt::CaseInsensitive))
                return linha.mid(4).trimmed();
        }
    }
    return Site();
}

QString ComandoInformacoesSistema()
{
#ifdef Q_OS_WIN
    const QSettings msinfo(
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
        QSettings::NativeFormat);
    // This value is taken as the complete command; the second key below gives just a folder, so
    // there the executable is looked for before its path is answered.
    const QString caminho = msinfo.value(QStringLiteral("PATH")).toString();
    if (!caminho.isEmpty()) return caminho;
    const QSettings local(
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location"),
        QSettings::NativeFormat);
    const QString pasta = local.value(QStringLiteral("MSINFO")).toString();
    if (!pasta.isEmpty() && QFileInfo::exists(pasta + QStringLiteral("\\MSINFO32.EXE")))
        return pasta + QStringLiteral("\\MSINFO32.EXE");
#endif
    return {};
}

// The data path must bring its own separators at both ends: with exercise year 2016, "/Dados/"
// gives "C:\VADU 2016\Dados\vadu.mdb".
static QString caminhoBanco(const QString& caminhoDados)
{
    QString dados = caminhoDados;
    dados.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QStringLiteral("C:\\VADU ") + QString::number(AnoExercicio) + dados +
           QStringLiteral("vadu.mdb");
}

QString LinhaBancoSuporte(const QString& caminhoDados)
{
    return QStringLiteral(
               ":: 2- Se solicitado pelo pessoal técnico do ZEL, envie o banco de dados  ") +
           caminhoBanco(caminhoDados) + QStringLiteral(" como anexo.");
}

QString ExemploBancoSuporte(const QString& caminhoDados)
{
    return QStringLiteral(" Ex: ") + caminhoBanco(caminhoDados);
}

} // namespace Contatos
