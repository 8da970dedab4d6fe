/*
 * Describes the fiscal-target statements, Annexes 29 to 37, as constant data: titles, tables, line
 * catalogues and the sums of the computed lines. The helpers at the top build what the annexes
 * share, namely a catalogue whose lines are marked by Grupo, a formula for the difference of two
 * lines, and the wording for a missing field. Each annex then builds its objects on the first call
 * and returns references to them. Formulas are meant to be applied in list order, since later ones
 * read lines that earlier ones fill, and they address columns by their position in the table.
 */
#include "DescricoesMetas.h"

namespace {

CatalogoAnexo CatalogoMetas(const char* tabela)
{
    // Grupo marks the lines the body types; the others are headings or differences.
    return {QString::fromLatin1(tabela), {}, QStringLiteral("Grupo"), true};
}

// Line alvo = a - b, in every column or in the one given.
Formula Diferenca(int alvo, int a, int b, int coluna = -1)
{
    // With 500 on line a and 420 on line b, line alvo gets 80. The default of -1 stands for every
    // column, while a number from 0 up limits the formula to that column.
    return {alvo, {{a}, {b, -1}}, coluna};
}

} // namespace

QString CampoNaoInformado(int campo, const QString& descricao)
{
    // The converted number selects the text overload, so both forms share one wording and this
    // call does not recurse.
    return CampoNaoInformado(QString::number(campo), descricao);
}

QString CampoNaoInformado(const QString& campo, const QString& descricao)
{
    // Both values go into a single arg call, which replaces the markers in one pass: a description
    // that itself contains "%1" is left as it is. Field 5 with description "X" gives "Campo não
    // informado: 5 - X."
    return QStringLiteral("Campo não informado: %1 - %2.").arg(campo, descricao);
}

const QString& SolucaoCadastro()
{
    // Also used by the Annex 34 table while its own static is being built; being local to the
    // function, this text is created by that call if nobody has asked for it before.
    static const QString s = QStringLiteral("Verificar informações cadastradas.");
    return s;
}

namespace Descricao29 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("29 - Demonstrativo das Metas Anuais");
    return t;
}

const TabelaAnexo& Tabela()
{
    // Nine columns in three groups of current value, constant value and percentage, one group per
    // year, so the same kind of amount recurs every three positions.
    static const TabelaAnexo t{QStringLiteral("tabAnexo29Movimento"),
                               {QStringLiteral("campo")},
                               {Coluna("Valor_corrente_2006", "Valor Corrente (a)"),
                                Coluna("Valor_constante_2006", "Valor Constante (a)"),
                                Coluna("Porc_a", "%PIB (a/PIB) X 100"),
                                Coluna("Valor_corrente_2007", "Valor Corrente (b)"),
                                Coluna("Valor_constante_2007", "Valor Constante (b)"),
                                Coluna("Porc_b", "%PIB (b/PIB) X 100"),
                                Coluna("Valor_corrente_2008", "Valor Corrente (c)"),
                                Coluna("Valor_constante_2008", "Valor Constante (c)"),
                                Coluna("Porc_c", "%PIB (c/PIB) X 100")}};
    return t;
}

const CatalogoAnexo& Catalogo()
{
    static const CatalogoAnexo c = CatalogoMetas("tabAnexo29Campos");
    return c;
}

const QList<Formula>& Formulas()
{
    // Both differences run over every column, the percentages included. That holds because a
    // percentage of the same base can be subtracted like an amount: 12% less 9% is the 3% of the
    // difference.
    static const QList<Formula> f{Diferenca(5, 2, 4), Diferenca(11, 9, 10)};
    return f;
}

} // namespace Descricao29

namespace Descricao30 {

const QString& Titulo()
{
    static const QString t =
        QStringLiteral("30 - Avaliação do cumprimento das metas fiscais do exerc. Anterior");
    return t;
}

const TabelaAnexo& Tabela()
{
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo30Movimento"),
        {QStringLiteral("campo")},
        {Coluna("Meta_previstas", "Metas Previstas (a)"), Coluna("Porc_a", "%PIB (a)"),
         Coluna("Meta_Realizada", "Metas Realizadas (b)"), Coluna("Porc_b", "%PIB (b)"),
         Coluna("Varaicao", "Variação Valor (c)=(b-a)"), Coluna("Porc_c", "%(c/a)x100")}};
    return t;
}

const CatalogoAnexo& Catalogo()
{
    static const CatalogoAnexo c = CatalogoMetas("tabAnexo30Campos");
    return c;
}

