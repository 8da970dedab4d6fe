// Sets up one new body in a test program folder, in a process of its own, stopped
// as a kill would stop it (no destructor, no flush): at the Nth rename, delete or
// copy of the file layer, or after a given time wherever it then is. Arguments:
//   migra|cria, program folder, previous bodies list (migra) or body name (cria),
//   N (steps; 0: never), microseconds (0: never).
// Prints the number of steps and the microseconds the step took when it ran to the end.
#include "config/OrgaosCadastrados.h"
#include "platform/Arquivos.h"
#include "platform/Mensagens.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Estado.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/Usuarios.h"
#include "tools/Migracao.h"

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
    if (a.size() != 6) return 2;
    EstadoExecucao& e = Estado();
    e.PastaPrograma = QDir::cleanPath(a[2]);
    e.NomeBanco = NomeBancoPadrao;
    e.BancoData = Banco::abre(CaminhoPrograma(NomeBancoData));
    e.SemOrgaos = true;
    const int parada = a[4].toInt();
    const long micros = a[5].toLong();
    int passos = 0;
    Arquivos::InstalaObservadorPassos([&](const QString&) {
        if (++passos == parada) std::_Exit(9);
        return true;
    });
    // The pause after the updater's start only lets time pass.
    Arquivos::InstalaEspera([](double) {});
    if (micros > 0)
        std::thread([micros] {
            std::this_thread::sleep_for(std::chrono::microseconds(micros));
            std::_Exit(9);
        }).detach();
    bool ok = false;
    QElapsedTimer relogio;
    relogio.start();
    try {
        if (a[1] == QLatin1String("migra")) {
            e.ModoImportacao = ModoImportacaoOrgaos;
            Migracao::AvisosMigracao avisos;
            avisos.erro = [](const QString& contexto, const std::exception& erro) {
                MostraErro(contexto, erro);
            };
            avisos.mensagem = [](const QString& texto) { MostraMensagem(texto); };
            avisos.aviso = [](const QString& texto) {
                MsgBox(texto, Botoes::Ok, Icone::Nenhum, TituloPrograma);
            };
            avisos.alerta = [](const QString& texto) {
                MsgBox(texto, Botoes::Ok, Icone::Exclamacao, TituloVadu);
            };
            avisos.administrador = [](const ResultadoAdministrador& r) {
                if (r.aviso)
                    MsgBox(r.aviso->texto, r.aviso->botoes, r.aviso->icone, r.aviso->titulo,
                           r.aviso->padrao);
                if (r.erro) MostraErro(TextoErroAdministrador, *r.erro);
            };
            Migracao::ExecucaoMigracao x;
            x.sessao = SessaoAtual();
            x.semOrgaos = e.SemOrgaos;
            x.importacao = true;
            ok = Migracao::ImportarDados(x, QStringLiteral("P001"), QStringLiteral("PMNATAL"), a[3],
                                         avisos);
        } else {
            Orgaos::AvisosCriacao criacao;
            criacao.erro = [](const QString& contexto, const std::exception& x) {
                MostraErro(contexto, x);
            };
            criacao.mensagem = [](const QString& texto) { MostraMensagem(texto); };
            criacao.alerta = [](const QString& texto) {
                MsgBox(texto, Botoes::Ok, Icone::Exclamacao, TituloVadu);
            };
            criacao.administrador = [](const ResultadoAdministrador& r) {
                if (r.aviso)
                    MsgBox(r.aviso->texto, r.aviso->botoes, r.aviso->icone, r.aviso->titulo,
                           r.aviso->padrao);
                if (r.erro) MostraErro(TextoErroAdministrador, *r.erro);
            };
            criacao.pastaPronta = [](const QString& pasta) { Estado().PastaDados = pasta; };
            ok = OrgaosCadastrados::CriaNovoOrgao(e.BancoData, a[3], criacao) !=
                 Orgaos::ResultadoMontagem::Falhou;
        }
    } catch (const std::exception& x) {
        std::fprintf(stderr, "%s\n", x.what());
        return 5;
    }
    if (!ok) return 4;
    Arquivos::InstalaObservadorPassos({});
    e.BancoData.fecha();
    std::printf("%d %lld\n", passos, relogio.nsecsElapsed() / 1000);
    std::fflush(stdout);
    // Past the end the timer may still fire: the step is over by now.
    std::_Exit(0);
}
