// The window of last year's Annex 28 import: a path is asked for, a file that
// is no body database is refused aloud and the window stays open.
#include "support/CorpoTeste.h"
#include "support/EscritorJet.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"
#include "tools/ui/frmImpDados2003.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

// Each test starts from the body P001 prepared for 201601 by init, and drives the real window
// through the object names of its widgets. A renamed widget therefore breaks these tests, even
// when the window still works.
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
        QCOMPARE(textos(), QStringList{QStringLiteral(
                               "Informe a localização do banco de dados do ano anterior.")});
        // No file x.mdb is made here, so this refusal is about a path that cannot be opened, while
        // the one before was about an empty box. Only the last text is compared, since the list
        // may still hold the first refusal.
        j.findChild<QLineEdit*>(QStringLiteral("txtArquivo"))
            ->setText(m_programa->caminho(QStringLiteral("x.mdb")));
        JanelaTeste::clica(j, "cmdImportar");
        QCOMPARE(textos().last(), QStringLiteral("Não foi possível abrir o banco selecionado!"));
        QVERIFY(j.isVisible());
        JanelaTeste::clica(j, "cmdSair");
        QVERIFY(!j.isVisible());
    }

    // The previous installation's Jet file, typed as the path: its vehicles come in.
    void importaDoArquivoJet()
    {
        const QString anterior = m_programa->caminho(QStringLiteral("Vadu2015.mdb"));
        // VACUUM INTO fails when its target already exists with content, so a copy left from
        // before has to go first.
        QFile::remove(anterior);
        banco().executa(QStringLiteral("VACUUM INTO ?"), {anterior});
        {
            // The copy is edited while it is still SQLite and closed before the conversion, so the
            // Jet file carries these rows.
            Banco b = Banco::abre(anterior);
            b.executa(QStringLiteral("DELETE FROM tabChave"));
            b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos) VALUES ('P001')"));
            b.executa(QStringLiteral(
                "INSERT INTO tabAnexo28Aquisicao (idAquisicao, BimReferencia, processoOrigem) "
                "VALUES (31, '201506', 'Aquisição nº 31')"));
            b.fecha();
        }
        EscritorJet::ConverteParaJet(anterior);
        // The answer is set before the click, because a question raised by the import comes up
        // while the click is still being handled.
        m_caixas->responde(Resposta::Sim);
        frmImpDados2003 j;
        j.show();
        j.findChild<QLineEdit*>(QStringLiteral("txtArquivo"))->setText(anterior);
        JanelaTeste::clica(j, "cmdImportar");
        QCOMPARE(textos().last(), QStringLiteral("Importação executada com sucesso"));
        // Row 31 was inserted in the copy only, after it was taken, so finding it in the open
        // database shows that the import brought it.
        QCOMPARE(banco().escalar(QStringLiteral(
                     "SELECT processoOrigem FROM tabAnexo28Aquisicao WHERE idAquisicao = 31")),
                 QVariant(QStringLiteral("Aquisição nº 31")));
    }
};

VADU_TESTE_JANELAS(TesteFrmImpDados2003)
#include "tst_frmimpdados2003.moc"