const QList<Formula>& Formulas()
{
    static const QList<Formula> f = [] {
        QList<Formula> r;
        // Each line first gets its own variation: 100 foreseen and 90 realised give -10 in
        // Variacao.
        for (int l = 1; l <= UltimaLinha; ++l) {
            r << Formula{l, {{l, 1, Realizada}, {l, -1, Prevista}}, Variacao};
            r << Formula{l, {{l, 1, PorcPrevista}, {l, -1, PorcRealizada}}, PorcVariacao};
        }
        r << Diferenca(5, 2, 4);
        return r;
    }();
    return f;
}

} // namespace Descricao30

namespace Descricao31 {

const QString& Titulo()
{
    static const QString t = QStringLiteral(
        "31 - Metas fiscais atuais comparadas com as fixadas nos três exerc. anteriores");
    return t;
}

namespace {

// Six periods have five comparisons between neighbours. Period k counts from 0 and comparison k
// from 1, so comparison k sets Periodos[k] against Periodos[k - 1] and takes its own name from
// Comparacoes[k - 1].
const char* const Periodos[] = {"Primeiro", "Segundo", "Terceiro", "Quarto", "Quinto", "Sexto"};
const char* const Comparacoes[] = {"Primeira", "Segunda", "Terceira", "Quarta", "Quinta"};

ColunaAnexo Ano(const char* nome, int k)
{
    // The third period's text is spelled so in the check's rows.
    const QString periodo = k == 2 ? QStringLiteral("Terceito") : QString::fromLatin1(Periodos[k]);
    // Indexed by k from 0 to 5 without a range check, as Periodos is. For k = 0 the heading is
    // "Exercício - 3" and the text "Valor para Primeiro Periodo não informado."; the heading, not
    // the year in the column name, tells which year is meant.
    static const char* const titulos[] = {"Exercício - 3", "Exercício - 2", "Exercício - 1",
                                          "Exercício",     "Exercício + 1", "Exercício + 2"};
    return {QString::fromLatin1(nome), TipoValor::Valor, QString::fromUtf8(titulos[k]),
            QStringLiteral("Valor para %1 Periodo não informado.").arg(periodo),
            QStringLiteral("Valor para %1 Periodo não numérico.").arg(periodo)};
}

ColunaAnexo Percentual(const char* nome, int k)
{
    // k runs from 1 to 5, because the first year has nothing before it to be compared with; 0
    // would read ahead of the array. For k = 1 the texts speak of the "Primeira" comparison.
    return {QString::fromLatin1(nome), TipoValor::Valor, QStringLiteral("%"),
            QStringLiteral("Percentual da %1 Comparação não informado.")
                .arg(QLatin1String(Comparacoes[k - 1])),
            QStringLiteral("Percentual da %1 Comparação não numérico.")
                .arg(QLatin1String(Comparacoes[k - 1]))};
}

} // namespace

const TabelaAnexo& Tabela()
{
    // From the second year on, each year is followed by its percentage against the year before.
    // Year 0 is therefore at index 0, year 1 at 1, year 2 at 3 and year 3 at 5, with the
    // percentages at 2, 4, 6, 8 and 10. IndiceAno has to follow the same layout.
    static const TabelaAnexo t{QStringLiteral("tabAnexo31Movimento"),
                               {QStringLiteral("campo")},
                               {Ano("v2004", 0), Ano("v2005", 1), Percentual("Porc_a", 1),
                                Ano("v2006", 2), Percentual("Porc_b", 2), Ano("v2007", 3),
                                Percentual("Porc_c", 3), Ano("v2008", 4), Percentual("Porc_d", 4),
                                Ano("v2009", 5), Percentual("Porc_e", 5)}};
    return t;
}

QString ComparacaoDiverge(int k, const QString& descricao)
{
    // The bare "%(" is no place marker and stays in the text. For k = 2 the message names the
    // "Segunda" comparison and the quotient "Terceiro / Segundo". The description is joined on
    // after the substitution, so a percent sign in it is not taken for a marker. k has to be 1 to
    // 5.
    return QStringLiteral("Percentual da %1 Comparação não está de acordo com o cálculo %(%2 / %3) "
                          "Periodos. Campo: ")
               .arg(QLatin1String(Comparacoes[k - 1]), QLatin1String(Periodos[k]),
                    QLatin1String(Periodos[k - 1])) +
           descricao.trimmed();
}

const CatalogoAnexo& Catalogo()
{
    static const CatalogoAnexo c = CatalogoMetas("tabAnexo31Campos");
    return c;
}

const QList<Formula>& Formulas()
{
    static const QList<Formula> f = [] {
        QList<Formula> r;
        for (int bloco = 0; bloco < UltimaLinha; bloco += LinhasBloco)
            for (int k = 0; k < Anos; ++k)
                r << Diferenca(bloco + 5, bloco + 2, bloco + 4, IndiceAno(k));
        return r;
    }();
    return f;
}

} // namespace Descricao31

