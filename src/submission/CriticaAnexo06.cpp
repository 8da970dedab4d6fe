/*
 * Checks the primary-result annex. When the period has rows, it first lists catalogue lines that
 * have no movement and then tests the amounts of each row; when it has none, the absence is the
 * one finding of that stage. The search for movement lines unknown to the catalogue closes the
 * check in both cases.
 */
#include "CriticasAnexos.h"
#include "CriticasMovimento.h"

#include "platform/Banco.h"
#include "shell/Estado.h"

void Critica06(ContextoCritica& c)
{
    const QString titulo = QStringLiteral("06 - Resultado Primário");
    const QString& bim = c.estado.BimReferenciaAtual;
    const struct
    {
        const char* coluna;
        // Put in front of both message endings. The messages do not say which line the value
        // belongs to, so two lines lacking the same column give the same text twice.
        const char* nome;
    } valores[] = {
        {"ReceitaDotacaoAtualizada", "Previsão Atualizada"},
        {"ReceitaAteBimExercicio", "Receita Ate Bimestre Exercicio"},
        {"ReceitaAteBimExercicioAnt", "Receita Ate Bimestre Exercicio Anterior"},
        {"DEAteBimExercicio", "Despesa Emp. Até Bimestre em Exercicio"},
        {"DEAteBimExercicioAnt", "Despesa Emp. Até Bimestre em Exercicio Anterior"},
        {"DLAteBimExercicio", "Despesa Liq. Até Bimestre em Exercicio"},
        {"DLAteBimExercicioAnt", "Despesa Liq. Até Bimestre em Exercicio Anterior"},
        {"IRPExercicio", "Inscritas em Restos a Pagar"},
        {"IRPExercicioAnt", "Inscritas em Restos a Pagar Anterior"},
    };
    Consulta r = c.banco.consulta(
        QStringLiteral("SELECT * FROM tabAnexo06Movimento WHERE BimReferencia = ?"), {bim});
    // The catalogue comparison sits in the else branch so that an empty period does not also draw
    // a finding for separate lines.
    if (r.eof()) {
        MovimentoAusente(c, titulo);
    } else {
        // A movement row of any period counts as the line's movement.
        for (Consulta k = c.banco.consulta(QStringLiteral(
                 "SELECT k.Campo AS Campo_Cod FROM tabAnexo06Campos k LEFT JOIN "
                 "tabAnexo06Movimento m ON k.Campo = m.Campo WHERE m.Campo IS NULL"));
             !k.eof(); k.proximo())
            c.problemas.InsereProblema(titulo,
                                       QStringLiteral("Valor para campo '") + k.texto(0) +
                                           QStringLiteral("' não informado."),
                                       SolucaoDigitarAnexo);
        for (; !r.eof(); r.proximo()) {
            const QVariant campo = r.valor(QStringLiteral("Campo"));
            // The window writes "-" as the forecast of line 42.
            const bool linha42 = !campo.isNull() && campo.toLongLong() == 42;
            for (const auto& v : valores) {
                if (linha42 && qstrcmp(v.coluna, "ReceitaDotacaoAtualizada") == 0) continue;
                const QString nome = QString::fromUtf8(v.nome);
                TestaValor(c, titulo, r.valor(QString::fromLatin1(v.coluna)),
                           {nome + QStringLiteral(" do Anexo não informado."),
                            nome + QStringLiteral(" não numérico.")});
            }
        }
    }
    CamposInvalidos(c, titulo, QStringLiteral("tabAnexo06Movimento"),
                    QStringLiteral("tabAnexo06Campos"));
}
