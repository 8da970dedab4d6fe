// Credit operations against capital spending: the totals, the check of the
// realised cell, the start from the Annex 01 sums, and the save of the six rows.
#include "annexes/statements/Anexo08.h"
#include "platform/Erro.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"

#include <QTest>

using namespace Anexo08;

namespace {

// Each entry is a line number and five amounts split by slashes. The amounts count centavos:
// 150050 stands for 1.500,50.
ValoresLinhas linhas(const QString& texto)
{
    return Demonstrativo::linhas(texto, 1);
}

// Prints only the lines that molde names and ignores amounts written there, so a test can pass the
// expected text itself as molde or just "1;2;3".
QString mostra(const ValoresLinhas& v, const QString& molde)
{
    return Demonstrativo::mostra(v, molde, Colunas, 1);
}

} // namespace

class TesteAnexo08 : public QObject, CorpoTeste
{
    Q_OBJECT

    qint64 linhasPeriodo()
    {
        return conta(QStringLiteral(
            "SELECT COUNT(*) FROM tabAnexo08Movimento WHERE BimReferencia = '201603'"));
    }
    // Amounts are raw Moeda units with four decimals, and the digit separator marks the decimal
    // point: 1000'5000 is 1.000,50.
    void receita(const char* codigo, qint64 atualizado, qint64 realizado,
                 const char* bim = "201603")
    {
        Demonstrativo::insereReceita(QString::fromLatin1(bim), codigo,
                                     QVariant::fromValue(Moeda::deBruto(atualizado)),
                                     QVariant::fromValue(Moeda::deBruto(realizado)));
    }
    // Unlike receita(), the period is fixed, so these rows always fall in the one under test.
    void despesa(const char* categoria, qint64 dotacao, qint64 liquidado)
    {
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabDespesaMovimento (BimReferencia, "
                "Codigo_tabDespesaCategoriaEconomica, ValorDotAtualizada, ValorLiqExercicio) "
                "VALUES ('201603', ?, ?, ?)"),
            {QString::fromLatin1(categoria), QVariant::fromValue(Moeda::deBruto(dotacao)),
             QVariant::fromValue(Moeda::deBruto(liquidado))});
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        // The two movement tables are listed as well because Carrega falls back on their sums when
        // the annex has no saved rows; leftovers there would change its result.
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabAnexo08Movimento", "tabReceitaMovimento", "tabDespesaMovimento"});
    }

    void totais_data()
    {
        QTest::addColumn<QString>("entradas");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("vazio") << QString()
                               << QStringLiteral("1=0/0/0/0/0;5=0/0/0/0/0;6=0/0/0/0/0");
        QTest::newRow("regra de ouro cumprida")
            << QStringLiteral(
                   "1=100000/0/0/60000/0;2=500000/300000/250000/20000/0;3=10000/5000/5000/0/0;"
                   "4=20000/10000/8000/1000/0")
            << QStringLiteral("1=100000/0/0/60000/40000;2=500000/300000/250000/20000/200000;"
                              "5=470000/285000/237000/19000/185000;6=-370000/-225000/0/0/-145000");
        QTest::newRow("deducoes maiores que a despesa")
            << QStringLiteral("1=100/0/0/100/0;2=100/100/100/0/0;3=300/200/200/0/0")
            << QStringLiteral("1=100/0/0/100/0;5=-200/-100/-100/0/-100;6=300/200/0/0/100");
        QTest::newRow("colunas que a linha nao tem ficam zeradas")
            << QStringLiteral("1=10/7/7/5/99;6=1/1/1/1/1")
            << QStringLiteral("1=10/0/0/5/5;6=10/5/0/0/5");
    }
    void totais()
    {
        QFETCH(QString, entradas);
        QFETCH(QString, esperado);
        ValoresLinhas v = linhas(entradas);
        Totaliza(v);
        // The expected text doubles as molde, so lines a case does not list go unchecked.
        QCOMPARE(mostra(v, esperado), esperado);
    }

    void excedida_data()
    {
        QTest::addColumn<QString>("entradas");
        QTest::addColumn<int>("linha");
        // Zero means that no line exceeds its limit; an amount equal to the limit passes.
        QTest::newRow("iguais passam") << QStringLiteral("1=100/0/0/100/0;2=50/0/0/50/0") << 0;
        QTest::newRow("um centavo acima na receita") << QStringLiteral("1=100/0/0/101/0") << 1;
        QTest::newRow("restos a pagar acima da dotacao")
            << QStringLiteral("3=100/0/0/200/0;4=1/0/0/2/0") << 3;
        QTest::newRow("linha II nao confere") << QStringLiteral("5=0/0/0/10/0") << 0;
    }
    void excedida()
    {
        QFETCH(QString, entradas);
        QFETCH(int, linha);
        QCOMPARE(LinhaExcedida(linhas(entradas)), linha);
    }

    void comecaDoAnexo01()
    {
        receita("21110000", 1000'5000, 400'0049); // 400,0049 rounds to 400,00
        receita("21200000", 500'0000, 100'0000);
        receita("22000000", 999'0000, 999'0000);
        receita("21110000", 7'0000, 7'0000, "201602");
        despesa("4", 3000'0000, 1200'0000);
        despesa("3", 800'0000, 800'0000);
        const ValoresLinhas v = Carrega(banco(), Bimestre(2016, 3));
        // The last column is still zero although 150050 - 50000 is not: the sums come back without
        // totals, which are left to Totaliza.
        QCOMPARE(mostra(v, QStringLiteral("1;2;3")),
                 QStringLiteral("1=150050/0/0/50000/0;2=300000/0/120000/0/0;3=0/0/0/0/0"));
    }

    void gravadosSubstituemASoma()
    {
        receita("21110000", 1000'0000, 400'0000);
        Grava(banco(), Bimestre(2016, 3),
              linhas(QStringLiteral("1=200/0/0/100/0;2=50/40/30/20/0")));
        Grava(banco(), Bimestre(2016, 3),
              linhas(QStringLiteral("1=200/0/0/100/0;2=50/40/30/20/0")));
        // Six rows after two saves: all lines are written even when only two were given, and the
        // second save replaces the first instead of adding to it.
        QCOMPARE(linhasPeriodo(), 6);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT Saldo FROM tabAnexo08Movimento WHERE BimReferencia = '201603' AND "
                     "Campo = 6")),
                 Moeda::deCentavos(100 - 10).bruto());
        const ValoresLinhas v = Carrega(banco(), Bimestre(2016, 3));
        QCOMPARE(mostra(v, QStringLiteral("1;2")),
                 QStringLiteral("1=200/0/0/100/100;2=50/40/30/20/10"));
    }

    // A stored line missing (an import wrote only some) leaves the others on their own lines.
    void linhaAusenteNaoDesloca()
    {
        for (int campo : {1, 3, 4, 5, 6})
            banco().executa(
                QStringLiteral(
                    "INSERT INTO tabAnexo08Movimento VALUES ('201603', ?, ?, 0, 0, 0, 0)"),
                {campo, QVariant::fromValue(Moeda::deCentavos(campo * 100))});
        const ValoresLinhas v = Carrega(banco(), Bimestre(2016, 3));
        QCOMPARE(ValorLinha(v, 2, A), Moeda());
        QCOMPARE(ValorLinha(v, 3, A), Moeda::deCentavos(300));
        QCOMPARE(ValorLinha(v, 4, A), Moeda::deCentavos(400));
    }

    void gravacaoFalhaNadaMuda()
    {
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo08Movimento VALUES ('201603', 1, 5, 0, 0, 0, 5)"));
        banco().executa(QStringLiteral(
            "CREATE TRIGGER falha BEFORE INSERT ON tabAnexo08Movimento WHEN NEW.Campo = 6 "
            "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
        // The outcome is kept in a flag because a failing QVERIFY returns at once; the trigger has
        // to be dropped first or it would block saves in later tests.
        bool lancou = false;
        try {
            Grava(banco(), Bimestre(2016, 3), linhas(QStringLiteral("1=9/0/0/0/0")));
        } catch (const Erro&) {
            lancou = true;
        }
        banco().executa(QStringLiteral("DROP TRIGGER falha"));
        QVERIFY(lancou);
        QCOMPARE(linhasPeriodo(), 1);
        QCOMPARE(conta(QStringLiteral("SELECT Dotacao FROM tabAnexo08Movimento")), 5);
    }

    void catalogo()
    {
        const QList<LinhaCatalogo> c = CarregaCatalogo(banco(), QStringLiteral("tabAnexo08Campos"));
        QCOMPARE(c.size(), LinhaResultado);
        QCOMPARE(c.first().descricao, QStringLiteral("RECEITAS DE OPERAÇÕES DE CRÉDITO (I)"));
        // The catalogue has LinhaResultado rows, so a formula outside this range would aim at a
        // line that has no entry.
        for (const Formula& f : Formulas())
            QVERIFY(f.campo >= 1 && f.campo <= LinhaResultado);
    }
};

VADU_TESTE_NUCLEO(TesteAnexo08)
#include "tst_anexo08.moc"
