// Periods read from their key once, and percentages computed exactly with the
// one rounding, at the edges where a position cut or a double went wrong.
#include "platform/Bimestre.h"
#include "platform/Percentual.h"
#include "support/Executor.h"

#include <QTest>
#include <limits>

// The tables hold raw ten-thousandths, so 10000 stands for one whole unit of an amount or a
// percentage. QTest runs a slot once for each row of the slot with the same name plus _data, and
// QFETCH must repeat the column's name and type exactly.
class TestePeriodosTaxas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leAChave_data()
    {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<int>("ano");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("quadrimestre");
        QTest::addColumn<int>("semestre");
        QTest::addColumn<QString>("anterior");
        // A quadrimestre spans two numbers and a semestre three, so 3 falls in quadrimestre 2 but
        // still in semestre 1, while 4 stays in quadrimestre 2 and opens semestre 2.
        QTest::newRow("primeiro") << "201601" << true << 2016 << 1 << 1 << 1 << "201506";
        QTest::newRow("segundo") << "201602" << true << 2016 << 2 << 1 << 1 << "201601";
        QTest::newRow("terceiro") << "201603" << true << 2016 << 3 << 2 << 1 << "201602";
        QTest::newRow("quarto") << "201604" << true << 2016 << 4 << 2 << 2 << "201603";
        QTest::newRow("quinto") << "201605" << true << 2016 << 5 << 3 << 2 << "201604";
        QTest::newRow("sexto") << "201606" << true << 2016 << 6 << 3 << 2 << "201605";
        // Number 0 makes the period invalid yet keeps its year. It counts as semestre 1 and
        // quadrimestre 0, and the period before it is the sixth of 2015, the same as for 201601.
        QTest::newRow("nenhum ainda") << "201600" << false << 2016 << 0 << 0 << 1 << "201506";
        QTest::newRow("brancos") << " 201603 " << true << 2016 << 3 << 2 << 1 << "201602";
        // A key that cannot be read gives year 0 and number 0. Stepping back from there reaches
        // year -1, number 6, whose year is padded to four characters with the sign included: -001
        // and then 06.
        QTest::newRow("curta") << "20163" << false << 0 << 0 << 0 << 1 << "-00106";
        QTest::newRow("texto") << "2016AB" << false << 0 << 0 << 0 << 1 << "-00106";
    }
    void leAChave()
    {
        QFETCH(QString, chave);
        QFETCH(bool, valido);
        QFETCH(int, ano);
        QFETCH(int, numero);
        QFETCH(int, quadrimestre);
        QFETCH(int, semestre);
        QFETCH(QString, anterior);
        const Bimestre b = Bimestre::DaChave(chave);
        QCOMPARE(b.valido(), valido);
        QCOMPARE(b.ano(), ano);
        QCOMPARE(b.numero(), numero);
        QCOMPARE(b.quadrimestre(), quadrimestre);
        QCOMPARE(b.semestre(), semestre);
        // Going back is checked for number 0 as well, although such a period is not valid, because
        // it still has a defined predecessor.
        if (valido || numero == 0) QCOMPARE(b.anterior().chave(), anterior);
    }

    // No period binds as the empty key the run state and the stored rows give it.
    void semPeriodoChaveVazia()
    {
        // QString compares null and empty as equal, so these checks fix an empty key and not which
        // of the two it is. A known year with number 0 still has a key, so it stays apart from no
        // period at all.
        QCOMPARE(Bimestre().chave(), QString());
        QCOMPARE(Bimestre::DaChave(QString()).chave(), QString());
        QCOMPARE(Bimestre::DaChave(QStringLiteral("2016AB")).chave(), QString());
        QCOMPARE(Bimestre(2016, 0).chave(), QStringLiteral("201600"));
    }

    void nomeiaOutrosPeriodos()
    {
        const Bimestre b = Bimestre::DaChave(QStringLiteral("201604"));
        QCOMPARE(b.chave(), QStringLiteral("201604"));
        QCOMPARE(b.textoAno(), QStringLiteral("2016"));
        QCOMPARE(b.textoNumero(), QStringLiteral("04"));
        // Another period of the same year: the year stays 2016 and just the number changes.
        QCOMPARE(b.doAno(1).chave(), QStringLiteral("201601"));
        // A period lasts two months, so number 4 covers July and August and ends in month 8.
        QCOMPARE(b.ultimoMes(), 8);
    }

    void anoCurtoEFimDeSemestre_data()
    {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("anoCurto");
        QTest::addColumn<bool>("fechaSemestre");
        QTest::newRow("primeiro") << "201601"
                                  << "16" << false;
        QTest::newRow("segundo") << "201602"
                                 << "16" << false;
        // The semester closes at numbers 3 and 6.
        QTest::newRow("terceiro") << "201603"
                                  << "16" << true;
        QTest::newRow("quarto") << "201604"
                                << "16" << false;
        QTest::newRow("quinto") << "201605"
                                << "16" << false;
        QTest::newRow("sexto") << "201606"
                               << "16" << true;
        QTest::newRow("outro ano") << "201703"
                                   << "17" << true;
        // The short year keeps its leading zero: 2000 gives 00 and 2009 gives 09, never a single
        // digit.
        QTest::newRow("virada do século") << "200006"
                                          << "00" << true;
        QTest::newRow("ano com zero") << "200901"
                                      << "09" << false;
        // Zero is also a multiple of three, so a bare remainder test would wrongly close a
        // semester here.
        QTest::newRow("nenhum ainda") << "201600"
                                      << "16" << false;
        // An unreadable key has year 0 and so the same short year as 2000; the text 00 alone does
        // not tell them apart.
        QTest::newRow("texto") << "2016AB"
                               << "00" << false;
    }
    void anoCurtoEFimDeSemestre()
    {
        QFETCH(QString, chave);
        QFETCH(QString, anoCurto);
        QFETCH(bool, fechaSemestre);
        const Bimestre b = Bimestre::DaChave(chave);
        QCOMPARE(b.textoAnoCurto(), anoCurto);
        QCOMPARE(b.fechaSemestre(), fechaSemestre);
    }

    void percentualExato_data()
    {
        QTest::addColumn<qint64>("parte");
        QTest::addColumn<qint64>("base");
        QTest::addColumn<qint64>("esperado"); // ten-thousandths of a percent
        // Both amounts share one scale, which cancels, so the raw result is parte times 1000000
        // over base: 1000000 / 3 is 333333,33 and rounds down, 2000000 / 3 is 666666,67 and rounds
        // up.
        QTest::newRow("um terço") << qint64(1) << qint64(3) << qint64(333333);
        QTest::newRow("dois terços") << qint64(2) << qint64(3) << qint64(666667);
        QTest::newRow("negativo arredonda para longe do zero")
            << qint64(-2) << qint64(3) << qint64(-666667);
        // The sign may come from either operand and the magnitude is rounded the same way, so this
        // equals the row above.
        QTest::newRow("base negativa") << qint64(2) << qint64(-3) << qint64(-666667);
        // 23 / 640 is 3,59375 % exactly: the half goes away from zero, where the
        // double quotient times 10^6 lands just below it (35937).
        QTest::newRow("meio exato") << qint64(23) << qint64(640) << qint64(35938);
        QTest::newRow("meio exato negativo") << qint64(-23) << qint64(640) << qint64(-35938);
        // A zero base gives zero per cent instead of a division error, whatever the part is.
        QTest::newRow("base zero") << qint64(5) << qint64(0) << qint64(0);
        // Ten billion reais over one real: the percentage fits, the product
        // before the division does not fit 64 bits.
        QTest::newRow("grande") << qint64(100000000000000) << qint64(10000)
                                << qint64(10000000000000000);
    }
    void percentualExato()
    {
        QFETCH(qint64, parte);
        QFETCH(qint64, base);
        QFETCH(qint64, esperado);
        QCOMPARE(PercentualDe(Moeda::deBruto(parte), Moeda::deBruto(base)).bruto(), esperado);
    }

    // A percentage or a share that passes the currency's range is refused, as a
    // sum is, never cut to 64 bits into another amount.
    void foraDoLimite_data()
    {
        // True tests the share of an amount, with outro as the rate; false tests the percentage,
        // with outro as the base.
        QTest::addColumn<bool>("parcela");
        QTest::addColumn<qint64>("valor");
        QTest::addColumn<qint64>("outro");
        const qint64 maior = std::numeric_limits<qint64>::max();
        // The raw result would be 10^13 times 10^6, or 10^19, past the 9,22 x 10^18 that 64 bits
        // hold.
        QTest::newRow("um bilhão de uma base de 0,0001")
            << false << qint64(10000000000000) << qint64(1);
        QTest::newRow("o maior valor de uma base de um real") << false << maior << qint64(10000);
        QTest::newRow("o menor valor de uma base de um real")
            << false << std::numeric_limits<qint64>::min() << qint64(10000);
        // Raw 2000000 is 200 %, so the share would be twice the largest amount.
        QTest::newRow("duas vezes o maior valor") << true << maior << qint64(2000000);
    }
    void foraDoLimite()
    {
        QFETCH(bool, parcela);
        QFETCH(qint64, valor);
        QFETCH(qint64, outro);
        const Moeda a = Moeda::deBruto(valor), b = Moeda::deBruto(outro);
        // The conditional evaluates just the chosen call, so the exception comes from the function
        // the row is about.
        QVERIFY_THROWS_EXCEPTION(ErroForaDoLimite,
                                 parcela ? ParcelaPercentual(a, b) : PercentualDe(a, b));
        // What fits still comes out exact: the largest amount of itself is 100 %.
        QCOMPARE(PercentualDe(a, a).bruto(), qint64(1000000));
    }

    // A share is the raw amount times the raw rate over 1000000: 10000500 x 150000 / 1000000 is
    // 1500075.
    void parcelaEArmazenado()
    {
        // 15 % of 1.000,05 is 150,0075.
        QCOMPARE(ParcelaPercentual(Moeda::deBruto(10000500), Moeda::deInteiro(15)).bruto(),
                 qint64(1500075));
        // 12 % of 0,0001 is 0,000012: less than half a ten-thousandth.
        QCOMPARE(ParcelaPercentual(Moeda::deBruto(1), Moeda::deInteiro(12)).bruto(), qint64(0));
        // The stored form is a double counting whole per cents: raw 125000 becomes 12.5.
        QCOMPARE(PercentualArmazenado(Moeda::deBruto(125000)), 12.5);
        QCOMPARE(PercentualLido(12.5).bruto(), qint64(125000));
        // -33,3333 has no exact binary form, so reading it back must round to the nearest
        // ten-thousandth; cutting the fraction could lose one unit.
        QCOMPARE(PercentualLido(PercentualArmazenado(Moeda::deBruto(-333333))).bruto(),
                 qint64(-333333));
    }
};

VADU_TESTE_NUCLEO(TestePeriodosTaxas)
#include "tst_periodostaxas.moc"
