// The labels of the control tables' lines.
#include "annexes/annex12/Anexo12.h"
#include "platform/Erro.h"
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/FixtureAnexos.h"

#include <QtTest>

// Table-driven checks of Anexo12::RotuloControle: a row gives the line as text, the table type and
// the body code, and the label must match to the character, trailing spaces included. The cases
// share the session, whose municipal() is passed to the label function.
class TstRotulosAnexo12 : public QObject, protected FixtureAnexos
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaBanco(); }
    void cleanupTestCase() { removeBanco(); }

    void init()
    {
        preparaTeste({}, QStringLiteral("201603"));
        // Qt Test runs init before each data row as well, so a row that switched the session to
        // C001 does not affect the test after it.
        m_sessao.codigoOrgao = QStringLiteral("P001");
    }
    void cleanup() { terminaTeste(); }

    void descricaoLinhaAnexo12_data()
    {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("orgao");
        QTest::addColumn<QString>("descricao");
        const QString ins = QStringLiteral("Inscritos em ");
        const QString rp = QStringLiteral("Restos a Pagar Cancelados ou Prescritos em ");
        const QString dif = QStringLiteral("Diferença de limite não cumprido em ");
        QTest::newRow("2, linha 1") << "1" << 2 << "P001" << ins + "2016";
        QTest::newRow("2, linha 5") << "5" << 2 << "P001" << ins + "2012";
        QTest::newRow("2, linha 6")
            << "6" << 2 << "P001" << ins + QStringLiteral("2011 a 2007(Somatório) ");
        QTest::newRow("2, linha 7") << "7" << 2 << "C001"
                                    << "Total ";
        QTest::newRow("2, linha 0") << "0" << 2 << "P001" << ins + "2017";
        QTest::newRow("3, linha 2") << "2" << 3 << "P001" << rp + "2015";
        QTest::newRow("3, linha 6")
            << "6" << 3 << "P001" << rp + QStringLiteral("2011 a 2007(Somatório) ");
        // The numeral of the total depends on both type and body: VIII or IX for type 3, IX or X
        // for type 4. Only the câmara's text ends in a space.
        QTest::newRow("3, linha 7, prefeitura") << "7" << 3 << "P001"
                                                << "Total(VIII)";
        QTest::newRow("3, linha 7, câmara") << "7" << 3 << "C001"
                                            << "Total(IX) ";
        QTest::newRow("4, linha 1") << "1" << 4 << "P001" << dif + "2015";
        QTest::newRow("4, linha 5") << "5" << 4 << "P001" << dif + "2011";
        QTest::newRow("4, linha 6")
            << "6" << 4 << "P001" << dif + QStringLiteral("2010 a 2005(Somatório) ");
        QTest::newRow("4, linha 7, prefeitura") << "7" << 4 << "P001"
                                                << "Total(IX)";
        QTest::newRow("4, linha 7, câmara") << "7" << 4 << "C001"
                                            << "Total(X) ";
        QTest::newRow("linha 8") << "8" << 2 << "P001"
                                 << "";
        QTest::newRow("tipo 1") << "1" << 1 << "P001"
                                << "";
    }
    void descricaoLinhaAnexo12()
    {
        QFETCH(QString, linha);
        QFETCH(int, tipo);
        QFETCH(QString, orgao);
        QFETCH(QString, descricao);
        m_sessao.codigoOrgao = orgao;
        QCOMPARE(Anexo12::RotuloControle(linha, qint16(tipo), m_sessao.municipal()), descricao);
    }

    void linhaQueNaoENumeroVaiAoChamador()
    {
        QVERIFY_THROWS_EXCEPTION(
            Erro, Anexo12::RotuloControle(QStringLiteral("um"), 2, m_sessao.municipal()));
        // The exception must reach the caller with no message box shown on the way.
        QCOMPARE(m_caixas->caixas.size(), 0);
    }
};

VADU_TESTE_NUCLEO(TstRotulosAnexo12)
#include "tst_rotulosanexo12.moc"
