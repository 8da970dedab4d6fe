/*
 * Loads, totals and stores the Annex 04 statement, whose revenue and expenditure lines share one
 * numbering but live in two tables. The table descriptions say which lines and columns belong
 * where, and the formula lists say how totals are added up. Carrega completes missing rows, reads
 * both tables, brings in the base bimester's initial values and calls Totaliza; Grava calls
 * Totaliza again before writing. Caixas and DefineCaixas convert the lines edited in separate
 * boxes to and from the full column layout.
 */
#include "Anexo04.h"

#include "platform/Banco.h"

namespace Anexo04 {

const TabelaMovimento& TabelaReceita()
{
    static const TabelaMovimento t{
        QStringLiteral("tabAnexo04Movimento"),
        {QStringLiteral("inicial"), QStringLiteral("Atualizada"), QStringLiteral("NoBimestre"),
         QStringLiteral("ateoBimestre"), QStringLiteral("ateoBimestreAnterior")},
        1,
        1,
        [] {
            QList<int> l;
            for (int c = 1; c <= LinhaReserva; ++c)
                if (c != 25 && (c < 28 || c > 46) && c != 80 && (c < 82 || c > 85))
                    l << c;
            return l;
        }(),
        QStringLiteral("campo")};
    return t;
}

const TabelaMovimento& TabelaDespesa()
{
    static const TabelaMovimento t{QStringLiteral("tabAnexo04DespesaMovimento"),
                                   {QStringLiteral("DotacaoInicial"), QStringLiteral("DotacaoAtualizada"),
                                    QStringLiteral("DespesasEmpenhadasAteoBimestreDoExercicio"),
                                    QStringLiteral("DespesasEmpenhadasAteoBimestreDoExercicioAnteior"),
                                    QStringLiteral("DespesasLiquidadasAteoBimestreDoExercicio"),
                                    QStringLiteral("DespesasLiquidadasAteoBimestreDoExercicioAnterior"),
                                    QStringLiteral("InscritasEmRestosAPagarNaoProcessadosEmExercicio"),
                                    QStringLiteral("InscritasEmRestosAPagarNaoProcessadosEmExercicioAnterior")},
                                   1,
                                   1,
                                   [] {
                                       QList<int> l;
                                       // These two ranges, 19 and 4 lines, are the gaps left in
                                       // the revenue list; a line moved between the tables has to
                                       // change in both.
                                       for (int c = 28; c <= 46; ++c)
                                           l << c;
                                       for (int c = 82; c <= 85; ++c)
                                           l << c;
                                       return l;
                                   }(),
                                   QStringLiteral("idCampo")};
    return t;
}

const CatalogoDemonstrativo& Catalogo()
{
    static const CatalogoDemonstrativo c{QStringLiteral("tabAnexo04Campos"), QStringLiteral("tipocampo"),
                                         QStringLiteral("Grupo"), true, QStringLiteral("campo")};
    return c;
}

// Each entry is a total followed by the lines it adds. A total stands after its parts, as 63 and
// 67 come before 62, then 61, 60 and 81, so one pass from top to bottom finds the parts ready. New
// formulas must keep that order.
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
        {LinhaReceitaTotal, {{1}, {26}}},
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
        {LinhaDespesaTotal, {{28}, {44}}},
    };
    return f;
}

// The bimester in which initial values are typed: "03" for menu types C and D, "01" for the
// others.
QString BimestreBase(const QString& tipoMenu)
{
    return tipoMenu == QLatin1String("C") || tipoMenu == QLatin1String("D") ? QStringLiteral("03")
                                                                            : QStringLiteral("01");
}

bool InicialEditavel(const QString& bimReferencia, const QString& tipoMenu)
{
    // A period is a four-character year followed by a two-digit bimester, so the two characters
    // from position 4 are compared: a period ending in "03" is editable for type C but not for a
    // type whose base is "01".
    return bimReferencia.mid(4, 2) == BimestreBase(tipoMenu);
}

// Recalculates the totals and the result line in the caller's own maps.
void Totaliza(ValoresLinhas& receita, ValoresLinhas& despesa)
{
    // Gives the listed lines their full width first, so that absent or short ones can be indexed
    // by column; the columns added hold zero.
    for (int c : TabelaReceita().linhas())
        receita[c].resize(ColunasReceita);
    for (int c : TabelaDespesa().linhas())
        despesa[c].resize(ColunasDespesa);
    // Has to run before the result, which subtracts the two grand totals.
    AplicaFormulas(FormulasReceita(), receita, ColunasReceita);
    AplicaFormulas(FormulasDespesa(), despesa, ColunasDespesa);
    // The result compares the revenue total with the expense total where the
    // statement has a result; the commitment and unpaid columns have none.
    const auto menos = [&](int r, int d) {
        return ValorLinha(receita, LinhaReceitaTotal, r) - ValorLinha(despesa, LinhaDespesaTotal, d);
    };
    QVector<Moeda>& res = despesa[LinhaResultado];
    // Clears former contents, so the four columns not assigned below stay zero.
    res.fill(Moeda());
    res[DotacaoInicial] = menos(Inicial, DotacaoInicial);
    res[DotacaoAtualizada] = menos(Atualizada, DotacaoAtualizada);
    // Revenue up to the bimester is set against liquidated, not committed, expenditure: 100
    // received and 80 liquidated give 20, and a deficit comes out negative.
    res[LiquidadasExercicio] = menos(AteBimestre, LiquidadasExercicio);
    res[LiquidadasAnterior] = menos(AteBimestreAnterior, LiquidadasAnterior);
}

