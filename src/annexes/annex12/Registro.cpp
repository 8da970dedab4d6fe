/*
 * Enters annex 12 in the shared registry: its generic import, its submission check and its line in
 * the summary.
 */
#include "CriticasEnvio.h"
#include "Importacoes.h"

#include "annexes/annex12/descricao/DescricaoAnexo12.h"
#include "annexes/frames/RegistroAnexos.h"

void RegistraAnexo_annex12(RegistroAnexos& r)
{
    r.importacoes.append({12, ImportadorGenerico12});
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    // The titles repeat those under which Critica12 and the table descriptions report, including
    // the variant with two spaces after the dash. Rewording one means changing it in both places.
    r.criticas.append(
        {120,
         CriticaDoAnexo(12,
                        {s("12 - Demonstrativo das Despesas com Saúde"),
                         s("12 - Controle de Percentual Mínimo"), s("12 - Disponibilidade Caixa"),
                         s("12 - R. P. Não Proces. Inscritos com Disponibilidade de Caixa"),
                         s("12 -  R. P. Não Proces. Inscritos com Disponibilidade de Caixa"),
                         s("XII - Despesa com Saúde")},
                        FormaMovimento::Linha, Critica12)});
    r.resumos.append({12, [](LinhasResumo& l) {
                          l.S("Anexo 12 - Demonstrativo. das Despesas com Saúde - Municípios",
                              Descricao12::Movimento(), 2, 1);
                      }});
}
