// The budget-execution summary: every figure against what the source annexes'
// own routines give on a body whose annexes are all filled, a source without
// rows, the education cells by Annex 11's lines and the body's code, the deficit
// and surplus, the unpaid commitments by power, and the report row and balances
// stored together.
#include "annexes/annex12/Anexo12.h"
#include "annexes/annexes20and22/Anexo20.h"
#include "annexes/statements/Anexo03.h"
#include "annexes/statements/Anexo04.h"
#include "annexes/statements/Anexo05.h"
#include "annexes/statements/Anexo06.h"
#include "annexes/statements/Anexo08.h"
#include "annexes/statements/Anexo10.h"
#include "annexes/statements/Anexo39.h"
#include "platform/Percentual.h"
#include "platform/Valores.h"
#include "shell/Sessao.h"
#include "store/ValoresBanco.h"
#include "store/ui/CaixasArmazem.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"

#include <QTest>

using namespace Anexo20;

namespace {

Moeda r(qint64 reais)
{
    return Moeda::deInteiro(reais);
}

// Builds the key of a figure as the report names its cells: c("lblrreo1b", 2) gives
// "lblrreo1b(2)".
QString c(const char* arranjo, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(arranjo)).arg(i);
}

// An Annex 11 row: its line, up to the bimester and its percentage (empty: null).
struct LinhaEnsino
{
    // The amounts are kept as text so that a row can tell an empty value, stored as null, from a
    // zero.
    int campo;
    const char* ateBimestre;
    const char* percentual;
};
using LinhasEnsino = QList<LinhaEnsino>;

} // namespace

// Lets QTest::addColumn and QFETCH carry the list inside a QVariant. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(LinhasEnsino)

class TesteAnexo20 : public QObject, CorpoTeste
{
    Q_OBJECT

    static constexpr const char* Bim = "201603";
    static QString bim() { return QString::fromLatin1(Bim); }
    static Contexto ctx()
    {
        return {Bimestre::DaChave(bim()), QStringLiteral("P001"), QStringLiteral("M"),
                QStringLiteral("A")};
    }

