/*
 * Looks up, by key, the paths that the build folder's text file gives to the tests. The first
 * lookup finds and parses the file, and later ones reuse the table; the named functions are thin
 * wrappers over Caminho. A missing file or key ends the program through qFatal, so callers never
 * handle an empty path.
 */
#include "CaminhosTeste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>

namespace {

const QLatin1String NomeArquivo("caminhos-testes.txt");

// The "chave=valor" lines of the build folder's file, read once: the first folder at or above
// the program's own that holds it (tests/<folder>/, bench/, fuzz/ or the build folder itself).
QHash<QString, QString> LeCaminhos()
{
    // applicationDirPath needs the application object, so no path may be asked for while static
    // objects are being initialised.
    if (!QCoreApplication::instance())
        qFatal("CaminhosTeste: the test paths are read only once the QCoreApplication exists");
    const QString inicio = QCoreApplication::applicationDirPath();
    QDir pasta(inicio);
    while (!pasta.exists(NomeArquivo)) {
        // cdUp fails at the root, which ends the search.
        if (!pasta.cdUp())
            qFatal("CaminhosTeste: no %s in %s or above it (the build folder writes it at "
                   "configure time)",
                   NomeArquivo.data(), qPrintable(QDir::toNativeSeparators(inicio)));
    }
    QFile arquivo(pasta.filePath(NomeArquivo));
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("CaminhosTeste: cannot read %s", qPrintable(arquivo.fileName()));
    QHash<QString, QString> caminhos;
    const QStringList linhas = QString::fromUtf8(arquivo.readAll()).split(QLatin1Char('\n'));
    for (const QString& linha : linhas) {
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        // Splits at the first '=' only, so "a=b=c" gives key a and value "b=c". Lines with no '='
        // or no key are skipped.
        if (igual > 0) caminhos.insert(linha.left(igual), linha.mid(igual + 1));
    }
    return caminhos;
}

} // namespace

namespace CaminhosTeste {

QString Caminho(const char* chave)
{
    // Filled on the first call and kept for the whole run; later changes to the file go unseen.
    static const QHash<QString, QString> caminhos = LeCaminhos();
    const auto it = caminhos.constFind(QLatin1String(chave));
    if (it == caminhos.constEnd() || it->isEmpty())
        qFatal("CaminhosTeste: %s lacks %s (configure the build folder again)", NomeArquivo.data(),
               chave);
    return *it;
}

QString Fonte(const QString& relativo)
{
    const QString raiz = Caminho("fontes");
    return relativo.isEmpty() ? raiz : QDir(raiz).filePath(relativo);
}

// Like the functions below, checks only that the key has a value, not that the path exists.
QString DataMdb()
{
    return Caminho("data.mdb");
}

QString OrgaoCriado()
{
    return Caminho("orgao-criado");
}

QString FixturesJet()
{
    return Caminho("fixtures-jet");
}

QString LeitorJet()
{
    return Caminho("leitor-jet");
}

} // namespace CaminhosTeste
