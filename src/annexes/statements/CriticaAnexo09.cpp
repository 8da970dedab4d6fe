/*
 * Looks for a single row of the open period and, when there is none, reports the missing movement
 * through the annex's own definition, which in turn names Critica09 as its check.
 */
#include "CriticasEnvio.h"

#include "annexes/statements/descricao/DescricoesDemonstrativos.h"
#include "platform/Banco.h"
#include "shell/Sessao.h"

// Only whether the projection has rows in the open period: its values are the
// window's to check.
void Critica09(ContextoCritica& c)
{
    // A row found gives 1, never null, so a non-null scalar means there is movement.
    if (!c.banco
             .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                          .arg(Identificador(Descricao09::Tabela().nome),
                               Identificador(Descricao09::Tabela().periodo)),
                      {c.sessao.chavePeriodo()})
             .isNull())
        return;
    InformaMovimentoAusente(DefinicaoCritica09(), c);
}

const DefinicaoCritica& DefinicaoCritica09()
{
    // Built once, on the first call; later calls return the same object.
    static const DefinicaoCritica d =
        ComPergunta(CriticaDoAnexo(9, {QStringLiteral("09 - Regime de Previdência")},
                                   FormaMovimento::Pergunta, Critica09),
                    QStringLiteral("Movimento não encontrado para o Anexo 09."));
    return d;
}
