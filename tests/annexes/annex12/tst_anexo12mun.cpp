// The older municipal form: its totals, percentages and compensation, the save
// under its own numbering, and its window driven through the named boxes.
#include "annexes/annex12/Anexo12Mun.h"
#include "annexes/annex12/ui/frmAnexo12mun.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QTest>

using namespace Anexo12Mun;

// Checks one statement from the inside out: line arithmetic first, then its stored form, then the
// window on top of it. Compact strings such as 2=0/100/50 give a line number and its columns; they
// are parsed into lines, run through Totaliza or a save and reload, and rendered back as text to
// be compared. The window test types into boxes by name, saves, and opens a second window to see
// what was kept. The database and the list of messages shown come from CorpoTeste.
class TesteAnexo12Mun : public QObject, CorpoTeste
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    // Qt Test runs this before each test and each data row. The tests count rows and messages
    // exactly, so they depend on starting from a fresh state.
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabAnexo12Movimento", "tabAnexo12EvolucaoMovimento"});
    }

    void totais_data()
    {
        QTest::addColumn<QString>("entradas");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("transferencias constitucionais")
            << "5=1000/0/0;6=250/0/0;2=10/0/0"
            << "4=1250/0/0/0;1=1260/0/0/0;101=1260/0/0/0";
        QTest::newRow("receita menos o fundeb") << "2=0/100/50;8=0/100/100;14=0/20/10"
                                                << "1=0/100/50/50;7=0/100/100/100;101=0/180/140/77";
        QTest::newRow("outros recursos da evolucao")
            << "41=10/0/0;42=20/0/0;43=30/0/0;38=500/0/0;44=5/0/0"
            << "40=60/0/0/0;46=435/0/0/0";
        QTest::newRow("despesa propria e limite")
            << "2=0/0/1000;16=0/0/200;24=0/0/50"
            << "102=0/0/200/0;23=0/0/200/100;24=0/0/50/25;103=0/0/150/75;106=15/0/0/0";
        QTest::newRow("evolucao segue a despesa propria")
            << "16=0/0/400;24=0/0/40;26=0/0/60;31=0/0/100;32=0/0/300"
            << "38=0/0/400/100;39=0/0/40/10;40=0/0/60/15;104=0/0/400/100;46=0/0/300/75;31=0/0/100/"
               "25";
        QTest::newRow("compensacao zero") << "30=100/150/0/30"
                                          << "47=0/0/0/0";
        QTest::newRow("compensacao no limite") << "30=100/150/0/50"
                                               << "47=0/0/0/0";
        // The excess is only 120 - 100 = 20, so 50 - 20 = 30 is left to compensate.
        QTest::newRow("compensacao parcial") << "30=100/120/0/50"
                                             << "47=0/0/30/0";
        // With 90 against 100 there is no excess. The shortfall of 10 counts as zero and is not
        // added, so the result is 20 and not 30.
        QTest::newRow("compensacao do cancelado") << "30=100/90/0/20"
                                                  << "47=0/0/20/0";
    }
    void totais()
    {
        QFETCH(QString, entradas);
        QFETCH(QString, esperado);
        ValoresLinhas v = Demonstrativo::linhas(entradas, 100);
        Totaliza(v);
        // The expected text also tells mostra which lines to render, so a data row proves nothing
        // about lines it does not name.
        QCOMPARE(Demonstrativo::mostra(v, esperado, Colunas, 100), esperado);
    }

    // A zero base keeps the percentage that was there.
    void baseZeroMantemPercentual()
    {
        ValoresLinhas v = Demonstrativo::linhas(QStringLiteral("13=0/0/0/42"), 100);
        Totaliza(v);
        QCOMPARE(Demonstrativo::mostra(v, QStringLiteral("13"), Colunas, 100),
                 QStringLiteral("13=0/0/0/42"));
    }

    void gravaNaNumeracaoPropria()
    {
        // Rows already stored for the same bimester, one in each table, show that a save replaces
        // the period's contents instead of adding to them.
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo12EvolucaoMovimento (BimReferencia, Campo) VALUES ('201603', 1)"));
        banco().executa(QStringLiteral("INSERT INTO tabAnexo12Movimento (BimReferencia, Campo, "
                                       "Inicial) VALUES ('201603', 59, 1)"));
        ValoresLinhas v =
            Demonstrativo::linhas(QStringLiteral("2=1/100/50;30=100/120/7/50;31=0/0/10"), 100);
        Grava(banco(), Bimestre(2016, 3), v);
        // The save writes 46 rows although only three lines were given values.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo12Movimento WHERE BimReferencia = '201603'")),
                 46);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo12Movimento WHERE Campo = 45")),
                 0);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo12EvolucaoMovimento")), 0);
        QVERIFY(
            banco()
                .escalar(QStringLiteral("SELECT Inicial FROM tabAnexo12Movimento WHERE Campo = 46"))
                .isNull());
        QVERIFY(banco()
                    .escalar(
                        QStringLiteral("SELECT previsao FROM tabAnexo12Movimento WHERE Campo = 47"))
                    .isNull());
        const ValoresLinhas r = Carrega(banco(), Bimestre(2016, 3));
        QCOMPARE(Demonstrativo::mostra(r, QStringLiteral("2;30;31;47;104"), Colunas, 100),
                 QStringLiteral(
                     "2=1/100/50/50;30=100/120/7/50;31=0/0/10/100;47=0/0/30/0;104=0/0/10/100"));
    }

    // The heading carries the period's year, whichever year it is.
    void tituloDoPeriodo_data()
    {
        QTest::addColumn<QString>("periodo");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("terceiro de 2016") << "201603"
                                          << "Jan a Jun/2016";
        QTest::newRow("sexto de 2016") << "201606"
                                       << "Jan a Dez/2016";
        QTest::newRow("terceiro de 2017") << "201703"
                                          << "Jan a Jun/2017";
        QTest::newRow("primeiro de 2018") << "201801"
                                          << "Jan a Dez/2018";
        QTest::newRow("sexto de 2015") << "201506"
                                       << "Jan a Dez/2015";
    }
    void tituloDoPeriodo()
    {
        QFETCH(QString, periodo);
        QFETCH(QString, titulo);
        QCOMPARE(TituloPeriodo(Bimestre::DaChave(periodo)), titulo);
    }

    void janela()
    {
        using namespace Demonstrativo;
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo12Movimento (BimReferencia, Campo, previsao, ateoBimestre) "
                "VALUES ('201603', 13, ?, ?)"),
            {m(50), m(0)});
        {
            // The inner block destroys the first window before the second one opens, so the later
            // checks can only see stored values.
            auto j = abre<frmAnexo12mun>();
            QCOMPARE(texto(*j, "lblateosem1"), QStringLiteral("Jan a Jun/2016"));
            QCOMPARE(texto(*j, "txt13a"), QStringLiteral("50,00"));
            QVERIFY(!caixa(*j, "txti(4)")->isEnabled());
            QVERIFY(caixa(*j, "Txt8a") && caixa(*j, "txt11a") && caixa(*j, "txta(24)") &&
                    caixa(*j, "Txt33a"));
            // 12,5 of the 50,00 loaded from the table gives 25%.
            digita(*j, "txt13b", "12,5");
            QCOMPARE(texto(*j, "txt13c"), QStringLiteral("25,00"));
            digita(*j, "txti(5)", "1000");
            digita(*j, "txti(6)", "250,5");
            QCOMPARE(texto(*j, "txti(4)"), QStringLiteral("1.250,50"));
            QCOMPARE(texto(*j, "lblprevinicrec"), QStringLiteral("1.250,50"));
            // A minus sign and a third decimal do not go in.
            digita(*j, "txt2a", "-7,123");
            QCOMPARE(texto(*j, "txt2a"), QStringLiteral("7,12"));
            JanelaTeste::captura(*j, QStringLiteral("frmAnexo12mun"));
            JanelaTeste::clica(*j, "cmdGravar");
            QCOMPARE(textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
            digita(*j, "txt2b", "1");
            // Não to the question drops what was typed.
            m_caixas->responde(Resposta::Nao);
            QVERIFY(j->close());
        }
        // One message from the save and one question from the close; dropping the typed value must
        // add no further message.
        QCOMPARE(textos().size(), 2);
        auto k = abre<frmAnexo12mun>();
        QCOMPARE(texto(*k, "txti(6)"), QStringLiteral("250,50"));
        QCOMPARE(texto(*k, "txt13c"), QStringLiteral("25,00"));
        QCOMPARE(texto(*k, "txt2b"), QStringLiteral("0,00"));
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included after it for the
// Q_OBJECT code to be built.
VADU_TESTE_JANELAS(TesteAnexo12Mun)
#include "tst_anexo12mun.moc"
