// The fiscal-limits statement: the limits by body code, the period column, the
// whole-number percentages, every line against what the source annexes' own
// routines give, a source without rows, a legislature's folder, and the save.
#include "FontesTeste.h"
#include "annexes/annexes15and16/Anexo15.h"
#include "annexes/annexes20and22/Anexo22.h"
#include "annexes/statements/Anexo03.h"
#include "platform/Valores.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QTest>

using namespace Anexo22;
using namespace FontesTeste;

// The slots share one database and one session, m_sessao. Tests that read the database first put
// rows in the source tables, then hand Calcula a context and the lines as they stand, and check
// the lines it returns or the annex names in semMovimento.
class TesteAnexo22 : public QObject, CorpoTeste
{
    Q_OBJECT

    static constexpr const char* Bim = "201604";

    // The defaults describe a prefecture in bimester 04 with Annex 03 due. The menu is not a
    // parameter: tests of another menu or period overwrite tipoMenu and bimReferencia on the copy
    // they get back.
    static Contexto ctx(bool anexo03 = true, const char* codigo = "P001",
                        const char* pasta = "PMTESTE")
    {
        // The members are filled by position. Code, menu and folder are all strings, so a change
        // in the order of Contexto's members would swap them here without a compile error.
        return {Bimestre::DaChave(QString::fromLatin1(Bim)), QString::fromLatin1(codigo),
                QStringLiteral("A"), QString::fromLatin1(pasta), anexo03};
    }

    // Gives the six source annexes rows in the period, so that semMovimento comes out empty. With
    // com16 false Annex 16 alone stays without rows, which lets fonteSemMovimento watch a single
    // missing source.
    static void preenche(bool com16 = true)
    {
        const QString bim = QString::fromLatin1(Bim);
        rcl03(bim, 1000000);
        linha15(bim, Anexo15::LinhaRcl, 990000);
        // The personnel amounts fit the Annex 03 revenue: 450.000 is 45 % of 1.000.000, 540.000 is
        // 54 %, and 513.000 is 51,3 %, which is 95 % of the maximum.
        linha15(bim, Anexo15::LinhaDtp, 450000);
        linha15(bim, Anexo15::LinhaPercentual, 45);
        linha15(bim, Anexo15::LinhaMaximo, 540000);
        linha15(bim, Anexo15::LinhaPrudencial, 513000);
        if (com16) anexo16(bim);
        anexo17(bim);
        anexo18(bim, 135000);
        anexo19(bim);
    }

    // Comparing formatted text fixes the two decimals along with the figure. A column is either
    // Valor or Percentual, the two boxes of a line.
    static QString t(const ValoresLinhas& v, int campo, int coluna)
    {
        return FormataValor(ValorLinha(v, campo, coluna));
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        // The statement's own rows live in tabAnexo20Movimento, although the annex is number 22. A
        // table that Calcula reads has to be in this list, or rows left by one slot could reach
        // the next and novoBancoSemDados would no longer see empty sources.
        prepara(QStringLiteral("P001"), QString::fromLatin1(Bim),
                {"tabAnexo03Movimento", "tabAnexo15Movimento", "tabAnexo16Movimento",
                 "tabAnexo17Movimento", "tabAnexo18Movimento", "tabAnexo19Movimento",
                 "tabAnexo20Movimento"});
    }

