/*
 * Checks two lookups that turn a text key into the id of a stored row, returned as text, with an
 * empty string for no match. The rows are inserted once, before the first test, and are only read
 * afterwards, so the tests can run in any order. An agreement is found by its process number
 * alone, while a bank account must also belong to the session's bimester.
 */
#include "annexes/registers/PesquisasRegistros.h"
#include "shell/Sessao.h"
#include "support/BancoTesteAnexos.h"
#include "support/Executor.h"

#include <QtTest>

using namespace BancoTeste;

class TstPesquisasRegistros : public QObject, protected OrgaoMunicipalTeste
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        abreOrgaoMunicipal();
        insere(QStringLiteral("tabAnexo26ContaBancaria"),
               {{"idAnexo26ContaBancaria", 1},
                {"bimestre_referencia", QStringLiteral("201603")},
                {"Banco_idBanco", 1},
                {"numero_agencia", QStringLiteral("1234")},
                {"conta_corrente", QStringLiteral("56789-0")}});
        // Same bank as account 1 but in bimester 201602, so that its key is well formed and fails
        // on the bimester alone.
        insere(QStringLiteral("tabAnexo26ContaBancaria"),
               {{"idAnexo26ContaBancaria", 2},
                {"bimestre_referencia", QStringLiteral("201602")},
                {"Banco_idBanco", 1},
                {"numero_agencia", QStringLiteral("4321")},
                {"conta_corrente", QStringLiteral("11111")}});

        insere(QStringLiteral("tabAnexo21Movimento"),
               {{"idMovimento", 8},
                {"BimReferencia", QStringLiteral("201601")},
                {"NumeroProcesso", QStringLiteral("123/2016")}});
    }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    void init() { m_mensagens->limpa(); }

    void convenio()
    {
        QCOMPARE(RetornaIdConvenio(m_sessao.banco, QStringLiteral("123/2016")),
                 QStringLiteral("8"));
        QCOMPARE(RetornaIdConvenio(m_sessao.banco, QStringLiteral("124/2016")), QString());
    }

    // Accounts of the open bimester.
    void contaBancaria_data()
    {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("esperado");
        // The key has fixed widths: 3 characters of bank code, 6 of agency and 13 of account, 22
        // in all. Here that is "001", "1234" and "56789-0", each padded with blanks on the right.
        QTest::newRow("conta") << "0011234  56789-0      "
                               << "1";
        // The same fields padded on the left must find the same account.
        QTest::newRow("conta com brancos antes") << "001  1234      56789-0"
                                                 << "1";
        QTest::newRow("conta de outro bimestre") << "0014321  11111        "
                                                 << "";
        // Nine characters hold the bank and agency but no account number, so nothing is found.
        QTest::newRow("chave de nove") << "0011234  "
                                       << "";
        QTest::newRow("banco desconhecido") << "X991234  56789-0      "
                                            << "";
    }
    void contaBancaria()
    {
        QFETCH(QString, chave);
        QFETCH(QString, esperado);
        QCOMPARE(RetornaIdContaBancaria(m_sessao.banco, m_sessao.periodo, chave), esperado);
        // A key that finds nothing opens no message box; init() clears the list, so earlier rows
        // cannot affect this.
        QVERIFY(m_mensagens->caixas.isEmpty());
    }
};

VADU_TESTE_NUCLEO(TstPesquisasRegistros)
#include "tst_pesquisasregistros.moc"
