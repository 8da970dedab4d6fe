// Guarantees: the sums, limits and percentage of both forms from the amounts
// themselves, the revenue taken from Annex 03 at a period's end, and the save of
// the 18 rows read back by line number.
#include "annexes/statements/Anexo17.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"

#include <QTest>

using namespace Anexo17;

// Lets a Forma travel inside a QVariant, which addColumn and QFETCH need for the data tables. The
// macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Anexo17::Forma)

namespace {

// "campo=a/b/c/d;..." in centavos.
ValoresLinhas linhas(const QString& texto)
{
    // With factor 1 the numbers are centavos, and percentages show as hundredths of a point, so 25
    // % reads as 2500.
    return Demonstrativo::linhas(texto, 1);
}

// The form decides how many columns are printed: four for Geral, three for DoisPeriodos. Expected
// texts must have the same width.
QString mostra(const ValoresLinhas& v, const QString& molde, Forma forma)
{
    return Demonstrativo::mostra(v, molde, Colunas(forma), 1);
}

} // namespace

class TesteAnexo17 : public QObject, CorpoTeste
{
    Q_OBJECT

    static void rcl(const char* bim, const char* anoMes, qint64 reais)
    {
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo03Movimento (BimReferencia, Campo, AnoMes, Valor) "
                           "VALUES (?, '3', ?, ?)"),
            {QString::fromLatin1(bim), QString::fromLatin1(anoMes), m(reais)});
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabAnexo17Movimento", "tabAnexo03Movimento"});
    }

    void totais_data()
    {
        QTest::addColumn<Forma>("forma");
        QTest::addColumn<QString>("entradas");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("vazio") << Forma::Geral << QString()
                               << QStringLiteral(
                                      "7=0/0/0/0;9=0/0/0/0;10=0/0/0/0;11=0/0/0/0;18=0/0/0/0");
        QTest::newRow("somas das secoes")
            << Forma::Geral
            << QStringLiteral(
                   "2=250050/1/0/0;3=100/2/0/0;5=1/0/0/7;6=2/0/0/0;13=5/0/0/0;17=0/0/9/0")
            << QStringLiteral(
                   "1=250150/3/0/0;4=3/0/0/7;7=250153/3/0/7;12=5/0/0/0;15=0/0/9/0;18=5/0/9/0");
        // 1.000.000,00 of revenue: limit 220.000,00, alert 198.000,00; 250.000,00 of guarantees is
        // 25 %.
        QTest::newRow("limites e percentual")
            << Forma::Geral << QStringLiteral("2=0/25000000/0/0;8=0/100000000/0/0")
            << QStringLiteral("7=0/25000000/0/0;9=0/2500/0/0;10=0/22000000/0/0;11=0/19800000/0/0");
        // Guarantees over zero revenue must give a percentage of zero, not a division by zero, and
        // a limit of zero as well.
        QTest::newRow("receita zero sem percentual")
            << Forma::DoisPeriodos << QStringLiteral("2=500000/0/0;8=0/0/0")
            << QStringLiteral("7=500000/0/0;9=0/0/0;10=0/0/0");
        QTest::newRow("totais gravados errados sao refeitos")
            << Forma::DoisPeriodos << QStringLiteral("1=9/9/9;7=9/9/9;9=9/9/9;19=5/5/5")
            << QStringLiteral("1=0/0/0;7=0/0/0;9=0/0/0");
    }
    void totais()
    {
        QFETCH(Forma, forma);
        QFETCH(QString, entradas);
        QFETCH(QString, esperado);
        ValoresLinhas v = linhas(entradas);
        Totaliza(v, forma);
        QCOMPARE(mostra(v, esperado, forma), esperado);
        QVERIFY(!v.contains(19));
        // A total line is made as wide as the form, even where the input gave it no amounts.
        QCOMPARE(v.value(1).size(), Colunas(forma));
    }

    // The alert is 90 % of the limit itself, not of its two-decimal text: 22 %
    // of 0,05 is 0,011, and 90 % of it 0,0099.
    void alertaGuardaQuatroCasas()
    {
        ValoresLinhas v = linhas(QStringLiteral("8=5/0/0/0"));
        Totaliza(v, Forma::Geral);
        // In raw units of a ten-thousandth, 0,05 is 500, the limit 110 and the alert 99. Rounding
        // the limit to 0,01 first would give 90 instead.
        QCOMPARE(v[11][A], Moeda::deBruto(99));
    }

    void receitaDoAnexo03_data()
    {
        QTest::addColumn<Forma>("forma");
        QTest::addColumn<QString>("bim");
        // The column that receives the revenue, or -1 when the bimester takes none. Geral fills
        // its second, third and fourth columns at bimesters 02, 04 and 06; DoisPeriodos fills its
        // second at 03 and takes nothing at 06.
        QTest::addColumn<int>("coluna");
        QTest::newRow("geral 02") << Forma::Geral << QStringLiteral("201602") << int(B);
        QTest::newRow("geral 04") << Forma::Geral << QStringLiteral("201604") << int(C);
        QTest::newRow("geral 06") << Forma::Geral << QStringLiteral("201606") << int(D);
        QTest::newRow("geral 03 nao") << Forma::Geral << QStringLiteral("201603") << -1;
        QTest::newRow("dois 03") << Forma::DoisPeriodos << QStringLiteral("201603") << int(B);
        QTest::newRow("dois 06 nao") << Forma::DoisPeriodos << QStringLiteral("201606") << -1;
    }
    void receitaDoAnexo03()
    {
        QFETCH(Forma, forma);
        QFETCH(QString, bim);
        QFETCH(int, coluna);
        // init() opened 201603, so the session is moved to the bimester of the data row.
        m_sessao.periodo = Bimestre::DaChave(bim);
        // The month key is "tot" plus the bimester's two digits, tot02 for 201602. It is kept in a
        // named variable because constData() points into it and both inserts below use that
        // pointer.
        const QByteArray chave = "tot" + bim.right(2).toLatin1();
        rcl(qPrintable(bim), chave.constData(), 1000000);
        // Another year's row of the same bimester is never taken.
        rcl(qPrintable(QStringLiteral("2015") + bim.right(2)), chave.constData(), 7);
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo17Movimento (BimReferencia, Campo, SaldoAnterior, "
                           "AteQuadri1, AteQuadri2, AteQuadri3) VALUES (?, 8, 1, 2, 3, 4), (?, 2, "
                           "50, 50, 50, 50)"),
            {bim, bim});
        const Dados d = Carrega(banco(), m_sessao.periodo, forma);
        QCOMPARE(d.colunaRcl, coluna);
        for (int c = 0; c < Colunas(forma); ++c) {
            // Only the chosen column takes the million from Annex 03; the others keep their stored
            // amount, which is the column index plus one. With coluna at -1 no index matches, so
            // the whole line must stay as stored.
            const Moeda esperado = c == coluna ? Moeda::deInteiro(1000000) : Moeda::deBruto(c + 1);
            QCOMPARE(d.valores[LinhaRcl][c], esperado);
        }
        if (coluna >= 0) {
            // The limit is worked out after the revenue is put in place: 22 % of 1.000.000 is
            // 220.000, not 22 % of the raw amount stored before.
            QCOMPARE(d.valores[LinhaLimite][coluna], Moeda::deInteiro(220000));
            QCOMPARE(d.valores[LinhaPercentual][coluna],
                     Moeda()); // a few ten-thousandths of a million round to zero
        }
    }

    void gravaDezoitoLinhasEReleLinhaPorLinha_data()
    {
        QTest::addColumn<Forma>("forma");
        QTest::newRow("geral") << Forma::Geral;
        QTest::newRow("dois periodos") << Forma::DoisPeriodos;
    }
    void gravaDezoitoLinhasEReleLinhaPorLinha()
    {
        QFETCH(Forma, forma);
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo17Movimento (BimReferencia, Campo, SaldoAnterior) VALUES "
            "('201602', 2, 77), ('201603', 40, 5)"));
        ValoresLinhas v = linhas(QStringLiteral("2=100/200/300/400;16=1/2/3/4;8=1000/0/0/0"));
        Grava(banco(), Bimestre(2016, 3), forma, v);
        // The second save must replace the rows of the first; if it added to them, the count would
        // pass 18.
        Grava(banco(), Bimestre(2016, 3), forma, v);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo17Movimento WHERE BimReferencia = '201603'")),
                 18);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo17Movimento WHERE BimReferencia = '201602' "
                     "AND Campo = 2 AND SaldoAnterior = 77")),
                 1);
        const qint64 semTerceiro =
            conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo17Movimento WHERE "
                                 "BimReferencia = '201603' AND AteQuadri3 IS NULL"));
        // DoisPeriodos has no fourth column and stores NULL there in all 18 rows, while Geral
        // writes an amount, zero included.
        QCOMPARE(semTerceiro, forma == Forma::Geral ? 0 : 18);
        const Dados d = Carrega(banco(), Bimestre(2016, 3), forma);
        const QString esperado =
            forma == Forma::Geral
                ? QStringLiteral("2=100/200/300/400;15=1/2/3/4;7=100/200/300/400;10=220/0/0/0")
                : QStringLiteral("2=100/200/300;15=1/2/3;7=100/200/300;10=220/0/0");
        QCOMPARE(mostra(d.valores, esperado, forma), esperado);
    }
};

VADU_TESTE_JANELAS(TesteAnexo17)
#include "tst_anexo17.moc"
