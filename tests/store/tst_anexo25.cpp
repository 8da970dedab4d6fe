/*
 * Exercises the routines that insert, update and delete advances (concessões) and their
 * accountings (prestações de contas), running them against a test database. Two helpers supply
 * fixed input texts so that a test varies only the argument it is about. A test calls a routine,
 * reads the rows back through the fixture and checks the message boxes collected in m_caixas. The
 * database is created once for the class, while tables and reference period are prepared again
 * before every test. The last test takes a table away to check how each routine reports a database
 * failure.
 */
#include "FixtureAnexos.h"
#include "platform/Banco.h"
#include "shell/Estado.h"
#include "store/Anexo25.h"

#include <QtTest>
#include <functional>
#include <memory>

namespace {

const QChar CR(13);
// Typed as QString because QVariant equality also looks at the type: an invalid QVariant would not
// match a null text column.
const QVariant Nulo = QVariant(QMetaType::fromType<QString>());

bool insereConcessao(const QString& processo = QStringLiteral("S-1/2016"))
{
    return InsereConcessao(processo, QStringLiteral("Secretaria"), QStringLiteral("Material"),
                           QStringLiteral("01"), QStringLiteral("Fulano"),
                           QStringLiteral("52998224725"), QStringLiteral("123"),
                           QStringLiteral("Agente"), QStringLiteral("03/02/2016"),
                           QStringLiteral("00045"), QStringLiteral("800,00"));
}

// The accounting refers to its advance by idMovimento, but that advance need not exist: several
// tests insert an accounting alone and expect success.
bool inserePrestacao(const QString& prazo, const QString& recolhimento,
                     const QString& idMovimento = QStringLiteral("1"))
{
    return InserePrestacaoContas(
        QStringLiteral("05/02/2016"), prazo, QStringLiteral("700,00"), QStringLiteral("100,00"),
        recolhimento, QStringLiteral("10/04/2016"), idMovimento, QStringLiteral("S-1/2016"));
}

} // namespace

