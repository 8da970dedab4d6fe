#include "provisioning/Orgaos.h"
#include "shell/Estado.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QtTest>

class TstOrgaos : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void criaOrgaoComOsScripts()
    {
        ProgramaTeste p;
        MensagensGravadas m;
        p.criaOrgao();
        QVERIFY(Estado().BancoOrgao.existeTabela(QStringLiteral("AuxiliarBanco")));
        QVERIFY2(m.caixas.isEmpty(), qPrintable(m.textos().join('\n')));
    }
};

QTEST_GUILESS_MAIN(TstOrgaos)
#include "tst_orgaos.moc"
