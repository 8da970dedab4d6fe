/*
 * Both public functions only compose the text that follows the stamp and hand it to acrescenta,
 * which opens, writes and closes the log within the one call.
 */
#include "Logs.h"

#include <QDateTime>
#include <QFile>

namespace {

void acrescenta(const QString& arquivoLog, const QString& linha)
{
    QFile arquivo(arquivoLog);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    const QString carimbo =
        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    // The file is opened without QIODevice::Text, so the CR LF put here reaches it unchanged on
    // any platform.
    arquivo.write(
        (QLatin1Char('[') + carimbo + QLatin1Char(']') + linha + QStringLiteral("\r\n")).toUtf8());
}

} // namespace

void GravaLogErroImportacao(const QString& arquivoLog, const QString& arquivoDados,
                            const QString& texto)
{
    acrescenta(arquivoLog, QStringLiteral(" - Arquivo : ") + arquivoDados +
                               QStringLiteral(" - Erro : ") + texto);
}

void GravaLog(const QString& arquivoLog, const QString& texto)
{
    acrescenta(arquivoLog, QStringLiteral(" - ") + texto);
}
