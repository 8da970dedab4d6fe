#include "annexes/registers/ArmazemAnexo25.h"
#include "annexes/registers/ui/CaixasArmazem.h"
#include "platform/Banco.h"
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/FixtureAnexos.h"

#include <QtTest>
#include <functional>
#include <memory>

namespace {

const QChar CR(13);

// A store routine run as its window runs it: a failure shows its boxes.
template <typename F> bool grava(F&& rotina)
{
    return GravaMostrando(rotina);
}
const QVariant Nulo = QVariant(QMetaType::fromType<QString>());

Moeda centavos(qint64 c)
{
    return Moeda::deCentavos(c);
}

bool insereConcessao(const Sessao& s, const QString& processo = QStringLiteral("S-1/2016"))
{
    return grava([&] {
        InsereConcessao(s, {.numeroProcesso = processo,
                            .orgaoBeneficiado = QStringLiteral("Secretaria"),
                            .objetoSolicitacao = QStringLiteral("Material"),
                            .fundamentoLegal = QStringLiteral("01"),
                            .nome = QStringLiteral("Fulano"),
                            .cpf = QStringLiteral("52998224725"),
                            .matricula = QStringLiteral("123"),
                            .funcao = QStringLiteral("Agente"),
                            .dataConcessao = QDate(2016, 2, 3),
                            .numeroEmpenho = QStringLiteral("00045"),
                            .valorSuprimento = centavos(80000)});
    });
}

bool inserePrestacao(const Sessao& s, std::optional<qint64> prazo, const QDate& recolhimento,
                     qint64 idMovimento = 1)
{
    return grava([&] {
        InserePrestacaoContas(s, {.idMovimento = idMovimento,
                                  .numeroProcesso = QStringLiteral("S-1/2016"),
                                  .dataEntrega = QDate(2016, 2, 5),
                                  .dataprazo = prazo,
                                  .valor = centavos(70000),
                                  .saldoNaoAplicado = centavos(10000),
                                  .dataRecolhimento = recolhimento,
                                  .dataPrestacao = QDate(2016, 4, 10)});
    });
}

} // namespace

