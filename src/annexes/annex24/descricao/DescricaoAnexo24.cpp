/*
 * Holds the fixed descriptions that the annex's storage, import and window all work from. Each
 * function builds its object on the first call and returns the same one afterwards, so references
 * and pointers to it stay valid while the program runs. Columns are known by position: the
 * constants in the header, the numbers in Limites() and the import layout all depend on the order
 * in Tabela().
 */
#include "DescricaoAnexo24.h"

namespace Descricao24 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("24 - Desp. Legislativo");
    return t;
}

// Inserting or moving a column shifts the import file's offsets as well as the positions used
// elsewhere. The layout starts at 13 and adds each width plus one, so the two counts, 10 wide,
// start at 13 and 24 and the next field at 35.
const TabelaAnexo& Tabela()
{
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo24Movimento"),
        {},
        {Coluna("Numero_Habitantes", "Nº de Habitantes do Município", TipoValor::Inteiro),
         Coluna("Numero_Vereadores", "Nº de Vereadores", TipoValor::Inteiro),
         Coluna("Remun_Vereadores", "Remuneração Individual dos Vereadores (R$)"),
         Coluna("Remun_Presidente", "Remuneração Presidente da Câmara (R$)"),
         Coluna("Ato_Normativo", "Ato Normativo:", TipoValor::Texto),
         Coluna("Receitas_Efetivas",
                "Receitas Efetivas de Tributos e de Transferências (Exerc. Anterior)"),
         Coluna("Despesas_Legislativo", "Despesas do Poder Legislativo (Exerc. Atual)"),
         Coluna("DG_Limite_Legal", "Limite Legal - Valor (R$)"),
         Coluna("DG_Limite_Atingido", "Limite Atingido - Percentual", TipoValor::Percentual),
         Coluna("Receita_Legislativo", "Receita do Poder Legislativo (Duodécimos)"),
         Coluna("Despesas_Folha_Pagto", "Despesas com Folha de Pagamento"),
         Coluna("DP_Limite_Legal", "Limite Legal - Valor (R$)"),
         Coluna("DP_Limite_Atingido", "Limite Atingido - Percentual", TipoValor::Percentual),
         Coluna("Receita_Municipio", "Receita do Município (Exerc. Atual)"),
         Coluna("Remun_Total_Vereadores", "Remuneração dos Vereadores (Exerc. Atual)"),
         Coluna("RTV_Limite_Legal", "Limite Legal - Valor (R$)"),
         Coluna("RTV_Limite_Atingido", "Limite Atingido - Percentual", TipoValor::Percentual),
         Coluna("Total_Receita", "Total da Receita Corrente Líquida"),
         Coluna("Despesas_Pessoal", "Despesas com Pessoal"),
         Coluna("DTP_Limite_Legal", "Limite Legal - Valor (R$)"),
         Coluna("DTP_Limite_Atingido", "Limite Atingido - Percentual", TipoValor::Percentual)}};
    return t;
}

// The four numbers are positions in Tabela(): revenue, spending, value, reached. DG's 5, 6, 7, 8
// are Receitas_Efetivas, Despesas_Legislativo, DG_Limite_Legal and DG_Limite_Atingido. DG must
// stay first, because RecusaGravacao and the summary take entry 0 for it, and a fifth limit would
// need a larger Dados::limites.
const QList<Limite>& Limites()
{
    // The codes must match the text in the bands table's Limite column, apart from case, or
    // PercentualLegal finds no band.
    static const QList<Limite> l{
        {QStringLiteral("DG"), QStringLiteral("2 - Despesas Gerais/Poder Legislativo"),
         QStringLiteral("(Art. 29-A Caput e Incisos I a IV, CF)"), 5, 6, 7, 8},
        {QStringLiteral("DP"), QStringLiteral("3 - Despesas de Pessoal"),
         QStringLiteral("(Art. 29-A § 1º, CF)"), 9, 10, 11, 12},
        {QStringLiteral("RTV"), QStringLiteral("4 - Remuneração Total dos Vereadores"),
         QStringLiteral("(Art. 29, VII, CF)"), 13, 14, 15, 16},
        {QStringLiteral("DTP"), QStringLiteral("5 - Despesas Total com Pessoal"),
         QStringLiteral("(Art. 20, III, 'a', da Lei de Responsabilidade Fiscal)"), 17, 18, 19, 20}};
    return l;
}

const Legendas& Textos()
{
    // Filled by position into fields that are all strings, so a swapped pair would compile and
    // show the wrong captions.
    static const Legendas t{QStringLiteral("1 - Remuneração Individual dos Vereadores"),
                            QStringLiteral("(Art. 29, Inciso VI, 'a' a 'f' CF)"),
                            QStringLiteral("Limite Legal"),
                            QStringLiteral("Limite Atingido"),
                            QStringLiteral("Percentual"),
                            QStringLiteral("Valor (R$)")};
    return t;
}

const TabelaFaixas& Faixas()
{
    // CarregaFaixas puts these names into its SELECT, so they must be the database's own.
    static const TabelaFaixas f{QStringLiteral("tabAnexo24Limites"), QStringLiteral("Limite"),
                                QStringLiteral("HabitantesDe"), QStringLiteral("HabitantesAte"),
                                QStringLiteral("Percentual")};
    return f;
}

} // namespace Descricao24
