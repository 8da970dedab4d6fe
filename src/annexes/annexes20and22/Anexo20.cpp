/*
 * Gathers the figures of a summary report from what other annexes have stored, keyed by cell names
 * such as "lblrreo1b(3)". Carrega sets the report's cells to zero, fills them section by section
 * and lists the annexes without data; CalculaResultado derives surplus and deficit from cells
 * already filled. Grava stores the report row together with the two balances, which the next
 * Carrega reads back, while CarregaRelatorio returns a stored row without recalculating.
 * CelulasDoRelatorio ties writing and reading together, since its order is that of the report's
 * columns.
 */
#include "Anexo20.h"

#include "LeituraAnexo39.h"
#include "annexes/annex01/Despesa.h"
#include "annexes/annex01/Receita.h"
#include "annexes/annex11/Anexo11.h"
#include "annexes/annex12/Anexo12.h"
#include "annexes/annexes20and22/descricao/DescricoesAnexos20e22.h"
#include "annexes/frames/Movimento.h"
#include "annexes/statements/Anexo03.h"
#include "annexes/statements/Anexo04.h"
#include "annexes/statements/Anexo05.h"
#include "annexes/statements/Anexo06.h"
#include "annexes/statements/Anexo07.h"
#include "annexes/statements/Anexo08.h"
#include "annexes/statements/Anexo09.h"
#include "annexes/statements/Anexo10.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Percentual.h"
#include "platform/Valores.h"

namespace Anexo20 {

namespace {

// Builds the key of a figure: cel("lblrreo3a", 4) gives "lblrreo3a(4)". A key spelled differently
// raises no error, as f.value() then returns a default amount, so keys are better built here than
// by hand.
QString cel(const char* arranjo, int indice)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(arranjo)).arg(indice);
}

// Where the unpaid commitments of each power stand: rows 3 to 6 processed,
// 8 to 11 not processed.
constexpr int PoderesComLinha = 4;

// The report row's columns are named by numbers, which a statement takes only
// between brackets; the names are the description's own, digits alone.
QString colunaNumerada(const QString& nome)
{
    for (QChar ch : nome)
        if (!ch.isDigit()) return Identificador(nome);
    return QLatin1Char('[') + nome + QLatin1Char(']');
}

} // namespace

// Position is the contract: GravaRelatorio and CarregaRelatorio pair entry i with column i of the
// report's description, so a cell added, removed or moved shifts the figures after it into other
// columns. The first eight entries take positions 0 to 7, which puts lblrreo1b(6) at position 8.
// The list is built once, on the first call.
const QStringList& CelulasDoRelatorio()
{
    static const QStringList c = [] {
        QStringList r{cel("lblrreo1b", 1), cel("lblrreo1b", 2), cel("lblrreo1a", 3),
                      cel("lblrreo1b", 3), SaldoNoBimestre,     SaldoAteBimestre,
                      cel("lblrreo1a", 5), cel("lblrreo1b", 5)};
        r << cel("lblrreo1b", 6) << cel("lblrreo1b", 7);
        for (int i : {8, 9, 10})
            r << cel("lblrreo1a", i) << cel("lblrreo1b", i);
        for (int i : {11, 12})
            r << cel("lblrreo1a", i) << cel("lblrreo1b", i);
        r << cel("lblrreo2c", 1);
        for (int i : {3, 4, 5})
            r << cel("lblrreo2b", i) << cel("lblrreo2c", i);
        r << MetaNominal << cel("lblrreo2b", 6) << cel("lblrreo2c", 6) << MetaPrimaria
          << cel("lblrreo2b", 7) << cel("lblrreo2c", 7);
        for (int i = 1; i <= 11; ++i)
            for (const char* a : {"lblrreo3a", "lblrreo3b", "lblrreo3c", "lblrreo3d"})
                r << cel(a, i);
        for (int i : {1, 2, 3})
            r << cel("lblrreo4a", i) << cel("lblrreo4c", i);
        for (int i : {4, 5})
            r << cel("lblrreo4b", i) << cel("lblrreo4c", i);
        for (int i = 1; i <= 5; ++i)
            for (const char* a : {"lblrreo5a", "lblrreo5b", "lblrreo5c"})
                r << cel(a, i);
        for (int i : {6, 7})
            r << cel("lblrreo5b", i) << cel("lblrreo5c", i);
        r << cel("lblrreo5a", 8) << cel("lblrreo5b", 8) << cel("lblrreo5c", 8)
          << cel("lblrreo5b", 9) << cel("lblrreo5c", 9);
        return r;
    }();
    return c;
}