// QObject has to be the first base for moc, and the .moc include at the end is needed because this
// Q_OBJECT class is defined in a .cpp file.
class TstAnexo25 : public QObject, protected FixtureAnexos
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaBanco(); }
    void cleanupTestCase() { removeBanco(); }

    void init()
    {
        // Qt Test calls init before each test function and each data row. The tests expect ids
        // from 1 and exact row counts, so both tables must start empty.
        preparaTeste({"tabAnexo25Movimento", "tabAnexo25PrestacaoContas"},
                     QStringLiteral("201602"));
    }
    void cleanup() { terminaTeste(); }

    void concessao()
    {
        QVERIFY(insereConcessao());
        // Dates are read day first, so 03/02/2016 becomes 3 February. Amounts are kept as integers
        // scaled by 10000: 800,00 gives 8000000.
        QCOMPARE(linha(QStringLiteral("SELECT * FROM tabAnexo25Movimento")),
                 (QVariantList{1, QStringLiteral("S-1/2016"), QStringLiteral("201602"),
                               QStringLiteral("Secretaria"), QStringLiteral("Material"),
                               QStringLiteral("01"), QStringLiteral("Fulano"),
                               QStringLiteral("52998224725"), QStringLiteral("123"),
                               QStringLiteral("Agente"), QStringLiteral("2016-02-03 00:00:00"),
                               QStringLiteral("00045"), qint64(8000000)}));
        // Moving the current period before the update shows that the row keeps the period it was
        // inserted in, 201602.
        Estado().BimReferenciaAtual = QStringLiteral("201603");
        // The process number is not a parameter, so S-1/2016 must survive the update. In 1.000,50
        // the dot groups thousands and the comma marks decimals, giving 10005000.
        QVERIFY(AtualizaConcessao(QStringLiteral("1"), QStringLiteral("Gabinete"),
                                  QStringLiteral("Viagem"), QStringLiteral("02"),
                                  QStringLiteral("Beltrano"), QStringLiteral("11144477735"),
                                  QString(), QString(), QStringLiteral("04/02/2016"),
                                  QStringLiteral("00046"), QStringLiteral("1.000,50")));
        QCOMPARE(linha(QStringLiteral("SELECT * FROM tabAnexo25Movimento")),
                 (QVariantList{1, QStringLiteral("S-1/2016"), QStringLiteral("201602"),
                               QStringLiteral("Gabinete"), QStringLiteral("Viagem"),
                               QStringLiteral("02"), QStringLiteral("Beltrano"),
                               QStringLiteral("11144477735"), QStringLiteral(""),
                               QStringLiteral(""), QStringLiteral("2016-02-04 00:00:00"),
                               QStringLiteral("00046"), qint64(10005000)}));
        QVERIFY(insereConcessao(QStringLiteral("S-2/2016")));
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT max(idMovimento) FROM tabAnexo25Movimento"))
                     .toInt(),
                 2);
        QCOMPARE(m_caixas->caixas.size(), 0);
    }

    void prestacao()
    {
        QVERIFY(inserePrestacao(QStringLiteral("30"), QStringLiteral("01/04/2016")));
        // The first two columns are the accounting's own id and the id of its advance; prazo comes
        // back as the integer 30, not as text.
        QCOMPARE(
            linha(QStringLiteral("SELECT * FROM tabAnexo25PrestacaoContas")),
            (QVariantList{1, 1, QStringLiteral("201602"), QStringLiteral("2016-02-05 00:00:00"), 30,
                          qint64(7000000), qint64(1000000), QStringLiteral("2016-04-01 00:00:00"),
                          QStringLiteral("2016-04-10 00:00:00"), QStringLiteral("S-1/2016")}));
        // Spaces around prazo are tolerated, so " 45 " is stored as 45. A date that cannot be read
        // ("xx") and an empty one both become null without failing the update.
        QVERIFY(AtualizaPrestacaoContas(QStringLiteral("1"), QStringLiteral("06/02/2016"),
                                        QStringLiteral(" 45 "), QStringLiteral("750,00"),
                                        QStringLiteral("50,00"), QStringLiteral("xx"), QString()));
        QCOMPARE(linha(QStringLiteral("SELECT * FROM tabAnexo25PrestacaoContas")),
                 (QVariantList{1, 1, QStringLiteral("201602"),
                               QStringLiteral("2016-02-06 00:00:00"), 45, qint64(7500000),
                               qint64(500000), Nulo, Nulo, QStringLiteral("S-1/2016")}));
        QVERIFY(ExcluiPrestacaoContas(QStringLiteral("1")));
        QCOMPARE(conta(QStringLiteral("tabAnexo25PrestacaoContas")), 0);
        // Deleting an id that is already gone still counts as success and opens no box.
        QVERIFY(ExcluiPrestacaoContas(QStringLiteral("1")));
        QCOMPARE(m_caixas->caixas.size(), 0);
    }

    void dataDeRecolhimentoVaziaFicaVazia()
    {
        QVERIFY(inserePrestacao(QStringLiteral("30"), QString()));
        const QVariantList v = linha(
            QStringLiteral("SELECT dataRecolhimento, dataprazo FROM tabAnexo25PrestacaoContas"));
        // isNull is needed here because a null QString compares equal to an empty one, so equality
        // alone would not prove the column is null.
        QVERIFY(v.at(0).isNull());
        QCOMPARE(v.at(1), QVariant(30));
    }

    void prazoOuConcessaoQueNaoEInteiroRecusaALinha_data()
    {
        QTest::addColumn<QString>("prazo");
        QTest::addColumn<QString>("idMovimento");
        QTest::newRow("prazo vazio") << ""
                                     << "1";
        QTest::newRow("prazo de letras") << "trinta"
                                         << "1";
        // A decimal comma makes the whole row invalid; 30,5 is not cut down to 30.
        QTest::newRow("prazo com decimais") << "30,5"
                                            << "1";
        QTest::newRow("concessão vazia") << "30"
                                         << "";
    }
    void prazoOuConcessaoQueNaoEInteiroRecusaALinha()
    {
        QFETCH(QString, prazo);
        QFETCH(QString, idMovimento);
        // An empty recolhimento is accepted elsewhere, so the refusal can only come from prazo or
        // idMovimento.
        QVERIFY(!inserePrestacao(prazo, QString(), idMovimento));
        QCOMPARE(m_caixas->caixas.size(), 1);
        // Only the text before the first CR is compared; whatever follows it in the box is left
        // unchecked.
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0),
                 QStringLiteral("Erro ao tentar inserir dados da prestação de contas no Banco de "
                                "Dados"));
        QCOMPARE(conta(QStringLiteral("tabAnexo25PrestacaoContas")), 0);
    }

    void excluiConcessao()
    {
        QVERIFY(insereConcessao());
        // The advance already holds 201602, so the accounting inserted next falls in a different
        // period, 201603.
        Estado().BimReferenciaAtual = QStringLiteral("201603");
        QVERIFY(inserePrestacao(QStringLiteral("30"), QString()));
        // An accounting of another period keeps the advance from going.
        QVERIFY(!ExcluiConcessao(QStringLiteral("1")));
        QCOMPARE(m_caixas->textos(), QStringList{QStringLiteral(
                                         "Existem Prestações de Contas Referentes ao Registro.")});
        QCOMPARE(conta(QStringLiteral("tabAnexo25Movimento")), 1);
        QVERIFY(ExcluiPrestacaoContas(QStringLiteral("1")));
        QVERIFY(ExcluiConcessao(QStringLiteral("1")));
        QCOMPARE(conta(QStringLiteral("tabAnexo25Movimento")), 0);
        // The single box is the one from the refused deletion; the two successful deletions added
        // none.
        QCOMPARE(m_caixas->caixas.size(), 1);
    }

    void falhaDoBanco_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<Rotina>("rotina");
        QTest::addColumn<QString>("texto");
        const QString mo = QStringLiteral("tabAnexo25Movimento");
        const QString pr = QStringLiteral("tabAnexo25PrestacaoContas");
        // The lambdas capture u by value because they run after this function has returned.
        const QString u = QStringLiteral("1");
        QTest::newRow("InsereConcessao")
            << mo << Rotina([] { return insereConcessao(); })
            << QStringLiteral("Erro ao tentar inserir dados da Concessão no Banco de Dados");
        QTest::newRow("AtualizaConcessao") << mo << Rotina([u] {
            return AtualizaConcessao(u, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
        }) << QStringLiteral("Erro ao tentar atualizar dados da Concessão no Banco de Dados");
        QTest::newRow("ExcluiConcessao")
            << mo << Rotina([u] { return ExcluiConcessao(u); })
            << QStringLiteral("Erro ao tentar deletar dados da concessão do Banco de Dados");
        // Deleting an advance also depends on the accountings table. If that table cannot be read,
        // the deletion must fail instead of assuming there are no accountings.
        QTest::newRow("ExcluiConcessao sem prestações")
            << pr << Rotina([u] { return ExcluiConcessao(u); })
            << QStringLiteral("Erro ao tentar deletar dados da concessão do Banco de Dados");
        QTest::newRow("InserePrestacaoContas")
            << pr << Rotina([] { return inserePrestacao(QStringLiteral("30"), QString()); })
            << QStringLiteral("Erro ao tentar inserir dados da prestação de contas no Banco de "
                              "Dados");
        // The second u fills prazo with a valid integer, leaving the missing table as the intended
        // cause of failure.
        QTest::newRow("AtualizaPrestacaoContas")
            << pr << Rotina([u] { return AtualizaPrestacaoContas(u, {}, u, {}, {}, {}, {}); })
            << QStringLiteral("Erro ao tentar atualizar dados da prestação de contas no Banco de "
                              "Dados");
        QTest::newRow("ExcluiPrestacaoContas")
            << pr << Rotina([u] { return ExcluiPrestacaoContas(u); })
            << QStringLiteral("Erro ao tentar deletar dados da prestação do Banco de Dados");
    }
    void falhaDoBanco()
    {
        QFETCH(QString, tabela);
        QFETCH(Rotina, rotina);
        QFETCH(QString, texto);
        {
            // The inner block ends this object's life before the checks below, and so before
            // cleanup, even when QVERIFY returns early.
            TabelaAusente fora(tabela);
            QVERIFY(!rotina());
        }
        // Checked first because ultima() needs a recorded box; a failed QVERIFY leaves the
        // function here.
        QVERIFY(!m_caixas->caixas.isEmpty());
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0), texto);
    }
};

// The guiless main creates a QCoreApplication, so no test may open a real window; messages are
// examined through m_caixas.
QTEST_GUILESS_MAIN(TstAnexo25)
#include "tst_anexo25.moc"
