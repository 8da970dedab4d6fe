// The consolidated-net-debt statement: its computed lines and limits by form
// and periodicity, and the load and save of a period.
#include "annexes/annexes15and16/Anexo16.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"

#include <QTest>

using namespace Anexo16;

class TesteAnexo16 : public QObject, CorpoTeste
{
    Q_OBJECT

    void limpa()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabAnexo16Movimento", "tabAnexo15Movimento"});
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }

    void catalogo()
    {
        const QList<LinhaCatalogo> c =
            CarregaCatalogo(banco(), QStringLiteral("tabAnexo16Campos"), QStringLiteral("grupo"));
        QCOMPARE(c.size(), TotalLinhas);
        for (int i = 0; i < c.size(); ++i)
            QCOMPARE(c[i].campo, i + 1);
        QVERIFY(!c[0].grupo && !c[2].grupo && !c[7].grupo);
        QVERIFY(c[15].descricao.startsWith(
            QStringLiteral("LIMITE DEFINIDO POR RESOLUÇÃO DO SENADO FEDERAL")));
    }

    // Values per line in reais, column by column ("campo=a/b/c/d").
    void totais_data()
    {
        QTest::addColumn<QString>("tipoMenu");
        QTest::addColumn<QString>("periodicidade");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("dívida e deduções")
            << "A"
            << "Q"
            << "4=100/0/0/0;5=50/0/0/0;9=100/0/0/0;10=20/0/0/0;11=30/0/0/0;13=1000/1000/1000/1000"
            << "3=150/0/0/0;1=150/0/0/0;8=90/0/0/0;12=60/0/0/0;14=15/0/0/0;15=6/0/0/0";
        QTest::newRow("deduções acima da dívida") << "A"
                                                  << "Q"
                                                  << "2=10/0/0/0;9=100/0/0/0;13=1000/0/0/0"
                                                  << "12=-90/0/0/0;15=0/0/0/0;14=1/0/0/0";
        QTest::newRow("limites A") << "A"
                                   << "Q"
                                   << "13=1000/1000/1000/1000"
                                   << "16=1200/1200/1200/1200;17=1080/1080/1080/1080";
        QTest::newRow("limites M") << "M"
                                   << "Q"
                                   << "13=1000/1000/1000/1000"
                                   << "16=1200/1200/1200/1200;17=900/900/900/900";
        QTest::newRow("semestral") << "F"
                                   << "S"
                                   << "13=1000/1000/1000/0"
                                   << "16=1200/1200/1200/0;17=1080/1080/1080/0";
        QTest::newRow("RCL zero") << "G"
                                  << "Q"
                                  << "1=5/5/5/5"
                                  << "14=0/0/0/0;16=0/0/0/0;17=0/0/0/0";
        QTest::newRow("contratual")
            << "A"
            << "Q"
            << "19=7/0/0/0;21=1/0/0/0;23=2/0/0/0;24=3/0/0/0;28=4/0/0/0;30=5/0/0/0"
            << "22=5/0/0/0;20=6/0/0/0;27=4/0/0/0;18=22/0/0/0";
        QTest::newRow("previdência")
            << "A"
            << "Q"
            << "37=100/0/0/0;38=50/0/0/0;40=40/0/0/0;41=10/0/0/0;43=-5/0/0/0"
            << "36=150/0/0/0;39=55/0/0/0;45=95/0/0/0";
    }
    void totais()
    {
        QFETCH(QString, tipoMenu);
        QFETCH(QString, periodicidade);
        QFETCH(QString, digitado);
        QFETCH(QString, esperado);
        ValoresLinhas v = Demonstrativo::linhas(digitado, 100);
        Totaliza(v, tipoMenu, periodicidade);
        QCOMPARE(Demonstrativo::mostra(v, esperado, Colunas, 100), esperado);
    }

    // A cent over the limit's product is a different limit.
    void centavo()
    {
        ValoresLinhas v;
        v[13] = {Moeda::deCentavos(100001), Moeda::deCentavos(99999), Moeda(), Moeda()};
        Totaliza(v, QStringLiteral("M"), QStringLiteral("Q"));
        QCOMPARE(ValorLinha(v, 16, 0), Moeda::deBruto(12000120));
        QCOMPARE(ValorLinha(v, 16, 1), Moeda::deBruto(11999880));
        QCOMPARE(ValorLinha(v, 17, 0), Moeda::deBruto(9000090));
    }

    // The first opening gives the period its 45 rows; line 13 is the Annex 15 RCL.
    void cargaEGravacao()
    {
        limpa();
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo15Movimento (BimReferencia, Anexo15_Campos_idAnexo15_campos, "
                "liquidadas) VALUES ('201603', 12, ?)"),
            {m(1000)});
        Dados d = Carrega(banco(), Bimestre(2016, 3), QStringLiteral("A"), QStringLiteral("Q"));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo16Movimento WHERE BimReferencia = '201603'")),
                 45);
        QCOMPARE(d.linhas.size(), 45);
        QVERIFY(!d.linhas[0].digitada);
        QVERIFY(d.linhas[1].digitada);
        QVERIFY(!d.linhas[18].digitada);
        QCOMPARE(Demonstrativo::mostra(d.valores, QStringLiteral("13;16"), Colunas, 100),
                 QStringLiteral("13=1000/1000/1000/1000;16=1200/1200/1200/1200"));
        d.valores[4][SaldoAte2Quad] = Moeda::deInteiro(100);
        d.valores[19][SaldoExercAnt] = Moeda::deInteiro(7);
        Grava(banco(), Bimestre(2016, 3), d.valores, QStringLiteral("A"), QStringLiteral("Q"));
        Grava(banco(), Bimestre(2016, 3), d.valores, QStringLiteral("A"), QStringLiteral("Q"));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo16Movimento")), 45);
        const Dados r =
            Carrega(banco(), Bimestre(2016, 3), QStringLiteral("A"), QStringLiteral("S"));
        QCOMPARE(Demonstrativo::mostra(r.valores, QStringLiteral("1;18;13"), Colunas, 100),
                 QStringLiteral("1=0/0/100/0;18=7/0/0/0;13=1000/1000/1000/0"));
    }
};

VADU_TESTE_NUCLEO(TesteAnexo16)
#include "tst_anexo16.moc"
