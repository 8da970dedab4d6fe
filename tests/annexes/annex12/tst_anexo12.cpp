// The health-spending statement: its totals and minimum by body and bimester,
// the seeding of a period and the save of the four tables.
#include "annexes/annex12/Anexo12.h"
#include "platform/Erro.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"

#include <QTest>

using namespace Anexo12;

namespace {

// Checks the health statement in two ways. Totaliza and Percentual run in memory on text cases,
// "line=a/b/c" with the columns in order, which Demonstrativo::linhas parses and mostra writes
// back for the lines its template names. Carrega and Grava run on a shared database that limpa
// resets to one body and bimester: Carrega completes and reads a period, Grava stores it with its
// totals. Body and bimester both matter to the results, since they select the formulas, the
// minimum rate and the kind of spending counted.
QString mostra(const ValoresLinhas& v, const QString& molde)
{
    return Demonstrativo::mostra(v, molde, Colunas, 100);
}

// Money columns hold Moeda's raw integer, which is rebuilt before it is compared in cents. A NULL
// reads as zero here, so tests that care about NULL ask for isNull instead.
qint64 centavos(const QVariant& v)
{
    return Moeda::deBruto(v.toLongLong()).centavos();
}

} // namespace

class TesteAnexo12 : public QObject, CorpoTeste
{
    Q_OBJECT

