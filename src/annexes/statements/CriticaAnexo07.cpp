/*
 * Applies the common table check with no exceptions or catalogue test.
 */
#include "CriticasEnvio.h"
#include "annexes/frames/CriticasMovimento.h"

#include "annexes/statements/descricao/DescricoesDemonstrativos.h"

void Critica07(ContextoCritica& c)
{
    CriticaTabela(c, Descricao07::Titulo(), Descricao07::Tabela());
}
