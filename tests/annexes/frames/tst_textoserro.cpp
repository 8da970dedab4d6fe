// Each annex window says in its own words where the database failed: its
// opening, the reading of its rows (also read again when brought forward), the
// showing of a row, a row's insert, update and delete, and the test before a
// delete. The table the step reads or writes is renamed away, the window is
// driven through its named controls, and the error box shows the window's text.
#include "annexes/annex13/Anexo13.h"
#include "annexes/annex13/ui/frmAnexo13.h"
#include "annexes/annex14/ui/ModeloEmpenhos.h"
#include "annexes/annex14/ui/frmAnexo14.h"
#include "annexes/annex27/ui/frmAnexo27Pessoal.h"
#include "annexes/annex28/ui/frmAnexo28.h"
#include "annexes/annexes15and16/ui/frmAnexo15.h"
#include "annexes/registers/Anexo21.h"
#include "annexes/registers/ui/frmAnexo21.h"
#include "annexes/registers/ui/frmAnexo25.h"
#include "annexes/statements/ui/JanelasMetas.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/FixtureAnexos.h"
#include "support/JanelaTeste.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

using namespace JanelaTeste;

namespace {

using Caso = std::function<void(MensagensGravadas& caixas)>;

// Searches the whole child tree by object name and as the base Grade, so one helper serves the
// windows' different grids. The name must exist: in a build with assertions a wrong one stops
// here.
Grade& grade(QWidget& j, const char* nome)
{
    auto* g = j.findChild<Grade*>(QString::fromLatin1(nome));
    Q_ASSERT(g);
    return *g;
}

// The grid's first row deleted, its question answered Sim.
void excluiPrimeira(MensagensGravadas& caixas, Grade& g)
{
    // Grid rows count from 1. A failed QVERIFY returns from this helper alone, so the calling case
    // still goes on, with the test already marked failed.
    QVERIFY(g.defineLinhaAtual(1));
    // The answer has to be in place before excluiLinha, which asks its question while it runs.
    caixas.responde(Resposta::Sim);
    g.excluiLinha();
}

// Returns the new row's id, which contrato() needs for Pessoa_idPessoa; hence the nesting
// contrato(pessoa()), which writes the person first.
qint64 pessoa()
{
    Estado().BancoOrgao.executa(
        QStringLiteral("INSERT INTO Pessoa (numeroDocumentoIdentificador, "
                       "idTipoDocumentoIdentificador, Nome) VALUES ('11222333000181', 2, 'ACME')"));
    return Estado().BancoOrgao.ultimoId();
}

// The bimester 201603 is the one init() prepares; change both together. The number 'C-1' is what
// "13 atualização" types over with 'C-2'.
void contrato(qint64 idPessoa)
{
    Estado().BancoOrgao.executa(
        QStringLiteral(
            "INSERT INTO tabAnexo13Contratos (BimReferencia, NumeroProcessoDespesa, "
            "NumeroReciboAnexo38, "
            "NumeroContrato, ValorContrato, InicioVigencia, TerminoVigencia, DataAssinatura, "
            "DataPublicacao, Pessoa_idPessoa) VALUES ('201603', '00000000000000000001', "
            "'00000000000001', "
            "'C-1', 0, '2016-01-01', '2016-12-31', '2016-01-01', '2016-01-02', ?)"),
        {idPessoa});
}

// Opens the window, renames the table away and then runs the step.
template <typename J>
Caso depois(const char* tabela, std::function<void(MensagensGravadas&, J&)> passo)
{
    // The window is built and shown while the table is still there, so that only the step meets
    // its absence. The lambda keeps the bare pointer of tabela, so pass a string literal. Since
    // fora is declared after j, it leaves scope first, before the window is destroyed.
    return [tabela, passo](MensagensGravadas& caixas) {
        auto j = JanelaTeste::nova<J>();
        j->show();
        TabelaAusente fora(QString::fromLatin1(tabela));
        passo(caixas, *j);
    };
}

// The row written, the window opened, the table renamed away: the grid's first
// row deleted.
template <typename J>
Caso excluindo(std::function<void()> linha, const char* tabela, const char* nomeGrade)
{
    // Copies all it needs, because it runs long after the data function has returned. The row is
    // written first, then depois opens the window on it and takes the table away, and the Caso
    // that depois returns is called at once.
    return [=](MensagensGravadas& caixas) {
        linha();
        depois<J>(tabela, [nomeGrade](MensagensGravadas& c, J& j) {
            excluiPrimeira(c, grade(j, nomeGrade));
        })(caixas);
    };
}

// Holds the statement back until the case runs. Executed while the data table is built, the insert
// would come before init() and not after it.
std::function<void()> sql(const char* insercao)
{
    return [insercao] { Estado().BancoOrgao.executa(QString::fromUtf8(insercao)); };
}

// The table is away as the window opens.
template <typename J> Caso abrindo(const char* tabela)
{
    // The reverse order of depois: the table goes before the window is constructed, so both the
    // constructor and show() find it missing. The window is destroyed before fora leaves scope.
    return [tabela](MensagensGravadas&) {
        TabelaAusente fora(QString::fromLatin1(tabela));
        auto j = JanelaTeste::nova<J>();
        j->show();
    };
}

} // namespace

