/*
 * Keeps the pension scheme statement in two movement tables, one for revenue-style lines and one
 * for expense lines, and moves it between the database and memory. Loading creates missing rows,
 * reads both tables, replaces the initial values outside the base bimester and recomputes. Saving
 * recomputes first, blanks the cells that do not apply and writes both tables together. Totaliza
 * is the step both share, and it also sizes the rows so that later indexing is valid. Caixas and
 * DefineCaixas convert a few lines between full rows and the short rows of the amount boxes.
 */
#include "Anexo04.h"

#include "annexes/statements/descricao/DescricaoAnexo04.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"

namespace Anexo04 {

const TabelaMovimento& TabelaReceita()
{
    static const TabelaMovimento t = TabelaMovimento::De(Descricao04::Receita(), 1, 1, [] {
        QList<int> l;
        // The skipped numbers are 28 to 46 and 82 to 85, which TabelaDespesa lists, and 25 and 80,
        // which neither table holds. A line number must stay in one list only, or it would be
        // stored in both tables.
        for (int c = 1; c <= LinhaReserva; ++c)
            if (c != 25 && (c < 28 || c > 46) && c != 80 && (c < 82 || c > 85)) l << c;
        return l;
    }());
    return t;
}

const TabelaMovimento& TabelaDespesa()
{
    static const TabelaMovimento t = TabelaMovimento::De(Descricao04::Despesa(), 1, 1, [] {
        QList<int> l;
        for (int c = 28; c <= 46; ++c)
            l << c;
        for (int c = 82; c <= 85; ++c)
            l << c;
        return l;
    }());
    return t;
}

const CatalogoDemonstrativo& Catalogo()
{
    return Descricao04::Catalogo();
}

const QList<Formula>& FormulasReceita()
{
    return Descricao04::FormulasReceita();
}

const QList<Formula>& FormulasDespesa()
{
    return Descricao04::FormulasDespesa();
}

QString BimestreBase(const QString& tipoMenu)
{
    return tipoMenu == QLatin1String("C") || tipoMenu == QLatin1String("D") ? QStringLiteral("03")
                                                                            : QStringLiteral("01");
}

bool InicialEditavel(const Bimestre& bimReferencia, const QString& tipoMenu)
{
    return bimReferencia.textoNumero() == BimestreBase(tipoMenu);
}

void Totaliza(ValoresLinhas& receita, ValoresLinhas& despesa)
{
    // The rows get their full width first, because the result line below is indexed by column.
    for (int c : TabelaReceita().linhas())
        receita[c].resize(ColunasReceita);
    for (int c : TabelaDespesa().linhas())
        despesa[c].resize(ColunasDespesa);
    AplicaFormulas(FormulasReceita(), receita, ColunasReceita);
    AplicaFormulas(FormulasDespesa(), despesa, ColunasDespesa);
    // The result compares the revenue total with the expense total where the
    // statement has a result; the commitment and unpaid columns have none.
    const auto menos = [&](int r, int d) {
        return ValorLinha(receita, LinhaReceitaTotal, r) -
               ValorLinha(despesa, LinhaDespesaTotal, d);
    };
    QVector<Moeda>& res = despesa[LinhaResultado];
    // Drops whatever was loaded in the line, so the columns not set below stay at zero.
    res.fill(Moeda());
    // The two enums number their columns differently, so each pair is spelled out: revenue up to
    // the bimester (3) meets expense liquidated this year (4). With 1.000,00 of revenue and 800,00
    // liquidated the cell gets 200,00; a deficit comes out negative.
    res[DotacaoInicial] = menos(Inicial, DotacaoInicial);
    res[DotacaoAtualizada] = menos(Atualizada, DotacaoAtualizada);
    res[LiquidadasExercicio] = menos(AteBimestre, LiquidadasExercicio);
    res[LiquidadasAnterior] = menos(AteBimestreAnterior, LiquidadasAnterior);
}

Dados Carrega(const Banco& banco, const Bimestre& bimReferencia, const QString& tipoMenu)
{
    Dados d;
    for (const LinhaDemonstrativo& l : CarregaLinhas(banco, Catalogo()))
        d.secoes[l.secao] << l;
    // Expense rows are completed only for lines the catalogue lists in sections 2 and 6, while
    // revenue completes its whole table list.
    QList<int> despesas;
    for (const LinhaDemonstrativo& l : d.secoes.value(Despesa) + d.secoes.value(DespesaIntra))
        despesas << l.campo;
    {
        Transacao tr(banco);
        CompletaMovimento(banco, TabelaReceita(), bimReferencia, TabelaReceita().linhas());
        CompletaMovimento(banco, TabelaDespesa(), bimReferencia, despesas);
        tr.confirma();
    }
    d.receita = CarregaMovimento(banco, TabelaReceita(), bimReferencia);
    d.despesa = CarregaMovimento(banco, TabelaDespesa(), bimReferencia);
    // For menu type "D" in bimester 05 the initial values come from bimester 03 of the same year;
    // for a type such as "A" they come from 01.
    if (!InicialEditavel(bimReferencia, tipoMenu)) {
        // Outside the base bimester the initial values are those typed in it.
        const Bimestre base = bimReferencia.doAno(BimestreBase(tipoMenu).toInt());
        const ValoresLinhas r = CarregaMovimento(banco, TabelaReceita(), base);
        const ValoresLinhas e = CarregaMovimento(banco, TabelaDespesa(), base);
        // Sections 3, 4 and 7 are left out, so those lines keep the period's own initial value.
        for (int secao : {Receita, ReceitaIntra})
            for (const LinhaDemonstrativo& l : d.secoes.value(secao)) {
                d.receita[l.campo].resize(ColunasReceita);
                d.receita[l.campo][Inicial] = ValorLinha(r, l.campo, Inicial);
            }
        for (int c : despesas) {
            d.despesa[c].resize(ColunasDespesa);
            d.despesa[c][DotacaoInicial] = ValorLinha(e, c, DotacaoInicial);
        }
    }
    // Runs last so that the totals are made from the replaced initial values.
    Totaliza(d.receita, d.despesa);
    return d;
}

void Grava(const Banco& banco, const Bimestre& bimReferencia, ValoresLinhas receita,
           ValoresLinhas despesa)
{
    // Works on the by-value copies, so the caller's rows stay as they were, and gives the rows the
    // width that the indexing below relies on.
    Totaliza(receita, despesa);
    // Lines kept in boxes have no forecast.
    for (int c : {56, 57, 58, 59, LinhaReserva}) {
        receita[c][Inicial] = Moeda();
        receita[c][Atualizada] = Moeda();
    }
    // With its forecasts cleared above, the reserve keeps one amount, last year's, which is the
    // one its box edits.
    for (int c : {NoBimestre, AteBimestre})
        receita[LinhaReserva][c] = Moeda();
    // One transaction spans both tables, so revenue and expense of a period are replaced together.
    Transacao tr(banco);
    GravaMovimento(banco, TabelaReceita(), bimReferencia, receita);
    GravaMovimento(banco, TabelaDespesa(), bimReferencia, despesa);
    tr.confirma();
}

ValoresLinhas Caixas(const ValoresLinhas& receita)
{
    ValoresLinhas r;
    // Box columns 0, 1 and 2 take row columns 2, 3 and 4; DefineCaixas must reverse the same
    // mapping.
    for (int c : {56, 57, 58, 59})
        r[c] = {ValorLinha(receita, c, NoBimestre), ValorLinha(receita, c, AteBimestre),
                ValorLinha(receita, c, AteBimestreAnterior)};
    r[LinhaReserva] = {ValorLinha(receita, LinhaReserva, AteBimestreAnterior)};
    return r;
}

void DefineCaixas(ValoresLinhas& receita, const ValoresLinhas& caixas)
{
    // Only three columns are written, so Inicial and Atualizada keep what the row already had.
    for (int c : {56, 57, 58, 59}) {
        QVector<Moeda>& v = receita[c];
        v.resize(ColunasReceita);
        v[NoBimestre] = ValorLinha(caixas, c, 0);
        v[AteBimestre] = ValorLinha(caixas, c, 1);
        v[AteBimestreAnterior] = ValorLinha(caixas, c, 2);
    }
    receita[LinhaReserva].resize(ColunasReceita);
    receita[LinhaReserva][AteBimestreAnterior] = ValorLinha(caixas, LinhaReserva, 0);
}

} // namespace Anexo04