namespace Descricao32 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("32 - Evolução do patrimônio líquido");
    return t;
}

const TabelaAnexo& Tabela()
{
    // Amounts and percentages alternate, starting with the most recent year: the amounts are at
    // indexes 0, 2 and 4, each followed by its percentage.
    static const TabelaAnexo t{QStringLiteral("tabAnexo32Movimento"),
                               {QStringLiteral("Campo")},
                               {Coluna("v2005", "Exercício - 2"), Coluna("Porc_a", "%"),
                                Coluna("v2004", "Exercício - 3"), Coluna("Porc_b", "%"),
                                Coluna("v2003", "Exercício - 4"), Coluna("Porc_c", "%")}};
    return t;
}

const CatalogoAnexo& Catalogo()
{
    static const CatalogoAnexo c = CatalogoMetas("tabAnexo32Campos");
    return c;
}

const QList<Formula>& Formulas()
{
    // The percentages are summed like the amounts.
    static const QList<Formula> f{{TotalPatrimonio, {{1}, {2}, {3}}},
                                  {TotalPrevidencia, {{4}, {5}, {6}}}};
    return f;
}

} // namespace Descricao32

namespace Descricao33 {

const QString& Titulo()
{
    static const QString t =
        QStringLiteral("33 - Origem E Aplicação Dos Recursos Obtidos Com A Alienação De Ativos");
    return t;
}

const TabelaAnexo& Tabela()
{
    // The newest year comes first, so a higher index means an older year. The balance formulas
    // rely on this to carry amounts forward.
    static const TabelaAnexo t{QStringLiteral("tabAnexo33Movimento"),
                               {QStringLiteral("campo")},
                               {Coluna("v2005", "Exercício - 2"), Coluna("v2004", "Exercício - 3"),
                                Coluna("v2003", "Exercício - 4")}};
    return t;
}

const CatalogoAnexo& Catalogo()
{
    static const CatalogoAnexo c = CatalogoMetas("tabAnexo33Campos");
    return c;
}

const QList<Formula>& Formulas()
{
    static const QList<Formula> f{
        {1, {{3}, {4}}},
        {2, {{3}, {4}}},
        {6, {{7}, {8}, {9}}},
        {10, {{11}, {12}}},
        {5, {{6}, {10}}},
        // The balance of the oldest year, then each year with the one before it.
        Diferenca(LinhaSaldo, 1, 5, 2),
        {LinhaSaldo, {{1}, {5, -1}, {LinhaSaldo, 1, 2}}, 1},
        {LinhaSaldo, {{1}, {5, -1}, {LinhaSaldo, 1, 1}}, 0},
    };
    return f;
}

} // namespace Descricao33

namespace Descricao36 {

const QString& Titulo()
{
    static const QString t =
        QStringLiteral("36 - Margem de expansão das despesas obrigatórias de caráter continuado");
    return t;
}

const TabelaAnexo& Tabela()
{
    static const TabelaAnexo t{QStringLiteral("tabAnexo36Movimento"),
                               {QStringLiteral("campo")},
                               {Coluna("valorPrevisto", "Valor Previsto")}};
    return t;
}

const CatalogoAnexo& Catalogo()
{
    static const CatalogoAnexo c = CatalogoMetas("tabAnexo36Campos");
    return c;
}

const QList<Formula>& Formulas()
{
    static const QList<Formula> f{
        {4, {{1}, {2, -1}, {3, -1}}}, {6, {{4}, {5}}}, {7, {{8}, {9}}}, Diferenca(10, 6, 7)};
    return f;
}

} // namespace Descricao36