class TstAnexo25 : public QObject, protected FixtureAnexos
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaBanco(); }
    void cleanupTestCase() { removeBanco(); }

    void init()
    {
        preparaTeste({"tabAnexo25Movimento", "tabAnexo25PrestacaoContas"},
                     QStringLiteral("201602"));
    }
    void cleanup() { terminaTeste(); }

    void concessao()
    {
        QVERIFY(insereConcessao(m_sessao));
        QCOMPARE(linha(QStringLiteral("SELECT * FROM tabAnexo25Movimento")),
                 (QVariantList{1, QStringLiteral("S-1/2016"), QStringLiteral("201602"),
                               QStringLiteral("Secretaria"), QStringLiteral("Material"),
                               QStringLiteral("01"), QStringLiteral("Fulano"),
                               QStringLiteral("52998224725"), QStringLiteral("123"),
                               QStringLiteral("Agente"), QStringLiteral("2016-02-03 00:00:00"),
                               QStringLiteral("00045"), qint64(8000000)}));
        m_sessao.periodo = Bimestre(2016, 3);
        QVERIFY(grava([&] {
            AtualizaConcessao(m_sessao.banco, 1,
                              {.orgaoBeneficiado = QStringLiteral("Gabinete"),
                               .objetoSolicitacao = QStringLiteral("Viagem"),
                               .fundamentoLegal = QStringLiteral("02"),
                               .nome = QStringLiteral("Beltrano"),
                               .cpf = QStringLiteral("11144477735"),
                               .dataConcessao = QDate(2016, 2, 4),
                               .numeroEmpenho = QStringLiteral("00046"),
                               .valorSuprimento = centavos(100050)});
        }));
        QCOMPARE(linha(QStringLiteral("SELECT * FROM tabAnexo25Movimento")),
                 (QVariantList{1, QStringLiteral("S-1/2016"), QStringLiteral("201602"),
                               QStringLiteral("Gabinete"), QStringLiteral("Viagem"),
                               QStringLiteral("02"), QStringLiteral("Beltrano"),
                               QStringLiteral("11144477735"), QStringLiteral(""),
                               QStringLiteral(""), QStringLiteral("2016-02-04 00:00:00"),
                               QStringLiteral("00046"), qint64(10005000)}));
        QVERIFY(insereConcessao(m_sessao, QStringLiteral("S-2/2016")));
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT max(idMovimento) FROM tabAnexo25Movimento"))
                     .toInt(),
                 2);
        QCOMPARE(m_caixas->caixas.size(), 0);
    }

    void prestacao()
    {
        QVERIFY(inserePrestacao(m_sessao, 30, QDate(2016, 4, 1)));
        QCOMPARE(
            linha(QStringLiteral("SELECT * FROM tabAnexo25PrestacaoContas")),
            (QVariantList{1, 1, QStringLiteral("201602"), QStringLiteral("2016-02-05 00:00:00"), 30,
                          qint64(7000000), qint64(1000000), QStringLiteral("2016-04-01 00:00:00"),
                          QStringLiteral("2016-04-10 00:00:00"), QStringLiteral("S-1/2016")}));
        QVERIFY(grava([&] {
            AtualizaPrestacaoContas(m_sessao.banco, 1,
                                    {.dataEntrega = QDate(2016, 2, 6),
                                     .dataprazo = 45,
                                     .valor = centavos(75000),
                                     .saldoNaoAplicado = centavos(5000)});
        }));
        QCOMPARE(linha(QStringLiteral("SELECT * FROM tabAnexo25PrestacaoContas")),
                 (QVariantList{1, 1, QStringLiteral("201602"),
                               QStringLiteral("2016-02-06 00:00:00"), 45, qint64(7500000),
                               qint64(500000), Nulo, Nulo, QStringLiteral("S-1/2016")}));
        QVERIFY(grava([&] { ExcluiPrestacaoContas(m_sessao.banco, QStringLiteral("1")); }));
        QCOMPARE(conta(QStringLiteral("tabAnexo25PrestacaoContas")), 0);
        QVERIFY(grava([&] { ExcluiPrestacaoContas(m_sessao.banco, QStringLiteral("1")); }));
        QCOMPARE(m_caixas->caixas.size(), 0);
    }

    void dataDeRecolhimentoVaziaFicaVazia()
    {
        QVERIFY(inserePrestacao(m_sessao, 30, QDate()));
        const QVariantList v = linha(
            QStringLiteral("SELECT dataRecolhimento, dataprazo FROM tabAnexo25PrestacaoContas"));
        QVERIFY(v.at(0).isNull());
        QCOMPARE(v.at(1), QVariant(30));
    }

    void prazoOuConcessaoQueNaoEInteiroRecusaALinha_data()
    {
        QTest::addColumn<std::optional<qint64>>("prazo");
        QTest::addColumn<qint64>("idMovimento");
        QTest::newRow("prazo vazio") << std::optional<qint64>() << qint64(1);
        QTest::newRow("concessão vazia") << std::optional<qint64>(30) << qint64(0);
    }
    void prazoOuConcessaoQueNaoEInteiroRecusaALinha()
    {
        QFETCH(std::optional<qint64>, prazo);
        QFETCH(qint64, idMovimento);
        QVERIFY(!inserePrestacao(m_sessao, prazo, QDate(), idMovimento));
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0),
                 QStringLiteral("Erro ao tentar inserir dados da prestação de contas no Banco de "
                                "Dados"));
        QCOMPARE(conta(QStringLiteral("tabAnexo25PrestacaoContas")), 0);
    }

    void excluiConcessao()
    {
        QVERIFY(insereConcessao(m_sessao));
        m_sessao.periodo = Bimestre(2016, 3);
        QVERIFY(inserePrestacao(m_sessao, 30, QDate()));
        // An accounting of another period keeps the advance from going.
        QVERIFY(!grava([&] { ExcluiConcessao(m_sessao.banco, QStringLiteral("1")); }));
        QCOMPARE(m_caixas->textos(), QStringList{QStringLiteral(
                                         "Existem Prestações de Contas Referentes ao Registro.")});
        QCOMPARE(conta(QStringLiteral("tabAnexo25Movimento")), 1);
        QVERIFY(grava([&] { ExcluiPrestacaoContas(m_sessao.banco, QStringLiteral("1")); }));
        QVERIFY(grava([&] { ExcluiConcessao(m_sessao.banco, QStringLiteral("1")); }));
        QCOMPARE(conta(QStringLiteral("tabAnexo25Movimento")), 0);
        QCOMPARE(m_caixas->caixas.size(), 1);
    }

    void falhaDoBanco_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<Rotina>("rotina");
        QTest::addColumn<QString>("texto");
        const QString mo = QStringLiteral("tabAnexo25Movimento");
        const QString pr = QStringLiteral("tabAnexo25PrestacaoContas");
        const QString u = QStringLiteral("1");
        QTest::newRow("InsereConcessao")
            << mo << Rotina([this] { return insereConcessao(m_sessao); })
            << QStringLiteral("Erro ao tentar inserir dados da Concessão no Banco de Dados");
        QTest::newRow("AtualizaConcessao") << mo << Rotina([this] {
            return grava([&] { AtualizaConcessao(m_sessao.banco, 1, {}); });
        }) << QStringLiteral("Erro ao tentar atualizar dados da Concessão no Banco de Dados");
        QTest::newRow("ExcluiConcessao") << mo << Rotina([this, u] {
            return grava([&] { ExcluiConcessao(m_sessao.banco, u); });
        }) << QStringLiteral("Erro ao tentar deletar dados da concessão do Banco de Dados");
        QTest::newRow("ExcluiConcessao sem prestações") << pr << Rotina([this, u] {
            return grava([&] { ExcluiConcessao(m_sessao.banco, u); });
        }) << QStringLiteral("Erro ao tentar deletar dados da concessão do Banco de Dados");
        QTest::newRow("InserePrestacaoContas")
            << pr << Rotina([this] { return inserePrestacao(m_sessao, 30, QDate()); })
            << QStringLiteral("Erro ao tentar inserir dados da prestação de contas no Banco de "
                              "Dados");
        QTest::newRow("AtualizaPrestacaoContas")
            << pr << Rotina([this] {
                   return grava(
                       [&] { AtualizaPrestacaoContas(m_sessao.banco, 1, {.dataprazo = 1}); });
               })
            << QStringLiteral("Erro ao tentar atualizar dados da prestação de contas no Banco de "
                              "Dados");
        QTest::newRow("ExcluiPrestacaoContas") << pr << Rotina([this, u] {
            return grava([&] { ExcluiPrestacaoContas(m_sessao.banco, u); });
        }) << QStringLiteral("Erro ao tentar deletar dados da prestação do Banco de Dados");
    }
    void falhaDoBanco()
    {
        QFETCH(QString, tabela);
        QFETCH(Rotina, rotina);
        QFETCH(QString, texto);
        {
            TabelaAusente fora(tabela);
            QVERIFY(!rotina());
        }
        QVERIFY(!m_caixas->caixas.isEmpty());
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0), texto);
    }
};

VADU_TESTE_NUCLEO(TstAnexo25)
#include "tst_armazemanexo25.moc"
