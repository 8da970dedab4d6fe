/*
 * Supplies the fixed description of the primary-result statement: its title, its period table, its
 * line catalogue and the sums of its computed lines. Each accessor builds its value on the first
 * call and afterwards returns a reference to that same constant object. No amounts are read or
 * computed here; the formulas refer to lines by number, so they have to stay in step with the
 * numbering of the statement.
 */
#include "DescricaoAnexo06.h"

namespace Descricao06 {

namespace {

// Derives both check texts from the heading, so editing titulo also changes what the check
// reports: "Previsão Atualizada" yields "Previsão Atualizada do Anexo não informado." and
// "Previsão Atualizada não numérico."
ColunaAnexo coluna(const char* nome, const char* titulo)
{
    const QString t = QString::fromUtf8(titulo);
    return {QString::fromLatin1(nome), TipoValor::Valor, t,
            t + QStringLiteral(" do Anexo não informado."), t + QStringLiteral(" não numérico.")};
}

} // namespace

const QString& Titulo()
{
    static const QString t = QStringLiteral("06 - Resultado Primário");
    return t;
}

const TabelaAnexo& Tabela()
{
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo06Movimento"),
        {QStringLiteral("Campo")},
        {coluna("ReceitaDotacaoAtualizada", "Previsão Atualizada"),
         coluna("ReceitaAteBimExercicio", "Receita Ate Bimestre Exercicio"),
         coluna("ReceitaAteBimExercicioAnt", "Receita Ate Bimestre Exercicio Anterior"),
         coluna("DEAteBimExercicio", "Despesa Emp. Até Bimestre em Exercicio"),
         coluna("DEAteBimExercicioAnt", "Despesa Emp. Até Bimestre em Exercicio Anterior"),
         coluna("DLAteBimExercicio", "Despesa Liq. Até Bimestre em Exercicio"),
         coluna("DLAteBimExercicioAnt", "Despesa Liq. Até Bimestre em Exercicio Anterior"),
         coluna("IRPExercicio", "Inscritas em Restos a Pagar"),
         coluna("IRPExercicioAnt", "Inscritas em Restos a Pagar Anterior")},
        QStringLiteral("BimReferencia"),
        true};
    return t;
}

const CatalogoAnexo& Catalogo()
{
    static const CatalogoAnexo c{QStringLiteral("tabAnexo06Campos"),
                                 QStringLiteral("tipomovimento")};
    return c;
}

const QList<Formula>& Formulas()
{
    static const QList<Formula> f{
        // Revenue.
        {3, {{4}, {5}}},
        {6, {{7}, {8, -1}}},
        {9, {{10}, {11}}},
        {12, {{13}, {14}}},
        {1, {{2}, {3}, {6}, {9}, {12}}},
        {19, {{20}, {21}}},
        {15, {{16}, {17}, {18}, {19}, {22}}},
        {23, {{15}, {16, -1}, {17, -1}, {18, -1}}},
        {24, {{1}, {23}}},
        // Expenditure.
        {25, {{26}, {27}, {28}}},
        {29, {{25}, {27, -1}}},
        {32, {{33}, {34}, {35}}},
        {30, {{31}, {32}, {36}}},
        {37, {{30}, {33, -1}, {34, -1}, {36, -1}}},
        {40, {{29}, {37}, {38}, {39}}},
    };
    return f;
}

} // namespace Descricao06