    // Inserts one row of Annex 07 for a power. The amounts follow the column order: processed from
    // earlier years, processed from the reference year, cancelled processed, and unprocessed. Seq
    // differs between the rows that preenche adds.
    static void restos(int poder, int seq, qint64 ant, qint64 ref, qint64 cancelados,
                       qint64 inscritos)
    {
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo07Movimento (BimReferencia, Codigo_Poder, Seq, Orgao, "
                "RPPInscritosExercAnt, RPPInscritosExercRef, RPPCancelados, RPNPInscritos) "
                "VALUES (?, ?, ?, 'Orgao', ?, ?, ?, ?)"),
            {bim(), poder, seq, m(ant), m(ref), m(cancelados), m(inscritos)});
    }
    // Table and column names cannot be bound as SQL parameters, so they are put into the text with
    // arg, while the period, line and amount stay bound.
    static void linha(const char* tabela, int campo, const char* coluna, qint64 reais)
    {
        banco().executa(QStringLiteral("INSERT INTO %1 (BimReferencia, Campo, %2) VALUES (?, ?, ?)")
                            .arg(QLatin1String(tabela), QLatin1String(coluna)),
                        {bim(), campo, m(reais)});
    }

    // Every source of the summary, through the annexes' own saves where they have one.
    void preenche(bool comAnexo07 = true)
    {
        // The two revenue rows add up to 8.000 forecast (5.000 + 3.000) and 2.000 collected (1.200
        // + 800), which proves that the summary sums rows instead of reading one.
        Demonstrativo::insereReceita(bim(), "11120000", m(5000), m(1200));
        Demonstrativo::insereReceita(bim(), "17240000", m(3000), m(800));
        // Liquidated spending of 1.500 against the 2.000 collected leaves the surplus of 500 that
        // figurasSaoAsDosAnexos expects.
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabDespesaMovimento (BimReferencia, ValorDotInicial, "
                "ValorEmpExercicio, ValorLiqBimestre, ValorLiqExercicio) VALUES (?, ?, ?, ?, ?)"),
            {bim(), m(4000), m(1800), m(300), m(1500)});
        // The suffix of TOT03 is the last two digits of Bim, so the two must change together. The
        // 200.000 is also the base of the partnership percentage checked later.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo03Movimento (BimReferencia, Campo, AnoMes, Valor) "
                           "VALUES (?, '3', 'TOT03', ?)"),
            {bim(), m(200000)});
        // Only detail lines are given; the totals come from Annex 04's own code. Revenue of 300 up
        // to the bimester less 120 liquidated gives the result of 180.
        ValoresLinhas rec, desp;
        rec[5] = {r(0), r(0), r(100), r(300), r(0)}; // a detail line of the revenue total
        desp[30] = QVector<Moeda>(Anexo04::ColunasDespesa);
        desp[30][Anexo04::LiquidadasExercicio] = r(120);
        Anexo04::Grava(banco(), Bimestre::DaChave(bim()), rec, desp);
        ValoresLinhas nominal;
        nominal[1] = {r(0), r(0), r(900)};
        nominal[Anexo05::LinhaMeta] = {r(0), r(0), r(450)};
        Anexo05::Grava(banco(), Bimestre::DaChave(bim()), nominal);
        // Revenue of 700 less spending of 200 is a primary result of 500, half of the target of
        // 1.000 passed to Grava, hence the expected 50,00 %.
        ValoresLinhas primario;
        // Detail lines of the revenue (24) and expenditure (40) totals.
        primario[2] = QVector<Moeda>(Anexo06::Colunas);
        primario[2][Anexo06::ReceitaExercicio] = r(700);
        primario[26] = QVector<Moeda>(Anexo06::Colunas);
        primario[26][Anexo06::DEExercicio] = r(200);
        Anexo06::Grava(banco(), Bimestre::DaChave(bim()), primario, r(1000));
        // Skipping these rows leaves Annex 07 as the one source without movement, which
        // fonteSemMovimento relies on.
        if (comAnexo07) {
            restos(1, 1, 10, 20, 5, 7);
            restos(2, 2, 1, 2, 0, 3);
            restos(5, 3, 100, 0, 0, 50);
        }
        ValoresLinhas capital;
        capital[1] = {r(900), r(0), r(0), r(400), r(0)};
        capital[2] = {r(800), r(600), r(0), r(0), r(0)};
        Anexo08::Grava(banco(), Bimestre::DaChave(bim()), capital);
        // The first element names std::tuple so that the type of the braced list can be deduced;
        // the others follow it. Each revenue is different while spending is always 10, so a mix-up
        // of years shows: 2036 gives 70 - 10 = 60, the value expected in lblrreo5c(3).
        for (const auto& [seq, ano, receita] :
             {std::tuple{1, 2016, 50}, {2, 2026, 60}, {3, 2036, 70}, {4, 2051, 80}})
            banco().executa(
                QStringLiteral(
                    "INSERT INTO tabAnexo09Movimento (BimReferencia, Seq, Exercicio, RecValor, "
                    "DespValor) VALUES (?, ?, ?, ?, ?)"),
                {bim(), seq, ano, m(receita), m(10)});
        ValoresLinhas ativos;
        ativos[2] = {r(500), r(150), r(0)};
        ativos[6] = {r(90), r(0), r(0), r(0), r(0), r(40), r(30)};
        Anexo10::Grava(banco(), Bimestre::DaChave(bim()), ativos);
        // These are the four lines read for a body whose code starts with P. Amounts and
        // percentages alike sit in ateoBimestre here, so 26 and 61 are rates, not money.
        linha("tabAnexo11Movimento", 99, "ateoBimestre", 2600);
        linha("tabAnexo11Movimento", 100, "ateoBimestre", 26);
        linha("tabAnexo11Movimento", 66, "ateoBimestre", 1900);
        linha("tabAnexo11Movimento", 76, "ateoBimestre", 61);
        linha("tabAnexo12Movimento", Anexo12::LinhaDespesaSaude, "LiquidadasAteoBimestre", 3100);
        linha("tabAnexo12Movimento", Anexo12::LinhaPercentual, "Inicial", 17);
        // The two amounts differ so that a shift by one year is caught: the figure must be 6.000,
        // and 6.000 of the 200.000 in Annex 03 makes 3,00 %.
        DespesaAnexo39 ppp;
        ppp.despesa = QStringLiteral("Contrato");
        ppp.valores[0] = r(1000); // the year before the exercise: not the exercise's spending
        ppp.valores[1] = r(6000);
        QVERIFY(GravaOuMostraErro(ErroGravandoAnexo39, [&] {
            InsereDespesaAnexo39(m_sessao.banco, m_sessao.periodo, ppp);
            return true;
        }));
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    // Qt Test runs this before every test function and every data row, so no case depends on rows
    // left by another. The list names the source tables and the two that Grava writes; a table
    // newly used by these tests belongs here too.
    void init()
    {
        prepara(QStringLiteral("P001"), bim(),
                {"tabReceitaMovimento", "tabDespesaMovimento", "tabAnexo03Movimento",
                 "tabAnexo04Movimento", "tabAnexo04DespesaMovimento", "tabAnexo05Movimento",
                 "tabAnexo06Movimento", "tabAnexo07Movimento", "tabAnexo08Movimento",
                 "tabAnexo09Movimento", "tabAnexo10Movimento", "tabAnexo11Movimento",
                 "tabAnexo12Movimento", "tabAnexo39Movimento", "tabAnexo22Movimento",
                 "tabAnexo22Temp"});
    }

    // Mixes two kinds of check. Where an annex has its own reading, the summary is compared with
    // it, so both must agree even if that annex's rules change; the fixed amounts pin the seeded
    // numbers, so that two equal but empty readings cannot pass.
    void figurasSaoAsDosAnexos()
    {
        preenche();
        const Resumo res = Carrega(banco(), ctx());
        const Figuras& f = res.figuras;
        // An empty list means that each source was found with rows. The size check then requires
        // one figure per report cell, so a cell added to the report without a figure fails here.
        QCOMPARE(res.semMovimento, QStringList());
        QCOMPARE(f.size(), CelulasDoRelatorio().size());
        // Annex 01's sums.
        QCOMPARE(f[c("lblrreo1b", 2)], r(8000));
        QCOMPARE(f[c("lblrreo1b", 3)], r(2000));
        QCOMPARE(f[c("lblrreo1b", 6)], r(4000));
        QCOMPARE(f[c("lblrreo1b", 11)], r(1800));
        QCOMPARE(f[c("lblrreo1a", 12)], r(300));
        // No balance is stored yet, so the surplus is simply 2.000 - 1.500.
        QCOMPARE(f[c("lblrreo1b", 10)], r(500));
        // The other annexes, as their own readings show them.
        QCOMPARE(f[c("lblrreo2c", 1)], *Anexo03::Rcl(banco(), Bimestre::DaChave(bim())));
        const Anexo04::Dados previdencia =
            Anexo04::Carrega(banco(), Bimestre::DaChave(bim()), QStringLiteral("A"));
        QCOMPARE(f[c("lblrreo2b", 3)],
                 previdencia.receita[Anexo04::LinhaReceitaTotal][Anexo04::NoBimestre]);
        QCOMPARE(f[c("lblrreo2c", 3)],
                 previdencia.receita[Anexo04::LinhaReceitaTotal][Anexo04::AteBimestre]);
        QCOMPARE(f[c("lblrreo2c", 4)],
                 previdencia.despesa[Anexo04::LinhaDespesaTotal][Anexo04::LiquidadasExercicio]);
        QCOMPARE(f[c("lblrreo2c", 5)],
                 previdencia.despesa[Anexo04::LinhaResultado][Anexo04::LiquidadasExercicio]);
        QCOMPARE(f[c("lblrreo2c", 5)], r(180));
        const ValoresLinhas nominal = Anexo05::Carrega(banco(), Bimestre::DaChave(bim()));
        QCOMPARE(f[c("lblrreo2b", 6)], nominal[Anexo05::LinhaResultado][2]);
        QCOMPARE(f[MetaNominal], nominal[Anexo05::LinhaMeta][2]);
        // The percentage is recomputed from the summary's own two figures, which ties the three
        // nominal cells together.
        QCOMPARE(f[c("lblrreo2c", 6)], PercentualDe(f[c("lblrreo2b", 6)], f[MetaNominal]));
        const Anexo06::Dados primario =
            Anexo06::Carrega(banco(), Bimestre::DaChave(bim()), QStringLiteral("A"));
        QCOMPARE(f[MetaPrimaria], primario.meta);
        // The summary shows one primary result, while Annex 06 keeps revenue and expenditure
        // totals apart, so the difference is taken here.
        QCOMPARE(f[c("lblrreo2b", 7)],
                 primario.valores[Anexo06::LinhaReceitaTotal][Anexo06::ReceitaExercicio] -
                     primario.valores[Anexo06::LinhaDespesaTotal][Anexo06::DEExercicio]);
        QCOMPARE(FormataValor(f[c("lblrreo2c", 7)]), QStringLiteral("50,00"));
        const ValoresLinhas capital = Anexo08::Carrega(banco(), Bimestre::DaChave(bim()));
        QCOMPARE(f[c("lblrreo4b", 4)], Anexo08::Apurado(capital, Anexo08::LinhaReceita));
        QCOMPARE(f[c("lblrreo4b", 4)], r(400));
        QCOMPARE(f[c("lblrreo4b", 5)], Anexo08::Apurado(capital, Anexo08::LinhaDespesaLiquida));
        QCOMPARE(f[c("lblrreo4c", 5)],
                 ValorLinha(capital, Anexo08::LinhaDespesaLiquida, Anexo08::D));
        QCOMPARE(f[c("lblrreo4a", 1)], r(2600));
        QCOMPARE(f[c("lblrreo4c", 1)], r(26));
        QCOMPARE(f[c("lblrreo4a", 2)], r(1900));
        QCOMPARE(f[c("lblrreo4c", 2)], r(61));
        QCOMPARE(f[c("lblrreo4a", 3)], Moeda()); // a body of code "P" shows no Union complement
        // The suffix letter picks the projection year and the index picks the row: 5a is 2016 with
        // revenue 50, 5b is 2026 with 60, and 5c(3) is the 2036 result, 70 - 10.
        QCOMPARE(f[c("lblrreo5a", 1)], r(50));
        QCOMPARE(f[c("lblrreo5b", 1)], r(60));
        QCOMPARE(f[c("lblrreo5c", 3)], r(60));
        const ValoresLinhas ativos = Anexo10::Carrega(banco(), Bimestre::DaChave(bim()));
        QCOMPARE(f[c("lblrreo5b", 6)], ValorLinha(ativos, 1, Anexo10::B));
        QCOMPARE(f[c("lblrreo5c", 6)], ValorLinha(ativos, 1, Anexo10::C));
        QCOMPARE(f[c("lblrreo5b", 7)], ValorLinha(ativos, 4, Anexo10::F));
        QCOMPARE(f[c("lblrreo5c", 7)], ValorLinha(ativos, 4, Anexo10::G));
        // 15 is the minimum for sphere M, not a stored value. The share actually applied, 17,
        // stands beside it in lblrreo5c(8).
        QCOMPARE(f[c("lblrreo5b", 8)], r(15));
        QCOMPARE(f[c("lblrreo5a", 8)], r(3100));
        QCOMPARE(f[c("lblrreo5c", 8)], r(17));
        QCOMPARE(f[c("lblrreo5c", 9)], r(6000));
        QCOMPARE(FormataValor(f[c("lblrreo5b", 9)]), QStringLiteral("3,00"));
    }

    // The expected texts follow the cell order given below and are read as amounts. The cases mix
    // both sets of lines in either order, so a body that picked up a line of the other set, or
    // relied on row order, would give a wrong figure.
    void ensinoPelasLinhas_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("esfera");
        QTest::addColumn<LinhasEnsino>("linhas");
        // lblrreo4a(1), 4c(1), 4a(2), 4c(2), 4a(3), 4c(3), to the ten-thousandth
        QTest::addColumn<QStringList>("esperado");
        // Lines a body of code "P" keeps, and those of any other body: each set is
        // read by one kind of body only.
        const LinhasEnsino comoP{
            {99, "2.600,00", ""}, {100, "26,00", ""}, {66, "1.900,00", ""}, {76, "61,00", ""}};
        const LinhasEnsino outros{{31, "1.000,00", ""},
                                  {48, "300.000,00", ""},
                                  {52, "200.000,00", ""},
                                  {59, "61,00", ""},
                                  {79, "70,00", "25"}};
        const QStringList deP{"2.600,00", "26,00", "1.900,00", "61,00", "0,00", "0,00"};
        QTest::newRow("estado: 25 % de 1.000,00")
            << "G001"
            << "E" << outros + comoP
            << QStringList{"250,00", "25,00", "200.000,00", "61,00", "300.000,00", "10,00"};
        QTest::newRow("estado: percentual nulo")
            << "G001"
            << "E" << LinhasEnsino{{31, "1.000,00", ""}, {79, "70,00", ""}}
            << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00", "0,00"};
        QTest::newRow("estado sem a linha 79: a base")
            << "G001"
            << "E" << LinhasEnsino{{31, "1.000,00", ""}}
            << QStringList{"1.000,00", "0,00", "0,00", "0,00", "0,00", "0,00"};
        // The rate stays exact; the amount and the complement's share take the one rounding.
        QTest::newRow("câmara: percentual exato")
            << "C001"
            << "M" << LinhasEnsino{{31, "2.000,00", ""}, {48, "1.000,00", ""}, {79, "", "12,3456"}}
            << QStringList{"246,912", "12,3456", "0,00", "0,00", "1.000,00", "0,0333"};
        QTest::newRow("prefeitura: linhas 99, 100, 66 e 76") << "P001"
                                                             << "M" << comoP + outros << deP;
        // The same code under another sphere must give the same cells: the code chooses the lines,
        // the sphere has no say.
        QTest::newRow("código P na esfera estadual") << "P001"
                                                     << "E" << comoP + outros << deP;
        QTest::newRow("prefeitura sem linhas")
            << "P001"
            << "M" << outros << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00", "0,00"};
    }
    // The education cells read the bimester's Annex 11 rows by line, by the body's code.
    void ensinoPelasLinhas()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, esfera);
        QFETCH(LinhasEnsino, linhas);
        QFETCH(QStringList, esperado);
        for (const LinhaEnsino& l : linhas) {
            // Empty text becomes a null QVariant. A percentage goes through PercentualArmazenado,
            // the stored form, while an amount is bound as Moeda. LeValor is dereferenced without
            // a check, so the texts in the data rows must be valid numbers.
            const auto valor = [](const char* texto, bool percentual) {
                if (!*texto) return QVariant();
                const Moeda v = *LeValor(QString::fromUtf8(texto));
                return percentual ? QVariant(PercentualArmazenado(v)) : QVariant::fromValue(v);
            };
            banco().executa(
                QStringLiteral("INSERT INTO tabAnexo11Movimento (BimReferencia, "
                               "Campo, ateoBimestre, Percentual) VALUES (?, ?, ?, ?)"),
                {bim(), l.campo, valor(l.ateBimestre, false), valor(l.percentual, true)});
        }
        const Resumo res =
            Carrega(banco(), {Bimestre::DaChave(bim()), codigo, esfera, QStringLiteral("A")});
        // Annex 11 counts as filled as soon as the bimester has rows, even when this body reads
        // none of them, as in the case "prefeitura sem linhas".
        QVERIFY(!res.semMovimento.contains(QStringLiteral("Anexo 11")));
        const QStringList celulas{c("lblrreo4a", 1), c("lblrreo4c", 1), c("lblrreo4a", 2),
                                  c("lblrreo4c", 2), c("lblrreo4a", 3), c("lblrreo4c", 3)};
        // Amounts are compared as Moeda, not as formatted text, so a difference in the third or
        // fourth decimal fails. The message adds bruto() because the formatted value can look the
        // same in that case.
        for (int i = 0; i < celulas.size(); ++i)
            QVERIFY2(res.figuras.value(celulas.at(i)) == *LeValor(esperado.at(i)),
                     qPrintable(celulas.at(i) + QStringLiteral(": ") +
                                FormataValor(res.figuras.value(celulas.at(i))) +
                                QStringLiteral(" (") +
                                QString::number(res.figuras.value(celulas.at(i)).bruto()) +
                                QStringLiteral(")")));
    }

    // Powers 1, 2 and 5: their rows, and the intra-budget ones in the totals only.
    void restosPorPoder()
    {
        preenche();
        const Figuras f = Carrega(banco(), ctx()).figuras;
        // Power 1 has 10 + 20 = 30 inscribed. The cancelled 5 is shown in its own cell and is not
        // taken off the 30.
        QCOMPARE(f[c("lblrreo3a", 3)], r(30));
        QCOMPARE(f[c("lblrreo3b", 3)], r(5));
        QCOMPARE(f[c("lblrreo3a", 4)], r(3));
        QCOMPARE(f[c("lblrreo3a", 5)], Moeda());
        // The total takes in power 5, which has no cell of its own here: 30 + 3 + 100 = 133. The
        // unprocessed total works alike, 7 + 3 + 50 = 60, and the grand total is 133 + 60 = 193.
        QCOMPARE(f[c("lblrreo3a", 2)], r(133));
        QCOMPARE(f[c("lblrreo3a", 9)], r(3));
        QCOMPARE(f[c("lblrreo3a", 7)], r(60));
        QCOMPARE(f[c("lblrreo3a", 1)], r(193));
    }

    // P001 appears under both spheres, with 15 for M and 12 for E, so the code cannot be what
    // decides. The numbers are cast to qint64 because Qt Test requires the data to match the
    // column's exact type.
    void minimoSaude_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("esfera");
        QTest::addColumn<qint64>("minimo");
        QTest::newRow("câmara municipal") << "C001"
                                          << "M" << qint64(15);
        QTest::newRow("prefeitura") << "P001"
                                    << "M" << qint64(15);
        QTest::newRow("órgão estadual") << "P001"
                                        << "E" << qint64(12);
        QTest::newRow("governo") << "G001"
                                 << "E" << qint64(12);
        QTest::newRow("esfera vazia") << "G001"
                                      << "" << qint64(15);
    }
    // The health minimum follows the sphere, not the body code; also without rows.
    void minimoSaude()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, esfera);
        QFETCH(qint64, minimo);
        const Contexto contexto{Bimestre::DaChave(bim()), codigo, esfera, QStringLiteral("A")};
        // No source is filled before this call, so the minimum must not depend on rows in Annex
        // 12.
        QCOMPARE(Carrega(banco(), contexto).figuras[c("lblrreo5b", 8)], r(minimo));
    }

    // A source without rows is named; its figures are zero, the others stand.
    void fonteSemMovimento()
    {
        preenche(false);
        const Resumo res = Carrega(banco(), ctx());
        QCOMPARE(res.semMovimento, QStringList{QStringLiteral("Anexo 07")});
        // The cells must be present and zero, so that the report prints them instead of failing on
        // the missing source.
        for (int i = 1; i <= 11; ++i)
            QCOMPARE(res.figuras[c("lblrreo3a", i)], Moeda());
        QCOMPARE(res.figuras[c("lblrreo1b", 2)], r(8000));
    }

    // The expected text is deficit/surplus. Collected revenue plus balance is set against
    // liquidated spending: 100 + 0 - 150 gives a deficit of 50,00, and 100 + 70 - 150 a surplus of
    // 20,00. A tie leaves both at zero.
    void deficitOuSuperavit_data()
    {
        QTest::addColumn<qint64>("realizada");
        QTest::addColumn<qint64>("saldo");
        QTest::addColumn<qint64>("liquidada");
        QTest::addColumn<QString>("esperado"); // deficit / surplus
        QTest::newRow("deficit") << qint64(100) << qint64(0) << qint64(150) << "50,00/0,00";
        QTest::newRow("empate") << qint64(100) << qint64(0) << qint64(100) << "0,00/0,00";
        QTest::newRow("saldo cobre") << qint64(100) << qint64(70) << qint64(150) << "0,00/20,00";
        QTest::newRow("sem movimento") << qint64(0) << qint64(10) << qint64(0) << "0,00/10,00";
    }
    // CalculaResultado works on the map alone, so three figures are enough and no row is stored:
    // collected revenue, balance up to the bimester and liquidated spending. It writes both result
    // cells, of which at most one is above zero in these cases.
    void deficitOuSuperavit()
    {
        QFETCH(qint64, realizada);
        QFETCH(qint64, saldo);
        QFETCH(qint64, liquidada);
        QFETCH(QString, esperado);
        Figuras f;
        f[c("lblrreo1b", 3)] = r(realizada);
        f[SaldoAteBimestre] = r(saldo);
        f[c("lblrreo1b", 9)] = r(liquidada);
        CalculaResultado(f);
        QCOMPARE(FormataValor(f[c("lblrreo1b", 5)]) + QLatin1Char('/') +
                     FormataValor(f[c("lblrreo1b", 10)]),
                 esperado);
    }

    void gravaSaldosERelatorioJuntos()
    {
        preenche();
        Figuras f = Carrega(banco(), ctx()).figuras;
        f[SaldoNoBimestre] = r(10);
        f[SaldoAteBimestre] = r(1500);
        Grava(banco(), Bimestre::DaChave(bim()), f);
        // The second save checks that a bimester is replaced, not added: the counts below must
        // stay at one row per table.
        Grava(banco(), Bimestre::DaChave(bim()), f);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo22Movimento")), 1);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo22Temp")), 1);
        // The report table's columns are named by numbers, so the names need brackets to be read
        // as identifiers. Its cells hold formatted text, hence 1.500,00 and not a number.
        QCOMPARE(banco().escalar(QStringLiteral("SELECT [16] FROM tabAnexo22Temp")).toString(),
                 QStringLiteral("1.500,00"));
        QCOMPARE(banco().escalar(QStringLiteral("SELECT [122] FROM tabAnexo22Temp")).toString(),
                 QStringLiteral("15,00"));
        // A fresh load takes the balances from the database, as no source annex supplies them.
        // CarregaRelatorio then turns the stored texts back into amounts, and the comparison
        // covers the whole map.
        const Resumo relido = Carrega(banco(), ctx());
        QCOMPARE(relido.figuras[SaldoNoBimestre], r(10));
        QCOMPARE(relido.figuras[SaldoAteBimestre], r(1500));
        QCOMPARE(CarregaRelatorio(banco(), Bimestre::DaChave(bim())), f);
    }

    // A failed report row leaves the stored balances as they were.
    void falhaNaoGravaMetade()
    {
        // No annex needs rows here; only the balance is followed. The first save succeeds and
        // stores 5, the value that has to survive.
        Figuras f = Carrega(banco(), ctx()).figuras;
        f[SaldoAteBimestre] = r(5);
        Grava(banco(), Bimestre::DaChave(bim()), f);
        // Renaming the table makes the report write fail with ErroBanco while the balance table
        // still works, so only a rollback can keep the 99 out.
        banco().executa(QStringLiteral("ALTER TABLE tabAnexo22Temp RENAME TO tabAnexo22Temp_fora"));
        f[SaldoAteBimestre] = r(99);
        QVERIFY_THROWS_EXCEPTION(ErroBanco, Grava(banco(), Bimestre::DaChave(bim()), f));
        // The table gets its name back before the check, since later tests and init use it under
        // that name.
        banco().executa(QStringLiteral("ALTER TABLE tabAnexo22Temp_fora RENAME TO tabAnexo22Temp"));
        QCOMPARE(Carrega(banco(), ctx()).figuras[SaldoAteBimestre], r(5));
    }
};

// Follows the class together with the moc file below: Q_OBJECT is used in a .cpp, so the generated
// code must be included after the class definition.
VADU_TESTE_JANELAS(TesteAnexo20)
#include "tst_anexo20.moc"
