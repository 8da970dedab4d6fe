/*
 * Checks the conversions of amounts, dates, whole numbers and text between typed values, the text
 * shown or typed, and the fields kept in storage. Amounts travel as Moeda, a 64-bit count of
 * ten-thousandths, while centavos are hundredths, so a centavo is 100 raw units. The tables press
 * on both ends of that 64-bit range, where a careless rounding, negation or sum would wrap.
 * TipoValor tells the reading and showing functions how to treat a QVariant, and a null QVariant
 * means no value.
 */
#include "platform/Valores.h"
#include "support/Executor.h"

#include <QTest>
#include <limits>

// Lets the tables below carry a TipoValor as a column and fetch it back by type.
Q_DECLARE_METATYPE(TipoValor)

class TstValores : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Rounded half away from zero to centavos, exact up to both ends of the range.
    void extremosDaFaixa_data()
    {
        QTest::addColumn<qint64>("bruto");
        QTest::addColumn<qint64>("centavos");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("fixo");
        const qint64 maior = std::numeric_limits<qint64>::max();
        const qint64 menor = std::numeric_limits<qint64>::min();
        QTest::newRow("zero") << qint64(0) << qint64(0) << "0,00"
                              << "0,00";
        // 50 raw units are exactly half a centavo and go up to one; 49 fall to zero.
        QTest::newRow("meio sobe") << qint64(50) << qint64(1) << "0,01"
                                   << "0,01";
        QTest::newRow("abaixo do meio") << qint64(49) << qint64(0) << "0,00"
                                        << "0,00";
        QTest::newRow("meio negativo") << qint64(-50) << qint64(-1) << "-0,01"
                                       << "-0,01";
        // -149 is -1,49 centavos, so it rounds to -1. Just the fraction decides, and the sign only
        // says which way is away from zero.
        QTest::newRow("negativo abaixo do meio") << qint64(-149) << qint64(-1) << "-0,01"
                                                 << "-0,01";
        // The raw value ends in 5807, so it is 92233720368547758,07 centavos and rounds down.
        // Adding 50 before dividing by 100 would overflow here.
        QTest::newRow("maior") << maior << qint64(92233720368547758) << "922.337.203.685.477,58"
                               << "922337203685477,58";
        // This ends in 5758, that is 57,58 centavos at the tail, and rounds up to 58. It is the
        // smallest value for which adding the half first would pass the range.
        QTest::newRow("maior menos 49")
            << maior - 49 << qint64(92233720368547758) << "922.337.203.685.477,58"
            << "922337203685477,58";
        // The tail 5749 is 57,49 centavos, which stays at 57.
        QTest::newRow("maior menos 58")
            << maior - 58 << qint64(92233720368547757) << "922.337.203.685.477,57"
            << "922337203685477,57";
        // The smallest value has no positive counterpart in 64 bits, so its magnitude cannot be
        // found by plain negation.
        QTest::newRow("menor") << menor << qint64(-92233720368547758) << "-922.337.203.685.477,58"
                               << "-922337203685477,58";
        QTest::newRow("menor mais 1")
            << menor + 1 << qint64(-92233720368547758) << "-922.337.203.685.477,58"
            << "-922337203685477,58";
        // Mirrors the positive side: the tail 5749 is below the half and stays at 57.
        QTest::newRow("menor mais 59")
            << menor + 59 << qint64(-92233720368547757) << "-922.337.203.685.477,57"
            << "-922337203685477,57";
    }
    void extremosDaFaixa()
    {
        QFETCH(qint64, bruto);
        QFETCH(qint64, centavos);
        QFETCH(QString, texto);
        QFETCH(QString, fixo);
        QCOMPARE(Moeda::deBruto(bruto).centavos(), centavos);
        QCOMPARE(FormataValor(Moeda::deBruto(bruto)), texto);
        // The false argument drops the thousands dots and changes nothing else, including the
        // rounding.
        QCOMPARE(FormataValor(Moeda::deBruto(bruto), false), fixo);
    }

    // Centavos read from a file: the widest count that fits is exact, one past
    // it is refused instead of wrapping into another amount.
    void centavosNosLimites_data()
    {
        QTest::addColumn<qint64>("centavos");
        QTest::addColumn<bool>("aceito");
        // Integer division drops the remainder towards zero, so both bounds are the last counts
        // whose hundredfold fits: 92233720368547758 x 100 ends in 5800, under the limit's 5807,
        // and one more would end in 5900.
        const qint64 maior = std::numeric_limits<qint64>::max() / 100;
        const qint64 menor = std::numeric_limits<qint64>::min() / 100;
        QTest::newRow("16 dígitos") << qint64(9999999999999999) << true;
        QTest::newRow("maior") << maior << true;
        QTest::newRow("menor") << menor << true;
        QTest::newRow("acima do maior") << maior + 1 << false;
        QTest::newRow("abaixo do menor") << menor - 1 << false;
        // The count itself fits 64 bits; its hundredfold does not, so the check has to come before
        // or during the scaling.
        QTest::newRow("18 dígitos") << qint64(999999999999999999) << false;
    }
    void centavosNosLimites()
    {
        QFETCH(qint64, centavos);
        QFETCH(bool, aceito);
        if (aceito) {
            QCOMPARE(Moeda::deCentavos(centavos).centavos(), centavos);
            // Fixes the scale too, which the round trip above would miss if both directions were
            // wrong alike.
            QCOMPARE(Moeda::deCentavos(centavos).bruto(), centavos * 100);
        } else {
            QVERIFY_THROWS_EXCEPTION(Erro, Moeda::deCentavos(centavos));
        }
    }

    // A sum or difference beyond the range is refused, never wrapped into another amount.
    void somasNosLimites()
    {
        const Moeda maior = Moeda::deBruto(std::numeric_limits<qint64>::max());
        const Moeda menor = Moeda::deBruto(std::numeric_limits<qint64>::min());
        const Moeda um = Moeda::deBruto(1);
        // Reaching an end of the range exactly is allowed; just the step beyond it is refused.
        QCOMPARE((maior - um) + um, maior);
        QCOMPARE((menor + um) - um, menor);
        // The range has one more negative value than positive ones. Negating the largest amount
        // therefore fits, and negating the smallest is refused below.
        QCOMPARE(-maior, menor + um);
        QVERIFY_THROWS_EXCEPTION(Erro, maior + um);
        QVERIFY_THROWS_EXCEPTION(Erro, menor - um);
        QVERIFY_THROWS_EXCEPTION(Erro, -menor);
        Moeda soma;
        try {
            // Each turn adds 9999999999999900 raw units. The limit holds 922 of them, so the 923rd
            // addition must throw, well before the loop ends.
            for (int i = 0; i < 1000; ++i)
                soma += Moeda::deCentavos(99999999999999);
            // QFAIL leaves the test, so the checks after the handler run just when the sum was
            // refused.
            QFAIL("somado além do limite");
        } catch (const Erro& e) {
            QCOMPARE(e.numero(), Moeda::ErroLimite);
            QCOMPARE(
                e.descricao(),
                QStringLiteral("A soma dos valores passa do limite de 922.337.203.685.477,58."));
        }
        // The total gathered before the refusal is still positive; a wrapped sum would have turned
        // negative.
        QVERIFY(soma > Moeda());
    }

    void textoDoValor_data()
    {
        QTest::addColumn<TipoValor>("tipo");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<bool>("agrupa");
        QTest::addColumn<QString>("texto");
        // Wraps a raw count as a Moeda inside the QVariant. A bare qint64 would be taken for a
        // plain number and shown without scaling.
        const auto m = [](qint64 bruto) { return QVariant::fromValue(Moeda::deBruto(bruto)); };
        QTest::newRow("moeda") << TipoValor::Valor << m(12345678900) << true << "1.234.567,89";
        QTest::newRow("negativo") << TipoValor::Valor << m(-10005000) << true << "-1.000,50";
        QTest::newRow("arredonda") << TipoValor::Valor << m(12345) << true << "1,23";
        QTest::newRow("meio centavo") << TipoValor::Valor << m(-50) << true << "-0,01";
        // -49 rounds to zero and must lose its minus sign as well.
        QTest::newRow("quase zero") << TipoValor::Valor << m(-49) << true << "0,00";
        QTest::newRow("sem pontos") << TipoValor::Valor << m(12345600) << false << "1234,56";
        // Text in an amount column is read and then written in the standard form: the dot groups
        // thousands, the comma marks decimals, and the second decimal is filled in.
        QTest::newRow("texto lido")
            << TipoValor::Valor << QVariant("2.750,4") << true << "2.750,40";
        QTest::newRow("zero com ponto") << TipoValor::Valor << QVariant("0.00") << true << "0,00";
        // A whole number is no amount: shown as it is, never scaled.
        QTest::newRow("inteiro numa coluna de valor")
            << TipoValor::Valor << QVariant(qint64(12345600)) << true << "12345600";
        // Text that is no amount is shown unchanged instead of as zero, and a null value gives an
        // empty text.
        QTest::newRow("não é número") << TipoValor::Valor << QVariant("abc") << true << "abc";
        QTest::newRow("nulo") << TipoValor::Valor << QVariant() << true << "";
        // Percentages share the scale of amounts: raw 125000 is 12,50.
        QTest::newRow("percentual") << TipoValor::Percentual << m(125000) << true << "12,50";
        QTest::newRow("data") << TipoValor::Data << QVariant(QDate(2016, 3, 5)) << true
                              << "05/03/2016";
        QTest::newRow("inteiro") << TipoValor::Inteiro << QVariant(qint64(-7)) << true << "-7";
        QTest::newRow("texto") << TipoValor::Texto << QVariant("a b") << true << "a b";
    }
    void textoDoValor()
    {
        QFETCH(TipoValor, tipo);
        QFETCH(QVariant, valor);
        QFETCH(bool, agrupa);
        QFETCH(QString, texto);
        QCOMPARE(TextoDoValor(tipo, valor, agrupa), texto);
    }

    void leTexto_data()
    {
        QTest::addColumn<TipoValor>("tipo");
        QTest::addColumn<QString>("texto");
        // Accepted with a null value means the field was left blank; refused means the text makes
        // no sense for its type.
        QTest::addColumn<bool>("aceito");
        QTest::addColumn<QVariant>("valor");
        QTest::newRow("valor") << TipoValor::Valor << "12,5" << true
                               << QVariant::fromValue(Moeda::deBruto(125000));
        QTest::newRow("valor com pontos") << TipoValor::Valor << "1.234,56" << true
                                          << QVariant::fromValue(Moeda::deCentavos(123456));
        QTest::newRow("valor vazio") << TipoValor::Valor << "  " << true << QVariant();
        QTest::newRow("valor com letra") << TipoValor::Valor << "12a" << false << QVariant();
        // It has only digits, but as whole units it is far above 922.337.203.685.477,58, so it is
        // refused.
        QTest::newRow("valor fora do alcance")
            << TipoValor::Valor << "99999999999999999" << false << QVariant();
        QTest::newRow("inteiro") << TipoValor::Inteiro << "-42" << true << QVariant(qint64(-42));
        QTest::newRow("inteiro com vírgula") << TipoValor::Inteiro << "4,2" << false << QVariant();
        QTest::newRow("data") << TipoValor::Data << "29/02/2016" << true
                              << QVariant(QDate(2016, 2, 29));
        // 2015 is no leap year, so the date is refused and not moved to the first of March.
        QTest::newRow("data que não existe")
            << TipoValor::Data << "29/02/2015" << false << QVariant();
        // Free text keeps its outer blanks, unlike an amount, where blanks alone count as no
        // value.
        QTest::newRow("texto fica") << TipoValor::Texto << " x " << true << QVariant(" x ");
    }
    void leTexto()
    {
        QFETCH(TipoValor, tipo);
        QFETCH(QString, texto);
        QFETCH(bool, aceito);
        QFETCH(QVariant, valor);
        const auto lido = LeTexto(tipo, texto);
        QCOMPARE(lido.has_value(), aceito);
        // A refused text leaves nothing to dereference, so the comparisons below must not run.
        if (!lido) return;
        QCOMPARE(lido->isNull(), valor.isNull());
        if (!valor.isNull()) {
            // QVariant may find numbers of different types equal, so the type is compared apart: a
            // whole number has to come back as qint64.
            QCOMPARE(lido->metaType(), valor.metaType());
            QCOMPARE(*lido, valor);
        }
    }

    // Whole numbers with their thousands, to both ends of the range.
    void formataInteiro_data()
    {
        QTest::addColumn<qint64>("numero");
        QTest::addColumn<QString>("texto");
        QTest::newRow("zero") << qint64(0) << "0";
        QTest::newRow("999") << qint64(999) << "999";
        QTest::newRow("1000") << qint64(1000) << "1.000";
        QTest::newRow("250000") << qint64(250000) << "250.000";
        // The minus sign is no digit for the grouping: seven digits give two dots.
        QTest::newRow("-1234567") << qint64(-1234567) << "-1.234.567";
        QTest::newRow("máximo") << std::numeric_limits<qint64>::max()
                                << "9.223.372.036.854.775.807";
        QTest::newRow("mínimo") << std::numeric_limits<qint64>::min()
                                << "-9.223.372.036.854.775.808";
    }
    void formataInteiro()
    {
        QFETCH(qint64, numero);
        QFETCH(QString, texto);
        QCOMPARE(FormataInteiro(numero), texto);
    }

    void camposGuardados()
    {
        // Amounts are kept in ten-thousandths, dates as ISO text.
        QCOMPARE(ValorDoCampo(TipoValor::Valor, qint64(123456)).value<Moeda>(),
                 Moeda::deBruto(123456));
        // The stored text may carry a time of day, which is dropped.
        QCOMPARE(ValorDoCampo(TipoValor::Data, QStringLiteral("2016-03-05 00:00:00")).toDate(),
                 QDate(2016, 3, 5));
        QVERIFY(ValorDoCampo(TipoValor::Valor, QVariant()).isNull());
        // An unreadable field becomes null, not zero, so it cannot pass for a real amount.
        QVERIFY(ValorDoCampo(TipoValor::Valor, QStringLiteral("x")).isNull());
        QCOMPARE(ValorDoCampo(TipoValor::Inteiro, QStringLiteral("12")).toLongLong(), 12);
        // Writing gets no TipoValor; the type held by the value decides the stored form, a raw
        // count for Moeda and ISO text for a date.
        QCOMPARE(CampoDoValor(QVariant::fromValue(Moeda::deBruto(5))).toLongLong(), 5);
        QCOMPARE(CampoDoValor(QDate(2016, 3, 5)).toString(), QStringLiteral("2016-03-05"));
        QVERIFY(CampoDoValor(QVariant()).isNull());
    }
};

VADU_TESTE_NUCLEO(TstValores)
#include "tst_valores.moc"
