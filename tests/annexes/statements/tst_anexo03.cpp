// The current net revenue: month keys of each bimester, the lines of each
// sphere, group lines, line 3 and totals, the rows stored at load and at each
// edit, and the clearing of the other sphere's values.
#include "annexes/statements/Anexo03.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QTest>

using namespace Anexo03;

// Checks the month keys, the line lists, the totals and the stored rows of Anexo03 against the
// test database. Qt Test calls initTestCase once and init before each test and each data row, and
// a slot ending in _data feeds the slot of the same name. The stored tests fill the table or load
// with Carrega, change d.valores in memory, save, and read the result back through valor and
// linhasPeriodo. QObject has to stay the first base, as moc requires under multiple inheritance.
class TesteAnexo03 : public QObject, CorpoTeste
{
    Q_OBJECT

    static QVariant valor(const char* campo, const QString& chave, const char* bim = "201603")
    {
        // A value needs three keys: line, column key and bimester. The same month, such as 062016,
        // can be stored under several bimesters, so a query without BimReferencia could read
        // another period's row.
        return banco().escalar(
            QStringLiteral(
                "SELECT Valor FROM tabAnexo03Movimento WHERE Campo = ? AND AnoMes = ? AND "
                "BimReferencia = ?"),
            {QString::fromLatin1(campo), chave, QString::fromLatin1(bim)});
    }
    static qint64 linhasPeriodo(const char* bim = "201603")
    {
        return conta(
            QStringLiteral("SELECT COUNT(*) FROM tabAnexo03Movimento WHERE BimReferencia = ?"),
            {QString::fromLatin1(bim)});
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        // The counts below hold only if the movement table starts empty:
        // limpaOutraEsferaSoNoPeriodo, for one, expects exactly the rows it inserts itself.
        prepara(QStringLiteral("P001"), QStringLiteral("201603"), {"tabAnexo03Movimento"});
    }

    void meses_data()
    {
        QTest::addColumn<QString>("bim");
        QTest::addColumn<QString>("primeiro");
        QTest::addColumn<QString>("ultimo");
        // Bimester n ends in month 2n and the window covers twelve months, so 201601 runs from
        // March 2015 to February 2016.
        QTest::newRow("01") << "201601"
                            << "03/2015"
                            << "02/2016";
        QTest::newRow("02") << "201602"
                            << "05/2015"
                            << "04/2016";
        QTest::newRow("03") << "201603"
                            << "07/2015"
                            << "06/2016";
        // Here the window does not cross a year: twelve months ending in 12/2016 start in 01/2016.
        QTest::newRow("06") << "201606"
                            << "01/2016"
                            << "12/2016";
    }
    void meses()
    {
        QFETCH(QString, bim);
        QFETCH(QString, primeiro);
        QFETCH(QString, ultimo);
        const QStringList t = TitulosMeses(Bimestre::DaChave(bim));
        QCOMPARE(t.size(), 12);
        QCOMPARE(t.first(), primeiro);
        QCOMPARE(t.last(), ultimo);
        const QStringList c = Chaves(Bimestre::DaChave(bim));
        // Twelve month keys, written without the slash, plus a total and a forecast key that carry
        // the two bimester digits: 201603 gives 062016, TOT03 and PA03.
        QCOMPARE(c.size(), 14);
        QCOMPARE(c.at(UltimoMes), QString(ultimo).remove(QLatin1Char('/')));
        QCOMPARE(c.at(Total), QStringLiteral("TOT") + bim.right(2));
        QCOMPARE(c.at(Previsao), QStringLiteral("PA") + bim.right(2));
    }

