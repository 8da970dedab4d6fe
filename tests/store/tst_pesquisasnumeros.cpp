/*
 * Checks how typed text becomes numbers and ids, with a dot grouping thousands and a comma marking
 * decimals. A table of accepted and refused texts drives LeNumero(); ids() then covers the strict
 * IdSimples() and IdParaConsulta(), which also takes texts with separators.
 */
#include "store/PesquisasNumeros.h"
#include "support/Executor.h"

#include <QtTest>
#include <cmath>

using namespace PesquisasNumeros;

// How the checks read numbers written as text: whole numbers taken by the short
// way read as the long way reads them (sign, zeros, blanks, length).
class TstPesquisasNumeros : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leNumero_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("numero");
        QTest::addColumn<double>("valor");
        QTest::newRow("inteiro") << "123" << true << 123.0;
        QTest::newRow("zeros à esquerda") << " 007 " << true << 7.0;
        QTest::newRow("sinal") << "+5" << true << 5.0;
        QTest::newRow("negativo") << "-42" << true << -42.0;
        QTest::newRow("menos zero") << "-0" << true << -0.0;
        QTest::newRow("quinze dígitos") << "999999999999999" << true << 999999999999999.0;
        QTest::newRow("dezesseis dígitos") << "1234567890123456" << true << 1234567890123456.0;
        QTest::newRow("sinal e quinze dígitos") << "-123456789012345" << true << -123456789012345.0;
        QTest::newRow("milhares") << "1.234" << true << 1234.0;
        QTest::newRow("decimais") << "1.234,5" << true << 1234.5;
        QTest::newRow("só sinal") << "-" << false << 0.0;
        QTest::newRow("vazio") << "  " << false << 0.0;
        QTest::newRow("letras") << "12a" << false << 0.0;
        QTest::newRow("dois sinais") << "--1" << false << 0.0;
    }
    void leNumero()
    {
        QFETCH(QString, texto);
        QFETCH(bool, numero);
        QFETCH(double, valor);
        const auto lido = LeNumero(texto);
        QCOMPARE(lido.has_value(), numero);
        // A refused text leaves the optional empty, and reading it then would be undefined
        // behaviour; the valor column of those rows is not looked at.
        if (!numero) return;
        QCOMPARE(*lido, valor);
        // The comparison above takes 0.0 and -0.0 for equal, so a "-0" read without its sign shows
        // only here.
        QCOMPARE(std::signbit(*lido), std::signbit(valor));
    }

    void ids()
    {
        QCOMPARE(IdSimples(QStringLiteral(" 0012 ")), std::optional<qint64>(12));
        QCOMPARE(IdSimples(QStringLiteral("12345678901234")),
                 std::optional<qint64>(12345678901234));
        // One digit more than the fourteen accepted above is refused, though a qint64 could hold
        // it: the limit comes well before overflow.
        QVERIFY(!IdSimples(QStringLiteral("123456789012345")));
        QVERIFY(!IdSimples(QStringLiteral("-1")));
        QVERIFY(!IdSimples(QStringLiteral("1,5")));
        QCOMPARE(IdParaConsulta(QStringLiteral("7"))->toLongLong(), 7);
        // The dot groups thousands, so this is one thousand and not one.
        QCOMPARE(IdParaConsulta(QStringLiteral("1.000"))->toLongLong(), 1000);
        QCOMPARE(IdParaConsulta(QStringLiteral("1,5"))->toDouble(), -0.5);
        QVERIFY(!IdParaConsulta(QStringLiteral("x")));
    }
};

VADU_TESTE_NUCLEO(TstPesquisasNumeros)
#include "tst_pesquisasnumeros.moc"
