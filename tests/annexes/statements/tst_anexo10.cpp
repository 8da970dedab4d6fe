// Sale of assets: the totals and balances, the start from the Annex 01 sums,
// the stored lines laid over them and the save of the twelve rows.
#include "annexes/statements/Anexo10.h"
#include "platform/Erro.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"

#include <QTest>

using namespace Anexo10;

namespace {

// "campo=a/b/c/d/e/f/g;..." in reais.
ValoresLinhas linhas(const QString& texto)
{
    // The factor 100 makes one unit of the text one real, that is 100 centavos. A line may give
    // fewer amounts than the seven columns, as "12=200/0/0" does below.
    return Demonstrativo::linhas(texto, 100);
}

// Prints the lines that the mould names, in its order, so an expected text can serve as its own
// mould. A bare list such as "1;2;3" works too, and a line absent from the map comes out as zeros.
QString mostra(const ValoresLinhas& v, const QString& molde)
{
    return Demonstrativo::mostra(v, molde, Colunas, 100);
}

} // namespace

// Qt Test calls init() before each test function and again before each data row, so no case sees
// what another one stored. A slot ending in _data feeds the slot of the same name.
class TesteAnexo10 : public QObject, CorpoTeste
{
    Q_OBJECT

    qint64 linhasPeriodo()
    {
        return conta(QStringLiteral(
            "SELECT COUNT(*) FROM tabAnexo10Movimento WHERE BimReferencia = '201603'"));
    }
    void receita(const char* codigo, qint64 atualizado, qint64 realizado)
    {
        Demonstrativo::insereReceita(QStringLiteral("201603"), codigo, m(atualizado), m(realizado));
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        // The checks below count rows or read a column without naming the period, so they hold
        // only if these tables start empty for each case.
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabAnexo10Movimento", "tabReceitaMovimento", "tabDespesaMovimento"});
    }

    void totais_data()
    {
        QTest::addColumn<QString>("entradas");
        QTest::addColumn<QString>("esperado");
        // With no input at all, the totals must still come out as lines of seven zeros.
        QTest::newRow("vazio") << QString()
                               << QStringLiteral(
                                      "1=0/0/0/0/0/0/0;4=0/0/0/0/0/0/0;12=0/0/0/0/0/0/0");
        QTest::newRow("investimento digitado")
            << QStringLiteral("6=15/0/0/0/0/0/0")
            << QStringLiteral(
                   "6=15/0/0/0/0/0/15;5=15/0/0/0/0/0/15;4=15/0/0/0/0/0/15;9=0/0/0/0/0/0/0");
        QTest::newRow("saldo financeiro")
            << QStringLiteral("2=0/1000/0;6=0/0/0/300/0/100/0;12=200/0/0")
            << QStringLiteral(
                   "1=0/1000/-1000/0/0/0/0;4=0/0/0/300/0/100/-400;12=200/600/800/0/0/0/0");
        QTest::newRow("receitas e previdencia")
            << QStringLiteral("2=100/40/0;3=50/60/0;10=10/9/8/7/6/5/0;11=1/1/1/1/1/1/0")
            << QStringLiteral("1=150/100/50/0/0/0/0;2=100/40/60/0/0/0/0;3=50/60/-10/0/0/0/0;"
                              "9=11/10/9/8/7/6/-3;4=11/10/9/8/7/6/-3");
        QTest::newRow("totais gravados errados sao refeitos")
            << QStringLiteral("1=9/9/9/9/9/9/9;4=9/9/9/9/9/9/9;13=5/5/5")
            << QStringLiteral("1=0/0/0/0/0/0/0;4=0/0/0/0/0/0/0;13=0/0/0/0/0/0/0");
    }
    void totais()
    {
        QFETCH(QString, entradas);
        QFETCH(QString, esperado);
        ValoresLinhas v = linhas(entradas);
        Totaliza(v);
        QCOMPARE(mostra(v, esperado), esperado);
        QVERIFY(!v.contains(13));
    }