    void linhasDaEsfera_data()
    {
        QTest::addColumn<QString>("orgao");
        QTest::addColumn<int>("dentro");
        QTest::addColumn<int>("fora");
        QTest::newRow("municipal") << "P001" << 111 << 114;
        QTest::newRow("estadual") << "G001" << 21 << 171;
    }
    void linhasDaEsfera()
    {
        QFETCH(QString, orgao);
        QFETCH(int, dentro);
        QFETCH(int, fora);
        const QList<LinhaDemonstrativo> l = Linhas(banco(), orgao);
        QVERIFY(Campos(l).contains(dentro));
        QVERIFY(!Campos(l).contains(fora));
        // Text order of the codes, and the lines the statement relies on.
        QCOMPARE(l.first().campo, 1);
        QCOMPARE(l.at(1).campo, 11);
        QCOMPARE(l.last().campo, LinhaRcl);
        QVERIFY(!l.last().digitada);
        QVERIFY(Campos(l).contains(LinhaDeducoes));
    }

    void totais_data()
    {
        QTest::addColumn<QList<int>>("campos");
        QTest::addColumn<QList<qint64>>("valores"); // in the last month
        QTest::addColumn<qint64>("receitas");
        QTest::addColumn<qint64>("deducoes");
        QTest::addColumn<qint64>("rcl");
        QTest::newRow("a tax under two groups")
            << QList<int>{111} << QList<qint64>{100} << qint64(100) << qint64(0) << qint64(100);
        QTest::newRow("revenue less deductions")
            << QList<int>{112, 178, 221, 23} << QList<qint64>{500, 250, 30, 70} << qint64(750)
            << qint64(100) << qint64(650);
        // A deduction keeps its sign and is not cut at zero, so it raises the result: 10 - (-5) =
        // 15.
        QTest::newRow("a negative deduction") << QList<int>{12, 223} << QList<qint64>{10, -5}
                                              << qint64(10) << qint64(-5) << qint64(15);
        QTest::newRow("zero") << QList<int>{} << QList<qint64>{} << qint64(0) << qint64(0)
                              << qint64(0);
    }
    void totais()
    {
        QFETCH(QList<int>, campos);
        QFETCH(QList<qint64>, valores);
        QFETCH(qint64, receitas);
        QFETCH(qint64, deducoes);
        QFETCH(qint64, rcl);
        const QList<LinhaDemonstrativo> l = Linhas(banco(), QStringLiteral("P001"));
        ValoresLinhas v;
        // This call on an empty v makes the full rows. Without it v[campos[i]] would be an empty
        // vector and writing at UltimoMes would run past its end.
        Totaliza(l, v);
        for (int i = 0; i < campos.size(); ++i) {
            v[campos[i]][UltimoMes] = Moeda::deInteiro(valores[i]);
            v[campos[i]][PrimeiroMes] = Moeda::deInteiro(1);
        }
        v[LinhaRcl][UltimoMes] = Moeda::deInteiro(999); // a stale line 3
        Totaliza(l, v);
        QCOMPARE(ValorLinha(v, LinhaReceitas, UltimoMes), Moeda::deInteiro(receitas));
        QCOMPARE(ValorLinha(v, LinhaDeducoes, UltimoMes), Moeda::deInteiro(deducoes));
        QCOMPARE(ValorLinha(v, LinhaRcl, UltimoMes), Moeda::deInteiro(rcl));
        for (int c : campos)
            QCOMPARE(ValorLinha(v, c, Total), ValorLinha(v, c, UltimoMes) + Moeda::deInteiro(1));
        Moeda meses;
        for (int m = PrimeiroMes; m <= UltimoMes; ++m)
            meses += ValorLinha(v, LinhaRcl, m);
        QCOMPARE(ValorLinha(v, LinhaRcl, Total), meses);
    }