// Decided by the first letter of the body's code alone: a code starting with G gives 18%, any
// other code 25%. The result is text for display, unlike MinimoSaude, which returns an amount that
// goes into a cell.
QString MinimoEnsino(const QString& codigoOrgao)
{
    return codigoOrgao.startsWith(QLatin1Char('G')) ? QStringLiteral("18%") : QStringLiteral("25%");
}

// Sphere E gives 12; any other value, an empty one included, gives 15.
Moeda MinimoSaude(const QString& esfera)
{
    return Moeda::deInteiro(esfera == QLatin1String("E") ? 12 : 15);
}

// Works on the bimester column and the year-to-date column in turn, and needs rows 3 and 9 and the
// two balances filled beforehand. With revenue 100, balance 20 and liquidated 90, row 10 gets 120
// - 90 = 30 and row 5 gets zero; with liquidated 150, row 5 gets 30 and row 10 zero. Both rows are
// written each time, so a result from an earlier run does not linger.
void CalculaResultado(Figuras& f)
{
    for (const char* coluna : {"lblrreo1a", "lblrreo1b"}) {
        const bool bimestre = QLatin1String(coluna) == QLatin1String("lblrreo1a");
        const Moeda disponivel =
            f.value(cel(coluna, 3)) + f.value(bimestre ? SaldoNoBimestre : SaldoAteBimestre);
        const Moeda liquidado = f.value(cel(coluna, 9));
        // A tie is no deficit: the surplus shows zero.
        f[cel(coluna, 10)] = disponivel >= liquidado ? disponivel - liquidado : Moeda();
        f[cel(coluna, 5)] = disponivel >= liquidado ? Moeda() : liquidado - disponivel;
    }
}

