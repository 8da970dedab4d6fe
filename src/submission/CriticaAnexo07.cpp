#include "CriticasAnexos.h"
#include "CriticasMovimento.h"

#include "annexes/descricoes/DescricoesDemonstrativos.h"

void Critica07(ContextoCritica& c)
{
    CriticaTabela(c, Descricao07::Titulo(), Descricao07::Tabela());
}
