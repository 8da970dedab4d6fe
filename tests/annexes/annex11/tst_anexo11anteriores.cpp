/*
 * Checks the sum of one Annex 11 line over the bimesters before the open one, and what the caller
 * gets when that sum cannot be made. Rows go straight into tabAnexo11Movimento with raw Moeda
 * amounts, and init prepares the tables with 201603 open. A failure must come back as zero with
 * exactly one message box, while a line without rows gives zero and no box.
 */
#include "annexes/annex11/Anexo11.h"
#include "platform/Mensagens.h"
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/FixtureAnexos.h"

#include <QtTest>
#include <optional>

namespace {

// Handed to SomaBimestresAnteriores as its error callback; the box it leads to is the one counted
// in m_caixas.
void MostraErroAtual(const QString& contexto)
{
    MostraErro(contexto);
}

void anexo11(const QString& bim, int campo, qint64 ateoBimestre)
{
    banco().executa(QStringLiteral("INSERT INTO tabAnexo11Movimento (BimReferencia, Campo, "
                                   "ateoBimestre) VALUES (?, ?, ?)"),
                    {bim, campo, ateoBimestre});
}

// The lines of earlier periods, of the open one and of another line, and a revenue
// line of the same code: the sum reads its own table and line only.
void anteriores()
{
    anexo11(QStringLiteral("201601"), 5, 30001);
    anexo11(QStringLiteral("201602"), 5, 2);
    anexo11(QStringLiteral("201603"), 5, 999);
    anexo11(QStringLiteral("201602"), 6, 999);
    banco().executa(QStringLiteral("INSERT INTO tabReceitaMovimento VALUES ('201601', '5', '100', "
                                   "0, 0, 444, 0)"));
}

} // namespace

class TstAnexo11Anteriores : public QObject, protected FixtureAnexos
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaBanco(); }
    void cleanupTestCase() { removeBanco(); }

    void init()
    {
        preparaTeste({"tabReceitaMovimento", "tabAnexo11Movimento"}, QStringLiteral("201603"));
        m_sessao.codigoOrgao = QStringLiteral("P001");
    }
    void cleanup() { terminaTeste(); }

    void somaBimestresAnteriores()
    {
        anteriores();
        QCOMPARE(Anexo11::SomaBimestresAnteriores(m_sessao, QStringLiteral("5"), MostraErroAtual),
                 Moeda::deBruto(30003));
        QCOMPARE(Anexo11::SomaBimestresAnteriores(m_sessao, QStringLiteral("7"), MostraErroAtual),
                 Moeda());
        m_sessao.periodo = Bimestre(2016, 1);
        QCOMPARE(Anexo11::SomaBimestresAnteriores(m_sessao, QStringLiteral("5"), MostraErroAtual),
                 Moeda());
        QCOMPARE(m_caixas->caixas.size(), 0);
    }

    void somaBimestresAnterioresComFalha_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("tabela");
        // The empty table name leaves the database intact, so here the failure comes from the code
        // "cinco", which is not a number.
        QTest::newRow("linha que não é número") << "cinco"
                                                << "";
        QTest::newRow("anexo 11 sem tabela") << "5"
                                             << "tabAnexo11Movimento";
    }
    void somaBimestresAnterioresComFalha()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, tabela);
        // A stored amount of 1 makes a successful sum differ from zero, so the zero below shows
        // that the failure path was taken.
        anexo11(QStringLiteral("201601"), 5, 1);
        // The optional lets one test body cover both rows: the TabelaAusente object exists only
        // when the row names a table.
        std::optional<TabelaAusente> fora;
        if (!tabela.isEmpty()) fora.emplace(tabela);
        QCOMPARE(Anexo11::SomaBimestresAnteriores(m_sessao, codigo, MostraErroAtual), Moeda());
        // Ends the object before the checks, so that a failed comparison does not return while the
        // table is still absent.
        fora.reset();
        QCOMPARE(m_caixas->caixas.size(), 1);
        QVERIFY(m_caixas->ultima().texto.startsWith(QStringLiteral("Erro ao formatar valor.")));
    }
};

VADU_TESTE_NUCLEO(TstAnexo11Anteriores)
#include "tst_anexo11anteriores.moc"
