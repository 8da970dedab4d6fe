// Line 3's total of a bimester, whatever period its row was kept under.
#include "annexes/statements/Anexo03.h"
#include "platform/Erro.h"
#include "support/Executor.h"
#include "support/FixtureAnexos.h"

#include <QtTest>

class TstTotalAnexo03 : public QObject, protected FixtureAnexos
{
    Q_OBJECT

    Moeda total() const { return Anexo03::TotalDeQualquerPeriodo(banco(), m_sessao.periodo); }

private Q_SLOTS:
    void initTestCase() { criaBanco(); }
    void cleanupTestCase() { removeBanco(); }
    void init() { preparaTeste({"tabAnexo03Movimento"}, QStringLiteral("201603")); }
    void cleanup() { terminaTeste(); }

    void totalAnexo03()
    {
        QCOMPARE(total(), Moeda());
        banco().executa(QStringLiteral("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor, "
                                       "BimReferencia) VALUES ('3', 'TOT02', 111, '201602'), "
                                       "('2', 'tot03', 222, '201603'), "
                                       "('3', 'TOT03', 123456789, '201501')"));
        // The period column is not looked at, and the month key is read without case.
        QCOMPARE(total(), Moeda::deBruto(123456789));
        m_sessao.periodo = Bimestre(2016, 4);
        QCOMPARE(total(), Moeda());
        banco().executa(QStringLiteral("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) "
                                       "VALUES ('3', 'tot04', NULL)"));
        QVERIFY_THROWS_EXCEPTION(Erro, total());
    }
};

VADU_TESTE_NUCLEO(TstTotalAnexo03)
#include "tst_totalanexo03.moc"
