/*
 * Checks that the people check lets a window open when the Pessoa table has rows and otherwise
 * shows one error box. The class keeps one test program, one message recorder and one session for
 * its tests; init() puts a single person back and clears the recorded boxes, so a case may change
 * the table freely. A closed database must answer like an empty table.
 */
#include "shell/Sessao.h"
#include "store/ui/CaixasArmazem.h"
#include "support/BancoTesteAnexos.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QtTest>
#include <memory>

using namespace BancoTeste;

namespace {

const QString SemPessoas42 = QStringLiteral("É necessário o cadastro de pessoas no Anexo 42");

} // namespace

class TstVerificaCadastros : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<MensagensGravadas> m_mensagens;
    Sessao m_sessao;

private Q_SLOTS:
    void initTestCase()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        m_mensagens = std::make_unique<MensagensGravadas>();
        m_sessao = SessaoAtual();
    }
    void cleanupTestCase()
    {
        // Released in the reverse of the order in which initTestCase() made them.
        m_mensagens.reset();
        m_programa.reset();
    }
    void init()
    {
        esvazia({"Pessoa"});
        insere(QStringLiteral("Pessoa"),
               {{"idPessoa", 1}, {"numeroDocumentoIdentificador", QStringLiteral("52998224725")}});
        m_mensagens->limpa();
    }

    void cadastroPessoas_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("abre");
        QTest::newRow("com pessoas") << "" << true;
        // A row marked as deleted still counts: the window opens as long as the table holds a row,
        // active or not.
        QTest::newRow("todas excluidas") << "UPDATE Pessoa SET Deletado = 1" << true;
        QTest::newRow("sem pessoas") << "DELETE FROM Pessoa" << false;
    }
    void cadastroPessoas()
    {
        QFETCH(QString, sql);
        QFETCH(bool, abre);
        if (!sql.isEmpty()) banco().executa(sql);
        QCOMPARE(VerificaCadastroPessoas(m_sessao.banco), abre);
        if (abre) {
            QVERIFY(m_mensagens->caixas.isEmpty());
        } else {
            QCOMPARE(m_mensagens->caixas.size(), 1);
            const Caixa& c = m_mensagens->ultima();
            QCOMPARE(c.titulo, QStringLiteral("Erro de Abertura"));
            QCOMPARE(c.icone, Icone::Exclamacao);
            QCOMPARE(c.botoes, Botoes::Ok);
            QCOMPARE(c.texto, SemPessoas42);
        }
    }

    void falhaDoBanco()
    {
        fechaBanco(m_sessao);
        const bool pessoas = VerificaCadastroPessoas(m_sessao.banco);
        // Reopened before the first check: a failing QVERIFY leaves the function at once and would
        // hand a closed database to whatever runs next.
        reabreBanco(m_sessao);
        QVERIFY(!pessoas);
        QCOMPARE(m_mensagens->caixas.size(), 1);
        QCOMPARE(m_mensagens->caixas.at(0).titulo, QStringLiteral("Erro de Abertura"));
        QCOMPARE(m_mensagens->caixas.at(0).texto, SemPessoas42);
    }
};

VADU_TESTE_NUCLEO(TstVerificaCadastros)
#include "tst_verificacadastros.moc"
