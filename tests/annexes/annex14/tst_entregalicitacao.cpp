/*
 * Checks which procurement types require a delivery, by asking ExigeEntregaLicitacao about codes
 * in the fixture's database: yes, no, or an Erro when the code cannot be read. The database is
 * created once and shared by the whole test case, so what a test inserts there it also has to take
 * out again.
 */
#include "annexes/annex14/CriticasAnexo14.h"
#include "platform/Erro.h"
#include "support/Executor.h"
#include "support/FixtureAnexos.h"

#include <QtTest>

class TstEntregaLicitacao : public QObject, protected FixtureAnexos
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaBanco(); }
    void cleanupTestCase() { removeBanco(); }
    void init() { preparaCriticaDeRegistro(); }
    void cleanup() { terminaTeste(); }

    void exigeEntregaLicitacao()
    {
        QVERIFY(ExigeEntregaLicitacao(banco(), QStringLiteral("1")));
        QVERIFY(ExigeEntregaLicitacao(banco(), QStringLiteral(" 9 ")));
        QVERIFY(!ExigeEntregaLicitacao(banco(), QStringLiteral("42")));
        QVERIFY(!ExigeEntregaLicitacao(banco(), QStringLiteral("999")));
        QVERIFY_THROWS_EXCEPTION(Erro, ExigeEntregaLicitacao(banco(), QStringLiteral("abc")));
        QVERIFY_THROWS_EXCEPTION(Erro, ExigeEntregaLicitacao(banco(), QString()));
        // The code exists but its last column is NULL: a missing mark must raise Erro, not pass
        // for a no.
        banco().executa(QStringLiteral("INSERT INTO tabAnexo14_TipoProcedimentoLicitatorio VALUES "
                                       "(900, 'Sem marca', NULL)"));
        QVERIFY_THROWS_EXCEPTION(Erro, ExigeEntregaLicitacao(banco(), QStringLiteral("900")));
        banco().executa(QStringLiteral("DELETE FROM tabAnexo14_TipoProcedimentoLicitatorio WHERE "
                                       "idTipoProcedimentoLicitatorio = 900"));
        // Refusals reach the caller as exceptions, with no message box shown.
        QCOMPARE(m_caixas->caixas.size(), 0);
    }
};

VADU_TESTE_NUCLEO(TstEntregaLicitacao)
#include "tst_entregalicitacao.moc"
