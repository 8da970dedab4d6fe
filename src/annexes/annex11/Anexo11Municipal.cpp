/*
 * Describes the municipal form of the education statement as data, prepares the stored rows of an
 * opened period and removes repeated catalogue lines. Monta builds one shared Forma whose
 * callbacks lead back to SomaValores, which totals values in memory, and to PreencheGrid, which
 * writes to the database. PreencheGrid depends on its order: gaps are filled first, then a new
 * period's lines are created, then Inicial is carried forward, and the sections seed their own
 * rows last. The body's code chooses the main catalogue and the way a new period starts, while its
 * sphere sets how many lines a period should have.
 */
#include "Anexo11Municipal.h"

#include "DerivacaoAnexo01.h"
#include "annexes/annex11/descricao/DescricaoAnexo11.h"
#include "platform/Banco.h"

using namespace Anexo11;

namespace Anexo11Municipal {

namespace {

// Revenue steps sum these three values and spending steps the five below; percentages stay out
// because they are derived from the sums, not added.
const QList<int> ValoresReceita{Inicial, Atualizada, AteBimestre};
const QList<int> ValoresDespesa{Inicial, Atualizada, AteBimestre, Liquidadas, Rpnp};

// Takes the catalogue types as a list, so the first section can name 0 and 1 together. Flags not
// passed here stay false until Monta sets them by position.
Secao S(const char* grade, QList<int> tipos, int primeiro, int ultimo, Leiaute leiaute,
        Semeadura semeadura, Fluxo fluxo = {})
{
    Secao s;
    s.grade = QString::fromLatin1(grade);
    s.tipos = std::move(tipos);
    s.primeiro = primeiro;
    s.ultimo = ultimo;
    s.leiaute = leiaute;
    s.semeadura = semeadura;
    s.fluxo = std::move(fluxo);
    return s;
}

Anexo11::Forma Monta()
{
    // A colunaSeguinte of 0 follows the rule for Inicial, which this form types in the first
    // period alone: the next row starts at column 3 then, and at column 4 in later periods.
    const Fluxo receita{.fim = 5, .colunaSeguinte = 0};
    const Fluxo despesa{.despesa = true, .colunaSeguinte = 0, .pulos = {3}};
    const Fluxo despesaAcoes{.despesa = true, .colunaSeguinte = 3, .pulos = {4, 7}};
    const Fluxo despesaCusteada{.despesa = true, .colunaSeguinte = 3};
    const Fluxo valor{.fim = 3};
    Anexo11::Forma f;
    f.catalogo = Descricao11::CatalogoMunicipal().tabela;
    // A body whose code does not begin with "P" reads its main lines from the
    // other catalogue; the lines, layout and save are the same.
    f.catalogoPrincipal = [](const Contexto& ctx) {
        // An empty code has a null letter, so it falls to the other catalogue as well.
        return ctx.letra() == QLatin1Char('P') ? Descricao11::CatalogoMunicipal().tabela
                                               : Descricao11::CatalogoMunicipalOutros().tabela;
    };
    // Equals the end of the last section, and the blocks below cover 1 to 130 without gap or
    // overlap. inicialSempre keeps its false default, which is why PreencheGrid has to carry
    // Inicial from period to period.
    f.ultimaLinha = 130;
    // The catalogue types are numbered for this form alone: type 2 is the additional revenue here
    // but the transfers' deductions in the state form, so a section cannot be copied between the
    // two as it stands.
    f.secoes = {
        S("GridRecEduca", {0, 1}, 1, 42, Leiaute::Receita, Semeadura::Nenhuma, receita),
        S("GridOutraReceitas", {2}, 43, 56, Leiaute::Receita, Semeadura::Interna, receita),
        S("GridRceitaFundeb", {3}, 57, 68, Leiaute::Receita, Semeadura::Interna, receita),
        S("GridDespEduca", {4}, 69, 75, Leiaute::Despesa, Semeadura::Interna, despesa),
        S("GridDeducoesFinsdeLimiteFUNDEB", {5}, 76, 82, Leiaute::ValorUnico, Semeadura::Interna,
          Fluxo{.fim = 3, .pulos = {3}}),
        S("GridIndicadoresFUNDEB", {6}, 83, 86, Leiaute::ValorUnico, Semeadura::Interna),
        S("GridContUtilizaRecExerSub", {7}, 87, 88, Leiaute::ValorUnico, Semeadura::Nenhuma, valor),
        S("gridrecacoes", {8}, 89, 89, Leiaute::Receita, Semeadura::Interna),
        S("griddespacoes", {9}, 90, 104, Leiaute::Despesa, Semeadura::Interna, despesaAcoes),
        S("GridDeducoesConsFimLimiteConst", {10}, 105, 114, Leiaute::ValorUnico, Semeadura::Externa,
          valor),
        S("GridDespCusteada", {11}, 115, 120, Leiaute::Despesa, Semeadura::Periodo,
          despesaCusteada),
        S("GridRestosaPagarInscritosDispoFinanRecImpostosVincEnsino", {12}, 121, 123,
          Leiaute::Restos, Semeadura::ExternaFaltantes, Fluxo{.fim = 4}),
        S("GridFluxoFinanceirodosRecursosdoFUNDEB", {13}, 124, 130, Leiaute::ValorUnico,
          Semeadura::Externa, Fluxo{.fim = 3, .pulos = {2}}),
    };
    // Positions in the list above, counted from 0; a section added or moved there changes which
    // ones these flags reach.
    f.secoes[5].calculada = true;   // the FUNDEB indicators
    f.secoes[6].todasLinhas = true; // both control lines are typed
    f.secoes[7].calculada = true;   // 25 % of the tax revenue
    for (int secao : {0, 1, 8})     // the tax revenue, the additional revenue, the MDE spending
        f.secoes[secao].acumulado = true;
    f.somaValores = &SomaValores;
    f.semeia = &PreencheGrid;
    f.textoLinha = [](int campo) -> QString {
        const int ano = 2016;
        switch (campo) {
        case 87:
            return QStringLiteral("20- RECURSOS RECEBIDOS DO FUNDEB EM %1 QUE NÃO FORAM UTILIZADOS")
                .arg(ano - 1);
        case 88:
            return QStringLiteral(
                       "21- DESPESAS  CUSTEADAS COM O SALDO DO ITEM 20 ATÉ O 1º TRIMESTRE DE %1")
                .arg(ano);
        case 124:
            return QStringLiteral("47- SALDO FINANCEIRO EM 31 DE DEZEMBRO %1").arg(ano - 1);
        default:
            return {};
        }
    };
    return f;
}

} // namespace

const Anexo11::Forma& Forma()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference;
    // all of them share the one object.
    static const Anexo11::Forma f = Monta();
    return f;
}

