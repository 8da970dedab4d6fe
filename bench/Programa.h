#pragma once

// The frame of every benchmark's main: the console application, the message
// recorder and a program folder of its own; a failure is printed under the
// benchmark's name and fails the run.

#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QCoreApplication>
#include <cstdio>
#include <exception>

namespace Medida {

template <typename Corpo> int Executa(int argc, char** argv, const char* nome, Corpo corpo)
{
    QCoreApplication app(argc, argv);
    try {
        MensagensGravadas mensagens;
        ProgramaTeste p;
        corpo(p, mensagens);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", nome, e.what());
        return 1;
    }
    return 0;
}

} // namespace Medida
