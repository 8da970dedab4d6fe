// The sums, shares and indicators of both forms on tables of cases.
#include "Anexo11Teste.h"
#include "annexes/annex11/Anexo11Estadual.h"
#include "annexes/annex11/Anexo11Municipal.h"
#include "support/Executor.h"

#include <QTest>

using namespace Anexo11Teste;

// Feeds tables of cases to the municipal and state SomaValores. Each case is text such as
// "3.b=100", a line number, a column and a value; le turns it into the values, SomaValores fills
// the computed cells in place, and mostra writes back the cells that the expected text names. That
// text is therefore both the template and the answer, so a computed cell it leaves out is not
// checked. The cases run in memory and share no state.
class TesteAnexo11Somas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void municipal_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("IPTU less its deductions") << "3.b=100;4.b=10;5.b=5;6.b=1;7.b=6"
                                                  << "2.b=110;1.b=110;42.b=110;89.b=27.5";
        QTest::newRow("ITR group outside the tax total") << "27.b=50;31.b=10"
                                                         << "26.b=40;1.b=0;42.b=0";
        QTest::newRow("transfers") << "34.b=10;35.b=5;36.b=20;41.b=1"
                                   << "33.b=15;32.b=36;42.b=36";
        // A total's percentage comes from its own sums, 150 over 300 = 50, not from the 25 and 100
        // of the lines under it.
        QTest::newRow("percentage of its own totals")
            << "3.a=200;3.b=50;9.a=100;9.b=100"
            << "3.p=25;2.p=25;8.p=100;1.a=300;1.b=150;1.p=50";
        QTest::newRow("zero base") << "3.b=100"
                                   << "3.p=0;2.p=0";
        QTest::newRow("typical actions share") << "3.i=1000;3.a=2000;3.b=500"
                                               << "89.i=250;89.a=500;89.b=125;89.p=25";
        QTest::newRow("additional revenue") << "43.b=4;45.b=1;50.b=2;52.b=3;54.b=5;55.b=6"
                                            << "44.b=3;51.b=3;56.b=21";
        QTest::newRow("FUNDEB revenue") << "58.b=10;63.b=5;65.b=100;66.b=7"
                                        << "57.b=15;64.b=107;68.b=85";
        QTest::newRow("negative FUNDEB result enters the deductions")
            << "58.b=100;65.b=40;106.b=10"
            << "68.b=-60;105.b=-60;112.b=-50";
        QTest::newRow("FUNDEB result to the centavo") << "65.b=2718.567"
                                                      << "68.b=2718.567;105.b=2718.57";
        QTest::newRow("FUNDEB spending")
            << "70.i=1;70.a=200;70.b=50;70.l=20;71.r=3;73.a=100;73.l=100"
            << "69.a=200;69.p=25;69.q=10;69.r=3;72.l=100;75.a=300;75.l=120;75.q=40";
        QTest::newRow("indicators") << "65.b=1000;70.l=700;77.b=50;80.b=50;73.l=300"
                                    << "82.b=100;83.b=900;84.b=60;85.b=30;86.b=10";
        QTest::newRow("indicators without FUNDEB revenue") << "70.l=700;77.b=50"
                                                           << "83.b=650;84.b=0;85.b=0;86.b=100";
        QTest::newRow("limit percentage")
            << "3.b=1000;92.l=200;98.l=100;106.b=50"
            << "90.l=200;97.l=100;104.l=300;112.b=50;113.b=250;114.b=25";
        QTest::newRow("limit without revenue") << "92.l=200"
                                               << "113.b=200;114.b=0";
        QTest::newRow("other spending and the grand total") << "115.b=10;118.b=5;103.b=7;115.a=40"
                                                            << "119.b=15;104.b=7;120.b=22;115.p=25";
        QTest::newRow("payables") << "122.b=3;123.b=4;122.c=1"
                                  << "121.b=7;121.c=1";
        QTest::newRow("financial flow") << "127.b=2;128.b=3;125.b=9"
                                        << "126.b=5;125.b=9;130.b=0";
    }
    void municipal()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, esperado);
        ValoresLinhas v = le(entrada);
        Anexo11Municipal::SomaValores(v);
        QCOMPARE(mostra(v, esperado), esperado);
    }

    void estadual_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("ICMS and the transfers' deductions")
            << "3.b=10;4.b=20;5.b=30;6.b=40;7.b=5;8.b=6;9.b=7"
            << "2.b=94;1.b=94;33.b=94;34.b=23.75;37.b=23.75;38.b=70.25;53.b=14.05;84.b=17.5625";
        QTest::newRow("IPVA half to the municipalities") << "17.b=100"
                                                         << "16.b=100;35.b=50;55.b=10;38.b=50";
        QTest::newRow("IPI export quarter") << "31.b=100"
                                            << "28.b=100;36.b=25;58.b=15;37.b=25;38.b=75";
        QTest::newRow("percentage") << "29.a=200;29.b=50;29.i=10"
                                    << "29.p=25;28.p=25;56.i=2;56.p=25";
        QTest::newRow("zero base") << "29.b=100"
                                   << "29.p=0;84.p=0";
        QTest::newRow("FUNDEB result") << "29.b=1000;60.b=500"
                                       << "52.b=200;59.b=500;63.b=300;98.b=300";
        QTest::newRow("FUNDEB result to the centavo") << "60.b=2718.567"
                                                      << "63.b=2718.567;98.b=2718.57;105.b=2718.57";
        QTest::newRow("indicators") << "60.b=1000;65.l=700;72.b=50;75.b=50;68.l=300"
                                    << "77.b=100;78.b=900;79.b=60;80.b=30;81.b=10";
        QTest::newRow("indicators without FUNDEB revenue") << "65.l=700"
                                                           << "79.b=0;80.b=0;81.b=100";
        QTest::newRow("MDE percentage") << "29.b=1000;60.b=200;86.l=300;99.b=50"
                                        << "38.b=1000;97.l=300;105.b=50;106.b=250;107.b=25";
        QTest::newRow("MDE percentage without revenue") << "86.l=300"
                                                        << "106.b=300;107.b=0";
        QTest::newRow("spending sections")
            << "86.a=100;86.b=40;87.l=10;94.r=2;108.b=5;111.l=1"
            << "85.b=40;85.p=40;85.q=10;97.r=2;112.b=5;113.b=45;113.l=11";
        QTest::newRow("additional revenue") << "41.b=1;46.b=2;48.b=3;49.b=4;39.b=9"
                                            << "40.b=3;47.b=7;39.b=9";
        QTest::newRow("payables and flow") << "115.b=1;116.b=2;116.c=3;120.b=1;121.b=4;118.b=8"
                                           << "114.b=3;114.c=3;119.b=5;118.b=8";
    }
    void estadual()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, esperado);
        ValoresLinhas v = le(entrada);
        Anexo11Estadual::SomaValores(v);
        QCOMPARE(mostra(v, esperado), esperado);
    }

    // A typed share line is replaced by its computed value.
    void calculadasSobrepoemDigitadas()
    {
        ValoresLinhas v = le("53.b=999;29.b=100");
        Anexo11Estadual::SomaValores(v);
        QCOMPARE(mostra(v, "53.b=0;56.b=20"), QStringLiteral("53.b=0;56.b=20"));
    }
};

VADU_TESTE_NUCLEO(TesteAnexo11Somas)
#include "tst_anexo11somas.moc"
