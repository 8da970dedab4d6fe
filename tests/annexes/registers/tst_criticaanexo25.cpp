#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "annexes/registers/CriticasEnvio.h"
#include "submission/RegistroCriticas.h"

#include <QTest>

using namespace BancoTeste;

namespace {
const QString A25 =
    QStringLiteral("25 - Relação de Concessão/Prestação de Contas Suprimentos e Fundos ");
const QString Movimento = QStringLiteral("25 - Sup. Fundos");
} // namespace

// The Annex 25 check: the accountings' dates of the open period (201603), then
// the question when the period has no advance.
class tst_CriticaAnexo25 : public QObject, public FixtureEnvio
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    void init()
    {
        preparaEnvio({"tabAnexo25Movimento", "tabAnexo25PrestacaoContas"});
        banco().executa(
            "INSERT INTO tabAnexo25Movimento (idMovimento, BimReferencia, NumeroProcesso) "
            "VALUES (1, '201603', 'P-1')");
        banco().executa(
            "INSERT INTO tabAnexo25PrestacaoContas (idPrestacao, idMovimento, BimReferencia, "
            "DataEntrega, dataRecolhimento, dataPrestacao) VALUES (1, 1, '201603', "
            "'2016-05-01 00:00:00', NULL, NULL)");
    }

    void anexo25_data()
    {
        colunasDosCasos();
        QTest::newRow("três datas inválidas, de outra prestação sem concessão")
            << QStringList({"INSERT INTO tabAnexo25PrestacaoContas (idPrestacao, idMovimento, "
                            "BimReferencia, "
                            "DataEntrega, dataRecolhimento, dataPrestacao) VALUES (2, 9, '201603', "
                            "'1899-12-01 00:00:00', 'xx', '32/13/2016')"})
            << QStringList({linha(A25, "Anexo 25  - Data de entrega em formato inválido",
                                  "Cadastrar corretamente a data de entrega. "),
                            linha(A25, "Anexo 25  - Data do recolhimento em formato inválido",
                                  "Cadastrar corretamente a data do recolhimento. "),
                            linha(A25, "Anexo 25  - Data da prestação em formato inválido",
                                  "Cadastrar corretamente a data da prestação. ")});
        QTest::newRow("datas inexistentes guardadas como o arquivo as trouxe")
            << QStringList({"UPDATE tabAnexo25PrestacaoContas SET dataRecolhimento = '31/02/2016', "
                            "dataPrestacao = '99/99/2016'"})
            << QStringList({linha(A25, "Anexo 25  - Data do recolhimento em formato inválido",
                                  "Cadastrar corretamente a data do recolhimento. "),
                            linha(A25, "Anexo 25  - Data da prestação em formato inválido",
                                  "Cadastrar corretamente a data da prestação. ")});
        QTest::newRow("outro bimestre não conta")
            << QStringList({"UPDATE tabAnexo25PrestacaoContas SET DataEntrega = 'xx', "
                            "BimReferencia = '201602'"})
            << QStringList();
    }
    void anexo25() { confere(Critica25); }

    // Without advances the question is asked; No adds the row, Yes nothing.
    void semConcessao()
    {
        banco().executa("DELETE FROM tabAnexo25Movimento");
        m_mensagens->responde(Resposta::Nao);
        QCOMPARE(roda(Critica25),
                 QStringList({linha(Movimento, "Movimento do Anexo 25 não informado.",
                                    "Digitar informações do Anexo 25.")}));
        QCOMPARE(m_mensagens->ultima().texto,
                 QStringLiteral("Movimento não encontrado para o Anexo 25.\rDeseja prosseguir com "
                                "a geração dos dados ?"));
        m_mensagens->responde(Resposta::Sim);
        QCOMPARE(roda(Critica25), QStringList());
    }
};

VADU_TESTE_JANELAS(tst_CriticaAnexo25)
#include "tst_criticaanexo25.moc"
