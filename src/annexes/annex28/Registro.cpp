/*
 * Enters annex 28 in the three shared registers: its importer, its submission check and the line
 * of the summary that stands for its vehicle table.
 */
#include "CriticasEnvio.h"
#include "Importacoes.h"

#include "annexes/annex28/descricao/DescricaoAnexo28.h"
#include "annexes/frames/RegistroAnexos.h"

void RegistraAnexo_annex28(RegistroAnexos& r)
{
    r.importacoes.append({28, ImportadorGenerico28});
    r.criticas.append({280, DefinicaoCritica28()});
    r.resumos.append({28, [](LinhasResumo& l) {
                          l.C("Anexo 28 - Relação de Veículos Automotores",
                              Descricao28::Veiculos());
                      }});
}
