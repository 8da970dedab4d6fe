// Builds, once per build, the body database that the test fixture copies for
// every test body: the program's own creation code run on the source scripts.
// Usage: vadu_banco_criado <destination file>
#include "shell/CaminhosPrograma.h"
#include "shell/Estado.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <arquivo de destino>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path destino(argv[1]);
    try {
        MensagensGravadas mensagens;
        ProgramaTeste programa;
        programa.criaOrgaoDosScripts();
        if (!mensagens.caixas.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(mensagens.textos().join(QLatin1Char('\n'))));
            return 1;
        }
        const QString criado = CaminhoBancoOrgao();
        Estado().BancoOrgao.fecha();
        // Written beside the destination and renamed over it, so that a test
        // never copies a half-written file.
        std::filesystem::path temporario = destino;
        temporario += ".tmp";
        std::filesystem::copy_file(QFile::encodeName(criado).toStdString(), temporario,
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(temporario, destino);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