namespace {

// The form's statement, in the order it runs: each section's lines, then its percentages.
const QList<Passo>& Calculos()
{
    static const QList<Passo> p{
        // The tax revenue and the constitutional transfers.
        {.linhas = {{2, {3, 4, 5, 6, -7}},
                    {8, {9, 10, 11, 12, -13}},
                    {14, {15, 16, 17, 18, -19}},
                    {20, {21, 22, 23, 24, -25}},
                    {26, {27, 28, 29, 30, -31}},
                    {1, {2, 8, 14, 20}},
                    {33, {34, 35}},
                    {32, {33, 36, 37, 38, 39, 40, 41}},
                    {42, {1, 32}}},
         .valores = ValoresReceita,
         .primeiro = 1,
         .ultimo = 42},
        // The additional revenue for education.
        {.linhas = {{44, {45, 46, 47, 48, 49, 50}}, {51, {52, 53}}, {56, {43, 44, 51, 54, 55}}},
         .valores = ValoresReceita,
         .primeiro = 43,
         .ultimo = 56},
        // The FUNDEB revenue and its net result.
        {.linhas = {{57, {58, 59, 60, 61, 62, 63}}, {64, {65, 66, 67}}, {68, {65, -57}}},
         .valores = ValoresReceita,
         .primeiro = 57,
         .ultimo = 68},
        // The FUNDEB spending.
        {.linhas = {{69, {70, 71}}, {72, {73, 74}}, {75, {69, 72}}},
         .valores = ValoresDespesa,
         .primeiro = 69,
         .ultimo = 75,
         .leiaute = Leiaute::Despesa},
        // The revenue for the typical MDE actions: 25 % of the tax revenue.
        {.linhas = {{89, {42}, 25}}, .valores = ValoresReceita, .primeiro = 89, .ultimo = 89},
        // The deductions for the FUNDEB limit.
        {.linhas = {{76, {77, 78}}, {79, {80, 81}}, {82, {76, 79}}}, .valores = {AteBimestre}},
        {.indicadores = LinhasIndicadores{.primeira = 83,
                                          .magisterio = 69,
                                          .outras = 72,
                                          .total = 75,
                                          .deducao60 = {77, 80},
                                          .deducao40 = {78, 81},
                                          .deducaoTotal = 82,
                                          .recebido = 64}},
        // The spending on the typical MDE actions.
        {.linhas = {{91, {92, 93}},
                    {94, {95, 96}},
                    {90, {91, 94}},
                    {97, {98, 99}},
                    {104, {90, 97, 100, 101, 102, 103}}},
         .valores = ValoresDespesa,
         .primeiro = 90,
         .ultimo = 104,
         .leiaute = Leiaute::Despesa},
        {.limite = LinhasLimite{.resultadoFundeb = 68,
                                .primeira = 105,
                                .total = 112,
                                .aplicado = 113,
                                .percentual = 114,
                                .receita = 42,
                                .despesas = {90, 97}}},
        // The other spending paid by the additional revenue, and the grand total.
        {.linhas = {{119, {115, 116, 117, 118}}, {120, {119, 104}}},
         .valores = ValoresDespesa,
         .primeiro = 115,
         .ultimo = 120,
         .leiaute = Leiaute::Despesa},
        // The unpaid commitments with tied resources, and the FUNDEB cash flow.
        {.linhas = {{121, {122, 123}}}, .valores = {AteBimestre, Cancelado}},
        {.linhas = {{126, {127, 128}}}, .valores = {AteBimestre}},
    };
    return p;
}

} // namespace

