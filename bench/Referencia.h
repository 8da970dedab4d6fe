#pragma once

// The reference of the benchmarks that pack a body database: its compacted
// copy (VACUUM INTO) packed by the system's `gzip -6`.

#include "Medida.h"
#include "platform/Banco.h"

#include <QFile>
#include <QProcess>
#include <stdexcept>

namespace Medida {

// Seconds of one reference run; `copia` and its .gz are removed first.
inline double CopiaEGzip(const Banco& banco, const QString& copia)
{
    QFile::remove(copia);
    QFile::remove(copia + QStringLiteral(".gz"));
    return cronometra([&] {
        banco.copiaCompactada(copia);
        QProcess z;
        z.start(QStringLiteral("gzip"), {QStringLiteral("-6"), QStringLiteral("-f"), copia});
        z.waitForFinished(-1);
        if (z.exitStatus() != QProcess::NormalExit || z.exitCode() != 0)
            throw std::runtime_error("gzip");
    });
}

} // namespace Medida
