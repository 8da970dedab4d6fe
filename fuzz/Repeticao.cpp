// Without libFuzzer: a target built with this driver runs its entry once on each file it
// is given (a folder stands for its files, in name order), so the seeds and the inputs
// that once crashed are replayed by the normal suite. Fails on an unreadable file.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho);

int main(int argc, char** argv)
{
    QStringList arquivos;
    for (int i = 1; i < argc; ++i) {
        const QString caminho = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(caminho).isDir()) {
            const QDir pasta(caminho);
            for (const QString& nome : pasta.entryList(QDir::Files, QDir::Name))
                arquivos << pasta.filePath(nome);
        } else
            arquivos << caminho;
    }
    for (const QString& caminho : arquivos) {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(caminho));
            return 1;
        }
        const QByteArray dados = f.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(dados.constData()),
                               size_t(dados.size()));
    }
    std::printf("%lld inputs replayed\n", static_cast<long long>(arquivos.size()));
    return 0;
}
