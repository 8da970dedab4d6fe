/*
 * Copies one file or the matches of a wildcard, answering just success or failure. Both paths are
 * first brought to forward slashes, then copia decides between wildcard, folder and plain
 * destination. Each single copy ends in copiaUm, which creates the parent folder and refuses to
 * copy a file onto itself.
 */
#include "CopiaArquivos.h"

#include "platform/Arquivos.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString normaliza(const QString& caminho)
{
    return QDir::cleanPath(QString(caminho).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

// One file onto its destination; never a file onto itself, which would lose it.
bool copiaUm(const QString& origem, const QString& destino)
{
    const QFileInfo o(origem);
    const QFileInfo d(destino);
    // Canonical paths resolve links, so two spellings of one file are recognised as the same.
    if (d.exists() && o.canonicalFilePath() == d.canonicalFilePath()) return false;
    if (!QDir().mkpath(d.absolutePath())) return false;
    return Arquivos::CopiaArquivo(origem, destino);
}

bool copia(const QString& origem, const QString& destino)
{
    const QString o = normaliza(origem);
    const QString d = normaliza(destino);
    if (o.isEmpty() || d.isEmpty()) return false;
    const QFileInfo fonte(o);
    const QString nome = fonte.fileName();
    if (nome.contains(QLatin1Char('*')) || nome.contains(QLatin1Char('?'))) {
        const QDir pasta = fonte.dir();
        if (!pasta.exists()) return false;
        // "*.*" is every file, with an extension or not.
        const QString filtro = nome == QLatin1String("*.*") ? QStringLiteral("*") : nome;
        if (!QDir().mkpath(d)) return false;
        const auto arquivos = pasta.entryInfoList(
            {filtro}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        // Files go in name order and the first failure ends the loop; a wildcard that matches
        // nothing still answers true.
        for (const QFileInfo& f : arquivos)
            if (!copiaUm(f.filePath(), QDir(d).filePath(f.fileName()))) return false;
        return true;
    }
    if (!fonte.isFile()) return false;
    // An existing folder receives the file under its own name; otherwise the destination is the
    // new file's full path.
    if (QFileInfo(d).isDir()) return copiaUm(o, QDir(d).filePath(nome));
    return copiaUm(o, d);
}

} // namespace

bool TentaCopiaArquivos(const QString& origem, const QString& destino)
{
    return copia(origem, destino);
}
