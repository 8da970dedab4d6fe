#include "CriticasAnexos.h"
#include "CriticasMovimento.h"
#include "ValoresCritica.h"

#include "platform/Banco.h"
#include "shell/Estado.h"

void Critica05(ContextoCritica& c)
{
    const QString& bim = c.estado.BimReferenciaAtual;
    const QString titulo = QStringLiteral("05 - Resultado Nominal");
    if (CamposInvalidos(c, titulo, QStringLiteral("tabAnexo05Movimento"),
                        QStringLiteral("tabAnexo05Campos")) > 0)
        return;
    if (c.banco
            .escalar(QStringLiteral(
                         "SELECT 1 FROM tabAnexo05Movimento WHERE BimReferencia = ? LIMIT 1"),
                     {bim})
            .isNull())
        MovimentoAusente(c, titulo);

    // The lines that the statement subtracts may be negative. A missing value, or
    // one that reads as no amount, counts as zero.
    bool negativo = false;
    for (Consulta r = c.banco.consulta(
             QStringLiteral("SELECT Em31DezAnoAnterior, BimAnterior, BimAtual FROM "
                            "tabAnexo05Movimento WHERE BimReferencia = ? AND (Campo IS NULL OR "
                            "Campo NOT IN (2, 6, 9, 10, 14, 19, 21))"),
             {bim});
         !r.eof() && !negativo; r.proximo())
        for (int i = 0; i < 3; ++i)
            if (ValorCampo(r.valor(i)).value_or(Moeda()) < Moeda()) negativo = true;
    if (negativo)
        c.problemas.InsereProblema(QStringLiteral("05 - Demonstrativo do resultado Nominal"),
                                   QStringLiteral("Números negativos nas informações."),
                                   QStringLiteral("Revisar os números informados ou dados da "
                                                  "importação."));
}
