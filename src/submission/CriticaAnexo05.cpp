/*
 * Checks the nominal-result annex from its table description, in stages. Rows that match no
 * catalogue line end the check at once; otherwise a period without rows is reported, and then the
 * amounts are searched for a negative one. However many negatives there are, they give a single
 * finding.
 */
#include "CriticasAnexos.h"
#include "CriticasMovimento.h"
#include "ValoresCritica.h"

#include "annexes/descricoes/DescricoesDemonstrativos.h"
#include "platform/Banco.h"
#include "shell/Estado.h"

void Critica05(ContextoCritica& c)
{
    const QString& bim = c.estado.BimReferenciaAtual;
    const QString& titulo = Descricao05::Titulo();
    const TabelaAnexo& t = Descricao05::Tabela();
    const QString tabela = Identificador(t.nome);
    if (CamposInvalidos(c, titulo, t.nome, Descricao05::Catalogo().tabela) > 0)
        return;
    // The check goes on after reporting an absent movement; the next query then finds no rows, so
    // no second finding follows.
    if (c.banco
            .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE BimReferencia = ? LIMIT 1").arg(tabela), {bim})
            .isNull())
        MovimentoAusente(c, titulo);

    // The lines that the statement subtracts may be negative. A missing value, or
    // one that reads as no amount, counts as zero.
    bool negativo = false;
    for (Consulta r = c.banco.consulta(
             QStringLiteral("SELECT %1 FROM %2 WHERE BimReferencia = ? AND (Campo IS NULL OR "
                            "Campo NOT IN (2, 6, 9, 10, 14, 19, 21))")
                 .arg(t.nomes().join(QStringLiteral(", ")), tabela),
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
