/*
 * Describes the state form of the education statement as data and creates the rows a newly opened
 * period lacks. Monta fills one shared Forma with sections, cursor rules and line texts, and hooks
 * SomaValores and PreencheGrid into it so that the common Anexo11 code can call back here.
 * Calculos holds the sums as ordered steps that Totaliza runs on values in memory, while
 * PreencheGrid works on the stored rows. Line numbers tie these parts together: a change to a
 * section's block has to be followed in the steps, the texts and the seeding limits.
 */
#include "Anexo11Estadual.h"

#include "DerivacaoAnexo01.h"
#include "annexes/annex11/descricao/DescricaoAnexo11.h"
#include "platform/Banco.h"

using namespace Anexo11;

namespace Anexo11Estadual {

namespace {

// Percentages are left out of both lists because they cannot be added from line to line; a step
// that names primeiro and ultimo works them out again after its sums.
const QList<int> ValoresReceita{Inicial, Atualizada, AteBimestre};
const QList<int> ValoresDespesa{Inicial, Atualizada, AteBimestre, Liquidadas, Rpnp};

// Both ends of primeiro..ultimo belong to the section. The flags keep their false defaults, so
// Monta sets them afterwards, and a section given no fluxo has fim 0, which leaves the cursor in
// place.
Secao S(const char* grade, int tipo, int primeiro, int ultimo, Leiaute leiaute, Semeadura semeadura,
        Fluxo fluxo = {})
{
    Secao s;
    s.grade = QString::fromLatin1(grade);
    // Type 0 selects types 0 and 1 together, the same pair PreencheGrid counts with <= 1; another
    // type selects just itself, so 5 gives {5}.
    s.tipos = tipo == 0 ? QList<int>{0, 1} : QList<int>{tipo};
    s.primeiro = primeiro;
    s.ultimo = ultimo;
    s.leiaute = leiaute;
    s.semeadura = semeadura;
    s.fluxo = std::move(fluxo);
    return s;
}

Anexo11::Forma Monta()
{
    const Fluxo valor{.fim = 3};
    Anexo11::Forma f;
    f.catalogo = Descricao11::CatalogoEstadual().tabela;
    // The blocks below run from 1 to 123 without gap or overlap, so this number has to equal the
    // end of the last section; a smaller one would leave the last lines out of the save.
    f.ultimaLinha = 123;
    f.inicialSempre = true;
    f.secoes = {
        S("GridRecEduca", 0, 1, 33, Leiaute::Receita, Semeadura::Nenhuma,
          Fluxo{.fim = 5, .pulos = {9, 15, 21, 27}}),
        S("GridDeducoesdeTransferenciasConstitucionais", 2, 34, 38, Leiaute::Receita,
          Semeadura::Nenhuma),
        S("GridOutraReceitas", 3, 39, 51, Leiaute::Receita, Semeadura::Nenhuma),
        S("GridRceitaFundeb", 4, 52, 63, Leiaute::Receita, Semeadura::Nenhuma),
        S("GridDespEduca", 5, 64, 70, Leiaute::Despesa, Semeadura::Nenhuma,
          Fluxo{.despesa = true, .pulos = {3}}),
        S("GridDeducoesFinsdeLimiteFUNDEB", 6, 71, 77, Leiaute::ValorUnico, Semeadura::Nenhuma,
          Fluxo{.fim = 3, .pulos = {3}}),
        S("GridIndicadoresFUNDEB", 7, 78, 81, Leiaute::ValorUnico, Semeadura::Nenhuma),
        S("GridContUtilizaRecExerSub", 8, 82, 83, Leiaute::ValorUnico, Semeadura::Nenhuma, valor),
        S("gridrecacoes", 9, 84, 84, Leiaute::Receita, Semeadura::Nenhuma),
        S("griddespacoes", 10, 85, 97, Leiaute::Despesa, Semeadura::Nenhuma,
          Fluxo{.despesa = true, .pulos = {3, 6}}),
        S("GridDeducoesConsFimLimiteConst", 11, 98, 107, Leiaute::ValorUnico, Semeadura::Externa,
          valor),
        S("GridDespCusteada", 12, 108, 113, Leiaute::Despesa, Semeadura::Faltantes,
          Fluxo{.despesa = true}),
        S("GridRestosaPagarInscritosDispoFinanRecImpostosVincEnsino", 13, 114, 116, Leiaute::Restos,
          Semeadura::Externa, Fluxo{.fim = 4}),
        S("GridFluxoFinanceirodosRecursosdoFUNDEB", 14, 117, 123, Leiaute::ValorUnico,
          Semeadura::Externa, Fluxo{.fim = 3, .pulos = {2}}),
    };
    // These indexes are positions in the list above, counted from 0, not catalogue types;
    // inserting a section earlier in the list shifts them all.
    f.secoes[1].calculada = true; // the transfers' deductions
    f.secoes[6].calculada = true; // the FUNDEB indicators
    f.secoes[7].todasLinhas = true;
    f.secoes[8].calculada = true; // 25 % of the net revenue
    for (int secao : {0, 2})      // the tax revenue, the additional revenue
        f.secoes[secao].acumulado = true;
    f.somaValores = &SomaValores;
    f.semeia = &PreencheGrid;
    f.textoLinha = [](int campo) -> QString {
        const int ano = 2016;
        switch (campo) {
        case 82:
            return QStringLiteral("20- RECURSOS RECEBIDOS DO FUNDEB EM %1 QUE NÃO FORAM UTILIZADOS")
                .arg(ano - 1);
        case 83:
            return QStringLiteral(
                       "21- DESPESAS  CUSTEADAS COM O SALDO DO ITEM 20 ATÉ O 1º TRIMESTRE DE %1")
                .arg(ano);
        case 117:
            return QStringLiteral("47- SALDO FINANCEIRO EM 31 DE DEZEMBRO %1").arg(ano - 1);
        default:
            return {};
        }
    };
    return f;
}

} // namespace

// Within this namespace the plain name Forma means this function and hides the type, which is why
// the type is written Anexo11::Forma throughout.
const Anexo11::Forma& Forma()
{
    static const Anexo11::Forma f = Monta();
    return f;
}

namespace {

// The form's statement, in the order it runs: each section's lines, then its percentages.
const QList<Passo>& Calculos()
{
    static const QList<Passo> p{
        // The tax revenue and the constitutional transfers.
        {.linhas = {{2, {3, 4, 5, 6, -7, 8, -9}},
                    {10, {11, 12, 13, 14, -15}},
                    {16, {17, 18, 19, 20, -21}},
                    {22, {23, 24, 25, 26, -27}},
                    {1, {2, 10, 16, 22}},
                    {28, {29, 30, 31, 32}},
                    {33, {1, 28}}},
         .valores = ValoresReceita,
         .primeiro = 1,
         .ultimo = 33},
        // The transfers' deductions: a quarter of the ICMS less its own
        // deductions, half of the IPVA, a quarter of the IPI on exports.
        {.linhas = {{34, {2, -8, 9}, 25},
                    {35, {16}, 50},
                    {36, {31}, 25},
                    {37, {34, 35, 36}},
                    {38, {33, -37}}},
         .valores = ValoresReceita,
         .primeiro = 34,
         .ultimo = 38},
        // The additional revenue for education.
        {.linhas = {{40, {41, 42, 43, 44, 45, 46}}, {47, {48, 49}}},
         .valores = ValoresReceita,
         .primeiro = 39,
         .ultimo = 51},
        // The FUNDEB revenue: a fifth of each tax net of the transfers'
        // deductions, its total and its net result.
        {.linhas = {{53, {2, -34}, 20},
                    {54, {10}, 20},
                    {55, {16, -35}, 20},
                    {56, {29}, 20},
                    {57, {30}, 20},
                    {58, {31, -36}, 20},
                    {52, {53, 54, 55, 56, 57, 58}},
                    {59, {60, 61, 62}},
                    {63, {60, -52}}},
         .valores = ValoresReceita,
         .primeiro = 52,
         .ultimo = 63},
        // The FUNDEB spending.
        {.linhas = {{64, {65, 66}}, {67, {68, 69}}, {70, {64, 67}}},
         .valores = ValoresDespesa,
         .primeiro = 64,
         .ultimo = 70,
         .leiaute = Leiaute::Despesa},
        // The revenue for the typical MDE actions: 25 % of the net revenue.
        {.linhas = {{84, {38}, 25}}, .valores = ValoresReceita, .primeiro = 84, .ultimo = 84},
        // The deductions for the FUNDEB limit.
        {.linhas = {{71, {72, 73}}, {74, {75, 76}}, {77, {71, 74}}}, .valores = {AteBimestre}},
        {.indicadores = LinhasIndicadores{.primeira = 78,
                                          .magisterio = 64,
                                          .outras = 67,
                                          .total = 70,
                                          .deducao60 = {72, 75},
                                          .deducao40 = {73, 76},
                                          .deducaoTotal = 77,
                                          .recebido = 59}},
        // The spending on the typical MDE actions.
        {.linhas = {{85, {86, 87}}, {88, {89, 90}}, {91, {92, 93}}, {97, {85, 88, 91, 94, 95, 96}}},
         .valores = ValoresDespesa,
         .primeiro = 85,
         .ultimo = 97,
         .leiaute = Leiaute::Despesa},
        {.limite = LinhasLimite{.resultadoFundeb = 63,
                                .primeira = 98,
                                .total = 105,
                                .aplicado = 106,
                                .percentual = 107,
                                .receita = 38,
                                .despesas = {97}}},
        // The other spending paid by the additional revenue, and the grand total.
        {.linhas = {{112, {108, 109, 110, 111}}, {113, {112, 97}}},
         .valores = ValoresDespesa,
         .primeiro = 108,
         .ultimo = 113,
         .leiaute = Leiaute::Despesa},
        // The unpaid commitments with tied resources, and the FUNDEB cash flow.
        {.linhas = {{114, {115, 116}}}, .valores = {AteBimestre, Cancelado}},
        {.linhas = {{119, {120, 121}}}, .valores = {AteBimestre}},
    };
    return p;
}

} // namespace

void SomaValores(ValoresLinhas& v)
{
    // No summed line is among its own terms, so running the statement again on the same values
    // does not pile up amounts.
    Totaliza(v, Calculos());
}

void PreencheGrid(const Banco& banco, const Anexo11::Forma& forma, const Contexto& ctx)
{
    // LinhasPrincipaisVisiveis also answers zero for a catalogue without main lines, so this count
    // tells that case apart from a new period. The table name goes through Identificador because
    // SQL cannot bind a name as a parameter.
    const bool temPrincipais =
        banco
            .escalar(Anexo11::ComMovimento(
                         QStringLiteral("SELECT COUNT(*) FROM %1 WHERE {secaoCatalogo} <= 1"))
                         .arg(Identificador(forma.catalogo)))
            .toLongLong() > 0;
    // Zero here means that every main line has rows, but none in this period. With an empty
    // movement table the lines count as visible, and this block inserts nothing.
    if (temPrincipais && LinhasPrincipaisVisiveis(banco, forma.catalogo, ctx.periodo) == 0) {
        // A new period: its lines start from the previous period's Inicial.
        const bool municipio = ctx.letra() == QLatin1Char('P');
        const int ultima = municipio ? (ctx.bimestre01() ? 0 : 111) : 108;
        // One statement per line, which does nothing if the period already has that line. In
        // 201603, a line whose Inicial was 1000 in 201602 starts with 1000 and zeros elsewhere;
        // without an earlier row COALESCE gives 0. The lowest rowid wins if the earlier period
        // holds the line twice.
        for (int campo = 1; campo <= ultima; ++campo)
            banco.executa(
                Anexo11::ComMovimento(QStringLiteral(
                    "INSERT INTO {movimento} ({periodo}, {campo}, {inicial}, {atualizada}, "
                    "{ateBimestre}, {percentual}) SELECT ?, ?, COALESCE((SELECT p.{inicial} FROM "
                    "{movimento} p WHERE p.{periodo} = ? AND p.{campo} = ? ORDER BY "
                    "p.rowid LIMIT 1), 0), 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM "
                    "{movimento} WHERE {periodo} = ? AND {campo} = ?)")),
                {ctx.periodo.chave(), campo, ctx.periodoAnterior().chave(), campo,
                 ctx.periodo.chave(), campo});
    }
    SemeiaSecoes(banco, forma, ctx);
}

void importaanexo1(const Banco& banco, const Bimestre& periodo)
{
    // Passes true as the last argument where the municipal form passes false; otherwise the two
    // calls differ only in the form they hand over.
    Anexo11::importaanexo1(banco, Forma(), periodo, true);
}

} // namespace Anexo11Estadual
