#include "PastaOrgao.h"

#include "platform/Arquivos.h"
#include "shell/CaminhosPrograma.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {

// Names the program folder holds itself, and names no folder can take on
// Windows; compared without case.
bool nomeReservado(const QString& nome)
{
    static const QStringList proprios = {
        QStringLiteral("data"),       QStringLiteral("ScriptSQL"),
        QStringLiteral("Relatorios"), QStringLiteral("RelatoriosGerados"),
        QStringLiteral("Ajuda"),      QStringLiteral("Layouts"),
        QStringLiteral("vadu"),       QStringLiteral("update"),
        QStringLiteral("CON"),        QStringLiteral("PRN"),
        QStringLiteral("AUX"),        QStringLiteral("NUL")};
    if (proprios.contains(nome, Qt::CaseInsensitive)) return true;
    static const QRegularExpression porta(
        QRegularExpression::anchoredPattern(QStringLiteral("(COM|LPT)[0-9]")),
        QRegularExpression::CaseInsensitiveOption);
    return porta.match(nome).hasMatch();
}

} // namespace

namespace PastaOrgao {

QString MotivoNomeInvalido(const QString& nome)
{
    if (nome.isEmpty() ||
        !std::all_of(nome.cbegin(), nome.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
        return QStringLiteral("apenas letras e dígitos são aceitos.");
    // The longest name a folder takes on the systems the program runs on.
    if (nome.toUtf8().size() > 255) return QStringLiteral("tem mais de 255 bytes.");
    if (nomeReservado(nome))
        return QStringLiteral("é o nome de uma pasta ou arquivo do programa ou do sistema.");
    return QString();
}

QString PastaDadosValida(const QString& pastaDados, QString* motivo)
{
    const QString pasta = pastaDados.trimmed();
    QString m = MotivoNomeInvalido(pasta);
    // A link inside the program folder may still lead out of it.
    if (m.isEmpty() && QFileInfo::exists(CaminhoPrograma(pasta)) &&
        !Arquivos::DentroDe(CaminhoPrograma(pasta), CaminhoPrograma()))
        m = QStringLiteral("a pasta não fica dentro da pasta do programa.");
    if (motivo) *motivo = m;
    return m.isEmpty() ? pasta : QString();
}

} // namespace PastaOrgao
