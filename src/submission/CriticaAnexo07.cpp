/*
 * Hands the annex's title and table description to the shared CriticaTabela, which does all the
 * checking.
 */
#include "CriticasAnexos.h"
#include "CriticasMovimento.h"

#include "annexes/descriptions/DescricoesDemonstrativos.h"

void Critica07(ContextoCritica& c)
{
    CriticaTabela(c, Descricao07::Titulo(), Descricao07::Tabela());
}
