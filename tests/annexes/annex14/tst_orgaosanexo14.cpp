/*
 * Checks that OrgaoEstadualExcecao accepts a folder code only as an exact match with the listed
 * codes, so case and stray blanks both make it fail.
 */
#include "annexes/annex14/OrgaosAnexo14.h"
#include "shell/Sessao.h"
#include "support/Executor.h"

#include <QTest>

class TstOrgaosAnexo14 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void estadualExcecao_data()
    {
        QTest::addColumn<QString>("pasta");
        QTest::addColumn<bool>("excecao");
        // The code doubles as the row name, so a failure names the folder that was refused.
        for (const char* p : {"TJ", "VX", "DPGE", "PGJ", "PL", "FDM", "ESMAQZ", "TAVINERO",
                              "OBRISA", "MERIGAS", "FEK"})
            QTest::newRow(p) << QString::fromLatin1(p) << true;
        QTest::newRow("minuscula") << "tj" << false;
        QTest::newRow("fora da lista") << "PMTESTE" << false;
        // The trailing blank shows that the argument is not trimmed before the comparison.
        QTest::newRow("com branco") << "TJ " << false;
    }
    void estadualExcecao()
    {
        QFETCH(QString, pasta);
        QFETCH(bool, excecao);
        Sessao s;
        s.pastaDados = pasta;
        QCOMPARE(OrgaoEstadualExcecao(s.pastaDados), excecao);
    }
};

VADU_TESTE_NUCLEO(TstOrgaosAnexo14)
#include "tst_orgaosanexo14.moc"
