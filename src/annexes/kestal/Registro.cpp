/*
 * Ties annex number 38 to its generic importer in the registry.
 */
#include "Importacoes.h"

#include "annexes/frames/RegistroAnexos.h"

void RegistraAnexo_kestal(RegistroAnexos& r)
{
    r.importacoes.append({38, ImportadorGenerico38});
}
