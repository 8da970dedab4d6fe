// Runs the updater over a test program folder in a process of its own, stopped
// at the Nth step of the file layer whose text names the given folder, as a
// kill would stop it (no destructor, no flush), so that the test can look at
// what the next run finds. Arguments: program folder, folder, N (0: never).
// Prints the number of those steps when it ran to the end.
#include "platform/Arquivos.h"
#include "platform/Mensagens.h"
#include "updater/Atualizador.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 4) return 2;
    const QString pasta = QDir::cleanPath(a[2]) + QLatin1Char('/');
    const int parada = a[3].toInt();
    int passos = 0;
    Arquivos::InstalaObservadorPassos([&](const QString& passo) {
        if (passo.contains(pasta) && ++passos == parada) std::_Exit(9);
        return true;
    });
    const ResumoAtualizacao r = ExecutaAtualizacao(
        QDir::cleanPath(a[1]), {}, [](const QString& texto, const QString& titulo) {
            MsgBox(texto, Botoes::Ok, Icone::Critico, titulo);
        });
    Arquivos::InstalaObservadorPassos({});
    if (r.erroGeral || r.falhas > 0) return 4;
    std::printf("%d\n", passos);
    return 0;
}
