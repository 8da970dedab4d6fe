/*
 * Runs the submission checks Critica20 and Critica22 against a small set of rows and compares the
 * problem rows they return. Before each case init stores a period that passes both checks, so
 * whatever comes out is due to the case's own change. In the two table-driven tests a case is a
 * list of SQL statements and the expected rows, which confere takes up; the others change rows or
 * the session themselves and call roda. The session has to be fixed before the check runs, since
 * it says whether Annex 03 is due.
 */
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "annexes/annexes20and22/CriticasEnvio.h"
#include "submission/RegistroCriticas.h"

#include <QTest>

using namespace BancoTeste;

namespace {
const QString A20 = QStringLiteral("20 - Demonstrativo Simplificado do RREO");
const QString A22 = QStringLiteral("22 - Relatório de Gestão Fiscal");
// The revenue check reports under a heading of its own, apart from the other problems of Annex 22.
const QString A22Rcl = QStringLiteral("22 - Relatório de Gestão Fiscal / 03 - RCL");
} // namespace

// The checks of Annexes 20 and 22, whose tables cross: Annex 20's balances in
// the table numbered 22, Annex 22's lines in the one numbered 20. Each case a
// few rows of the open period (201603) in, the problem rows out.
class tst_CriticasAnexos20e22 : public QObject, public FixtureEnvio
{
    Q_OBJECT

    static void rcl03(qint64 bruto)
    {
        // The amount goes in as an integer of ten-thousandths: 24683549 stands for 2.468,3549.
        // Annex 22 keeps its own as text with two decimals, hence the rounding cases below.
        insere(
            "tabAnexo03Movimento",
            {{"BimReferencia", "201603"}, {"Campo", "3"}, {"AnoMes", "TOT03"}, {"Valor", bruto}});
    }

private Q_SLOTS:
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    void init()
    {
        preparaEnvio({"tabAnexo20Movimento", "tabAnexo22Movimento", "tabAnexo03Movimento"});
        insere("tabAnexo22Movimento", {{"BimReferencia", "201603"},
                                       {"SaldoExercicioAnteNoBim", zero()},
                                       {"SaldoExercicioAnteAteBim", zero()}});
        for (int campo = 1; campo <= 13; ++campo)
            insere("tabAnexo20Movimento", {{"BimReferencia", "201603"},
                                           {"Campo", campo},
                                           {"Valor", campo == 1 ? "2.468,35" : "0,00"},
                                           {"Percent", campo == 1    ? "100,00"
                                                       : campo == 6  ? "120,00"
                                                       : campo == 13 ? "5.000,00"
                                                                     : "10,00"}});
    }

    void anexo20_data()
    {
        colunasDosCasos();
        QTest::newRow("sem movimento")
            << QStringList({"UPDATE tabAnexo22Movimento SET BimReferencia = '201602'"})
            << QStringList({semMovimento(A20)});
        // The check asks for a row in the period, not for figures: one whose balances are both
        // NULL is enough.
        QTest::newRow("qualquer linha basta")
            << QStringList({"UPDATE tabAnexo22Movimento SET SaldoExercicioAnteNoBim = NULL, "
                            "SaldoExercicioAnteAteBim = NULL"})
            << QStringList();
    }
    void anexo20() { confere(Critica20); }

