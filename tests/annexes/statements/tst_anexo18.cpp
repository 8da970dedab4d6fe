// Credit operations: the sums, the limits over the revenue and the percentages,
// line 17 kept per operation type, and the save updating the rows in place.
#include "annexes/statements/Anexo18.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"

#include <QTest>

using namespace Anexo18;

namespace {

// "campo=a/b;..." in centavos; "17:t=a/b" is type t's pair of line 17.
Dados dados(const QString& texto)
{
    Dados d;
    for (const QString& parte : texto.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (parte.startsWith(QLatin1String("17:"))) {
            const ValoresLinhas v = Demonstrativo::linhas(parte.mid(3), 1);
            d.tipos[v.firstKey()] = v.first();
        } else {
            // Inserting one map into another merges them, so each part adds its line to those
            // already read.
            d.valores.insert(Demonstrativo::linhas(parte, 1));
        }
    }
    return d;
}

QString mostra(const ValoresLinhas& v, const QString& molde)
{
    return Demonstrativo::mostra(v, molde, Colunas, 1);
}

} // namespace

class TesteAnexo18 : public QObject, CorpoTeste
{
    Q_OBJECT

    static qint64 linhasPeriodo()
    {
        return conta(QStringLiteral(
            "SELECT COUNT(*) FROM tabAnexo18Movimento WHERE BimReferencia = '201604'"));
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201604"),
                {"tabAnexo18Movimento", "tabAnexo03Movimento"});
    }

    void totais_data()
    {
        QTest::addColumn<QString>("entradas");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("vazio") << QString() << 0
                               << QStringLiteral("1=0/0;28=0/0;33=0/1600;34=0/0;36=0/700;37=0/0");
        QTest::newRow("limites de um milhao")
            << QStringLiteral("28=100000000/0") << 0
            << QStringLiteral(
                   "33=16000000/1600;34=14400000/1440;36=7000000/700;29=0/0;32=0/0;35=0/0;37=0/0");
        QTest::newRow("vedadas e total considerado")
            << QStringLiteral("28=100000000/0;30=1000000/0;31=500000/0;3=0/20000000") << 0
            << QStringLiteral(
                   "2=0/20000000;1=0/20000000;29=1500000/150;30=1000000/100;32=21500000/2150");
        QTest::newRow("total V soma a coluna b da linha 18")
            << QStringLiteral("20=700/300;35=1000/0;28=10000/0") << 0
            << QStringLiteral("19=700/300;18=700/300;37=300/300;35=1000/1000");
        QTest::newRow("externa soma os tipos")
            << QStringLiteral("17:1=5000/0;17:3=100/7") << 3
            << QStringLiteral("17=100/7;16=5100/7;5=5100/7;1=5100/7");
        QTest::newRow("receita zero zera limites e percentuais")
            << QStringLiteral("30=100/0;34=999/999;36=999/999;29=0/55") << 0
            << QStringLiteral("29=100/0;33=0/1600;34=0/0;36=0/700;37=100/0");
        QTest::newRow("somas internas")
            << QStringLiteral("7=1/1;9=2/2;10=3/3;12=4/4;13=5/5;14=6/6;15=7/7;22=1/0;23=2/0;24=4/0")
            << 0 << QStringLiteral("8=5/5;11=9/9;6=28/28;21=3/0;19=7/0");
    }
    void totais()
    {
        QFETCH(QString, entradas);
        QFETCH(int, tipo);
        QFETCH(QString, esperado);
        Dados d = dados(entradas);
        d.tipo = tipo;
        Totaliza(d);
        QCOMPARE(mostra(d.valores, esperado), esperado);
        QVERIFY(!d.valores.contains(38));
    }

    // A period's first save: 41 rows, the lines without types under the empty
    // text (never null), line 17 once per type code.
    void primeiraGravacao()
    {
        banco().executa(QStringLiteral("DELETE FROM tabAnexo18Movimento"));
        Grava(banco(), Bimestre(2016, 4), Carrega(banco(), Bimestre(2016, 4)));
        QCOMPARE(linhasPeriodo(), 41);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo18Movimento WHERE TipoOperacao = ''")),
                 36);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo18Movimento WHERE TipoOperacao IS NULL")),
                 0);
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT group_concat(TipoOperacao, ',') FROM (SELECT TipoOperacao FROM "
                         "tabAnexo18Movimento WHERE Campo = 17 ORDER BY TipoOperacao)"))
                     .toString(),
                 QStringLiteral("0,1,2,3,4"));
    }

    void gravaNoLugarPorTipo()
    {
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo18Movimento (BimReferencia, Campo, TipoOperacao, "
            "NoQuadrimestre, AteQuadrimestre) VALUES ('201604', 17, '2', 30000, 40000), "
            "('201604', 5, '', 1, 1), ('201604', 5, '', 2, 2), ('201602', 3, '', 90000, 0)"));
        Dados d = Carrega(banco(), Bimestre(2016, 4));
        QCOMPARE(d.tipo, 2);
        QCOMPARE(d.valores[17][A], Moeda::deBruto(30000));
        d.tipos[4] = {Moeda::deInteiro(50), Moeda::deInteiro(60)};
        d.valores[3] = {Moeda::deInteiro(10), Moeda::deInteiro(20)};
        Grava(banco(), Bimestre(2016, 4), d);
        // 36 lines of one row (line 5 kept its two), and one row per type of line 17.
        QCOMPARE(linhasPeriodo(), 42);
        // Shows that a save updates rows in place. Deleting and inserting the period's 42 rows
        // again would number them after the 201602 row, which went in fourth, and raise the
        // highest rowid.
        const qint64 maior = conta(QStringLiteral("SELECT MAX(rowid) FROM tabAnexo18Movimento"));
        Grava(banco(), Bimestre(2016, 4), Carrega(banco(), Bimestre(2016, 4)));
        QCOMPARE(linhasPeriodo(), 42);
        QCOMPARE(conta(QStringLiteral("SELECT MAX(rowid) FROM tabAnexo18Movimento")), maior);
        QCOMPARE(
            conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo18Movimento WHERE Campo = 5 AND "
                                 "NoQuadrimestre = 530000")),
            2);
        QCOMPARE(
            conta(QStringLiteral(
                "SELECT NoQuadrimestre FROM tabAnexo18Movimento WHERE BimReferencia = '201602'")),
            90000);
        const Dados r = Carrega(banco(), Bimestre(2016, 4));
        QCOMPARE(r.tipo, 2);
        QCOMPARE(r.tipos[4], (QVector<Moeda>{Moeda::deInteiro(50), Moeda::deInteiro(60)}));
        // Types never typed come back as a pair of zeros, not as an empty vector, since the save
        // wrote a row for each type.
        QCOMPARE(r.tipos[0], (QVector<Moeda>{Moeda(), Moeda()}));
        QCOMPARE(r.valores[16][A], Moeda::deInteiro(53));
        QCOMPARE(r.valores[1][B], Moeda::deInteiro(84));
    }

    void receitaDoAnexo03()
    {
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo18Movimento (BimReferencia, Campo, TipoOperacao, "
                           "NoQuadrimestre) VALUES ('201604', 28, '', 70000)"));
        QCOMPARE(Carrega(banco(), Bimestre(2016, 4)).valores[LinhaRcl][A], Moeda::deBruto(70000));
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo03Movimento (BimReferencia, Campo, AnoMes, Valor) "
                           "VALUES ('201604', '3', 'TOT04', ?)"),
            {m(1000000)});
        const Dados d = Carrega(banco(), Bimestre(2016, 4));
        QCOMPARE(d.valores[LinhaRcl][A], Moeda::deInteiro(1000000));
        QCOMPARE(d.valores[33][A], Moeda::deInteiro(160000));
    }
};

VADU_TESTE_JANELAS(TesteAnexo18)
#include "tst_anexo18.moc"
