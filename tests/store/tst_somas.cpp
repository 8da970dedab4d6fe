/*
 * Checks conversion to 16-bit integers and the increment at the edges of the range: a result
 * outside -32768 to 32767 must throw Erro.
 */
#include "platform/Erro.h"
#include "store/Somas.h"
#include "support/Executor.h"

#include <QtTest>

class TstSomas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inteiros()
    {
        QCOMPARE(Inteiro16(-32768), qint16(-32768));
        QCOMPARE(Inteiro16(12.7), qint16(12));
        QVERIFY_THROWS_EXCEPTION(Erro, Inteiro16(32768));
        QCOMPARE(IncrementaInteiro(2), qint16(3));
        // The argument lies below the range; only the sum has to fit.
        QCOMPARE(IncrementaInteiro(-32769), qint16(-32768));
        QVERIFY_THROWS_EXCEPTION(Erro, IncrementaInteiro(32767));
        QVERIFY(!EhInteiro(5));
        QVERIFY_THROWS_EXCEPTION(Erro, EhInteiro(40000));
    }
};

VADU_TESTE_NUCLEO(TstSomas)
#include "tst_somas.moc"