// Reads the source annexes one after another for the same reference bimester. An annex without
// data is no error: its name goes into semMovimento and its cells keep their zeros, so the caller
// gets a full set of figures and a list of what is missing.
Resumo Carrega(const Banco& banco, const Contexto& c)
{
    Resumo r;
    Figuras& f = r.figuras;
    // Puts every report cell in place at zero, so the sections below can simply leave a cell alone
    // when its source is missing or its percentage has no base.
    for (const QString& n : CelulasDoRelatorio())
        f.insert(n, Moeda());
    const Bimestre& bim = c.bimReferencia;
    const auto falta = [&r](const char* anexo) { r.semMovimento << QString::fromUtf8(anexo); };

    // Budget balance and spending by function: Annex 01's sums, the stored balances.
    const Receita::Totais receita = Receita::TotaisDoPeriodo(banco, bim);
    if (receita.linhas == 0) falta("Anexo 01 (Receita)");
    f[cel("lblrreo1b", 1)] = receita.inicial;
    f[cel("lblrreo1b", 2)] = receita.atualizada;
    f[cel("lblrreo1a", 3)] = receita.noBimestre;
    f[cel("lblrreo1b", 3)] = receita.ateBimestre;
    const TabelaAnexo& saldos = Descricao20::Saldos();
    // The balances come from this annex's own table, where Grava put them, as raw integers that
    // deBruto turns back into amounts. With no row for the bimester they stay at zero, and that is
    // not reported as a missing annex.
    const Consulta s =
        banco.consulta(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? LIMIT 1")
                           .arg(Identificador(saldos.coluna(0)), Identificador(saldos.coluna(1)),
                                Identificador(saldos.nome), Identificador(saldos.periodo)),
                       {bim.chave()});
    if (!s.eof()) {
        f[SaldoNoBimestre] = Moeda::deBruto(s.valor(0).toLongLong());
        f[SaldoAteBimestre] = Moeda::deBruto(s.valor(1).toLongLong());
    }
    const Despesa::Totais despesa = Despesa::TotaisDoPeriodo(banco, bim);
    if (despesa.linhas == 0) falta("Anexo 01 (Despesa)");
    f[cel("lblrreo1b", 6)] = despesa.dotInicial;
    f[cel("lblrreo1b", 7)] = despesa.dotAtualizada;
    // Rows 11 and 12 repeat rows 8 and 9: the totals of committed and liquidated spending appear
    // in two sections of the report and come from the same sums.
    f[cel("lblrreo1a", 8)] = f[cel("lblrreo1a", 11)] = despesa.empBimestre;
    f[cel("lblrreo1b", 8)] = f[cel("lblrreo1b", 11)] = despesa.empExercicio;
    f[cel("lblrreo1a", 9)] = f[cel("lblrreo1a", 12)] = despesa.liqBimestre;
    f[cel("lblrreo1b", 9)] = f[cel("lblrreo1b", 12)] = despesa.liqExercicio;
    // Has to follow the revenue, the balances and the spending, because it reads all three from f.
    CalculaResultado(f);

    // Current net revenue, pension scheme, results.
    const std::optional<Moeda> rcl = Anexo03::Rcl(banco, bim);
    // rcl is kept beyond this section: the partnership percentage near the end uses it as its
    // base.
    if (rcl)
        f[cel("lblrreo2c", 1)] = *rcl;
    else
        falta("Anexo 03");
    const ValoresLinhas previdenciaReceita = CarregaMovimento(banco, Anexo04::TabelaReceita(), bim);
    const ValoresLinhas previdenciaDespesa = CarregaMovimento(banco, Anexo04::TabelaDespesa(), bim);
    // Reported only when both tables are empty; with just one of them filled, the cells of the
    // other stay at zero without a notice.
    if (previdenciaReceita.isEmpty() && previdenciaDespesa.isEmpty()) falta("Anexo 04");
    f[cel("lblrreo2b", 3)] =
        ValorLinha(previdenciaReceita, Anexo04::LinhaReceitaTotal, Anexo04::NoBimestre);
    f[cel("lblrreo2c", 3)] =
        ValorLinha(previdenciaReceita, Anexo04::LinhaReceitaTotal, Anexo04::AteBimestre);
    // The expense is kept up to the bimester only: its bimester cells stay at zero.
    f[cel("lblrreo2c", 4)] =
        ValorLinha(previdenciaDespesa, Anexo04::LinhaDespesaTotal, Anexo04::LiquidadasExercicio);
    f[cel("lblrreo2c", 5)] =
        ValorLinha(previdenciaDespesa, Anexo04::LinhaResultado, Anexo04::LiquidadasExercicio);

    const ValoresLinhas nominal = CarregaMovimento(banco, Anexo05::Tabela(), bim);
    if (nominal.isEmpty()) falta("Anexo 05");
    // Columns count from 0, so the last one is Colunas - 1; both the target and the result are
    // taken from it.
    const int bimAtual = Anexo05::Colunas - 1;
    const Moeda metaNominal = ValorLinha(nominal, Anexo05::LinhaMeta, bimAtual);
    f[MetaNominal] = metaNominal;
    f[cel("lblrreo2b", 6)] = ValorLinha(nominal, Anexo05::LinhaResultado, bimAtual);
    // The target is tested in cents, so one too small to show as an amount counts as no target:
    // the percentage stays at zero and nothing is divided by it.
    if (!EmCentavos(metaNominal).zero())
        f[cel("lblrreo2c", 6)] = PercentualDe(f[cel("lblrreo2b", 6)], metaNominal);

    const ValoresLinhas primario = CarregaMovimento(banco, Anexo06::Tabela(), bim);
    if (primario.isEmpty()) falta("Anexo 06");
    const Moeda metaPrimaria = Anexo06::MetaDoPeriodo(banco, bim, c.tipoMenu);
    f[MetaPrimaria] = metaPrimaria;
    // The presence of the result line only decides whether there is something to show; the amount
    // is worked out afresh as total revenue minus total expenditure, both for the year to date.
    if (primario.contains(Anexo06::LinhaResultado))
        f[cel("lblrreo2b", 7)] =
            ValorLinha(primario, Anexo06::LinhaReceitaTotal, Anexo06::ReceitaExercicio) -
            ValorLinha(primario, Anexo06::LinhaDespesaTotal, Anexo06::DEExercicio);
    if (!EmCentavos(metaPrimaria).zero())
        f[cel("lblrreo2c", 7)] = PercentualDe(f[cel("lblrreo2b", 7)], metaPrimaria);

    // Unpaid commitments by power; the intra-budget ones count in the totals only.
    const QMap<int, Anexo07::TotaisPoder> restos = Anexo07::TotaisPorPoder(banco, bim);
    if (restos.isEmpty()) falta("Anexo 07");
    const auto linhaRestos = [&f](int linha, Moeda inscricao, Moeda cancelamento, Moeda pagamento,
                                  Moeda saldo) {
        f[cel("lblrreo3a", linha)] = inscricao;
        f[cel("lblrreo3b", linha)] = cancelamento;
        f[cel("lblrreo3c", linha)] = pagamento;
        f[cel("lblrreo3d", linha)] = saldo;
    };
    // Collects the powers of the map whether or not they have a line of their own, so the totals
    // can be larger than the sum of the lines shown.
    Anexo07::TotaisPoder todos;
    for (auto it = restos.cbegin(); it != restos.cend(); ++it) {
        todos += it.value();
        const Anexo07::TotaisPoder& p = it.value();
        if (it.key() < 1 || it.key() > PoderesComLinha) continue;
        linhaRestos(2 + it.key(), p.processadosInscritos, p.processadosCancelados,
                    p.processadosPagos, p.processadosAPagar);
        linhaRestos(7 + it.key(), p.naoProcessadosInscritos, p.naoProcessadosCancelados,
                    p.naoProcessadosPagos, p.naoProcessadosAPagar);
    }
    linhaRestos(2, todos.processadosInscritos, todos.processadosCancelados, todos.processadosPagos,
                todos.processadosAPagar);
    linhaRestos(7, todos.naoProcessadosInscritos, todos.naoProcessadosCancelados,
                todos.naoProcessadosPagos, todos.naoProcessadosAPagar);
    for (const char* a : {"lblrreo3a", "lblrreo3b", "lblrreo3c", "lblrreo3d"})
        f[cel(a, 1)] = f[cel(a, 2)] + f[cel(a, 7)];

    // Education, as Annex 11 keeps it for the body.
    const Anexo11::ResumoEnsino ensino = Anexo11::ResumoDoPeriodo(banco, c.codigoOrgao, bim);
    if (!ensino.presente) falta("Anexo 11");
    f[cel("lblrreo4a", 1)] = ensino.aplicado;
    // The percentage is optional: when Annex 11 has none, the cell keeps its zero. The supplement
    // further down works the same way, with both of its cells left at zero.
    if (ensino.percentual) f[cel("lblrreo4c", 1)] = *ensino.percentual;
    f[cel("lblrreo4a", 2)] = ensino.magisterio;
    f[cel("lblrreo4c", 2)] = ensino.percentualMagisterio;
    if (ensino.complementacao) {
        f[cel("lblrreo4a", 3)] = *ensino.complementacao;
        f[cel("lblrreo4c", 3)] =
            PercentualDe(*ensino.complementacao, Moeda::deInteiro(BaseComplementacao));
    }

    // Credit operations against net capital spending.
    const ValoresLinhas capital = CarregaMovimento(banco, Anexo08::Tabela(), bim);
    if (capital.isEmpty()) falta("Anexo 08");
    f[cel("lblrreo4b", 4)] = Anexo08::Apurado(capital, Anexo08::LinhaReceita);
    f[cel("lblrreo4c", 4)] = ValorLinha(capital, Anexo08::LinhaReceita, Anexo08::D);
    f[cel("lblrreo4b", 5)] = Anexo08::Apurado(capital, Anexo08::LinhaDespesaLiquida);
    f[cel("lblrreo4c", 5)] = ValorLinha(capital, Anexo08::LinhaDespesaLiquida, Anexo08::D);

    // Pension projection: the bimester's year and ten and twenty years later.
    const qint64 ano = bim.ano();
    const QMap<qint64, Anexo09::Projecao> projecao =
        Anexo09::ProjecaoDosAnos(banco, bim, {ano, ano + 10, ano + 20});
    if (projecao.isEmpty()) falta("Anexo 09");
    for (const auto& [deslocamento, coluna] :
         {std::pair{0, "lblrreo5a"}, {10, "lblrreo5b"}, {20, "lblrreo5c"}})
        if (projecao.contains(ano + deslocamento)) {
            const Anexo09::Projecao& p = projecao.value(ano + deslocamento);
            f[cel(coluna, 1)] = p.receita;
            f[cel(coluna, 2)] = p.despesa;
            f[cel(coluna, 3)] = p.receita - p.despesa;
        }

    // Sale of assets and the use of its proceeds.
    const ValoresLinhas ativos = CarregaMovimento(banco, Anexo10::Tabela(), bim);
    if (ativos.isEmpty()) falta("Anexo 10");
    f[cel("lblrreo5b", 6)] = ValorLinha(ativos, 1, Anexo10::B);
    f[cel("lblrreo5c", 6)] = ValorLinha(ativos, 1, Anexo10::C);
    f[cel("lblrreo5b", 7)] = ValorLinha(ativos, 4, Anexo10::F);
    f[cel("lblrreo5c", 7)] = ValorLinha(ativos, 4, Anexo10::G);

    // Health: the body's minimum, own spending liquidated and the percentage applied.
    f[cel("lblrreo5b", 8)] = MinimoSaude(c.esfera);
    const ValoresLinhas saude = CarregaMovimento(banco, Anexo12::Movimento(), bim);
    if (saude.isEmpty()) falta("Anexo 12");
    f[cel("lblrreo5a", 8)] = ValorLinha(saude, Anexo12::LinhaDespesaSaude, Anexo12::Liquidadas);
    f[cel("lblrreo5c", 8)] = ValorLinha(saude, Anexo12::LinhaPercentual, Anexo12::Inicial);

    // Public-private partnerships against the current net revenue.
    const DespesasPpp ppp = DespesasPppDoPeriodo(banco, bim);
    if (!ppp.presente) falta("Anexo 39");
    f[cel("lblrreo5c", 9)] = ppp.exercicio;
    // Needs both a net revenue and one that is not zero in cents; otherwise the percentage stays
    // at zero while the amount itself is still shown.
    if (rcl && !EmCentavos(*rcl).zero()) f[cel("lblrreo5b", 9)] = PercentualDe(ppp.exercicio, *rcl);
    // The names were added in the order of the checks; sorted as text, "Anexo 01 (Despesa)" comes
    // before "Anexo 01 (Receita)", although the revenue is checked first.
    r.semMovimento.sort();
    return r;
}