// Returns the catalogue by section and both sets of values, totalled. It also writes: rows the
// period lacks are completed before reading.
Dados Carrega(const Banco& banco, const QString& bimReferencia, const QString& tipoMenu)
{
    Dados d;
    for (const LinhaDemonstrativo& l : CarregaLinhas(banco, Catalogo()))
        d.secoes[l.secao] << l;
    // The expenditure lines come from the catalogue's two expenditure sections here, while revenue
    // uses the table's own list.
    QList<int> despesas;
    for (const LinhaDemonstrativo& l : d.secoes.value(Despesa) + d.secoes.value(DespesaIntra))
        despesas << l.campo;
    {
        // One transaction covers both tables, so a failure in the second does not leave the first
        // completed alone. The block ends it before the reads.
        Transacao tr(banco);
        CompletaMovimento(banco, TabelaReceita(), bimReferencia, TabelaReceita().linhas());
        CompletaMovimento(banco, TabelaDespesa(), bimReferencia, despesas);
        tr.confirma();
    }
    d.receita = CarregaMovimento(banco, TabelaReceita(), bimReferencia);
    d.despesa = CarregaMovimento(banco, TabelaDespesa(), bimReferencia);
    if (!InicialEditavel(bimReferencia, tipoMenu)) {
        // Outside the base bimester the initial values are those typed in it.
        const QString base = bimReferencia.left(4) + BimestreBase(tipoMenu);
        // Read from the stored base period and copied in memory; this function does not write the
        // copied values to the open period.
        const ValoresLinhas r = CarregaMovimento(banco, TabelaReceita(), base);
        const ValoresLinhas e = CarregaMovimento(banco, TabelaDespesa(), base);
        for (int secao : {Receita, ReceitaIntra})
            for (const LinhaDemonstrativo& l : d.secoes.value(secao)) {
                // The line may be missing or short in this period, so it is widened before a
                // column is assigned.
                d.receita[l.campo].resize(ColunasReceita);
                d.receita[l.campo][Inicial] = ValorLinha(r, l.campo, Inicial);
            }
        for (int c : despesas) {
            d.despesa[c].resize(ColunasDespesa);
            d.despesa[c][DotacaoInicial] = ValorLinha(e, c, DotacaoInicial);
        }
    }
    // Last, because the initial values just replaced enter the totals.
    Totaliza(d.receita, d.despesa);
    return d;
}

// Takes the maps by value: the totals and cleared cells below do not reach the caller's copies.
void Grava(const Banco& banco, const QString& bimReferencia, ValoresLinhas receita, ValoresLinhas despesa)
{
    Totaliza(receita, despesa);
    // Lines kept in boxes have no forecast.
    for (int c : {56, 57, 58, 59, LinhaReserva}) {
        receita[c][Inicial] = Moeda();
        receita[c][Atualizada] = Moeda();
    }
    // With the forecasts cleared above, the reserve line keeps just its AteBimestreAnterior
    // column.
    for (int c : {NoBimestre, AteBimestre})
        receita[LinhaReserva][c] = Moeda();
    // Revenue and expenditure are confirmed together, so that a stored result cannot stand beside
    // totals from another save.
    Transacao tr(banco);
    GravaMovimento(banco, TabelaReceita(), bimReferencia, receita);
    GravaMovimento(banco, TabelaDespesa(), bimReferencia, despesa);
    tr.confirma();
}

ValoresLinhas Caixas(const ValoresLinhas& receita)
{
    ValoresLinhas r;
    for (int c : {56, 57, 58, 59})
        r[c] = {ValorLinha(receita, c, NoBimestre), ValorLinha(receita, c, AteBimestre),
                ValorLinha(receita, c, AteBimestreAnterior)};
    r[LinhaReserva] = {ValorLinha(receita, LinhaReserva, AteBimestreAnterior)};
    return r;
}

// The inverse of Caixas: positions 0 to 2 return to NoBimestre, AteBimestre and
// AteBimestreAnterior. The other columns keep what they had, and the order must match that of
// Caixas.
void DefineCaixas(ValoresLinhas& receita, const ValoresLinhas& caixas)
{
    for (int c : {56, 57, 58, 59}) {
        QVector<Moeda>& v = receita[c];
        // Widened before assignment, since the line may not be in the map yet.
        v.resize(ColunasReceita);
        v[NoBimestre] = ValorLinha(caixas, c, 0);
        v[AteBimestre] = ValorLinha(caixas, c, 1);
        v[AteBimestreAnterior] = ValorLinha(caixas, c, 2);
    }
    receita[LinhaReserva].resize(ColunasReceita);
    receita[LinhaReserva][AteBimestreAnterior] = ValorLinha(caixas, LinhaReserva, 0);
}

} // namespace Anexo04