    void limpa(const QString& orgao, const QString& bim)
    {
        // All four tables are emptied, since a row left in any of them would change what Carrega
        // adds, relabels or removes.
        prepara(orgao, bim,
                {"tabAnexo12Movimento", "tabAnexo12RNPInscritosDisponibilidadeCaixa",
                 "tabAnexo12ControleRPNIDisponibilidadeCaixa",
                 "tabAnexo12ControlePercentualMinimo"});
    }
    qint64 linhas(const char* tabela, const QString& bim)
    {
        // A table name cannot be a bound parameter, so it is put into the text; the period is
        // bound.
        return conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BimReferencia = ?")
                         .arg(QLatin1String(tabela)),
                     {bim});
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }

    void catalogos_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("grupos");
        // The two catalogues differ in the revenue groups: 10 here, 9 and 15 for the state, whose
        // base also deducts what goes to the municipalities.
        QTest::newRow("municipal") << "tabAnexo12CamposMun"
                                   << "1,10,19,20,28,29,33,37,40,48,49,50,51,59";
        QTest::newRow("estadual") << "tabAnexo12Campos"
                                  << "1,9,15,19,20,28,29,33,37,40,48,49,50,51,59";
    }
    // The catalogues number the sections as the statement and its check read
    // them, and flag exactly the computed lines.
    void catalogos()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, grupos);
        const QList<LinhaCatalogo> c =
            CarregaCatalogo(banco(), tabela, QStringLiteral("grupo"), QStringLiteral("tipocampo"));
        QCOMPARE(c.size(), 59);
        QStringList g;
        for (int i = 0; i < c.size(); ++i) {
            // The numbers must run from 1 to 59 without a gap, in catalogue order.
            QCOMPARE(c[i].campo, i + 1);
            // A line's type picks its section, and its number must fall within the limits of that
            // section.
            const Secao& s = SecaoDoTipo(c[i].tipo);
            QVERIFY2(c[i].campo >= s.primeiro && c[i].campo <= s.ultimo,
                     qPrintable(c[i].descricao));
            QVERIFY(!c[i].descricao.trimmed().isEmpty());
            // Collecting the flagged lines and comparing the whole list catches a flag too many as
            // well as one missing.
            if (c[i].grupo) g << QString::number(c[i].campo);
        }
        QCOMPARE(g.join(QLatin1Char(',')), grupos);
    }

    void totais_data()
    {
        QTest::addColumn<QString>("orgao");
        QTest::addColumn<QString>("bim");
        QTest::addColumn<QString>("entradas");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("municipio: impostos e transferencias")
            << "P001"
            << "201603"
            << "2=100/200/50;3=0/200/50;11=0/1000/500"
            << "1=100/400/100/25/0/0/0;10=0/1000/500/50/0/0/0;19=100/1400/600/42/0/0/0";
        QTest::newRow("estado: base menos o repasse aos municipios")
            << "G001"
            << "201603"
            << "2=0/1000/800;10=0/500/400;16=0/300/200"
            << "1=0/1000/800/80/0/0/0;9=0/500/400/80/0/0/0;15=0/300/200/66/0/0/0;19=0/1200/1000/83/"
               "0/0/0";
        QTest::newRow("municipio: adicionais") << "P001"
                                               << "201603"
                                               << "21=0/100/50;25=0/100/100"
                                               << "20=0/100/50/50/0/0/0;28=0/200/150/75/0/0/0";
        QTest::newRow("estado: adicionais, cada linha uma vez")
            << "G001"
            << "201603"
            << "21=0/100/50;25=0/100/100;26=0/100/0"
            << "20=0/200/150/75/0/0/0;28=0/300/150/50/0/0/0";
        QTest::newRow("despesas e computadas")
            << "P001"
            << "201603"
            << "30=0/1000/800/0/600/0/7;34=0/500/400/0/300;38=0/100/100/0/100;41=0/50/50/0/50"
            << "29=0/1000/800/80/600/60/0;33=0/500/400/80/300/60/0;37=0/1500/1200/80/900/60/0;"
               "40=0/50/50/100/50/100/0;48=0/150/150/100/150/100/0;49=0/1350/1050/77/750/55/0";
        QTest::newRow("subfuncoes: parcelas do total")
            << "G001"
            << "201602"
            << "52=0/0/30/0/10/0/1;53=0/0/90/0/30/0/2"
            << "52=0/0/30/25/10/25/1;53=0/0/90/75/30/75/2;59=0/0/120/100/40/100/3";
        QTest::newRow("minimo municipal durante o ano: o liquidado")
            << "P001"
            << "201603"
            << "11=0/0/1000000;30=0/0/200000/0/160000"
            << "50=16/0/0/0/0/0/0;51=10000/0/0/0/0/0/0";
        // The state minimum is 12 %: 100.000 - 120.000 = -20.000, and the shortfall keeps its
        // sign.
        QTest::newRow("minimo estadual durante o ano: o liquidado, sem contar duas vezes")
            << "G001"
            << "201603"
            << "2=0/0/1000000;30=0/0/150000/0/100000"
            << "50=10/0/0/0/0/0/0;51=-20000/0/0/0/0/0/0";
        // Same amounts as the municipal case of the third bimester, but the sixth counts the
        // committed 200.000: 20 %, and 200.000 - 150.000 = 50.000.
        QTest::newRow("minimo no ultimo bimestre: o empenhado")
            << "P001"
            << "201606"
            << "11=0/0/1000000;30=0/0/200000/0/160000"
            << "50=20/0/0/0/0/0/0;51=50000/0/0/0/0/0/0";
        // 150.000 committed against the 120.000 minimum leaves 30.000.
        QTest::newRow("estado no ultimo bimestre") << "G001"
                                                   << "201606"
                                                   << "2=0/0/1000000;30=0/0/150000/0/100000"
                                                   << "50=15/0/0/0/0/0/0;51=30000/0/0/0/0/0/0";
        // A zero base gives a zero percentage instead of a division by zero, and a zero minimum,
        // so the whole 10 spent is left over.
        QTest::newRow("sem base") << "P001"
                                  << "201603"
                                  << "30=0/0/10/0/10"
                                  << "50=0/0/0/0/0/0/0;51=10/0/0/0/0/0/0";
        QTest::newRow("sem gasto") << "P001"
                                   << "201606"
                                   << "11=0/0/1000"
                                   << "50=0/0/0/0/0/0/0;51=-150/0/0/0/0/0/0";
        // Worked examples of the minimum. The committed amount already holds the liquidated
        // (Annex 01 refuses a liquidated amount above the committed), so the spending counted
        // is one of the two, never their sum.
        QTest::newRow("exemplo: municipio, 160.000 liquidados sobre 1.000.000")
            << "P001"
            << "201604"
            << "11=0/0/1000000;30=0/0/250000/0/160000"
            << "50=16/0/0/0/0/0/0;51=10000/0/0/0/0/0/0";
        // The 50.000 is committed only, and in the third bimester just the liquidated amount
        // counts.
        QTest::newRow("exemplo: nada liquidado, percentual zero") << "P001"
                                                                  << "201603"
                                                                  << "11=0/0/1000000;30=0/0/50000"
                                                                  << "50=0/0/0/0/0/0/0";
        QTest::newRow("exemplo: estado, nada liquidado nem base") << "G001"
                                                                  << "201602"
                                                                  << "30=0/0/50000"
                                                                  << "50=0/0/0/0/0/0/0";
        // Committed 50.000 and liquidated 100.000: adding them would count the liquidated twice
        // and give +30.000 beside an applied 10 % under the 12 % minimum.
        QTest::newRow("exemplo: estado, 50.000 empenhados e 100.000 liquidados")
            << "G001"
            << "201603"
            << "2=0/0/1000000;30=0/0/50000/0/100000"
            << "50=10/0/0/0/0/0/0;51=-20000/0/0/0/0/0/0";
        // No base: the applied percentage is zero, not the one of an earlier base.
        QTest::newRow("exemplo: estado sem base") << "G001"
                                                  << "201603"
                                                  << "30=0/0/10/0/10"
                                                  << "50=0/0/0/0/0/0/0;51=10/0/0/0/0/0/0";
    }
    void totais()
    {
        QFETCH(QString, orgao);
        QFETCH(QString, bim);
        QFETCH(QString, entradas);
        QFETCH(QString, esperado);
        Dados d;
        d.movimento = Demonstrativo::linhas(entradas, 100);
        // The period passed here is what switches between liquidated and committed spending; the
        // body selects the formulas and the rate.
        Totaliza(d, orgao, Bimestre::DaChave(bim));
        QCOMPARE(mostra(d.movimento, esperado), esperado);
    }

    void percentual_data()
    {
        QTest::addColumn<qint64>("dividendo");
        QTest::addColumn<qint64>("divisor");
        QTest::addColumn<qint64>("bruto");
        // The raw value has four decimals, so 25 % is 250000.
        QTest::newRow("um quarto") << qint64(50) << qint64(200) << qint64(250000);
        QTest::newRow("divisor zero") << qint64(50) << qint64(0) << qint64(0);
        // 33,3333: the digits past the fourth decimal are dropped.
        QTest::newRow("dizima") << qint64(1) << qint64(3) << qint64(333333);
        QTest::newRow("negativo") << qint64(-1) << qint64(8) << qint64(-125000);
        // The result fits in 64 bits, but scaling the raw dividend of 9 x 10^15 by 1.000.000
        // before dividing would not. The case guards the intermediate step.
        QTest::newRow("grande") << qint64(900000000000) << qint64(1)
                                << qint64(900000000000LL * 1000000);
    }
    void percentual()
    {
        QFETCH(qint64, dividendo);
        QFETCH(qint64, divisor);
        QFETCH(qint64, bruto);
        QCOMPARE(Percentual(Moeda::deInteiro(dividendo), Moeda::deInteiro(divisor)).bruto(), bruto);
    }

    void controleSomaSeisLinhas()
    {
        Dados d;
        ControleDe(d, 6) = Demonstrativo::linhas(
            QStringLiteral("1=1/2/3/4/5;6=10/20/30/40/50;7=999/0/0/0/0"), 100);
        ControleDe(d, 8) = Demonstrativo::linhas(QStringLiteral("2=5/6/7;5=1/1/1"), 100);
        Totaliza(d, QStringLiteral("P001"), Bimestre(2016, 3));
        QCOMPARE(Demonstrativo::mostra(ControleDe(d, 6), QStringLiteral("7"), 5, 100),
                 QStringLiteral("7=11/22/33/44/55"));
        QCOMPARE(Demonstrativo::mostra(ControleDe(d, 8), QStringLiteral("7"), 3, 100),
                 QStringLiteral("7=6/7/8"));
        // A control table with no lines still gets its total line, at zero.
        QCOMPARE(Demonstrativo::mostra(ControleDe(d, 7), QStringLiteral("7"), 3, 100),
                 QStringLiteral("7=0/0/0"));
    }

    void primeiraAberturaCriaTodasAsLinhas()
    {
        limpa(QStringLiteral("P001"), QStringLiteral("201601"));
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo12RNPInscritosDisponibilidadeCaixa (BimReferencia, "
                           "Campo, Descricao) VALUES ('201505', 8, 'x')"));
        const Dados d = Carrega(banco(), QStringLiteral("P001"), Bimestre(2016, 1));
        QCOMPARE(linhas("tabAnexo12Movimento", QStringLiteral("201601")), 59);
        QCOMPARE(
            conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo12Movimento WHERE Campo <= 28 AND "
                                 "LiquidadasAteoBimestre IS NULL AND RPNP IS NULL")),
            28);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo12Movimento WHERE Campo IN (50, 51) AND "
                     "Inicial = 0 AND previsao IS NULL")),
                 2);
        for (const char* t :
             {"tabAnexo12RNPInscritosDisponibilidadeCaixa",
              "tabAnexo12ControleRPNIDisponibilidadeCaixa", "tabAnexo12ControlePercentualMinimo"})
            QCOMPARE(linhas(t, QStringLiteral("201601")), 7);
        QCOMPARE(
            conta(QStringLiteral(
                "SELECT COUNT(*) FROM tabAnexo12RNPInscritosDisponibilidadeCaixa WHERE Campo = 8")),
            0);
        // The space at the end is part of the stored description, and the comparison is exact.
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT Descricao FROM tabAnexo12ControlePercentualMinimo WHERE "
                         "BimReferencia = '201601' AND Campo = 6"))
                     .toString(),
                 QStringLiteral("Diferença de limite não cumprido em 2010 a 2005(Somatório) "));
        QCOMPARE(d.movimento.size(), 59);
    }

    // Missing control lines are added at zero, the stored ones kept; lines past
    // the seventh go from every period.
    void completaTabelasDeControle()
    {
        limpa(QStringLiteral("P001"), QStringLiteral("201602"));
        for (int campo = 1; campo <= 3; ++campo)
            banco().executa(
                QStringLiteral(
                    "INSERT INTO tabAnexo12ControleRPNIDisponibilidadeCaixa (BimReferencia, "
                    "Campo, Descricao, SaldoInicial) VALUES ('201602', ?, 'x', ?)"),
                {campo, m(campo)});
        for (int campo = 1; campo <= 9; ++campo)
            banco().executa(
                QStringLiteral(
                    "INSERT INTO tabAnexo12ControlePercentualMinimo (BimReferencia, Campo, "
                    "SaldoFinal) VALUES ('201602', ?, ?), ('201506', ?, 0)"),
                {campo, m(1), campo});
        // Descriptions are rewritten on loading in other periods too: this one, stored under
        // 201506, is read again at the end.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo12RNPInscritosDisponibilidadeCaixa (BimReferencia, "
                           "Campo, Descricao) VALUES ('201506', 2, 'antiga')"));
        const Dados d = Carrega(banco(), QStringLiteral("P001"), Bimestre(2016, 2));
        QCOMPARE(linhas("tabAnexo12ControleRPNIDisponibilidadeCaixa", QStringLiteral("201602")), 7);
        QCOMPARE(ValorLinha(ControleDe(d, 7), 3, 0), Moeda::deInteiro(3));
        QCOMPARE(ValorLinha(ControleDe(d, 7), 7, 0), Moeda::deInteiro(6));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo12ControlePercentualMinimo WHERE Campo > 7")),
                 0);
        QCOMPARE(ValorLinha(ControleDe(d, 8), 7, 2), Moeda::deInteiro(6));
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT Descricao FROM tabAnexo12RNPInscritosDisponibilidadeCaixa "
                         "WHERE BimReferencia = '201506'"))
                     .toString(),
                 QStringLiteral("Inscritos em 2015"));
    }

    // With the seven lines in the open bimester, a line 8 of the minimum-shortfall
    // table in another bimester is kept: only an open bimester with more lines
    // takes the lines past the seventh away.
    void linhaOitoDeOutroBimestreFica()
    {
        limpa(QStringLiteral("P001"), QStringLiteral("201603"));
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo12ControlePercentualMinimo (BimReferencia, Campo, "
                           "SaldoFinal) VALUES ('201602', 8, ?)"),
            {m(5)});
        Carrega(banco(), QStringLiteral("P001"), Bimestre(2016, 3));
        QCOMPARE(linhas("tabAnexo12ControlePercentualMinimo", QStringLiteral("201603")), 7);
        Carrega(banco(), QStringLiteral("P001"), Bimestre(2016, 3));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo12ControlePercentualMinimo WHERE Campo = 8 AND "
                     "BimReferencia = '201602'")),
                 1);
    }

    // A later bimester carries the initial values typed in the first, by line;
    // the subfunction lines keep their own, and nothing fails without a first bimester.
    void carregaIniciaisDoPrimeiroBimestre()
    {
        limpa(QStringLiteral("G001"), QStringLiteral("201603"));
        // No first bimester is stored at this point, so the lines are created with nothing to
        // carry over.
        Carrega(banco(), QStringLiteral("G001"), Bimestre(2016, 3));
        QCOMPARE(linhas("tabAnexo12Movimento", QStringLiteral("201603")), 59);
        QCOMPARE(
            conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo12Movimento WHERE Inicial <> 0")),
            0);

        // Emptied so that the next load has to create and complete the lines again, this time with
        // a first bimester to read.
        banco().executa(QStringLiteral("DELETE FROM tabAnexo12Movimento"));
        for (int campo : {2, 5, 30, 45, 53})
            banco().executa(
                QStringLiteral("INSERT INTO tabAnexo12Movimento (BimReferencia, Campo, Inicial) "
                               "VALUES ('201601', ?, ?)"),
                {campo, m(campo * 10)});
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo12Movimento (BimReferencia, Campo, Inicial, previsao) "
                "VALUES ('201603', 5, ?, ?), ('201603', 53, ?, ?)"),
            {m(1), m(7), m(3), m(8)});
        const Dados d = Carrega(banco(), QStringLiteral("G001"), Bimestre(2016, 3));
        QCOMPARE(ValorLinha(d.movimento, 2, Inicial), Moeda::deInteiro(20));
        // The 50 of the first bimester replaces the stored 1, while the forecast of 7 beside it is
        // left alone.
        QCOMPARE(ValorLinha(d.movimento, 5, Inicial), Moeda::deInteiro(50));
        QCOMPARE(ValorLinha(d.movimento, 5, Previsao), Moeda::deInteiro(7));
        QCOMPARE(ValorLinha(d.movimento, 30, Inicial), Moeda::deInteiro(300));
        QCOMPARE(ValorLinha(d.movimento, 45, Inicial), Moeda::deInteiro(450));
        // Keeps its own 3 and does not take the 530 of the first bimester.
        QCOMPARE(ValorLinha(d.movimento, 53, Inicial), Moeda::deInteiro(3));
        QCOMPARE(ValorLinha(d.movimento, 3, Inicial), Moeda());
        QCOMPARE(linhas("tabAnexo12Movimento", QStringLiteral("201603")), 59);
    }

    void gravaERele_data()
    {
        QTest::addColumn<QString>("orgao");
        QTest::newRow("municipio") << "P001";
        QTest::newRow("estado") << "G001";
    }
    void gravaERele()
    {
        QFETCH(QString, orgao);
        const QString bim = QStringLiteral("201604");
        limpa(orgao, bim);
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo12Movimento (BimReferencia, Campo, Inicial) VALUES "
                           "(?, 77, 1), ('201602', 3, 5)"),
            {bim});
        Dados d = Carrega(banco(), orgao, Bimestre::DaChave(bim));
        // Only typed columns are filled; percentages and totals stay at zero, so what is found
        // stored later was computed by Grava.
        d.movimento[2] = {
            Moeda(), Moeda::deInteiro(200), Moeda::deInteiro(50), Moeda(), Moeda(), Moeda(),
            Moeda()};
        d.movimento[30] = {Moeda(),
                           Moeda::deInteiro(90),
                           Moeda::deCentavos(1234567),
                           Moeda(),
                           Moeda::deInteiro(10),
                           Moeda(),
                           Moeda::deInteiro(4)};
        d.movimento[55] = {
            Moeda::deInteiro(1), Moeda(), Moeda::deInteiro(9), Moeda(), Moeda(), Moeda(), Moeda()};
        ControleDe(d, 7)[3] = {Moeda::deInteiro(5), Moeda::deInteiro(6), Moeda::deInteiro(7)};
        Grava(banco(), orgao, Bimestre::DaChave(bim), d);
        // The second save has to replace the rows of the first; the count of 59 below would show
        // any duplicate.
        Grava(banco(), orgao, Bimestre::DaChave(bim), d);

        QCOMPARE(linhas("tabAnexo12Movimento", bim), 59);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo12Movimento WHERE Campo = 77")),
                 0);
        QCOMPARE(linhas("tabAnexo12Movimento", QStringLiteral("201602")), 1);
        // 50 over 200. The percentage is stored as a plain number, unlike the money columns, which
        // hold raw integers.
        QCOMPARE(
            banco()
                .escalar(QStringLiteral(
                             "SELECT porcentagem FROM tabAnexo12Movimento WHERE BimReferencia = ? "
                             "AND Campo = 2"),
                         {bim})
                .toDouble(),
            25.0);
        // A revenue line has no liquidated amount, and saving keeps the column NULL although the
        // value in memory is a zero.
        QVERIFY(banco()
                    .escalar(QStringLiteral(
                                 "SELECT LiquidadasAteoBimestre FROM tabAnexo12Movimento WHERE "
                                 "BimReferencia = ? AND Campo = 2"),
                             {bim})
                    .isNull());
        QCOMPARE(centavos(banco().escalar(
                     QStringLiteral("SELECT ateoBimestre FROM tabAnexo12Movimento WHERE "
                                    "BimReferencia = ? AND Campo = 37"),
                     {bim})),
                 1234567);
        // The total's label depends on the body, and the state one ends in a space.
        QCOMPARE(
            banco()
                .escalar(QStringLiteral(
                             "SELECT Descricao FROM tabAnexo12ControleRPNIDisponibilidadeCaixa "
                             "WHERE BimReferencia = ? AND Campo = 7"),
                         {bim})
                .toString(),
            orgao == QLatin1String("P001") ? QStringLiteral("Total(VIII)")
                                           : QStringLiteral("Total(IX) "));

        const Dados r = Carrega(banco(), orgao, Bimestre::DaChave(bim));
        // Grava left the caller's copy without totals, so it is totalled here before being
        // compared with what was read back.
        Totaliza(d, orgao, Bimestre::DaChave(bim));
        QCOMPARE(mostra(r.movimento, QStringLiteral("2;30;37;55;59")),
                 mostra(d.movimento, QStringLiteral("2;30;37;55;59")));
        QCOMPARE(ValorLinha(r.movimento, 37, AteBimestre), Moeda::deCentavos(1234567));
        QCOMPARE(ValorLinha(r.movimento, 30, Rpnp), Moeda::deInteiro(4));
        QCOMPARE(ValorLinha(r.movimento, 59, AteBimestre), Moeda::deInteiro(9));
        QCOMPARE(ValorLinha(ControleDe(r, 7), 7, 2), Moeda::deInteiro(7));
        // The fourth bimester counts the liquidated amount: 10 over a base of 50 gives 20 %, for
        // both bodies.
        QCOMPARE(ValorLinha(r.movimento, LinhaPercentual, Inicial),
                 Percentual(ValorLinha(r.movimento, LinhaComputada, Liquidadas),
                            ValorLinha(r.movimento, LinhaBase, AteBimestre)));
    }

    // A statement that fails leaves the stored period as it was.
    void gravacaoQueFalhaNaoMudaNada()
    {
        const QString bim = QStringLiteral("201602");
        limpa(QStringLiteral("P001"), bim);
        // Loading first creates the rows of the period, so the signature taken next covers a
        // complete one.
        Dados d = Carrega(banco(), QStringLiteral("P001"), Bimestre::DaChave(bim));
        const QString antes = Assinatura(banco(), Bimestre::DaChave(bim));
        // A real change, so that a save only partly undone would show up in the signature.
        d.movimento[2][Previsao] = Moeda::deInteiro(1);
        // Just one of the four tables refuses its rows, so whatever was written to the others must
        // be undone with it. A TEMP trigger belongs to this connection, the same one that Grava is
        // given.
        banco().executa(QStringLiteral(
            "CREATE TEMP TRIGGER falha BEFORE INSERT ON tabAnexo12ControlePercentualMinimo "
            "BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
        QVERIFY_THROWS_EXCEPTION(ErroBanco,
                                 Grava(banco(), QStringLiteral("P001"), Bimestre::DaChave(bim), d));
        banco().executa(QStringLiteral("DROP TRIGGER falha"));
        QCOMPARE(Assinatura(banco(), Bimestre::DaChave(bim)), antes);
    }
};

VADU_TESTE_NUCLEO(TesteAnexo12)
#include "tst_anexo12.moc"
