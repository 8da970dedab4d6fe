/*
 * Reports the annex as missing when a municipal legislature's period has no stored row; the
 * figures inside an existing row are not examined.
 */
#include "CriticasEnvio.h"
#include "annexes/frames/CriticasMovimento.h"

#include "annexes/annex24/descricao/DescricaoAnexo24.h"
#include "annexes/frames/Movimento.h"
#include "shell/Sessao.h"

void Critica24(ContextoCritica& c)
{
    // Only a municipal legislature owes the statement.
    if (!c.sessao.codigoOrgao.startsWith(QLatin1Char('C'))) return;
    if (!ExisteLinhaPeriodo(c.banco, Descricao24::Tabela(), c.sessao.periodo))
        MovimentoAusente(c, Descricao24::Titulo());
}
