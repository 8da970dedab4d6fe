/*
 * Pins the answers of ValidaCodigoAcao for an action code: an empty string accepts it, and a
 * message refuses it. The comparison is exact, so rewording either message in the validator breaks
 * these rows.
 */
#include "store/CriticasRegistros.h"
#include "support/Executor.h"
#include "support/FixtureAnexos.h"

#include <QtTest>

class TstCriticasRegistros : public QObject, protected FixtureAnexos
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaBanco(); }
    void cleanupTestCase() { removeBanco(); }
    void init() { preparaCriticaDeRegistro(); }
    void cleanup() { terminaTeste(); }

    void validaCodigoAcao_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("resposta");
        const QString invalida =
            QStringLiteral("Código da Ação inválida, verifique a passagem de código.");
        QTest::newRow("I") << "I"
                           << "";
        QTest::newRow("A") << "A"
                           << "";
        QTest::newRow("E") << "E"
                           << "";
        // Blanks around the letter are tolerated but its case is not: " I " is accepted, while the
        // "i" of the next row is refused.
        QTest::newRow("I com brancos") << " I "
                                       << "";
        QTest::newRow("i minúsculo") << "i" << invalida;
        QTest::newRow("X") << "X" << invalida;
        // The leading space belongs to the expected text. A code made only of blanks gets this
        // same message, not the one for a wrong letter.
        QTest::newRow("vazio") << "" << QStringLiteral(" Informe a Ação, é obrigatório informar.");
        QTest::newRow("brancos") << "  "
                                 << QStringLiteral(" Informe a Ação, é obrigatório informar.");
    }

    void validaCodigoAcao()
    {
        QFETCH(QString, acao);
        QFETCH(QString, resposta);
        QCOMPARE(ValidaCodigoAcao(acao), resposta);
    }
};

VADU_TESTE_NUCLEO(TstCriticasRegistros)
#include "tst_criticasregistros.moc"
