#include "CriticasAnexos.h"
#include "CriticasMovimento.h"

#include "platform/Banco.h"
#include "shell/Estado.h"

void Critica08(ContextoCritica& c)
{
    const QString titulo = QStringLiteral("08 - Despesa de Capital");
    const QString& bim = c.estado.BimReferenciaAtual;
    // No value rule runs while a row stands for no line of the statement.
    if (CamposInvalidos(c, titulo, QStringLiteral("tabAnexo08Movimento"),
                        QStringLiteral("tabAnexo08Campos")) > 0)
        return;
    Consulta r = c.banco.consulta(
        QStringLiteral("SELECT m.Campo, m.Dotacao, m.Saldo, m.DespesasEmpenhadas, "
                       "m.DespesasLiquidadas, m.RPNP, k.descricao FROM tabAnexo08Movimento m "
                       "INNER JOIN tabAnexo08Campos k ON m.Campo = k.campo "
                       "WHERE m.BimReferencia = ?"),
        {bim});
    if (r.eof()) {
        MovimentoAusente(c, titulo);
        return;
    }
    // Line 1 is the credit-operation revenue, line 6 the golden-rule result;
    // every other line is spending. Each rule: the texts of lines 1, 6 and the
    // rest, empty where the line does not use the column.
    const struct
    {
        int coluna;
        const char* linha1;
        const char* linha6;
        const char* outras;
    } regras[] = {
        {1, "Previsão Atualizada não informada. Campo: ",
         "Previsão Atualizada para apuração da regra de ouro não informada. Campo: ",
         "Dotação Atualizada não informada. Campo: "},
        {2, "Saldo não realizado não informada. Campo: ",
         "Resultado da apuração da regra de ouro não informado. Campo: ",
         "Saldo não executado não informado. Campo: "},
        {3, nullptr, "Receitas realizadas para a apuração da regra de ouro não informada. Campo: ",
         "Despesas Empenhadas não informadas. Campo: "},
        {4, nullptr, nullptr, "Despesas liquidadas não informado. Campo: "},
        {5, "Receitas realizadas não informada. Campo: ", nullptr,
         "Despesas Inscritas em RPNP não informadas. Campo: "},
    };
    for (; !r.eof(); r.proximo()) {
        const qint64 linha = r.inteiro(0);
        const QString descricao = r.texto(6).trimmed();
        for (const auto& k : regras) {
            const char* texto = linha == 1 ? k.linha1 : linha == 6 ? k.linha6 : k.outras;
            if (texto && ValorAusente(r.valor(k.coluna)))
                c.problemas.InsereProblema(titulo, QString::fromUtf8(texto) + descricao,
                                           SolucaoDigitarAnexo);
        }
    }
}