    void cargaGravaAsLinhasDoPeriodo()
    {
        // Three rows with distinct amounts: a month worth 40, a total of 7 that disagrees with it,
        // and the same month under bimester 02 worth 99, which the load of bimester 03 must
        // neither read nor change.
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor, BimReferencia) VALUES "
                "('111', '062016', ?, '201603'), ('111', 'TOT03', ?, '201603'), "
                "('111', '062016', ?, '201602')"),
            {m(40), m(7), m(99)});
        const Dados d = Carrega(banco(), Bimestre(2016, 3), QStringLiteral("P001"));
        // The load stores every line under all 14 keys, including lines that had no row before.
        QCOMPARE(linhasPeriodo(), qint64(d.linhas.size()) * 14);
        // The stale total is replaced by the sum of the months.
        QCOMPARE(valor("111", QStringLiteral("TOT03")).toLongLong(), Moeda::deInteiro(40).bruto());
        QCOMPARE(valor("3", QStringLiteral("TOT03")).toLongLong(), Moeda::deInteiro(40).bruto());
        QCOMPARE(valor("11", QStringLiteral("062016")).toLongLong(), Moeda::deInteiro(40).bruto());
        QCOMPARE(valor("111", QStringLiteral("062016"), "201602").toLongLong(),
                 Moeda::deInteiro(99).bruto());
        // Loading again must replace or keep the rows, never add a second set.
        Carrega(banco(), Bimestre(2016, 3), QStringLiteral("P001"));
        QCOMPARE(linhasPeriodo(), qint64(d.linhas.size()) * 14);
    }

    void gravaColunaDaLinhaEditada()
    {
        Dados d = Carrega(banco(), Bimestre(2016, 3), QStringLiteral("P001"));
        d.valores[221][Previsao] = Moeda::deInteiro(30);
        d.valores[112][UltimoMes - 1] = Moeda::deInteiro(200);
        GravaColuna(banco(), Bimestre(2016, 3), d.linhas, d.valores, Previsao);
        QCOMPARE(valor("221", QStringLiteral("PA03")).toLongLong(), Moeda::deInteiro(30).bruto());
        QCOMPARE(valor("22", QStringLiteral("PA03")).toLongLong(), Moeda::deInteiro(30).bruto());
        QCOMPARE(valor("3", QStringLiteral("PA03")).toLongLong(), Moeda::deInteiro(-30).bruto());
        // Only the column given (and the totals) are stored.
        QCOMPARE(valor("112", QStringLiteral("052016")).toLongLong(), 0);
        // The total is stored from the values in memory, so it already holds the 200 typed for May
        // while the May row itself is still 0.
        QCOMPARE(valor("112", QStringLiteral("TOT03")).toLongLong(), Moeda::deInteiro(200).bruto());
        QCOMPARE(linhasPeriodo(), qint64(d.linhas.size()) * 14);
    }

    void gravacaoRecusadaNadaMuda()
    {
        Dados d = Carrega(banco(), Bimestre(2016, 3), QStringLiteral("P001"));
        d.valores[111][UltimoMes] = Moeda::deInteiro(5);
        banco().executa(QStringLiteral(
            "CREATE TRIGGER falha BEFORE INSERT ON tabAnexo03Movimento WHEN NEW.Campo = '3' "
            "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
        QVERIFY_THROWS_EXCEPTION(std::exception, GravaColuna(banco(), Bimestre(2016, 3), d.linhas,
                                                             d.valores, UltimoMes));
        banco().executa(QStringLiteral("DROP TRIGGER falha"));
        QCOMPARE(valor("111", QStringLiteral("062016")).toLongLong(), 0);
    }

    void limpaOutraEsferaSoNoPeriodo()
    {
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor, BimReferencia) VALUES "
            "('114', '062016', 1, '201603'), ('21', 'PA03', 1, '201603'), "
            "('114', '042016', 1, '201602'), ('117', '062016', 1, '201603'), "
            "('111', '062016', 1, '201603')"));
        QCOMPARE(ContaOutraEsfera(banco(), Bimestre(2016, 3), QStringLiteral("P001")), 2);
        QCOMPARE(LimpaOutraEsfera(banco(), Bimestre(2016, 3), QStringLiteral("P001")), 2);
        QCOMPARE(linhasPeriodo(), 2);
        QCOMPARE(linhasPeriodo("201602"), 1);
        // Only 111 and 117 are left in the period. One of them is foreign to G001, so the other is
        // a line both spheres share.
        QCOMPARE(ContaOutraEsfera(banco(), Bimestre(2016, 3), QStringLiteral("G001")), 1);
    }
};

VADU_TESTE_JANELAS(TesteAnexo03)
#include "tst_anexo03.moc"
