/*
 * Adds Annex 01 to the register of annexes, with a validation entry built around Critica01 and a
 * summary entry that writes one revenue and one expense line. Columns are picked by their position
 * in the Descricao01 tables.
 */
#include "CriticasEnvio.h"

#include "annexes/annex01/descricao/DescricaoAnexo01.h"
#include "annexes/frames/RegistroAnexos.h"
#include "platform/Banco.h"
#include "platform/Valores.h"

void RegistraAnexo_annex01(RegistroAnexos& r)
{
    r.criticas.append(
        {10, CriticaDoAnexo(1, {QStringLiteral("01 - Receita"), QStringLiteral("01 - Despesa")},
                            FormaMovimento::Nenhuma, Critica01)});
    r.resumos.append(
        {1, [](LinhasResumo& l) {
             const TabelaAnexo& t = Descricao01::Receita();
             // Deductions are the codes beginning with 9.
             const auto valor = [&](const char* comparacao) {
                 return l
                     .soma(t, {t.coluna(2)},
                           QStringLiteral("substr(%1, 1, 1) %2 '9'")
                               .arg(Identificador(t.campo()), QLatin1String(comparacao)))
                     .value_or(Moeda());
             };
             const Moeda total = valor("<>") - valor("=");
             l.adiciona(
                 QStringLiteral("Anexo 01 - Balanço Orçamentário - Receitas - Total Realizado no "
                                "Bimestre "),
                 FormataValor(total));
             l.S("Anexo 01 - Balanço Orçamentário - Despesas - Total Liquidado no Bimestre ",
                 Descricao01::Despesa(), 5);
         }});
}
