/*
 * Keeps a table of tests by name and runs the one the command line asks for. Registration stores a
 * routine with the kind of application it needs. Executa finds that entry, rebuilds the arguments
 * without the test's name and creates the application object, when one is due, before calling the
 * routine. The routine's result is returned, or 2 when the name is missing or unknown.
 */
#include "Executor.h"

#include "platform/LeituraJet.h"
#include "support/CaminhosTeste.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace Executor {

namespace {

struct Teste
{
    Aplicacao aplicacao;
    Rotina rotina;
};

// Filled by the static initializers of the test files, before main.
std::map<std::string, Teste>& Testes()
{
    // Built on first use, so registration works whatever order the files' initializers run in.
    static std::map<std::string, Teste> testes;
    return testes;
}

std::string NomeDoArquivo(const char* arquivo)
{
    // "ui/tst_a.cpp" gives "tst_a"; only the last extension goes.
    std::string nome(arquivo);
    const auto barra = nome.find_last_of("/\\");
    if (barra != std::string::npos) nome.erase(0, barra + 1);
    const auto ponto = nome.rfind('.');
    if (ponto != std::string::npos) nome.erase(ponto);
    return nome;
}

// Jet files are read by the build's reader program, into a folder of the run's own.
struct LeituraJetDoTeste
{
    QTemporaryDir pasta;
    LeituraJetDoTeste()
    {
        LeituraJet::DefinePrograma(CaminhosTeste::LeitorJet());
        LeituraJet::DefinePasta(pasta.path());
    }
};

} // namespace

bool Registra(const char* arquivo, Aplicacao aplicacao, Rotina rotina)
{
    const std::string nome = NomeDoArquivo(arquivo);
    // emplace keeps an existing entry, so files of the same name in different folders collide
    // here.
    if (!Testes().emplace(nome, Teste{aplicacao, rotina}).second) {
        std::fprintf(stderr, "O teste %s foi registrado duas vezes.\n", nome.c_str());
        std::abort();
    }
    return true;
}

int Executa(int argc, char** argv)
{
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "Uso: %s <teste> [opções do Qt Test]\nTestes:\n", argv[0]);
        for (const auto& [nome, teste] : Testes())
            std::fprintf(stderr, "  %s\n", nome.c_str());
        return 2;
    }
    const auto achado = Testes().find(argv[1]);
    if (achado == Testes().end()) {
        std::fprintf(stderr, "Teste desconhecido: %s\n", argv[1]);
        return 2;
    }
    // The test sees itself as the program it names: argv[0] gives the application its name.
    std::string programa(argv[0]);
    const auto barra = programa.find_last_of('/');
    programa =
        (barra == std::string::npos ? std::string() : programa.substr(0, barra + 1)) + argv[1];
    // The pointers reach into programa, which must stay unchanged while the routine runs.
    std::vector<char*> argumentos{programa.data()};
    for (int i = 2; i < argc; ++i)
        argumentos.push_back(argv[i]);
    argumentos.push_back(nullptr);
    // The closing null is not counted: "runner tst_a -v2" gives n = 2 and a[2] null.
    int n = int(argumentos.size()) - 1;
    char** a = argumentos.data();

    const Teste& teste = achado->second;
    switch (teste.aplicacao) {
    case Aplicacao::Janelas: {
        QApplication app(n, a);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        // Declared after app, so its folder is removed before the application object goes.
        const LeituraJetDoTeste jet;
        return teste.rotina(n, a);
    }
    case Aplicacao::Nucleo: {
        QCoreApplication app(n, a);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        const LeituraJetDoTeste jet;
        return teste.rotina(n, a);
    }
    case Aplicacao::Nenhuma:
    case Aplicacao::Propria:
        return teste.rotina(n, a);
    }
    return 2;
}

} // namespace Executor
