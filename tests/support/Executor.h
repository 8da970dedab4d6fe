#pragma once

// The tests of a folder are linked into one program, which runs the test named by its first
// argument (ctest gives it; without one it lists them). A test file registers its test object
// with one of the macros below in place of Qt's QTEST_MAIN, QTEST_GUILESS_MAIN or
// QTEST_APPLESS_MAIN; VADU_TESTE_ROTINA registers a function that runs the test itself. The test
// is named after its file (tst_frmorgaos.cpp: "tst_frmorgaos"), and its application gets that
// name too, as when each test was a program of its own.

#include <QTest>

namespace Executor {

enum class Aplicacao { Janelas, Nucleo, Nenhuma, Propria };

using Rotina = int (*)(int argc, char** argv);

// Registers the test of <arquivo> (__FILE__). Always true: the value initializes a static.
bool Registra(const char* arquivo, Aplicacao aplicacao, Rotina rotina);

// Runs the test named by argv[1]; the runner's main.
int Executa(int argc, char** argv);

} // namespace Executor

#define VADU_TESTE_REGISTRA_(Classe, aplicacao)                                                    \
    static const bool vaduTesteRegistrado_##Classe =                                               \
        Executor::Registra(__FILE__, aplicacao, [](int argc, char** argv) {                        \
            Classe t;                                                                              \
            return QTest::qExec(&t, argc, argv);                                                   \
        });

// QTEST_MAIN: a QApplication (offscreen under ctest) where the test links Qt's widgets, as Qt's
// macro does, and a QCoreApplication otherwise.
#ifdef QT_WIDGETS_LIB
#define VADU_TESTE_JANELAS(Classe) VADU_TESTE_REGISTRA_(Classe, Executor::Aplicacao::Janelas)
#else
#define VADU_TESTE_JANELAS(Classe) VADU_TESTE_REGISTRA_(Classe, Executor::Aplicacao::Nucleo)
#endif
// QTEST_GUILESS_MAIN: a QCoreApplication.
#define VADU_TESTE_NUCLEO(Classe) VADU_TESTE_REGISTRA_(Classe, Executor::Aplicacao::Nucleo)
// QTEST_APPLESS_MAIN: no application object.
#define VADU_TESTE_SEM_APLICACAO(Classe) VADU_TESTE_REGISTRA_(Classe, Executor::Aplicacao::Nenhuma)
// A function that makes its own application and runs its test objects.
#define VADU_TESTE_ROTINA(funcao)                                                                  \
    static const bool vaduTesteRegistrado_##funcao =                                               \
        Executor::Registra(__FILE__, Executor::Aplicacao::Propria, funcao);
