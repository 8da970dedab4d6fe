// The window of last year's Annex 28 import: a path is asked for, a file that
// is no body database is refused aloud and the window stays open.
#include "../classification/CorpoTeste.h"
#include "../classification/JanelaTeste.h"
#include "tools/ui/frmImpDados2003.h"

#include <QLineEdit>
#include <QTest>

class TesteFrmImpDados2003 : public QObject, CorpoTeste
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init() { prepara(QStringLiteral("P001"), QStringLiteral("201601"), {}); }

    void recusasDeixamAJanelaAberta()
    {
        frmImpDados2003 j;
        j.show();
        JanelaTeste::clica(j, "cmdImportar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Informe a localização do banco de dados do ano anterior.")});
        j.findChild<QLineEdit*>(QStringLiteral("txtArquivo"))->setText(m_programa->caminho(QStringLiteral("x.mdb")));
        JanelaTeste::clica(j, "cmdImportar");
        QCOMPARE(textos().last(), QStringLiteral("Não foi possível abrir o banco selecionado!"));
        QVERIFY(j.isVisible());
        JanelaTeste::clica(j, "cmdSair");
        QVERIFY(!j.isVisible());
    }
};

QTEST_MAIN(TesteFrmImpDados2003)
#include "tst_frmimpdados2003.moc"
