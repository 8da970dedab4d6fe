/*
 * Keeps one replaceable indicator for the busy pointer; Ocupado and Normal call it, or do nothing
 * while it is empty.
 */
#include "Ponteiro.h"

namespace Ponteiro {

namespace {
Indicador& atual()
{
    static Indicador i;
    return i;
}
} // namespace

Indicador Instala(Indicador indicador)
{
    Indicador anterior = std::move(atual());
    atual() = std::move(indicador);
    return anterior;
}

void Ocupado()
{
    if (atual()) atual()(true);
}

void Normal()
{
    if (atual()) atual()(false);
}

} // namespace Ponteiro
