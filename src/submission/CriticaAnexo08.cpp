#include "CriticasAnexos.h"
#include "CriticasMovimento.h"

#include "annexes/descricoes/DescricoesDemonstrativos.h"
#include "platform/Banco.h"
#include "shell/Estado.h"

void Critica08(ContextoCritica& c)
{
    const QString& titulo = Descricao08::Titulo();
    const TabelaAnexo& t = Descricao08::Tabela();
    const QString& bim = c.estado.BimReferenciaAtual;
    // No value rule runs while a row stands for no line of the statement.
    if (CamposInvalidos(c, titulo, t.nome, Descricao08::Catalogo().tabela) > 0)
        return;
    // The columns in the rules' order: appropriation, balance, committed, liquidated, unpaid.
    QStringList colunas;
    for (int i : {0, 4, 1, 2, 3})
        colunas << QStringLiteral("m.") + Identificador(t.coluna(i));
    Consulta r = c.banco.consulta(
        QStringLiteral("SELECT m.Campo, %1, k.descricao FROM %2 m INNER JOIN %3 k ON m.Campo = k.campo "
                       "WHERE m.BimReferencia = ?")
            .arg(colunas.join(QStringLiteral(", ")), Identificador(t.nome),
                 Identificador(Descricao08::Catalogo().tabela)),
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
