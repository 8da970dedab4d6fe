#include "CriticasEnvio.h"
#include "annexes/frames/CriticasMovimento.h"

#include "annexes/statements/descricao/DescricoesDemonstrativos.h"
#include "platform/Banco.h"

void Critica08(ContextoCritica& c)
{
    const QString& titulo = Descricao08::Titulo();
    const TabelaAnexo& t = Descricao08::Tabela();
    // No value rule runs while a row stands for no line of the statement.
    if (CamposInvalidos(c, titulo, t, Descricao08::Catalogo()) > 0) return;
    // Line 1 is the credit-operation revenue, line 6 the golden-rule result;
    // every other line is spending. The texts of a missing value by column (in
    // the description's order), for lines 1, 6 and the rest, empty where the
    // line does not use the column.
    static const struct
    {
        const char* linha1;
        const char* linha6;
        const char* outras;
    } textos[] = {
        {"Previsão Atualizada não informada. Campo: ",
         "Previsão Atualizada para apuração da regra de ouro não informada. Campo: ",
         "Dotação Atualizada não informada. Campo: "},
        {nullptr, "Receitas realizadas para a apuração da regra de ouro não informada. Campo: ",
         "Despesas Empenhadas não informadas. Campo: "},
        {nullptr, nullptr, "Despesas liquidadas não informado. Campo: "},
        {"Receitas realizadas não informada. Campo: ", nullptr,
         "Despesas Inscritas em RPNP não informadas. Campo: "},
        {"Saldo não realizado não informada. Campo: ",
         "Resultado da apuração da regra de ouro não informado. Campo: ",
         "Saldo não executado não informado. Campo: "},
    };
    CriticaTabela(
        c, titulo, t,
        {// The rules' order: appropriation, balance, committed, liquidated, unpaid.
         .ordem = {0, 4, 1, 2, 3},
         .ausente =
             [&](const Consulta& r, int coluna) {
                 const qint64 linha = r.inteiro(t.campo());
                 const auto& k = textos[coluna];
                 const char* texto = linha == 1 ? k.linha1 : linha == 6 ? k.linha6 : k.outras;
                 return texto ? QString::fromUtf8(texto) + DescricaoDoCatalogo(r).trimmed()
                              : QString();
             },
         .catalogo = &Descricao08::Catalogo(),
         .soCatalogadas = true});
}
