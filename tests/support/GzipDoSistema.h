#pragma once

// The system's gzip, for the tests that check our packed files against the
// standard tool: files it packs in one pass stand for those packed before
// the packing ran on every core.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace GzipDoSistema {

inline bool Existe()
{
    return !QStandardPaths::findExecutable(QStringLiteral("gzip")).isEmpty();
}

// gzip run on `argumentos`: its output; `ok` says whether it succeeded.
inline QByteArray Executa(const QStringList& argumentos, bool* ok)
{
    QProcess p;
    p.start(QStringLiteral("gzip"), argumentos);
    *ok = p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return p.readAllStandardOutput();
}

// Packs `origem` into `destino` with `gzip -6`, as one pass; answers whether it did.
inline bool Compacta(const QString& origem, const QString& destino)
{
    bool ok = false;
    const QByteArray pacote = Executa({QStringLiteral("-6nc"), origem}, &ok);
    QFile f(destino);
    return ok && f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           f.write(pacote) == pacote.size();
}

} // namespace GzipDoSistema