// Replaces the bimester's row by deleting and inserting within one transaction, so a repeated save
// does not pile up rows. Amounts are stored as formatted text, which CarregaRelatorio reads back
// with ValorDigitado; the two formats must keep matching.
void GravaRelatorio(const Banco& banco, const Bimestre& bimReferencia, const Figuras& f)
{
    const TabelaAnexo& t = Descricao20::Relatorio();
    QStringList colunas{Identificador(t.periodo)};
    QStringList marcas{QStringLiteral("?")};
    QVariantList valores{bimReferencia.chave()};
    const QStringList& celulas = CelulasDoRelatorio();
    // Columns, marks and values grow together, one of each per cell, with the period in front. The
    // description must therefore name at least as many columns as there are cells.
    for (int i = 0; i < celulas.size(); ++i) {
        colunas << colunaNumerada(t.coluna(i));
        marcas << QStringLiteral("?");
        valores << FormataValor(f.value(celulas.at(i)));
    }
    Transacao tr(banco);
    banco.executa(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                      .arg(Identificador(t.nome), Identificador(t.periodo)),
                  {bimReferencia.chave()});
    banco.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(Identificador(t.nome), colunas.join(QStringLiteral(", ")),
                           marcas.join(QStringLiteral(", "))),
                  valores);
    tr.confirma();
}

