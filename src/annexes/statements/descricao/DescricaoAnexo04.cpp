/*
 * Describes Annex 04 as two movement tables, revenue and expenditure, that share one catalogue,
 * together with the texts their checks show and the sums that produce their total lines. Small
 * helpers build each column with its messages, so that the wording stays uniform within a table.
 * The formulas refer to catalogue line numbers, and no number occurs in both lists, so revenue and
 * expenditure lines can't be confused.
 */
#include "DescricaoAnexo04.h"

namespace Descricao04 {

namespace {

// The revenue check names the column twice: missing, then unreadable.
ColunaAnexo receita(const char* nome, const char* titulo)
{
    const QString t = QString::fromUtf8(titulo);
    // For "Dotação Inicial" the first text becomes "Dotação Inicial não informada." The mark
    // {campo} is left in the second one, to be filled when a line is known.
    return {QString::fromLatin1(nome), TipoValor::Valor, t, t + QStringLiteral(" não informada."),
            t + QStringLiteral(" não informado ou inválida. Campo {campo}")};
}

// Builds an expenditure column; with criticada false it carries a title and no messages. Otherwise
// both messages share their beginning and end in "informada." or "numérico.", and the mark
// {idCampo} stays in the text.
ColunaAnexo despesa(const char* nome, const char* titulo, bool criticada = true)
{
    const QString t = QString::fromUtf8(titulo);
    if (!criticada) return {QString::fromLatin1(nome), TipoValor::Valor, t};
    const QString texto = t + QStringLiteral(" para o campo {idCampo} de despesa não ");
    return {QString::fromLatin1(nome), TipoValor::Valor, t, texto + QStringLiteral("informada."),
            texto + QStringLiteral("numérico.")};
}

// After a value present but unreadable the remedy has no full stop.
TextosCritica textos(const char* ausente)
{
    // The order of the six texts is fixed by TextosCritica; the first two stay empty, and only the
    // third differs between the two tables.
    return {{},
            {},
            QString::fromUtf8(ausente),
            QStringLiteral("Digitar informações do Anexo."),
            QStringLiteral("Verificar informações do Anexo."),
            QStringLiteral("Verificar informações do Anexo")};
}

} // namespace

const QString& Titulo()
{
    static const QString t = QStringLiteral("04 - Rec. e Desp. Previdenciárias");
    return t;
}

const TabelaAnexo& Receita()
{
    // The key is campo here but idCampo in the expenditure table, so SQL written for one doesn't
    // fit the other.
    static const TabelaAnexo t{QStringLiteral("tabAnexo04Movimento"),
                               {QStringLiteral("campo")},
                               {receita("inicial", "Dotação Inicial"),
                                receita("Atualizada", "Dotação Atualizada"),
                                receita("NoBimestre", "Receita no bimestre"),
                                receita("ateoBimestre", "Receita até o bimestre"),
                                receita("ateoBimestreAnterior", "Receita até o bimestre anterior")},
                               QStringLiteral("BimReferencia"),
                               false,
                               textos("Movimento de Receita não informado.")};
    return t;
}

const TabelaAnexo& Despesa()
{
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo04DespesaMovimento"),
        {QStringLiteral("idCampo")},
        {despesa("DotacaoInicial", "Dotação Inicial"),
         despesa("DotacaoAtualizada", "Dotação Atualizada"),
         despesa("DespesasEmpenhadasAteoBimestreDoExercicio",
                 "Despesas Empenhadas Ate o Bimestre Do Exercicio"),
         despesa("DespesasEmpenhadasAteoBimestreDoExercicioAnteior",
                 "Despesas Empenhadas Ate o Bimestre Do Exercicio Anterior"),
         despesa("DespesasLiquidadasAteoBimestreDoExercicio",
                 "Despesas Liquidadas Ate o Bimestre Do Exercicio"),
         despesa("DespesasLiquidadasAteoBimestreDoExercicioAnterior",
                 "Despesas Liquidadas Ate o Bimestre Do Exercicio Anterior"),
         // The check tests no unpaid column.
         despesa("InscritasEmRestosAPagarNaoProcessadosEmExercicio",
                 "Inscritas em Restos a Pagar Não Processados no Exercicio", false),
         despesa("InscritasEmRestosAPagarNaoProcessadosEmExercicioAnterior",
                 "Inscritas em Restos a Pagar Não Processados no Exercicio Anterior", false)},
        QStringLiteral("BimReferencia"),
        false,
        textos("Movimento de Despesa não informado.")};
    return t;
}

const CatalogoAnexo& Catalogo()
{
    static const CatalogoAnexo c{QStringLiteral("tabAnexo04Campos"), QStringLiteral("tipocampo"),
                                 QStringLiteral("Grupo"), true, QStringLiteral("campo")};
    return c;
}

const QList<Formula>& FormulasReceita()
{
    static const QList<Formula> f{
        // Intra-budget revenue.
        {63, {{64}, {65}, {66}}},
        {67, {{68}, {69}, {70}}},
        {62, {{63}, {67}}},
        {61, {{62}, {71}, {72}}},
        {60, {{61}, {73}, {74}, {75}}},
        {76, {{77}, {78}, {79}}},
        {81, {{60}, {76}}},
        // Revenue.
        {4, {{5}, {6}, {7}}},
        {8, {{9}, {10}, {11}}},
        {3, {{4}, {8}}},
        {13, {{14}, {15}, {16}}},
        {18, {{19}, {20}}},
        {2, {{3}, {12}, {13}, {17}, {18}}},
        {21, {{22}, {23}, {24}}},
        {1, {{2}, {21}}},
        {27, {{1}, {26}}},
        // Contributions into the scheme.
        {48, {{49}, {50}, {51}}},
        {52, {{53}, {54}, {55}}},
        {47, {{48}, {52}}},
    };
    return f;
}

const QList<Formula>& FormulasDespesa()
{
    static const QList<Formula> f{
        // Intra-budget expenditure.
        {82, {{83}, {84}}},
        {85, {{82}}},
        // Expenditure.
        {29, {{30}, {31}}},
        {33, {{34}, {35}, {36}}},
        {37, {{38}, {39}, {40}}},
        {41, {{42}, {43}}},
        {32, {{33}, {37}, {41}}},
        {28, {{29}, {32}}},
        {45, {{28}, {44}}},
    };
    return f;
}

} // namespace Descricao04