void SomaValores(ValoresLinhas& v)
{
    // Changes the given values in place and touches no stored row; the caller decides whether they
    // are written.
    Totaliza(v, Calculos());
}

// Creates rows in up to three ways, each leaving existing lines of the period alone, so a second
// load of the same period adds no second row for a line. It opens no transaction of its own and
// counts on the one the load holds.
void PreencheGrid(const Banco& banco, const Anexo11::Forma& forma, const Contexto& ctx)
{
    // Gathers all eight values by number, which works while the Valor entries run from 0 without
    // gaps and QuantidadeValores matches them.
    QList<int> todos;
    for (int v = 0; v < QuantidadeValores; ++v)
        todos << v;
    const int total = ctx.esfera == QLatin1String("M") ? 130 : 123;
    // Fills a period that was only partly stored: with 123 lines present out of 130, the missing
    // seven are added with zeros. A period with no rows is left alone, since it may still need
    // values from the previous one.
    const auto completa = [&] {
        const int n = LinhasDoPeriodo(banco, ctx.periodo);
        if (n > 0 && n < total) InsereLinhas(banco, ctx.periodo, 1, total, todos);
    };
    completa();
    // The test for a new period has to look at the catalogue this body really shows, not at
    // forma.catalogo, because the two can differ by the code's first letter.
    const QString principal = forma.catalogoPrincipal(ctx);
    // An empty catalogue would also give zero visible lines, so it is ruled out before that zero
    // is read as a new period.
    const bool temPrincipais =
        banco
            .escalar(Anexo11::ComMovimento(
                         QStringLiteral("SELECT COUNT(*) FROM %1 WHERE {secaoCatalogo} <= 1"))
                         .arg(Identificador(principal)))
            .toLongLong() > 0;
    // A new period: its main lines have rows only in earlier periods.
    if (temPrincipais && LinhasPrincipaisVisiveis(banco, principal, ctx.periodo) == 0) {
        if (ctx.letra() == QLatin1Char('P')) {
            for (int campo = 1; campo <= 130; ++campo) {
                // In a first bimester the previous period has number 0, as in 201600, and no rows,
                // so each line starts at zero.
                Consulta c = banco.consulta(
                    Anexo11::ComMovimento(QStringLiteral(
                        "SELECT {inicial}, {atualizada}, {ateBimestre} FROM {movimento} "
                        "WHERE {periodo} = ? AND {campo} = ? ORDER BY rowid LIMIT 1")),
                    {ctx.periodoAnterior().chave(), campo});
                const QVariant zero = QVariant::fromValue(Moeda());
                // Three values come forward, Inicial, Atualizada and AteBimestre, where the state
                // form carries Inicial alone. A line with 1000, 1200 and 300 in 201602 therefore
                // opens 201603 with the same three amounts.
                const QVariantList anterior =
                    c.eof() ? QVariantList{zero, zero, zero}
                            : QVariantList{QVariant::fromValue(
                                               c.moeda(Anexo11::ColunaMovimento(Anexo11::Inicial))),
                                           QVariant::fromValue(c.moeda(
                                               Anexo11::ColunaMovimento(Anexo11::Atualizada))),
                                           QVariant::fromValue(c.moeda(
                                               Anexo11::ColunaMovimento(Anexo11::AteBimestre)))};
                // The list must follow the seven question marks: period and line, the three
                // amounts, then period and line again for the NOT EXISTS test.
                banco.executa(Anexo11::ComMovimento(QStringLiteral(
                                  "INSERT INTO {movimento} ({periodo}, {campo}, {inicial}, "
                                  "{atualizada}, {ateBimestre}, {rpnp}, {percentual}) SELECT ?, ?, "
                                  "?, ?, ?, 0, 0 "
                                  "WHERE NOT EXISTS (SELECT 1 FROM {movimento} WHERE "
                                  "{periodo} = ? AND {campo} = ?)")),
                              QVariantList{ctx.periodo.chave(), campo} + anterior +
                                  QVariantList{ctx.periodo.chave(), campo});
            }
        } else {
            // Other bodies start from zeros. The zero in Inicial gives way to the previous
            // period's amount in TransportaInicial below, which needs these rows to exist first.
            InsereLinhas(banco, ctx.periodo, 1, 123,
                         {Inicial, Atualizada, AteBimestre, Rpnp, Percentual});
        }
        completa();
    }
    // Inicial is typed only in the first period, so carrying it never
    // overwrites what was typed; a line without a previous row keeps its own.
    if (!ctx.primeiroPeriodo()) TransportaInicial(banco, ctx, 130);
    SemeiaSecoes(banco, forma, ctx);
}

// Keeps the lowest rowid of each pair of line number and description and returns the count that
// the delete reports. If the same pair sits at rowids 5 and 140, row 140 goes; two different
// descriptions under one number both stay. Only the catalogue of CatalogoMunicipal is touched.
int ExcluiCamposDuplicados(const Banco& banco)
{
    Transacao tr(banco);
    const CatalogoAnexo& k = Descricao11::CatalogoMunicipal();
    // Giving all three names to one arg call replaces them in a single pass, and both uses of %1
    // receive the table.
    const int n = int(
        banco.executa(QStringLiteral("DELETE FROM %1 WHERE rowid NOT IN (SELECT MIN(rowid) FROM %1 "
                                     "GROUP BY %2, %3)")
                          .arg(Identificador(k.tabela), Identificador(k.colunaCampo),
                               Identificador(k.colunaDescricao))));
    // The delete counts only once confirmed here; an error thrown by it leaves the function before
    // this line.
    tr.confirma();
    return n;
}

void importaanexo1(const Banco& banco, const Bimestre& periodo)
{
    // Hands over this form with false as the last argument, where the state form passes true.
    Anexo11::importaanexo1(banco, Forma(), periodo, false);
}

} // namespace Anexo11Municipal