namespace Descricao34 {

const QString& Titulo()
{
    static const QString t =
        QStringLiteral("34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de "
                       "Previdência dos Servidores Públicos");
    return t;
}

namespace {

// A year column and the check's text for its missing value (the line's description follows it).
ColunaAnexo Ano(const char* nome, const char* titulo, const char* ordinal)
{
    // Only the missing text is set; the one for an unreadable value keeps its default. The ordinal
    // is decoded as Latin-1 and so has to be plain ASCII. The trailing blank after "Campo:"
    // separates the description that is joined on.
    return {QString::fromLatin1(nome), TipoValor::Valor, QString::fromUtf8(titulo),
            QStringLiteral("Valor para o %1 ano referencial não informado. Campo: ")
                .arg(QLatin1String(ordinal))};
}

} // namespace

const TabelaAnexo& Tabela()
{
    static const TabelaAnexo t{QStringLiteral("tabAnexo34Movimento"),
                               {QStringLiteral("campo")},
                               {Ano("V2005", "Exercício - 4", "primeiro"),
                                Ano("V2004", "Exercício - 3", "segundo"),
                                Ano("V2003", "Exercício - 2", "terceiro")},
                               QStringLiteral("BimReferencia"),
                               false,
                               {.solucaoNulo = SolucaoCadastro()}};
    return t;
}

const CatalogoAnexo& Catalogo()
{
    static const CatalogoAnexo c = CatalogoMetas("tabAnexo34Campos");
    return c;
}

const QList<Formula>& Formulas()
{
    static const QList<Formula> f{
        {3, {{4}, {5}}},
        {9, {{10}, {11}}},
        {2, {{3}, {6}, {7}, {8}, {9}}},
        {12, {{13}, {14}, {15}}},
        {1, {{2}, {12}, {16, -1}}},
        {20, {{21}, {22}}},
        {19, {{20}, {23}, {24}}},
        {18, {{19}, {25}, {26}, {27}}},
        {17, {{18}, {28}, {29, -1}}},
        {30, {{1}, {17}}},
        {32, {{33}, {34}}},
        {38, {{39}, {40}}},
        {35, {{36}, {37}, {38}}},
        {31, {{32}, {35}}},
        {42, {{43}, {44}}},
        {41, {{42}}},
        {45, {{31}, {41}}},
        {46, {{45}, {30}}},
        {49, {{50}, {51}, {52}}},
        {53, {{54}, {55}, {56}}},
        {48, {{49}, {53}}},
    };
    return f;
}

const TabelaAnexo& Projecao()
{
    // A second table of the same annex, with free rows numbered by seq in place of catalogue
    // lines, so Formulas() does not apply to it. The heading of (d) states a + b - c, for example
    // 100 + 300 - 250 = 150, but no formula is declared for it. RepasseDeficit is shown under a
    // heading about the financial balance, so go by the heading when matching columns to the
    // window.
    static const TabelaAnexo t{QStringLiteral("TabAnexo34MovimentoProjecao"),
                               {QStringLiteral("seq")},
                               {Coluna("exercicio", "Exercício", TipoValor::Inteiro),
                                Coluna("RepasseContPatronal", "Repasse Contribuição Patronal(a)"),
                                Coluna("RecValor", "Receita Previdenciárias(b)"),
                                Coluna("DespValor", "Despesas Previdenciárias(c)"),
                                Coluna("ResultadoValor", "Resultado (d)= (a + b - c)"),
                                Coluna("RepasseDeficit", "SALDO FINANCEIRO DO EXERCICIO")}};
    return t;
}

} // namespace Descricao34

namespace Descricao35 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("35 - Estimativa E Compensação Da Renúncia De Receita");
    return t;
}

const TabelaAnexo& Tabela()
{
    // Free rows identified by ID: three texts first, at indexes 0 to 2, then the amounts of three
    // years and the compensation. The annex declares no catalogue and no formulas, so nothing here
    // marks a row as a total.
    static const TabelaAnexo t{QStringLiteral("tabAnexo35Movimento"),
                               {QStringLiteral("ID")},
                               {Coluna("TRIBUTO", "Tributo", TipoValor::Texto),
                                Coluna("MODALIDADE", "Modalidade", TipoValor::Texto),
                                Coluna("SETOR", "Setor Programa / Beneficiário", TipoValor::Texto),
                                Coluna("V2007", "Exercício"), Coluna("V2008", "Exercício + 1"),
                                Coluna("V2009", "Exercício + 2"),
                                Coluna("Compensacao", "Compensação")}};
    return t;
}

} // namespace Descricao35

namespace Descricao37 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("37 - Demonstrativo De Riscos Fiscais e Providências");
    return t;
}

const TabelaAnexo& Tabela()
{
    // The texts start with a blank: they follow the row's detail in the problems list.
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo37Movimento"),
        {QStringLiteral("id")},
        {{QStringLiteral("riscos"), TipoValor::Texto, QStringLiteral("Riscos Fiscais"),
          QStringLiteral(" Descricao para Riscos não informado.")},
         {QStringLiteral("valor1"), TipoValor::Valor, QStringLiteral("Valor"),
          QStringLiteral(" Valor de Riscos não informado.")},
         {QStringLiteral("Providencias"), TipoValor::Texto, QStringLiteral("Providências"),
          QStringLiteral(" Descricao para Providências não informado.")},
         {QStringLiteral("valor2"), TipoValor::Valor, QStringLiteral("Valor"),
          QStringLiteral(" Valor de Providencias não informado.")}}};
    return t;
}

} // namespace Descricao37
