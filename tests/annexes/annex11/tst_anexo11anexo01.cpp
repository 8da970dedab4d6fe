// Lines of both forms derived from the Annex 01 revenue and education spending.
#include "Anexo11Teste.h"
#include "annexes/annex11/Anexo11Estadual.h"
#include "annexes/annex11/Anexo11Municipal.h"
#include "annexes/annex11/DerivacaoAnexo01.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QTest>

using namespace Anexo11Teste;

// The tests store revenue and spending rows for 201603, then read the derived lines either from
// the map LinhasDoAnexo01 returns or from tabAnexo11Movimento after importaanexo1. The second way
// also covers what the import does to rows that were already stored.
class TesteAnexo11Anexo01 : public QObject, CorpoTeste
{
    Q_OBJECT

    // A revenue row with the same amount (in centavos) in its four values.
    void receita(const char* codigo, qint64 centavos)
    {
        // The same QVariant fills the four amount columns, so a derived line shows the amount
        // whichever of them it reads.
        const QVariant v = QVariant::fromValue(Moeda::deCentavos(centavos));
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, "
                "ValorPrevistoInicial, ValorPrevistoAtualizado, ValorRealizadoBimestre, "
                "ValorRealizadoExercicio) VALUES ('201603', ?, ?, ?, ?, ?)"),
            {QString::fromLatin1(codigo), v, v, v, v});
    }
    // The bimester amount is half the year-to-date one, by integer division (250 gives 125, 9
    // gives 4), so a line reading the wrong column shows a different figure. The initial
    // appropriation is always zero.
    void despesa(const char* funcao, const char* sub, qint64 atualizada, qint64 liquidada)
    {
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabDespFuncMovimento (BimReferencia, Codigo_tabDespFuncFuncao, "
                "Codigo_tabDespFuncSubFuncao, ValorDotInicial, ValorDotAtualizada, "
                "ValorLiqBimestre, ValorLiqExercicio) VALUES ('201603', ?, ?, 0, ?, ?, ?)"),
            {QString::fromLatin1(funcao), QString::fromLatin1(sub), m(atualizada), m(liquidada / 2),
             m(liquidada)});
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void cleanupTestCase() { m_programa.reset(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabReceitaMovimento", "tabDespFuncMovimento", "tabAnexo11Movimento"});
    }

    void acumulaPorRegra()
    {
        receita("17210102", 5);
        receita("17210102", 5);
        receita("19130000", 700);
        receita("172101020", 900); // only begins with a named code
        receita("11120200", 10000);
        despesa("12", "361", 1000, 250);
        despesa("12", "361", 0, 50);
        despesa("12", "368", 9, 9);
        despesa("12", "122", 0, 40);
        despesa("04", "361", 0, 70);
        const ValoresLinhas v = Anexo11::LinhasDoAnexo01(banco(), Bimestre(2016, 3));
        // mostra takes only the keys from its second argument, so the zeros there are placeholders
        // and the expected figures stand in the other string.
        QCOMPARE(
            mostra(v, "8.b=0;12.b=0;5.b=0;3.b=0;52.a=0;52.b=0;59.b=0;58.b=0"),
            QStringLiteral("8.b=0.08;12.b=0.02;5.b=7;3.b=100;52.a=1000;52.b=300;59.b=40;58.b=0"));
    }

    // Stored by line, the totals as the window computes them; nothing else of the period changes.
    void gravaMunicipal()
    {
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo11Movimento (BimReferencia, Campo, ateoBimestre) VALUES "
                "('201603', 30, ?), ('201603', 22, ?), ('201602', 3, ?)"),
            {m(5), m(6), m(7)});
        receita("11120200", 20000);
        receita("17210105", 10000);
        despesa("12", "361", 1000, 250);
        Anexo11Municipal::importaanexo1(banco(), Bimestre(2016, 3));
        // The column name is put into the SQL text because a bound parameter can only stand for a
        // value. The result is the raw integer, hence the comparisons with bruto().
        const auto valor = [](int campo, const char* coluna) {
            return banco()
                .escalar(
                    QStringLiteral(
                        "SELECT %1 FROM tabAnexo11Movimento WHERE BimReferencia = '201603' AND "
                        "Campo = ?")
                        .arg(QLatin1String(coluna)),
                    {campo})
                .toLongLong();
        };
        QCOMPARE(valor(3, "ateoBimestre"), m(200).value<Moeda>().bruto());
        QCOMPARE(valor(2, "ateoBimestre"), m(200).value<Moeda>().bruto()); // 3 + 4 + 5 + 6 - 7
        QCOMPARE(valor(13, "ateoBimestre"), m(100).value<Moeda>().bruto());
        QCOMPARE(valor(22, "ateoBimestre"), 0);
        QCOMPARE(valor(30, "ateoBimestre"), m(5).value<Moeda>().bruto()); // not a derived line
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT Percentual FROM tabAnexo11Movimento WHERE Campo = 52"))
                     .toDouble(),
                 25.0);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo11Movimento WHERE BimReferencia = '201603'")),
                 35);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo11Movimento WHERE BimReferencia = '201602'")),
                 1);
        // A second run over the same data stores the same rows.
        Anexo11Municipal::importaanexo1(banco(), Bimestre(2016, 3));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo11Movimento WHERE BimReferencia = '201603'")),
                 35);
    }

    void gravaEstadualComBimestre()
    {
        receita("11120200", 10000);
        Anexo11Estadual::importaanexo1(banco(), Bimestre(2016, 3));
        // The state form also fills NoBimestre; receita stored 100 in each amount column, so that
        // is the figure expected here.
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT NoBimestre FROM tabAnexo11Movimento WHERE Campo = 3"))
                     .toLongLong(),
                 m(100).value<Moeda>().bruto());
        // Line 53 is the 20 % share the state form computes from line 2.
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT ateoBimestre FROM tabAnexo11Movimento WHERE Campo = 53"))
                     .toLongLong(),
                 m(15).value<Moeda>().bruto());
    }
};

VADU_TESTE_NUCLEO(TesteAnexo11Anexo01)
#include "tst_anexo11anexo01.moc"
