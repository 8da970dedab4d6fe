// leitor-jet: the previous installation's Jet file read into a SQLite copy, in a
// process of its own, so that a file libmdb cannot take (it may crash or loop on
// damage) never takes the program down. Started by LeituraJet::CopiaTemporaria:
//   leitor-jet [--memoria=MB] [--tempo=S] [--pai=PID] -- <arquivo> <destino> [tabela ...]
// Exit 0: the copy is written. Exit 2: the file is refused, the user's text on
// standard output. Anything else (a signal, a limit) is a refusal of its caller.
// Exit 4: the program that started it (PID, or the parent found at the start) was
// already gone, and nothing was read.
#include "LeitorJet.h"
#include "platform/Banco.h"
#include "platform/LeituraJet.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <sys/resource.h>
#ifdef __linux__
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define VADU_SEM_LIMITE_ENDERECOS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VADU_SEM_LIMITE_ENDERECOS 1
#endif
#endif

#ifdef VADU_SEM_LIMITE_ENDERECOS
// The sanitizers reserve address space beyond any limit: their own cap on the
// memory in use stands for it.
extern "C" const char* __asan_default_options()
{
    return "hard_rss_limit_mb=1536:allocator_may_return_null=0";
}
#endif

namespace {

void limita(int recurso, rlim_t valor)
{
    rlimit l{valor, valor};
    setrlimit(recurso, &l);
}

long numeroDe(const char* texto, const char* opcao)
{
    const std::size_t n = std::strlen(opcao);
    if (std::strncmp(texto, opcao, n) != 0) return -1;
    return std::strtol(texto + n, nullptr, 10);
}

} // namespace

int main(int argc, char** argv)
{
    long memoria = 0;
    long tempo = 0;
    long pai = 0;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (const long m = numeroDe(argv[i], "--memoria="); m > 0) memoria = m;
        if (const long t = numeroDe(argv[i], "--tempo="); t > 0) tempo = t;
        if (const long p = numeroDe(argv[i], "--pai="); p > 0) pai = p;
    }
#ifdef __linux__
    // Ends with the program that started it, even when that one is killed. The
    // signal comes only for a death after it is set: a parent already gone by then
    // has left this process to another, and the reader ends at once.
    if (pai <= 0) pai = long(getppid());
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (long(getppid()) != pai) return 4;
#else
    (void)pai;
#endif
    if (i + 2 >= argc) {
        std::fprintf(stderr,
                     "uso: %s [--memoria=MB] [--tempo=S] [--pai=PID] -- arquivo destino "
                     "[tabela ...]\n",
                     argv[0]);
        return 64;
    }
    // No core file of last year's data; the limits before anything is read.
    limita(RLIMIT_CORE, 0);
#ifndef VADU_SEM_LIMITE_ENDERECOS
    if (memoria > 0) limita(RLIMIT_AS, rlim_t(memoria) << 20);
#else
    (void)memoria;
#endif
    if (tempo > 0) limita(RLIMIT_CPU, rlim_t(tempo));

    QCoreApplication app(argc, argv);
    const QString arquivo = QString::fromLocal8Bit(argv[i + 1]);
    const QString destino = QString::fromLocal8Bit(argv[i + 2]);
    QStringList tabelas;
    for (int t = i + 3; t < argc; ++t)
        tabelas << QString::fromLocal8Bit(argv[t]);
    try {
        Banco copia = Banco::abre(destino);
        // A copy that lives for one import: nothing of it needs to survive a crash.
        copia.executa(QStringLiteral("PRAGMA journal_mode = OFF"));
        copia.executa(QStringLiteral("PRAGMA synchronous = OFF"));
        LeitorJet::Copia(arquivo, copia, tabelas);
        copia.fecha();
        return 0;
    } catch (const ErroJet& e) {
        const QByteArray texto = e.descricao().toUtf8();
        std::fwrite(texto.constData(), 1, std::size_t(texto.size()), stdout);
        std::fflush(stdout);
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "leitor-jet: %s\n", e.what());
        return 3;
    }
}
