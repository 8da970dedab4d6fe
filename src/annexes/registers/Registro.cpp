/*
 * Hands what Annexes 21, 25 and 26 offer to the shared annex windows: import layouts, submission
 * checks and summary lines. The summaries are stored as functions, so the descriptions they read
 * are consulted when a summary is built and not at registration.
 */
#include "CriticasEnvio.h"
#include "Importacoes.h"

#include "annexes/frames/RegistroAnexos.h"
#include "annexes/registers/descricao/DescricaoAnexo21.h"
#include "annexes/registers/descricao/DescricaoAnexo25.h"
#include "annexes/registers/descricao/DescricaoAnexo26.h"

void RegistraAnexo_registers(RegistroAnexos& r)
{
    // Annex 25 has no layout here because its menu item opens a window of its own, frmImpAnexo25.
    r.importacoes.append({21, ImportadorGenerico21});
    r.importacoes.append({26, ImportadorGenerico26});
    // The checks go under the annex number times ten: 210 for Annex 21.
    r.criticas.append({210, DefinicaoCritica21()});
    r.criticas.append({250, DefinicaoCritica25()});
    r.criticas.append({260, DefinicaoCritica26()});
    r.resumos.append(
        {21, [](LinhasResumo& l) {
             // The agreement's three sources' amounts (its amount columns), the
             // amendment's and the transfer's.
             const TabelaAnexo& convenio = Descricao21::Tabela(Descricao21::Nivel::Convenio);
             l.E("Anexo 21 - Convênios Firmados", "Anexo 21 - Convênios Firmados ", convenio,
                 convenio.nomesDoTipo(TipoValor::Valor));
             // Counted from zero, position 2 of the amendment's columns is ValorAditivo and of the
             // execution's ValoRepasse; reordering either description changes what stands there.
             l.P("Anexo 21 - Aditivos", Descricao21::Tabela(Descricao21::Nivel::Aditivo), 2);
             l.P("Anexo 21 - Repasses da Execução",
                 Descricao21::Tabela(Descricao21::Nivel::Execucao), 2);
         }});
    r.resumos.append(
        {25, [](LinhasResumo& l) {
             l.E("Anexo 25 - Rel. de Conc. e Prest. de Contas de Suprimento de Fundos ",
                 "Anexo 25 - Rel. de Conc. e Prest. de Contas de Suprimento de Fundos",
                 Descricao25::Tabela(Descricao25::Nivel::Concessao),
                 Descricao25::Tabela(Descricao25::Nivel::Concessao).nomesDoTipo(TipoValor::Valor));
         }});
    r.resumos.append({26, [](LinhasResumo& l) {
                          l.C("Anexo 26 - Cadastro de Contas Correntes", Descricao26::Conta());
                      }});
}