    void comecaDoAnexo01()
    {
        receita("22110000", 100, 40);
        receita("22120000", 10, 5);
        receita("22200000", 70, 70);
        receita("22300000", 999, 999);
        receita("21100000", 999, 999);
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabDespesaMovimento (BimReferencia, Codigo_tabDespesaGrupoDespesa, "
                "ValorDotAtualizada, ValorLiqExercicio) VALUES ('201603', '6', ?, ?), "
                "('201603', '4', ?, ?)"),
            {m(80), m(30), m(999), m(999)});
        const ValoresLinhas v = Carrega(banco(), Bimestre(2016, 3));
        QCOMPARE(
            mostra(v, QStringLiteral("1;2;3;8;4;12")),
            QStringLiteral(
                "1=180/115/65/0/0/0/0;2=110/45/65/0/0/0/0;3=70/70/0/0/0/0/0;8=80/0/30/0/0/0/80;"
                "4=80/0/30/0/0/0/80;12=0/115/115/0/0/0/0"));
    }

    void gravadosSubstituemASoma()
    {
        receita("22110000", 100, 40);
        banco().executa(QStringLiteral("INSERT INTO tabAnexo10Movimento (BimReferencia, Campo, A) "
                                       "VALUES ('201603', 13, ?)"),
                        {m(1)});
        Grava(banco(), Bimestre(2016, 3),
              linhas(QStringLiteral("2=7/3/0;7=5/4/3/2/1/1/0;12=10/0/0")));
        QCOMPARE(linhasPeriodo(), 12);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo10Movimento WHERE Campo = 13")),
                 0);
        QCOMPARE(
            conta(QStringLiteral(
                "SELECT C FROM tabAnexo10Movimento WHERE BimReferencia = '201603' AND Campo = 12")),
            Moeda::deInteiro(10 + 3 - 2 - 1).bruto());
        const ValoresLinhas v = Carrega(banco(), Bimestre(2016, 3));
        QCOMPARE(mostra(v, QStringLiteral("2;7;12")),
                 QStringLiteral("2=7/3/4/0/0/0/0;7=5/4/3/2/1/1/2;12=10/0/10/0/0/0/0"));
    }

    void gravacaoFalhaNadaMuda()
    {
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo10Movimento (BimReferencia, Campo, A) VALUES ('201603', 2, 3)"));
        banco().executa(QStringLiteral(
            "CREATE TRIGGER falha BEFORE INSERT ON tabAnexo10Movimento WHEN NEW.Campo = 12 "
            "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
        bool lancou = false;
        try {
            Grava(banco(), Bimestre(2016, 3), linhas(QStringLiteral("2=9/0/0")));
        } catch (const Erro&) {
            lancou = true;
        }
        // Dropped before the checks, because a failing QVERIFY leaves the function at once and the
        // trigger would then stay behind for later cases.
        banco().executa(QStringLiteral("DROP TRIGGER falha"));
        QVERIFY(lancou);
        QCOMPARE(linhasPeriodo(), 1);
        // The query has no filter, so it stands for the whole table: the one row stored
        // beforehand, with its raw amount of 3 and not the 9 of the refused save.
        QCOMPARE(conta(QStringLiteral("SELECT A FROM tabAnexo10Movimento")), 3);
    }

    void catalogo()
    {
        // Line numbers run from 1 up to the balance line, so that line's number doubles as the
        // count of catalogue rows.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo10Campos")), LinhaSaldo);
        // The type of a line is held both in the catalogue table and in the TipoCampo function, so
        // a change to one needs the same change in the other.
        for (Consulta c =
                 banco().consulta(QStringLiteral("SELECT Campo, TipoCampo FROM tabAnexo10Campos"));
             !c.eof(); c.proximo())
            QCOMPARE(int(c.inteiro(1)), TipoCampo(int(c.inteiro(0))));
    }
};

VADU_TESTE_NUCLEO(TesteAnexo10)
#include "tst_anexo10.moc"