    // The expected text joins maximum and prudential limit, with "-" for a code that has none. In
    // each pair the second is 95 % of the first: 54,00 gives 51,30, and 49,00 gives 46,55.
    void limitesPorCodigo_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("prefeitura") << "P001"
                                    << "54,00/51,30";
        QTest::newRow("camara") << "C123"
                                << "6,00/5,70";
        QTest::newRow("judiciario") << "J001"
                                    << "6,00/5,70";
        QTest::newRow("governo") << "G001"
                                 << "49,00/46,55";
        QTest::newRow("D005") << "D005"
                              << "2,00/1,90";
        QTest::newRow("D006") << "D006"
                              << "2,00/1,90";
        // For the letter D the whole code decides: D005 and D006 have limits, while D001 has none,
        // so testing the first letter is not enough.
        QTest::newRow("outro D") << "D001"
                                 << "-";
        // L001 has a pair of its own and L002 takes the one for the rest of the letter. The 95 %
        // is rounded to two decimals in the text: 2,38 gives 2,261, shown as 2,26, and 0,62 gives
        // 0,589, shown as 0,59.
        QTest::newRow("L001") << "L001"
                              << "2,38/2,26";
        QTest::newRow("outro L") << "L002"
                                 << "0,62/0,59";
        QTest::newRow("outra letra") << "X001"
                                     << "-";
    }
    void limitesPorCodigo()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, esperado);
        const std::optional<LimitesPessoal> l = LimitesDoOrgao(codigo);
        // An empty optional must not be dereferenced, so the missing limit becomes "-" here. That
        // also keeps "no limit" distinct from a limit of zero.
        QCOMPARE(l ? FormataValor(l->maximo) + QLatin1Char('/') + FormataValor(l->prudencial)
                   : QStringLiteral("-"),
                 esperado);
    }

    void limiteDaDivida()
    {
        // The ceiling is a percentage of the revenue, not an amount: 120 for a prefecture and 200
        // for a state. A legislature gets an empty optional instead of a zero.
        QCOMPARE(LimiteDivida(QStringLiteral("P001")), std::optional<Moeda>(r(120)));
        QCOMPARE(LimiteDivida(QStringLiteral("G001")), std::optional<Moeda>(r(200)));
        QVERIFY(!LimiteDivida(QStringLiteral("C001")));
    }

    void colunaDoPeriodo_data()
    {
        QTest::addColumn<QString>("tipoMenu");
        QTest::addColumn<QString>("bim");
        QTest::addColumn<int>("coluna");
        // By semester the second column is reached in bimester 06 alone, when the second semester
        // closes; bimester 04 still belongs to column 1.
        QTest::newRow("semestral no 6") << "M"
                                        << "201606" << 2;
        QTest::newRow("semestral antes") << "M"
                                         << "201604" << 1;
        // Menus "A" and "F" report by quadrimester: the last one the bimester closed.
        QTest::newRow("A no 1") << "A"
                                << "201601" << 1;
        // Bimester 02 closes the first quadrimester. Bimester 01, in which none has closed yet, is
        // given column 1 as well, so no case here yields a column 0.
        QTest::newRow("A no 2") << "A"
                                << "201602" << 1;
        // Bimester 03 already lies in the second quadrimester, but that one closes with bimester
        // 04, so the column stays at 1. Dividing the bimester by two and rounding up would wrongly
        // give 2 here.
        QTest::newRow("A no 3") << "A"
                                << "201603" << 1;
        QTest::newRow("A no 4") << "A"
                                << "201604" << 2;
        QTest::newRow("A no 5") << "A"
                                << "201605" << 2;
        QTest::newRow("A no 6") << "A"
                                << "201606" << 3;
        QTest::newRow("F no 4") << "F"
                                << "201604" << 2;
        QTest::newRow("F no 6") << "F"
                                << "201606" << 3;
        // Menu "B" has the two-semester forms of the other simplified menus.
        QTest::newRow("B no 6") << "B"
                                << "201606" << 2;
        // Bimester 05 separates the menus: "B" is still in column 1 where "A" has moved to column
        // 2.
        QTest::newRow("B antes") << "B"
                                 << "201605" << 1;
    }
    void colunaDoPeriodo()
    {
        QFETCH(QString, tipoMenu);
        QFETCH(QString, bim);
        QFETCH(int, coluna);
        QCOMPARE(ColunaPeriodo(tipoMenu, Bimestre::DaChave(bim)), coluna);
    }

    void percentualInteiro_data()
    {
        // Parts and revenues are whole units that r() turns into money, so the quotient can be
        // worked out by hand from the row.
        QTest::addColumn<qint64>("parte");
        QTest::addColumn<qint64>("rcl");
        QTest::addColumn<QString>("esperado");
        // 125 over 1000 is 12,5 %, exactly halfway, and a tie goes to the even neighbour, 12.
        // Ordinary rounding up of halves would give 13.
        QTest::newRow("meio para o par abaixo") << qint64(125) << qint64(1000) << "12,00";
        // 13,5 % is a tie too, and its even neighbour lies above: 14. Together with the row
        // before, this rules out both always raising and always dropping the half.
        QTest::newRow("meio para o par acima") << qint64(135) << qint64(1000) << "14,00";
        QTest::newRow("acima do meio") << qint64(126) << qint64(1000) << "13,00";
        // A revenue of zero gives a percentage of zero, with no division attempted. An empty
        // database reaches this case.
        QTest::newRow("sem receita") << qint64(125) << qint64(0) << "0,00";
    }
    void percentualInteiro()
    {
        QFETCH(qint64, parte);
        QFETCH(qint64, rcl);
        QFETCH(QString, esperado);
        QCOMPARE(FormataValor(PercentualInteiro(r(parte), r(rcl))), esperado);
    }

    void novoBancoSemDados()
    {
        // With no source rows at all, the legal rates still have to appear, because they depend on
        // the body and not on any movement. The amounts stay at zero.
        const Dados d = Calcula(banco(), ctx(), Iniciais());
        const ValoresLinhas& v = d.valores;
        QCOMPARE(t(v, 1, Percentual), QStringLiteral("100,00"));
        QCOMPARE(t(v, 3, Percentual), QStringLiteral("54,00"));
        QCOMPARE(t(v, 4, Percentual), QStringLiteral("51,30"));
        QCOMPARE(t(v, 6, Percentual), QStringLiteral("120,00"));
        QCOMPARE(t(v, 8, Percentual), QStringLiteral("22,00"));
        QCOMPARE(t(v, 11, Percentual), QStringLiteral("16,00"));
        QCOMPARE(t(v, 12, Percentual), QStringLiteral("7,00"));
        for (int campo = 1; campo <= Anexo22::Linhas; ++campo)
            QCOMPARE(t(v, campo, Valor), QStringLiteral("0,00"));
        // The comparison covers the order of the names as well as their presence, so reading the
        // sources in another order would change the result.
        QCOMPARE(d.semMovimento, (QStringList{"Anexo 03", "Anexo 15", "Anexo 16", "Anexo 17",
                                              "Anexo 18", "Anexo 19"}));
    }

    // Every line is what the source annex's own reading shows for the period.
    void linhasSaoAsDosAnexos()
    {
        preenche();
        const QString bim = QString::fromLatin1(Bim);
        const Dados d = Calcula(banco(), ctx(), Iniciais());
        const ValoresLinhas& v = d.valores;
        QVERIFY(d.semMovimento.isEmpty());
        QCOMPARE(v[1][Valor], *Anexo03::Rcl(banco(), Bimestre::DaChave(bim)));
        QCOMPARE(v[2][Valor], r(450000));
        QCOMPARE(v[2][Percentual], r(45));
        QCOMPARE(v[3][Valor], r(540000));
        QCOMPARE(v[4][Valor], r(513000));
        // Bimester 04 of a menu "A" body: the second quadrimester's column.
        const ValoresLinhas divida = Anexo16::Carrega(banco(), Bimestre::DaChave(bim),
                                                      QStringLiteral("A"), QStringLiteral("Q"))
                                         .valores;
        QCOMPARE(v[5][Valor], divida[12][Anexo16::SaldoAte2Quad]);
        QCOMPARE(v[5][Percentual], divida[15][Anexo16::SaldoAte2Quad]);
        QCOMPARE(v[6][Valor], divida[Anexo16::LinhaLimite][Anexo16::SaldoAte2Quad]);
        QCOMPARE(t(v, 6, Percentual), QStringLiteral("120,00"));
        const ValoresLinhas garantias =
            Anexo17::Carrega(banco(), Bimestre::DaChave(bim), Anexo17::Forma::Geral).valores;
        QCOMPARE(v[7][Valor], garantias[Anexo17::LinhaTotal][Anexo17::C]);
        QCOMPARE(v[7][Percentual], garantias[Anexo17::LinhaPercentual][Anexo17::C]);
        QCOMPARE(v[8][Valor], garantias[Anexo17::LinhaLimite][Anexo17::C]);
        const ValoresLinhas operacoes = Anexo18::Carrega(banco(), Bimestre::DaChave(bim)).valores;
        QCOMPARE(v[9][Valor], operacoes[1][Anexo18::B]);
        QCOMPARE(v[10][Valor], operacoes[11][Anexo18::B]);
        QCOMPARE(v[11][Valor], operacoes[33][Anexo18::A]);
        QCOMPARE(v[12][Valor], operacoes[36][Anexo18::A]);
        // Line 1 of Annex 18 adds 135.000,00 and the 20.000,00 of anticipation: 15,5 % of the
        // revenue.
        QCOMPARE(t(v, 9, Percentual), QStringLiteral("16,00"));
        QCOMPARE(t(v, 10, Percentual), QStringLiteral("2,00"));
        // Total returns a vector that starts at the column Bruta, so an index is the column's
        // enumerator less Bruta's. Using the enumerator directly would read the wrong place unless
        // Bruta were zero.
        const QVector<Moeda> total =
            Anexo19::Total(banco(), Bimestre::DaChave(bim), Anexo19::Secoes);
        QCOMPARE(v[13][Valor], total[int(Anexo19::Col::RpenlExercicio) - int(Anexo19::Col::Bruta)]);
        QCOMPARE(v[13][Percentual], total[int(Anexo19::Col::Liquida) - int(Anexo19::Col::Bruta)]);
        QCOMPARE(t(v, 13, Valor), QStringLiteral("2.000,00"));
    }

    // Last year's twelve months ending with the same bimester are not this period's revenue.
    void rclDeOutroAnoNaoConta()
    {
        rcl03(QStringLiteral("201504"), 777);
        const Dados d = Calcula(banco(), ctx(), Iniciais());
        QCOMPARE(t(d.valores, 1, Valor), QStringLiteral("0,00"));
        QVERIFY(d.semMovimento.contains(QStringLiteral("Anexo 03")));
    }

    // Without Annex 03 due, the revenue is the one Annex 15 keeps.
    void rclDoAnexo15()
    {
        preenche();
        // 990.000 is the Annex 15 figure; the 1.000.000 that Annex 03 also holds must be passed
        // over, since the context says that annex is not due.
        QCOMPARE(Calcula(banco(), ctx(false), Iniciais()).valores[1][Valor], r(990000));
    }

    // A source without rows leaves its lines as they stand, and is named.
    void fonteSemMovimento()
    {
        preenche(false);
        ValoresLinhas atuais = Iniciais();
        atuais[5][Valor] = r(777);
        const Dados d = Calcula(banco(), ctx(), atuais);
        QCOMPARE(d.semMovimento, QStringList{"Anexo 16"});
        QCOMPARE(d.valores[5][Valor], r(777));
        QCOMPARE(t(d.valores, 6, Valor), QStringLiteral("0,00"));
        QCOMPARE(t(d.valores, 6, Percentual), QStringLiteral("120,00"));
        QCOMPARE(t(d.valores, 7, Valor), QStringLiteral("90.000,00"));
    }

    // A period of total rows only (as an import may leave it): their sums.
    void restosSoDeTotais()
    {
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo19Movimento (ID, BimReferencia, Tipo, Descricao, "
                           "DisponibilidadeCaixaLiquida, RPENLdoExercicio, TipoTotalizador) "
                           "VALUES (1, ?, 3, 'TOTAL(III) = (I+II)', ?, ?, 1)"),
            {QString::fromLatin1(Bim), m(900), m(40)});
        const ValoresLinhas v = Calcula(banco(), ctx(), Iniciais()).valores;
        QCOMPARE(t(v, 13, Valor), QStringLiteral("40,00"));
        QCOMPARE(t(v, 13, Percentual), QStringLiteral("900,00"));
    }

    // A total row an import brought without its flag is still a total: its
    // description says so, and it stays out of the sums.
    void restosSemMarcaDeTotal()
    {
        // Two detail rows, one with flag 0 and one with NULL, stand around a total whose flag is
        // also 0. The flag cannot tell them apart, so the description must.
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo19Movimento (ID, BimReferencia, Tipo, Descricao, "
                "DisponibilidadeCaixaLiquida, RPENLdoExercicio, TipoTotalizador) VALUES "
                "(1, ?, 1, 'Saúde', ?, ?, 0), (2, ?, 1, 'TOTAL DOS RECURSOS VINCULADOS (I)', "
                "?, ?, 0), (3, ?, 2, 'Livre', ?, ?, NULL)"),
            {QString::fromLatin1(Bim), m(100), m(10), QString::fromLatin1(Bim), m(100), m(10),
             QString::fromLatin1(Bim), m(50), m(5)});
        const ValoresLinhas v = Calcula(banco(), ctx(), Iniciais()).valores;
        // The details add up to 10 + 5 = 15 and 100 + 50 = 150. Counting the unflagged total as
        // well would give 25 and 250.
        QCOMPARE(t(v, 13, Valor), QStringLiteral("15,00"));
        QCOMPARE(t(v, 13, Percentual), QStringLiteral("150,00"));
    }

    // A body that reports by semester reads the second period in bimester 06;
    // menu "B" the first.
    void segundoPeriodoNoBimestre06()
    {
        const QString bim = QStringLiteral("201606");
        // The session is moved to bimester 06 before the rows are stored, and the context below
        // gets the same period, so that both agree with the rows.
        m_sessao.periodo = Bimestre::DaChave(bim);
        FixaSessao(m_sessao);
        anexo17(bim);
        Contexto c = ctx();
        c.bimReferencia = Bimestre::DaChave(bim);
        c.tipoMenu = QStringLiteral("M");
        QCOMPARE(t(Calcula(banco(), c, Iniciais()).valores, 7, Valor), QStringLiteral("90.000,00"));
        c.tipoMenu = QStringLiteral("B");
        QCOMPARE(t(Calcula(banco(), c, Iniciais()).valores, 7, Valor), QStringLiteral("90.000,00"));
    }

    // Menus "A" and "F" report by quadrimester: each bimester reads the net debt
    // and the guarantees, and their percentages, in the column of the last
    // quadrimester it closed, never the first one's.
    void quadrimestreDoBimestre_data()
    {
        QTest::addColumn<QString>("tipoMenu");
        QTest::addColumn<QString>("bim");
        QTest::addColumn<QString>("garantias"); // line 7: value / percentage
        QTest::addColumn<QString>("divida");    // line 5: value
        QTest::newRow("A no 2") << "A"
                                << "201602"
                                << "10.000,00/1,00"
                                << "100.000,00";
        QTest::newRow("A no 3") << "A"
                                << "201603"
                                << "10.000,00/1,00"
                                << "100.000,00";
        QTest::newRow("A no 4") << "A"
                                << "201604"
                                << "40.000,00/4,00"
                                << "200.000,00";
        QTest::newRow("A no 5") << "A"
                                << "201605"
                                << "40.000,00/4,00"
                                << "200.000,00";
        QTest::newRow("A no 6") << "A"
                                << "201606"
                                << "90.000,00/9,00"
                                << "300.000,00";
        QTest::newRow("F no 4") << "F"
                                << "201604"
                                << "40.000,00/4,00"
                                << "200.000,00";
        QTest::newRow("F no 6") << "F"
                                << "201606"
                                << "90.000,00/9,00"
                                << "300.000,00";
    }
    void quadrimestreDoBimestre()
    {
        QFETCH(QString, tipoMenu);
        QFETCH(QString, bim);
        QFETCH(QString, garantias);
        QFETCH(QString, divida);
        m_sessao.periodo = Bimestre::DaChave(bim);
        FixaSessao(m_sessao);
        ValoresLinhas g;
        // The first position stays at zero, and positions 1 to 3 are the quadrimesters, the same
        // numbers ColunaPeriodo returns. Distinct amounts make a wrong column visible at once.
        g[2] = {r(0), r(10000), r(40000), r(90000)};
        // The revenue is the same in the three columns, so the percentages differ through the
        // guarantees alone: 10.000, 40.000 and 90.000 over 1.000.000 give 1, 4 and 9 %.
        g[Anexo17::LinhaRcl] = {r(0), r(1000000), r(1000000), r(1000000)};
        Anexo17::Grava(banco(), Bimestre::DaChave(bim), Anexo17::Forma::Geral, g);
        ValoresLinhas d;
        d[2] = {r(0), r(100000), r(200000), r(300000)}; // securities debt
        d[Anexo16::LinhaRcl] = {r(0), r(1000000), r(1000000), r(1000000)};
        Anexo16::Grava(banco(), Bimestre::DaChave(bim), d, tipoMenu, QStringLiteral("Q"));
        Contexto c = ctx();
        c.bimReferencia = Bimestre::DaChave(bim);
        c.tipoMenu = tipoMenu;
        const ValoresLinhas v = Calcula(banco(), c, Iniciais()).valores;
        QCOMPARE(t(v, 7, Valor) + QLatin1Char('/') + t(v, 7, Percentual), garantias);
        QCOMPARE(t(v, 5, Valor), divida);
    }

    // The Senate's limits of credit operations are amounts in the value box:
    // 16 % and 7 % of the revenue, as Annex 18 computes them; the rates stand in
    // the percentage box.
    void limitesDeOperacoesSaoValores()
    {
        preenche();
        const ValoresLinhas v = Calcula(banco(), ctx(), Iniciais()).valores;
        QCOMPARE(t(v, 11, Valor), QStringLiteral("160.000,00"));
        QCOMPARE(t(v, 11, Percentual), QStringLiteral("16,00"));
        QCOMPARE(t(v, 12, Valor), QStringLiteral("70.000,00"));
        QCOMPARE(t(v, 12, Percentual), QStringLiteral("7,00"));
    }

    void pastaDeCamara()
    {
        preenche();
        const Dados d = Calcula(banco(), ctx(true, "C001", "CMTESTE"), Iniciais());
        const ValoresLinhas& v = d.valores;
        QCOMPARE(t(v, 3, Percentual), QStringLiteral("6,00"));
        QCOMPARE(t(v, 4, Percentual), QStringLiteral("5,70"));
        QCOMPARE(t(v, 6, Valor), QStringLiteral("0,00"));
        QCOMPARE(t(v, 6, Percentual), QStringLiteral("0,00"));
        QCOMPARE(t(v, 7, Valor), QStringLiteral("0,00"));
        QCOMPARE(t(v, 7, Percentual), QStringLiteral("0,00"));
        QCOMPARE(t(v, 8, Valor), QStringLiteral("0,00"));
    }

    void gravaTrezeLinhas()
    {
        preenche();
        const QString bim = QString::fromLatin1(Bim);
        const Dados d = Calcula(banco(), ctx(), Iniciais());
        Grava(banco(), Bimestre::DaChave(bim), d.valores);
        // Saving a second time must replace the period's rows: the count stays at 13, where plain
        // inserts would reach 26.
        Grava(banco(), Bimestre::DaChave(bim), d.valores);
        QCOMPARE(conta(QStringLiteral(
                           "SELECT COUNT(*) FROM tabAnexo20Movimento WHERE BimReferencia = ?"),
                       {bim}),
                 13);
        // The amount is stored as formatted text, with points and comma, so the column cannot be
        // compared or added up as a number in SQL.
        QCOMPARE(
            banco()
                .escalar(QStringLiteral("SELECT Valor FROM tabAnexo20Movimento WHERE Campo = 1"))
                .toString(),
            QStringLiteral("1.000.000,00"));
        const ValoresLinhas lidas = Carrega(banco(), Bimestre::DaChave(bim));
        // The text keeps two decimals, so both sides are compared in cents; a smaller fraction
        // held by the computed lines does not survive the round trip.
        for (int campo = 1; campo <= Anexo22::Linhas; ++campo)
            for (int c : {Valor, Percentual})
                QCOMPARE(EmCentavos(ValorLinha(lidas, campo, c)),
                         EmCentavos(ValorLinha(d.valores, campo, c)));
    }
};

// A Q_OBJECT class defined in a .cpp needs its moc output included in that same file, after the
// class, hence the include that follows.
VADU_TESTE_NUCLEO(TesteAnexo22)
#include "tst_anexo22.moc"
