/*
 * Adds Annex 11 to the registry's lists of generic imports, submission checks and summaries.
 */
#include "CriticasEnvio.h"
#include "Importacoes.h"

#include "annexes/annex11/descricao/DescricaoAnexo11.h"
#include "annexes/frames/RegistroAnexos.h"
#include "shell/DadosOrgao.h"

void RegistraAnexo_annex11(RegistroAnexos& r)
{
    r.importacoes.append({11, ImportadorGenerico11});
    DefinicaoCritica d =
        CriticaDoAnexo(11, {QStringLiteral("11 - Demonstrativo das Despesas com MDE")},
                       FormaMovimento::Nenhuma, Critica11);
    // Its failures end the run: it has no error handling of its own.
    d.textoErro.clear();
    d.erroEncerra = true;
    r.criticas.append({110, d});
    r.resumos.append(
        {11, [](LinhasResumo& l) {
             // The sphere is looked up when the summary runs, for the body being summarised and
             // not for a session: M passes 101, another answer 108.
             l.S("Anexo 11 - Demonstrativo das Despesas com Manut. e Desenv. do Ensino",
                 Descricao11::Movimento(), 2,
                 RetornaEsfera(l.banco(), l.codigoOrgao()) == QLatin1String("M") ? 101 : 108);
         }});
}
