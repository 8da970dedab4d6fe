// Runs one backup or restore of a test program folder in a process of its own,
// stopped at the Nth rename or delete of the file layer as a kill would stop
// it (no destructor, no flush), so that the test can look at what the next
// start finds. Arguments: backup|restaura, program folder, file, N (0: never),
// and optionally a moment in microseconds after the operation starts at which
// it is stopped the same way, wherever it is. Prints the number of steps and
// the operation's time in microseconds when it ran to the end.
#include "platform/Arquivos.h"
#include "shell/Estado.h"
#include "shell/Inicializacao.h"
#include "shell/Sessao.h"
#include "tools/Backup.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 5 && a.size() != 6) return 2;
    Estado().PastaPrograma = QDir::cleanPath(a[2]);
    if (!Inicializacao::AbreBancos({})) return 3;
    const int parada = a[4].toInt();
    int passos = 0;
    Arquivos::InstalaObservadorPassos([&](const QString&) {
        if (++passos == parada) std::_Exit(9);
        return true;
    });
    QElapsedTimer relogio;
    relogio.start();
    if (a.size() == 6)
        std::thread([momento = a[5].toLongLong()] {
            std::this_thread::sleep_for(std::chrono::microseconds(momento));
            std::_Exit(9);
        }).detach();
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
    std::printf("%d %lld\n", passos, relogio.nsecsElapsed() / 1000);
    return 0;
}
