/*
 * Enters Annex 24 in the generic import, the submission checks and the summary, all under its menu
 * number.
 */
#include "CriticasEnvio.h"
#include "Importacoes.h"

#include "annexes/annex24/descricao/DescricaoAnexo24.h"
#include "annexes/frames/RegistroAnexos.h"

void RegistraAnexo_annex24(RegistroAnexos& r)
{
    r.importacoes.append({24, ImportadorGenerico24});
    r.criticas.append({240, CriticaDoAnexo(24, {QStringLiteral("24 - Desp. Legislativo")},
                                           FormaMovimento::Linha, Critica24)});
    // The summary is given the spending column of DG, the first limit: position 6,
    // Despesas_Legislativo.
    r.resumos.append({24, [](LinhasResumo& l) {
                          l.S("Anexo 24 -Despesas do Poder Legislativo", Descricao24::Tabela(),
                              Descricao24::Limites().at(0).despesa);
                      }});
}
