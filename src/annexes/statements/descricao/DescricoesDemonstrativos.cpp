/*
 * Gathers the constant descriptions of five statements, one namespace per annex, giving for each
 * the stored table, its key, its value columns and, where the lines are fixed, the catalogue of
 * those lines. Every object is a function-local static, created on the first call and shared by
 * reference afterwards. The tables differ mostly in the texts they carry for the check: some give
 * a text per column, some a solution for the whole table, and others leave those fields at their
 * defaults. No formulas are declared here, so headings such as "Saldo Total(a+b)" are only labels.
 */
#include "DescricoesDemonstrativos.h"

namespace {

// A column the check tests: its missing and unreadable texts.
ColunaAnexo criticada(const char* nome, const char* titulo, const char* nulo,
                      const char* naoNumerico)
{
    // The column name is decoded as Latin-1, which suits plain ASCII identifiers, while the
    // heading and both texts need UTF-8 for their accents. The missing text comes before the
    // unreadable one; both are plain strings, so swapping them would compile and report the wrong
    // problem.
    return {QString::fromLatin1(nome), TipoValor::Valor, QString::fromUtf8(titulo),
            QString::fromUtf8(nulo), QString::fromUtf8(naoNumerico)};
}

} // namespace

namespace Descricao05 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("05 - Resultado Nominal");
    return t;
}

const TabelaAnexo& Tabela()
{
    // The title for negative amounts is worded differently from Titulo(), so problem rows of this
    // annex can appear under two titles; code that looks them up by title has to know both. This
    // is the one table of the file that sets texts for negative amounts.
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo05Movimento"),
        {QStringLiteral("Campo")},
        {Coluna("Em31DezAnoAnterior", "Em 31 de dezembro do ano anterior"),
         Coluna("BimAnterior", "No bimestre anterior"), Coluna("BimAtual", "No bimestre")},
        QStringLiteral("BimReferencia"),
        false,
        {.tituloNegativo = QStringLiteral("05 - Demonstrativo do resultado Nominal"),
         .negativo = QStringLiteral("Números negativos nas informações."),
         .solucaoNegativo =
             QStringLiteral("Revisar os números informados ou dados da importação.")}};
    return t;
}

const CatalogoAnexo& Catalogo()
{
    static const CatalogoAnexo c{QStringLiteral("tabAnexo05Campos"), {}, {}};
    return c;
}

} // namespace Descricao05

namespace Descricao07 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("07 - Restos a pagar por Poder e Órgão");
    return t;
}

const TabelaAnexo& Tabela()
{
    // The texts name the columns as the window's headings do; some carry "do Anexo".
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo07Movimento"),
        {QStringLiteral("Codigo_Poder"), QStringLiteral("Seq")},
        {Coluna("Orgao", "Órgão", TipoValor::Texto),
         criticada("RPPInscritosExercAnt", "R.P.Proces. Insc. em Exerc. Anteriores",
                   "R.P.Proces. Insc. em Exerc. Anteriores não informado.",
                   "R.P.Proces. Insc. em Exerc. Anteriores não numérico."),
         criticada("RPPInscritosExercRef", "R.P.Proces. Insc. em 31 de Dezembro de 2015",
                   "R.P.Proces. Insc. em 31 de Dezembro de 2015 do Anexo não informado.",
                   "R.P.Proces. Insc. em 31 de Dezembro de 2015 não numérico."),
         criticada("RPPCancelados", "R.P.Proces. Cancelados",
                   "R.P.Proces. Cancelados do Anexo não informado.",
                   "R.P.Proces. Cancelados não numérico."),
         criticada("RPPPagos", "R.P.Proces. Pagos", "R.P.Proces. Pagos do Anexo não informado.",
                   "R.P.Proces. Pagos não numérico."),
         criticada("RPPAPagar", "Saldo(a)", "Saldo(a) não informado.", "Saldo(a) não numérico."),
         criticada("RPNPInscritosExercAnt", "R.P.não Proces.Inscritos em Exercicios Anteriores",
                   "R.P.não Proces.Inscritos em Exercicios Anteriores não informado.",
                   "R.P.não Proces.Inscritos em Exercicios Anteriores não numérico."),
         criticada("RPNPInscritos", "R.P.não Proces.Inscritos em 31 de Dezembro de 2015",
                   "R.P.não Proces.Inscritos em 31 de Dezembro de 2015 não informado.",
                   "R.P.não Proces.Inscritos em 31 de Dezembro de 2015 não numérico."),
         Coluna("RPNPLiquidados", "R.P.não Proces. Liquidados"),
         criticada("RPNPCancelados", "R.P.não Proces.Cancelados",
                   "R.P.não Proces.Cancelados não informado.",
                   "R.P.não Proces.Cancelados não numérico."),
         criticada("RPNPPagos", "R.P.não Proces.Pagos", "R.P.não Proces.Pagos não informado.",
                   "R.P.não Proces.Pagos não numérico."),
         criticada("RPNPAPagar", "Saldo(b)", "Saldo(b) não informado.", "Saldo(b) não numérico."),
         criticada("SaldoTotalRestosPagar", "Saldo Total(a+b)", "Saldo Total(a+b) não informado.",
                   "Saldo Total(a+b) não numérico.")}};
    return t;
}

