/*
 * Passes combinations of action and field values to ValidaAnexo09 and compares the text it
 * returns, which is empty when nothing is missing. Each data row carries an action, five values
 * and the expected text, while the remaining arguments stay fixed.
 */
#include "annexes/statements/Anexo09.h"
#include "support/Executor.h"
#include "support/FixtureAnexos.h"

#include <QtTest>

class TstCriticasAnexo09 : public QObject, protected FixtureAnexos
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaBanco(); }
    void cleanupTestCase() { removeBanco(); }
    void init() { preparaCriticaDeRegistro(); }
    void cleanup() { terminaTeste(); }

    void validaAnexo09_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("resposta");
        const QStringList ok = {QStringLiteral("2016"), QStringLiteral("10,00"),
                                QStringLiteral("0"), QStringLiteral("10,00"),
                                QStringLiteral("5,00")};
        QTest::newRow("tudo presente") << "I" << ok << "";
        // Only the first value is empty, so one message is expected, with its leading blank and
        // closing "; ".
        QTest::newRow("só o ano falta") << "A" << QStringList{{}, ok[1], ok[2], ok[3], ok[4]}
                                        << QStringLiteral(" Informe o Exercício; ");
        // QStringList(5) holds five null strings. The five messages are joined in argument order,
        // and the blank at each end leaves two between them.
        QTest::newRow("tudo falta")
            << "I" << QStringList(5)
            << QStringLiteral(" Informe o Exercício;  Informe as Receitas Previdenciarias;  "
                              "Informe as Despesas Previdenciarias;  Informe o Resultado "
                              "Previdenciário;  Informe o Saldo Financeiro doe Exercício; ");
        QTest::newRow("exclusão não testa") << "E" << QStringList(5) << "";
        // The action is compared case-sensitively: "i" with nothing filled in gives no message,
        // while "I" gives five.
        QTest::newRow("i minúsculo não testa") << "i" << QStringList(5) << "";
    }

    void validaAnexo09()
    {
        QFETCH(QString, acao);
        QFETCH(QStringList, valores);
        QFETCH(QString, resposta);
        const QStringList& v = valores;
        // The values are read by position, so each data row must supply exactly five.
        QCOMPARE(ValidaAnexo09(acao, QStringLiteral("201603"), QStringLiteral("1"), v[0], v[1],
                               v[2], v[3], v[4], {}),
                 resposta);
    }
};

VADU_TESTE_NUCLEO(TstCriticasAnexo09)
#include "tst_criticasanexo09.moc"