// Lets a std::function travel in a QTest data column and come back through QFETCH.
Q_DECLARE_METATYPE(Caso)

class TesteTextosErro : public QObject, CorpoTeste
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    // QtTest calls this before each data row, so every case gets body P001 and bimester 201603 set
    // up again, and only then writes its own rows.
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabAnexo13Contratos", "tabAnexo13Aditivos", "tabAnexo15Movimento",
                 "tabAnexo21Movimento", "tabAnexo21Aditivos", "tabAnexo21Execucao",
                 "tabAnexo25Movimento", "tabAnexo25PrestacaoContas", "tabAnexo27Pessoal",
                 "tabAnexo27Movimento", "tabAnexo28Aquisicao", "tabAnexo28Veiculo",
                 "tabAnexo32Movimento", "tabAnexo33Movimento", "tabAnexo14Movimento",
                 "tabAnexo14Anulacoes", "Pessoa"});
        // This table is not in the list given to prepara, so it is dropped by hand; IF EXISTS
        // covers the runs where it was not created.
        banco().executa(QStringLiteral("DROP TABLE IF EXISTS tabAnexo15Movimento_temp"));
    }

    // Nothing is opened or written here: each row only pairs a closure with the text expected, and
    // textoDaJanela runs it after init().
    void textoDaJanela_data()
    {
        QTest::addColumn<Caso>("caso");
        QTest::addColumn<QString>("texto");

        // The window's own opening: the body's kind lays the screen out.
        QTest::newRow("15 abertura") << abrindo<frmAnexo15>("tabOrgaos")
                                     << QStringLiteral("Erro ao tentar Carregar Formulário.");
        // The reading of the rows, and the rows read again as the window comes forward.
        QTest::newRow("32 leitura") << abrindo<frmAnexo32>("tabAnexo32Movimento")
                                    << QStringLiteral("Erro ao Tentar Carregar Registros.");
        QTest::newRow("33 releitura")
            << depois<frmAnexo33>("tabAnexo33Movimento",
                                  [](MensagensGravadas&, frmAnexo33& j) {
                                      // The activation is sent by hand, not left to the window
                                      // system. sendEvent returns only after the window has
                                      // handled it, so the rereading happens while the table is
                                      // still away; a posted event could come after the step had
                                      // ended.
                                      QEvent ativa(QEvent::WindowActivate);
                                      QCoreApplication::sendEvent(&j, &ativa);
                                  })
            << QStringLiteral("Erro ao Tentar Carregar Registros.");
        QTest::newRow("25 leitura do grid")
            << abrindo<frmAnexo25>("tabAnexo25Movimento") << QStringLiteral("Erro na Atualização.");
        // A row shown with what another table holds.
        QTest::newRow("13 exibição") << Caso([](MensagensGravadas& caixas) {
            // The contract stays readable and only the person it points to is gone, so the
            // rereading fails on showing the row and not on finding it.
            contrato(pessoa());
            depois<frmAnexo13>("Pessoa", [](MensagensGravadas&, frmAnexo13& j) {
                grade(j, "GridContrato").releia();
            })(caixas);
        }) << QStringLiteral("Erro Na Exibição dos Dados do Contrato");
        // A new row written, a stored one rewritten and deleted.
        QTest::newRow("13 inclusão") << Caso([](MensagensGravadas&) {
            // depois is not used here because the table may only go after the cells are typed. The
            // contract is made current first, then the page of index 1 is shown, then the addendum
            // is typed.
            contrato(pessoa());
            auto j = std::make_unique<frmAnexo13>(SessaoAtual());
            j->show();
            QVERIFY(grade(*j, "GridContrato").defineLinhaAtual(1));
            j->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
            Grade& a = grade(*j, "GridAditivo");
            using C = Anexo13::ColAditivo;
            // std::pair deduces const char* for the second member, so literals of different
            // lengths give pairs of one type, which the braced list needs.
            for (const auto& [coluna, texto] :
                 {std::pair{C::Termo, "T-2"}, std::pair{C::Objetivo, "VALOR"},
                  std::pair{C::Fundamento, "56"}, std::pair{C::Valor, "10"}})
                QVERIFY(digita(a, Grade::LinhaNova, int(coluna), QString::fromLatin1(texto)));
            // Taken away between the typing and atualiza, so the failure falls on writing the new
            // row.
            TabelaAusente fora(QStringLiteral("tabAnexo13Aditivos"));
            a.atualiza();
        }) << QStringLiteral("Erro ao tentar inserir dados.");
        QTest::newRow("13 atualização") << Caso([](MensagensGravadas& caixas) {
            contrato(pessoa());
            auto j = std::make_unique<frmAnexo13>(SessaoAtual());
            j->show();
            Grade& g = grade(*j, "GridContrato");
            // Typing in row 1, the stored 'C-1', and not in LinhaNova is what makes atualiza
            // rewrite a row instead of inserting one.
            QVERIFY(digita(g, 1, int(Anexo13::ColContrato::Numero), QStringLiteral("C-2")));
            TabelaAusente fora(QStringLiteral("tabAnexo13Contratos"));
            g.atualiza();
            (void)caixas;
        }) << QStringLiteral("Erro Atualizando Contrato");
        // Shared by the next two cases, which delete the same row of the same grid. Only the
        // missing table differs: without tabAnexo13Contratos the delete itself fails, without
        // tabAnexo13Aditivos the test before it does.
        const auto comPessoa = [] { contrato(pessoa()); };
        QTest::newRow("13 exclusão")
            << excluindo<frmAnexo13>(comPessoa, "tabAnexo13Contratos", "GridContrato")
            << QStringLiteral("Erro Deletando Contrato");
        // The test before a delete: what hangs on the row cannot be read.
        QTest::newRow("13 teste da exclusão")
            << excluindo<frmAnexo13>(comPessoa, "tabAnexo13Aditivos", "GridContrato")
            << QStringLiteral("Erro ao tentar validar dados do Anexo13");
        QTest::newRow("21 teste da exclusão")
            << excluindo<frmAnexo21>(sql("INSERT INTO tabAnexo21Movimento (idMovimento, "
                                         "BimReferencia, NumeroProcesso, CNPJRecebedor, "
                                         "NomeRecebedor, Objeto, FonteRecurso01, ValorFonte01, "
                                         "InicioVigencia, TerminoVigencia) VALUES "
                                         "(7, '201603', 'PR-0', '11222333000181', 'X', 'Y', '100', "
                                         "10000, '2016-01-01 00:00:00', "
                                         "'2016-12-31 00:00:00')"),
                                     "tabAnexo21Aditivos", "GridAnexo21")
            << QStringLiteral("Erro ao tentar Excluir.");
        QTest::newRow("25 teste da exclusão")
            << excluindo<frmAnexo25>(sql("INSERT INTO tabAnexo25Movimento (idMovimento, "
                                         "NumeroProcesso, BimReferencia, OrgaoBeneficiado, "
                                         "ObjetoSolicitacao, FundamentoLegal, Nome, CPF, "
                                         "DataConcessao, NumeroEmpenho, ValorSuprimento) "
                                         "VALUES (4, 'P-0', '201603', 'U', 'O', '01', 'BETO', "
                                         "'52998224725', '2016-03-01 00:00:00', "
                                         "'NE-7', 10000)"),
                                     "tabAnexo25PrestacaoContas", "GridAnexo")
            << QStringLiteral("Erro na Inclusão dados no Anexo");
        // The insert names no columns, so its eight values must follow the table's column order
        // and count; the row for Annex 28 below depends on its table in the same way.
        QTest::newRow("27 teste da exclusão")
            << excluindo<frmAnexo27Pessoal>(
                   sql("INSERT INTO tabAnexo27Pessoal VALUES ('201603', '52998224725', "
                       "'ANA', '1', '2', NULL, 'F', '01')"),
                   "tabAnexo27Movimento", "GridAnexo")
            << QStringLiteral("Erro ao tentar Integridade dos dados para Excluir.");
        QTest::newRow("28 teste da exclusão")
            << excluindo<frmAnexo28>(
                   sql("INSERT INTO tabAnexo28Aquisicao VALUES (7, '201603', 'P-1', '52998224725', "
                       "'FULANO', '2016-01-10', 10000000)"),
                   "tabAnexo28Veiculo", "GridAquisicao")
            << QStringLiteral("Erro ao Tentar Verificar Exclusão.");
        // The commitments are shown by a view over a model, not by a Grade, so excluindo does not
        // fit: the row is chosen by model index, which counts from 0, and deleted through the
        // button cmdExcluir.
        QTest::newRow("14 teste da exclusão") << Caso([](MensagensGravadas& caixas) {
            Estado().BancoOrgao.executa(
                QStringLiteral("INSERT INTO tabAnexo14Movimento (bimestre_referencia, "
                               "nota_empenho, valor_empenho, "
                               "TipoEmpenho_idTipoEmpenho) VALUES ('201603', 'X1', 10000, 1)"));
            depois<frmAnexo14>("tabAnexo14Anulacoes", [](MensagensGravadas& c, frmAnexo14& j) {
                j.listaEmpenhos()->setCurrentIndex(j.modeloEmpenhos()->index(0, 2));
                c.responde(Resposta::Sim);
                clica(j, "cmdExcluir");
            })(caixas);
        }) << QStringLiteral("Erro ao Tentar Verificar Exclusão.");
        // A cell's own test: whether the typed CPF is already in the register.
        QTest::newRow("27 chave") << depois<frmAnexo27Pessoal>(
                                         "tabAnexo27Pessoal",
                                         [](MensagensGravadas&, frmAnexo27Pessoal& j) {
                                             // Typing alone sets off the lookup, with no atualiza.
                                             // digita is expected to answer true even though the
                                             // lookup fails.
                                             QVERIFY(digita(grade(j, "GridAnexo"), Grade::LinhaNova,
                                                            1, QStringLiteral("52998224725")));
                                         })
                                  << QStringLiteral("Erro ao verificar Chave Primárira");
    }
    void textoDaJanela()
    {
        QFETCH(Caso, caso);
        QFETCH(QString, texto);
        // The case's window is gone when this returns; the boxes it raised stay recorded in
        // m_caixas for the search below.
        caso(*m_caixas);
        // An error box (its first line the window's text, then the error's own lines; a routine's
        // own text may carry the error's description on the same line).
        bool achou = false;
        // One matching box is enough, and boxes with another icon are passed over. The text is cut
        // at the first carriage return, or taken whole if there is none, and its start compared
        // letter for letter: "Erro ao tentar" would not match "Erro ao Tentar". The expected texts
        // must therefore keep the windows' exact spelling.
        for (const Caixa& c : m_caixas->caixas)
            achou = achou || (c.icone == Icone::Critico &&
                              c.texto.section(QChar(13), 0, 0).startsWith(texto));
        // On failure the message lists the recorded texts, which shows whether another text came
        // up or none at all.
        QVERIFY2(achou, qPrintable(textos().join(QStringLiteral(" | "))));
    }
};

VADU_TESTE_JANELAS(TesteTextosErro)
#include "tst_textoserro.moc"