// Stores the figures as given and does not call CalculaResultado, so a changed balance must have
// been worked through before the save.
void Grava(const Banco& banco, const Bimestre& bimReferencia, const Figuras& f)
{
    const TabelaAnexo& t = Descricao20::Saldos();
    // Opened before GravaRelatorio, which starts a transaction of its own inside this one, and
    // confirmed only after the balances are written: report and balances are meant to stand or
    // fall together.
    Transacao tr(banco);
    GravaRelatorio(banco, bimReferencia, f);
    banco.executa(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                      .arg(Identificador(t.nome), Identificador(t.periodo)),
                  {bimReferencia.chave()});
    // The balances go in as amounts and not as formatted text, because Carrega reads these columns
    // back as integers.
    banco.executa(QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (?, ?, ?)")
                      .arg(Identificador(t.nome), Identificador(t.periodo),
                           Identificador(t.coluna(0)), Identificador(t.coluna(1))),
                  {bimReferencia.chave(), QVariant::fromValue(f.value(SaldoNoBimestre)),
                   QVariant::fromValue(f.value(SaldoAteBimestre))});
    tr.confirma();
}

// Returns the row as it was last stored, even if the source annexes have changed since. A bimester
// never stored gives an empty map, which a caller can tell from a stored report full of zeros.
Figuras CarregaRelatorio(const Banco& banco, const Bimestre& bimReferencia)
{
    const TabelaAnexo& t = Descricao20::Relatorio();
    Figuras f;
    QStringList colunas;
    for (const QString& n : t.nomes())
        colunas << colunaNumerada(n);
    const Consulta c = banco.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
                                          .arg(colunas.join(QStringLiteral(", ")),
                                               Identificador(t.nome), Identificador(t.periodo)),
                                      {bimReferencia.chave()});
    if (c.eof()) return f;
    const QStringList& celulas = CelulasDoRelatorio();
    // The SELECT follows the description's order and this loop the order of the cells; they are
    // the same pairing that GravaRelatorio wrote with, so result column i belongs to cell i.
    for (int i = 0; i < celulas.size(); ++i)
        f.insert(celulas.at(i), ValorDigitado(c.texto(i)));
    return f;
}

} // namespace Anexo20
