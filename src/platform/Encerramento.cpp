#include "Encerramento.h"

#include <QCoreApplication>
#include <cstdlib>

namespace {
ManipuladorEncerramento g_manipulador;
}

ManipuladorEncerramento InstalaEncerramento(ManipuladorEncerramento m)
{
    ManipuladorEncerramento anterior = std::move(g_manipulador);
    g_manipulador = std::move(m);
    return anterior;
}

void EncerraPrograma(int codigo)
{
    if (g_manipulador) g_manipulador(codigo);
    // A handler that returns (or none) ends the process.
    std::exit(codigo);
}
