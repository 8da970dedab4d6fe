/*
 * Connects the checks, importers and summary lines of Annexes 15 and 16 to the shared registry,
 * each under its annex or check number. The registry receives functions, so the work is done only
 * when they are called.
 */
#include "CriticasEnvio.h"
#include "Importacoes.h"

#include "Anexo15.h"

#include "annexes/annexes15and16/descricao/DescricaoAnexos15e16.h"
#include "annexes/frames/RegistroAnexos.h"

void RegistraAnexo_annexes15and16(RegistroAnexos& r)
{
    // The answer is true in both cases; the classification check runs only when the annex is
    // available, and its outcome does not change the answer.
    r.antesDaEntrada.append({15, [](const Sessao& s, bool disponivel) {
                                 if (disponivel) Anexo15::VerificaCamposClassificacao(s);
                                 return true;
                             }});
    r.importacoes.append({15, ImportadorGenerico15});
    r.importacoes.append({16, ImportadorGenerico16});
    // The captions are those under which Critica15 files its problems, so a text changed there has
    // to change here too.
    r.criticas.append({150, CriticaDoAnexo(15,
                                           {QStringLiteral("15 - Despesa com Pessoal"),
                                            QStringLiteral("15 - Despesa com Pessoal / III - RCL"),
                                            QStringLiteral("XV - Despesa com Pessoal")},
                                           FormaMovimento::Linha, Critica15)});
    // Repeats the text of Descricao16::Titulo, which Critica16 uses for its problems.
    r.criticas.append({160, CriticaDoAnexo(16, {QStringLiteral("16 - Dívida Cons. Líquida")},
                                           FormaMovimento::Linha, Critica16)});
    r.resumos.append({15, [](LinhasResumo& l) {
                          l.S("Anexo 15 - Demonstrativo da Despesa com Pessoal",
                              Descricao15::Movimento(), Descricao15::Liquidadas, 12);
                      }});
    r.resumos.append({16, [](LinhasResumo& l) {
                          l.S("Anexo 16 - Demonstrativo da Dívida Consolidada Líquida - DCL",
                              Descricao16::Tabela(), 0, 21);
                      }});
}