    void anexo22_data()
    {
        colunasDosCasos();
        QTest::newRow("sem movimento")
            << QStringList({"UPDATE tabAnexo20Movimento SET BimReferencia = '201602'"})
            << QStringList({semMovimento(A22)});
        QTest::newRow("percentual acima de 100")
            << QStringList({"UPDATE tabAnexo20Movimento SET Percent = '100,01' WHERE Campo = 2",
                            "UPDATE tabAnexo20Movimento SET Percent = '100,00' WHERE Campo = 3",
                            "UPDATE tabAnexo20Movimento SET Percent = '200,00' WHERE Campo = 6"})
            << QStringList({linha(
                   A22, "Valor de Percentual Inválido. Campo: Despesa Total com Pessoal - DTP",
                   Verificar)});
        QTest::newRow("linha fora do catálogo")
            << QStringList(
                   {"INSERT INTO tabAnexo20Movimento (BimReferencia, Campo, Valor, Percent) "
                    "VALUES ('201603', 14, '0,00', '150,00')"})
            << QStringList({linha(A22, "Valor de Percentual Inválido. Campo: ", Verificar),
                            campoInvalido(A22, 14)});
        QTest::newRow("branco conta como zero")
            << QStringList(
                   {"UPDATE tabAnexo20Movimento SET Percent = '  ', Valor = NULL WHERE Campo = 2"})
            << QStringList();
    }
    void anexo22() { confere(Critica22); }

    // Blank values of every period are stored as zero, not only the open one's.
    void anexo22RepoeBrancos()
    {
        insere(
            "tabAnexo20Movimento",
            {{"BimReferencia", "201602"}, {"Campo", 4}, {"Valor", " "}, {"Percent", QVariant()}});
        QVERIFY(roda(Critica22).isEmpty());
        // In SQL, joining text with NULL gives NULL, so this single string also proves that
        // neither column stayed NULL after the check had run.
        QCOMPARE(
            banco()
                .escalar(QStringLiteral("SELECT Valor || '|' || Percent FROM tabAnexo20Movimento "
                                        "WHERE BimReferencia = '201602'"))
                .toString(),
            QStringLiteral("0,00|0,00"));
    }

    void anexo22Rcl_data()
    {
        // A negative amount is a marker, not money: -1 leaves Annex 03 without a total, and -2
        // stores one under the previous year.
        QTest::addColumn<bool>("devido");
        QTest::addColumn<qint64>("bruto");
        QTest::addColumn<QStringList>("linhas");
        const auto difere = [](const char* anexo03) {
            return QStringList{linha(
                A22Rcl,
                QStringLiteral("Valor da RCL gravada (2.468,35) não confere com o Anexo 3 (%1). ")
                    .arg(QString::fromLatin1(anexo03)),
                QStringLiteral("Atualizar valor da RCL no Anexo 22."))};
        };
        QTest::newRow("confere arredondado") << true << qint64(24683549) << QStringList();
        // 2.468,3450 lies exactly halfway and must agree with the stored 2.468,35, so the half
        // goes up here. Rounding to the even cent would give 2.468,34 and a false difference.
        QTest::newRow("confere no meio") << true << qint64(24683450) << QStringList();
        QTest::newRow("difere") << true << qint64(24683550) << difere("2.468,36");
        QTest::newRow("anexo 03 sem total") << true << qint64(-1) << difere("0,00");
        QTest::newRow("total de outro ano não conta") << true << qint64(-2) << difere("0,00");
        // 10000 is 1,00, far from 2.468,35, yet nothing is reported because Annex 03 is not due.
        QTest::newRow("anexo 03 não devido") << false << qint64(10000) << QStringList();
    }
    void anexo22Rcl()
    {
        QFETCH(bool, devido);
        QFETCH(qint64, bruto);
        QFETCH(QStringList, linhas);
        m_sessao.anexosHabilitados[3] = devido ? 1 : 0;
        FixaSessao(m_sessao);
        if (bruto >= 0) rcl03(bruto);
        // Last year's total is exactly 2.468,35, the amount stored in Annex 22. If the check took
        // it by mistake the figures would agree and the expected problem would be missing.
        if (bruto == -2)
            insere("tabAnexo03Movimento", {{"BimReferencia", "201503"},
                                           {"Campo", "3"},
                                           {"AnoMes", "TOT03"},
                                           {"Valor", qint64(24683500)}});
        QCOMPARE(roda(Critica22), linhas);
    }
};

VADU_TESTE_JANELAS(tst_CriticasAnexos20e22)
#include "tst_criticasanexos20e22.moc"