const QString& TabelaPoderes()
{
    // The rows' own column is called Codigo_Poder while this table calls its key Codigo, so a
    // lookup between the two needs both names.
    static const QString t = QStringLiteral("tabAnexo07Poderes");
    return t;
}

const QString& ChavePoderes()
{
    static const QString t = QStringLiteral("Codigo");
    return t;
}

} // namespace Descricao07

namespace Descricao08 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("08 - Despesa de Capital");
    return t;
}

const TabelaAnexo& Tabela()
{
    // The five amounts are addressed by position, from Dotacao at index 0 to Saldo at index 4.
    // Saldo is a stored column like the others, with no formula declared for it here.
    static const TabelaAnexo t{QStringLiteral("tabAnexo08Movimento"),
                               {QStringLiteral("Campo")},
                               {Coluna("Dotacao", "Dotação atualizada"),
                                Coluna("DespesasEmpenhadas", "Despesas empenhadas"),
                                Coluna("DespesasLiquidadas", "Despesas liquidadas"),
                                Coluna("RPNP", "Inscritas em restos a pagar não processados"),
                                Coluna("Saldo", "Saldo não executado")}};
    return t;
}

const CatalogoAnexo& Catalogo()
{
    // Both optional columns are left empty: these lines are neither split into sections nor marked
    // by a group.
    static const CatalogoAnexo c{QStringLiteral("tabAnexo08Campos"), {}, {}};
    return c;
}

} // namespace Descricao08

namespace Descricao09 {

const TabelaAnexo& Tabela()
{
    // Seq identifies the row and Exercicio is an ordinary value, so the key by itself does not
    // stop the same year from appearing twice. The year is declared as an integer, unlike the four
    // amounts after it. This annex has no title accessor or catalogue, since its rows are free.
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo09Movimento"),
        {QStringLiteral("Seq")},
        {Coluna("Exercicio", "Exercício", TipoValor::Inteiro),
         Coluna("RecValor", "Receitas previdenciárias"),
         Coluna("DespValor", "Despesas previdenciárias"),
         Coluna("ResultadoValor", "Resultado previdenciário"),
         Coluna("SaldoFinanceiroExercicio", "Saldo financeiro do exercício")}};
    return t;
}

} // namespace Descricao09

namespace Descricao10 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("10 - Alienação de Ativos");
    return t;
}

const TabelaAnexo& Tabela()
{
    // The columns are given by name alone, without a heading. The solution text belongs to the
    // table, so it serves a missing value in whichever column it occurs.
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo10Movimento"),
        {QStringLiteral("Campo")},
        {Coluna("A"), Coluna("B"), Coluna("C"), Coluna("D"), Coluna("E"), Coluna("F"), Coluna("G")},
        QStringLiteral("BimReferencia"),
        false,
        {.solucaoNulo = QStringLiteral("Verificar informações do Anexo.")}};
    return t;
}

const CatalogoAnexo& Catalogo()
{
    // TipoCampo takes the section position, so the lines of this catalogue are divided by it,
    // unlike those of Annexes 05 and 08, which name no such column.
    static const CatalogoAnexo c{
        QStringLiteral("tabAnexo10Campos"), QStringLiteral("TipoCampo"), {}};
    return c;
}

} // namespace Descricao10
