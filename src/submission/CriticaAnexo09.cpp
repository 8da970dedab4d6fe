#include "CriticasAnexos.h"

#include "annexes/descriptions/DescricoesDemonstrativos.h"
#include "platform/Banco.h"
#include "shell/Estado.h"

// Only whether the projection has rows in the open period: its values are the
// window's to check.
void Critica09(ContextoCritica& c)
{
    if (!c.banco
             .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                          .arg(Identificador(Descricao09::Tabela().nome), Identificador(Descricao09::Tabela().periodo)),
                      {c.estado.BimReferenciaAtual})
             .isNull())
        return;
    if (const DefinicaoCritica* d = BuscaCritica(QStringLiteral("Critica09")))
        InformaMovimentoAusente(*d, c.problemas);
}
