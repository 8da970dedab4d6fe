/*
 * Runs the Annex 24 submission check for several body codes and stored rows, and compares the
 * problem lines it produces with the expected ones. The session is the shared state: a case
 * overwrites its body code, and the code saved when the fixture opened is put back before the next
 * test and before the fixture closes. One test applies the check directly; the other goes through
 * the registry entry, where the annex's enabled flag decides whether the check runs at all.
 */
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "annexes/annex24/CriticasEnvio.h"
#include "submission/RegistroCriticas.h"
#include "submission/ui/frmGerarDisquete.h"

#include <QTest>

using namespace BancoTeste;

// The Annex 24 check: only a municipal legislature ("C" body) owes the open
// period's row; any row of the period, whatever its values, is enough.
class tst_CriticaAnexo24 : public QObject, public FixtureEnvio
{
    Q_OBJECT

    QString m_codigo;

private Q_SLOTS:
    void initTestCase()
    {
        abreOrgaoMunicipal();
        m_codigo = m_sessao.codigoOrgao;
    }
    void cleanupTestCase()
    {
        m_sessao.codigoOrgao = m_codigo;
        FixaSessao(m_sessao);
        fechaOrgaoMunicipal();
    }
    // Each test starts on the fixture's body; a case changes it for its own run.
    void init()
    {
        // The code goes back before the fixture prepares the submission, since the previous case
        // may have left another one, such as G001.
        m_sessao.codigoOrgao = m_codigo;
        preparaEnvio({"tabAnexo24Movimento"});
    }

    void anexo24_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QStringList>("linhas");
        const QString semLinha = semMovimento(QStringLiteral("24 - Desp. Legislativo"));
        QTest::newRow("câmara sem linha") << "C001" << QStringList() << QStringList{semLinha};
        // The open period is 201603: a row of 201602 does not count for it, while the next case's
        // row, with nothing but the period filled in, does.
        QTest::newRow("câmara com linha de outro bimestre")
            << "C001"
            << QStringList{"INSERT INTO tabAnexo24Movimento (BimReferencia) VALUES ('201602')"}
            << QStringList{semLinha};
        QTest::newRow("câmara com linha vazia do bimestre")
            << "C001"
            << QStringList{"INSERT INTO tabAnexo24Movimento (BimReferencia) VALUES ('201603')"}
            << QStringList();
        QTest::newRow("prefeitura sem linha") << "P001" << QStringList() << QStringList();
        QTest::newRow("código em minúscula não é câmara")
            << "c001" << QStringList() << QStringList();
        QTest::newRow("estado sem linha") << "G001" << QStringList() << QStringList();
    }
    void anexo24()
    {
        QFETCH(QString, codigo);
        // The changed session has to be fixed again before the check runs, so that both see the
        // case's code.
        m_sessao.codigoOrgao = codigo;
        FixaSessao(m_sessao);
        confere(Critica24);
    }

    // The run: the registry calls it only while the annex is due.
    void soQuandoDevido()
    {
        m_sessao.codigoOrgao = QStringLiteral("C001");
        ListaProblemas lista;
        const QVector<DefinicaoCritica> registro{*BuscaCritica(QStringLiteral("Critica24"))};
        ExecutaCriticas(
            m_sessao, lista, [] { return false; }, registro, DialogoPadraoCriticas());
        // The annex is not enabled yet, so a C body without a row still gives no problem. The same
        // list serves the second run, whose single line therefore also shows that the first added
        // nothing.
        QCOMPARE(lista.textos(), QStringList());
        m_sessao.anexosHabilitados[24] = 1;
        ExecutaCriticas(
            m_sessao, lista, [] { return false; }, registro, DialogoPadraoCriticas());
        QCOMPARE(lista.textos(),
                 QStringList{semMovimento(QStringLiteral("24 - Desp. Legislativo"))});
    }
};

VADU_TESTE_JANELAS(tst_CriticaAnexo24)
#include "tst_criticaanexo24.moc"
