// Runs one backup or restore of a test program folder in a process of its own,
// stopped at the Nth rename or delete of the file layer as a kill would stop
// it (no destructor, no flush), so that the test can look at what the next
// start finds. Arguments: backup|restaura, program folder, file, N (0: never).
// Prints the number of steps when it ran to the end.
#include "platform/Arquivos.h"
#include "shell/Estado.h"
#include "shell/Inicializacao.h"
#include "shell/Sessao.h"
#include "tools/Backup.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 5) return 2;
    Estado().PastaPrograma = QDir::cleanPath(a[2]);
    if (!Inicializacao::AbreBancos({})) return 3;
    const int parada = a[4].toInt();
    int passos = 0;
    Arquivos::InstalaObservadorPassos([&](const QString&) {
        if (++passos == parada) std::_Exit(9);
        return true;
    });
    try {
        // The session of the bodies the start-up opened, as the backup window takes it.
        const Sessao sessao = SessaoAtual();
        if (a[1] == QLatin1String("backup")) {
            Backup::FazBackup(sessao.banco, a[3]);
        } else {
            const Backup::Restauracao r =
                Backup::Restaura(sessao, a[3], {}, [](const Backup::DadosBackup&) { return true; });
            if (!r.restaurado) {
                std::fprintf(stderr, "%s\n", qPrintable(r.motivo));
                return 4;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 5;
    }
    Arquivos::InstalaObservadorPassos({});
    Estado().BancoOrgao.fecha();
    Estado().BancoData.fecha();
    std::printf("%d\n", passos);
    return 0;
}
