#include "CriticasAnexos.h"

#include "platform/Banco.h"
#include "shell/Estado.h"

// Only whether the projection has rows in the open period: its values are the
// window's to check.
void Critica09(ContextoCritica& c)
{
    if (!c.banco
             .escalar(QStringLiteral(
                          "SELECT 1 FROM tabAnexo09Movimento WHERE BimReferencia = ? LIMIT 1"),
                      {c.estado.BimReferenciaAtual})
             .isNull())
        return;
    if (const DefinicaoCritica* d = BuscaCritica(QStringLiteral("Critica09")))
        InformaMovimentoAusente(*d, c.problemas);
}
