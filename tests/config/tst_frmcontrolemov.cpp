/*
 * Drives the period control window frmControleMov with simulated clicks and checks what it leaves
 * in tabControleMovimento, in the run state returned by Estado(), in the message boxes and in the
 * windows shown modally. A test inserts its periods first, then opens the window so that both the
 * run state and the grid reflect those rows, and then presses buttons by object name. Message
 * boxes are read back from a recorder and modal windows from a list filled by an installed
 * handler. The program, the recorder and the main window live for the whole run, while rows belong
 * to a transaction that is opened before each test and dropped after it.
 */
#include "config/ui/RegistraJanelasConfig1.h"
#include "config/ui/frmControleMov.h"
#include "platform/Banco.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/Estado.h"
#include "shell/Periodo.h"
#include "shell/ui/PeriodoJanelas.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Reads the database from the run state at each call instead of keeping a copy, so it may be used
// only after initTestCase() has created the organ.
Banco banco()
{
    return Estado().BancoOrgao;
}
// Today's date in the text form the date columns are compared with. hojeTela() gives the same day
// as the window's boxes display it.
QString hoje()
{
    return TextoDataBanco(QDate::currentDate());
}
QString hojeTela()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}
// What a date box with an input mask displays when it holds no date. The tests compare
// displayText() because text() would leave the mask's blanks out.
const QString Vazia = QStringLiteral("__/__/____");

// Inserts one period directly, bypassing the window and its checks, so a test can set up states
// such as a reopened period followed by a closed one. The reference is year plus a two-digit
// bimester: 201602 appears on screen as 02/2016. Every row opens on 2016-01-04. Only FECHADO gets
// a closing date, 2016-02-10; ABERTO and REABERTO get NULL, as does a reason that is not passed.
void periodo(const QString& bim, const QString& situacao, const QVariant& motivo = {})
{
    banco().executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, DataAbertura, "
                                   "DataFechamento, Situacao, MotivoReabertura) VALUES (?, "
                                   "'2016-01-04 00:00:00', ?, ?, ?)"),
                    {bim,
                     situacao == QLatin1String("FECHADO")
                         ? QVariant(QStringLiteral("2016-02-10 00:00:00"))
                         : QVariant(),
                     situacao, motivo});
}

// Reads the stored status back from the table, so the checks do not depend on what the grid shows.
QString situacao(const QString& bim)
{
    return banco()
        .escalar(
            QStringLiteral("SELECT Situacao FROM tabControleMovimento WHERE BimReferencia = ?"),
            {bim})
        .toString();
}

int quantidadePeriodos()
{
    return banco().escalar(QStringLiteral("SELECT COUNT(*) FROM tabControleMovimento")).toInt();
}

// Separates the heading of a message from its detail. The expected texts must use a carriage
// return, not a line feed, to match.
const QChar CR = QLatin1Char('\r');

} // namespace

// Qt Test runs the private slots in declaration order. It calls init() and cleanup() around each
// test, and around each row of a test that has a _data slot.
class TesteFrmControleMov : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<MensagensGravadas> m_msg;
    // Held as an optional so that init() can begin a transaction and cleanup() can end it by
    // destroying the object.
    std::optional<Transacao> m_transacao;
    std::unique_ptr<QMainWindow> m_principal;
    // Owned by m_principal, which is its parent, so the pointer is valid only while that window
    // exists.
    QAction* m_itemAnexo06 = nullptr;
    QStringList m_modais;                   // "objectName|lblmensagem" of each modal window shown
    std::function<void(QDialog&)> m_conduz; // drives a period window shown modally
    std::unique_ptr<frmControleMov> m_janela;

    // Opens the window for a test. CarregaPeriodoAberto() comes first because the run state
    // outlives a single test and would otherwise still hold the previous one's period. Rows
    // inserted after this call are not part of what was loaded.
    frmControleMov& abre()
    {
        CarregaPeriodoAberto();
        m_janela = std::make_unique<frmControleMov>();
        m_janela->show();
        return *m_janela;
    }
    Grade* grade() { return m_janela->findChild<Grade*>(QStringLiteral("GridMovimento")); }
    QLineEdit* caixa(const char* nome)
    {
        return m_janela->findChild<QLineEdit*>(QString::fromLatin1(nome));
    }
    // Presses a button through a real mouse event, so its connected code runs as it would for a
    // user. A missing button fails the test by name, but the check returns from this helper only
    // and the caller's next lines still run.
    void clica(const char* nome)
    {
        auto* b = m_janela->findChild<QPushButton*>(QString::fromLatin1(nome));
        QVERIFY2(b, nome);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Selects a grid row, counted from 1 as the grid's own methods count, hence the minus one for
    // the model index. The click goes to the viewport because that is the widget that receives
    // mouse events in an item view. The final check proves the click landed on the wanted row.
    void clicaLinha(int linha)
    {
        Grade* g = grade();
        const QRect r = g->visualRect(g->model()->index(linha - 1, 0));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(g->linhaAtual(), linha);
    }
    // The boxes shown, in order, as "title|text".
    QStringList caixas() const
    {
        QStringList r;
        for (const Caixa& c : m_msg->caixas)
            r << c.titulo + QLatin1Char('|') + c.texto;
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The program must exist before the organ is created, and the organ before banco() is
        // first used in init().
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        m_msg = std::make_unique<MensagensGravadas>();
        // Replaces the modal display of windows. Each window is logged as its object name, plus
        // its lblmensagem text when it has that label. The period window is then driven by
        // m_conduz if a test has set it; any other window is answered at once as accepted, without
        // being shown.
        Janelas::InstalaExibidorModal([this](QDialog& d) {
            QString s = d.objectName();
            if (auto* l = d.findChild<QLabel*>(QStringLiteral("lblmensagem"))) s += '|' + l->text();
            m_modais << s;
            if (d.objectName() == QLatin1String("frmControleMov") && m_conduz) {
                // The dialog has to be visible before the simulated clicks. Its result is read
                // after the driver returns, by which time the driver should have closed it.
                d.show();
                m_conduz(d);
                return d.result();
            }
            return int(QDialog::Accepted);
        });
        // The main window whose annex items follow the period.
        m_principal = std::make_unique<QMainWindow>();
        m_principal->setObjectName(QStringLiteral("frmMenu"));
        m_itemAnexo06 = new QAction(QStringLiteral("Anexo 06"), m_principal.get());
        // The object name has to stay as it is: the tests expect this action to be enabled or
        // disabled when the period changes.
        m_itemAnexo06->setObjectName(QStringLiteral("G(5)"));
        m_principal->addAction(m_itemAnexo06);
    }
    void cleanupTestCase()
    {
        // The handler captures this object, so it is removed before the members it uses are torn
        // down.
        Janelas::InstalaExibidorModal({});
        m_principal.reset();
        m_msg.reset();
        m_programa.reset();
    }
    void init()
    {
        // The transaction starts before the deletes, so emptying the tables is part of it too.
        // Each test then begins with no periods and no responsible persons.
        m_transacao.emplace(banco());
        for (const char* t : {"tabControleMovimento", "tabResponsavelInformacao",
                              "tabResponsavelPreenchimento", "tabResponsavelContabilidade"})
            banco().executa(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        m_msg->limpa();
        m_modais.clear();
        // The action is shared by all tests, and some of them leave it disabled.
        m_itemAnexo06->setEnabled(true);
    }
    void cleanup()
    {
        // An empty driver makes the modal handler fall back to accepting, so one test's script
        // cannot run in the next.
        m_conduz = {};
        // The window goes before the transaction, so it never outlives the rows it was showing.
        m_janela.reset();
        m_transacao.reset();
    }

    // --- Opening ---

    void tabelaVaziaAbreOPrimeiro()
    {
        abre();
        QCOMPARE(m_janela->windowTitle(), QStringLiteral("Controle de Movimento"));
        QCOMPARE(grade()->quantidadeLinhas(), 0);
        QCOMPARE(grade()->quantidadeColunas(), 5);
        QCOMPARE(grade()->coluna(3).titulo, QStringLiteral("Situação"));
        // Typed text that must not survive: the new period has no reason, so the box is expected
        // to be empty at the end.
        caixa("txtMotivo")->setText(QStringLiteral("digitado"));
        // No answer has been queued, and the recorder then lets the question pass as a yes. Tests
        // that need a refusal call responde() first.
        clica("cmdNovo");
        QCOMPARE(caixas(),
                 (QStringList{"Novo Movimento|Confirma abertura do novo movimento (01/2016) ?",
                              "VADU Coleta 2016|O novo bimestre 01/2016 foi aberto com sucesso."}));
        QCOMPARE(m_msg->caixas[0].icone, Icone::Pergunta);
        QCOMPARE(m_msg->caixas[0].botoes, Botoes::SimNao);
        QCOMPARE(m_msg->caixas[1].icone, Icone::Informacao);
        const Consulta c = banco().consulta(QStringLiteral("SELECT * FROM tabControleMovimento"));
        QCOMPARE(c.quantidade(), 1);
        QCOMPARE(c.texto(QStringLiteral("BimReferencia")), QStringLiteral("201601"));
        QCOMPARE(c.texto(QStringLiteral("Situacao")), QStringLiteral("ABERTO"));
        QCOMPARE(c.texto(QStringLiteral("DataAbertura")), hoje());
        QCOMPARE(Estado().BimReferenciaAtual, QStringLiteral("201601"));
        QCOMPARE(Estado().BimestreAtual, QStringLiteral("01"));
        // The open period is green and current, and the boxes show it.
        QCOMPARE(grade()->quantidadeLinhas(), 1);
        QCOMPARE(grade()->texto(1, 1), QStringLiteral("01/2016"));
        QCOMPARE(grade()->linhaAtual(), 1);
        QCOMPARE(grade()->estilo(1, 1).fundo, QColor(192, 255, 192));
        QCOMPARE(caixa("txtDtAbertura")->displayText(), hojeTela());
        QCOMPARE(caixa("txtDtFechamento")->displayText(), Vazia);
        QCOMPARE(caixa("txtMotivo")->text(), QString());
    }

    // Answering no ends the action after the question: there is no second box and no new row.
    void respostaNaoNadaGrava()
    {
        periodo(QStringLiteral("201601"), QStringLiteral("FECHADO"));
        abre();
        m_msg->responde(Resposta::Nao);
        clica("cmdNovo");
        QCOMPARE(caixas(),
                 QStringList{"Novo Movimento|Confirma abertura do novo movimento (02/2016) ?"});
        QCOMPARE(quantidadePeriodos(), 1);
    }

    // The sixth period is tried both closed and open. The refusal is the same, which shows that
    // the limit is checked before the rule about another open period.
    void seisBimestresRecusaAntesDaPergunta_data()
    {
        QTest::addColumn<QString>("situacaoSexto");
        QTest::newRow("closed") << "FECHADO";
        QTest::newRow("open") << "ABERTO";
    }
    void seisBimestresRecusaAntesDaPergunta()
    {
        QFETCH(QString, situacaoSexto);
        for (const char* b : {"201601", "201602", "201603", "201604", "201605"})
            periodo(QString::fromLatin1(b), QStringLiteral("FECHADO"));
        periodo(QStringLiteral("201606"), situacaoSexto);
        abre();
        clica("cmdNovo");
        // A single box means the question was never asked.
        QCOMPARE(caixas(), QStringList{"VADU|Impossível abrir novo bimestre, já existem 6 (seis) "
                                       "bimestres cadastrados"});
        QCOMPARE(m_msg->ultima().icone, Icone::Exclamacao);
        QCOMPARE(quantidadePeriodos(), 6);
    }

    // REABERTO counts as open. The question names 03/2016 because the next number follows the
    // highest period, 201602, and not the open one, 201601. The refusal comes only after the yes,
    // and the run state stays on 201601.
    void outroAbertoRecusaDepoisDaPergunta()
    {
        periodo(QStringLiteral("201601"), QStringLiteral("REABERTO"));
        periodo(QStringLiteral("201602"), QStringLiteral("FECHADO"));
        abre();
        clica("cmdNovo");
        QCOMPARE(caixas(),
                 (QStringList{"Novo Movimento|Confirma abertura do novo movimento (03/2016) ?",
                              QStringLiteral("Erro|Impossível abrir novo movimento: ") + CR +
                                  "Existe bimestre em Aberto. Após a confirmação dos dados, "
                                  "feche-o, e então abra o novo movimento."}));
        QCOMPARE(m_msg->ultima().icone, Icone::Informacao);
        QCOMPARE(quantidadePeriodos(), 2);
        QCOMPARE(Estado().BimReferenciaAtual, QStringLiteral("201601"));
    }

    // With 201506 as the last period the next is 201601, not a seventh bimester of 2015.
    void anoAnteriorComecaNoPrimeiro()
    {
        periodo(QStringLiteral("201506"), QStringLiteral("FECHADO"));
        abre();
        clica("cmdNovo");
        QCOMPARE(m_msg->caixas.first().texto,
                 QStringLiteral("Confirma abertura do novo movimento (01/2016) ?"));
        QCOMPARE(situacao(QStringLiteral("201601")), QStringLiteral("ABERTO"));
    }

    // The period and its persons go in together: a failed copy opens nothing.
    void copiaQueFalhaNaoAbre()
    {
        periodo(QStringLiteral("201601"), QStringLiteral("FECHADO"));
        // The copy needs a person in the previous period, otherwise no insert would reach the
        // trigger. The row must also go in before the trigger is created, which refuses every
        // later insert into this table.
        banco().executa(QStringLiteral("INSERT INTO tabResponsavelInformacao (BimReferencia, "
                                       "Nome) VALUES ('201601', 'CHEFE')"));
        banco().executa(QStringLiteral("CREATE TRIGGER recusa_teste BEFORE INSERT ON "
                                       "tabResponsavelInformacao BEGIN SELECT RAISE(ABORT, "
                                       "'recusado'); END"));
        abre();
        clica("cmdNovo");
        QCOMPARE(m_msg->caixas.size(), 2);
        const Caixa& erro = m_msg->caixas[1];
        QCOMPARE(erro.titulo, QStringLiteral("Mensagem do Sistema"));
        QCOMPARE(erro.icone, Icone::Critico);
        // Only the first line is the program's own text. What follows carries the database's
        // message, so it is merely searched for the trigger's word.
        QCOMPARE(erro.texto.section(CR, 0, 0),
                 QStringLiteral("Erro ao tentar realizar Importação Responsável por Informação."));
        QVERIFY(erro.texto.contains(QStringLiteral("recusado")));
        // Still one period: the row for 201602 was undone along with the failed copy. Closing the
        // window then shows no annexes, since nothing changed.
        QCOMPARE(quantidadePeriodos(), 1);
        QCOMPARE(Estado().BimReferenciaAtual, QString());
        clica("cmdFechar");
        QVERIFY(m_modais.isEmpty());
    }

    // As the main window's menu opens it.
    void abertoPeloRegistroDeJanelas()
    {
        // Registration has to come before AbreJanela(), which finds the window by name. The same
        // call registers the person windows checked at the end.
        RegistraJanelasPeriodoPessoas();
        periodo(QStringLiteral("201601"), QStringLiteral("FECHADO"));
        // This test does not go through abre(), so it loads the run state itself.
        CarregaPeriodoAberto();
        // Opens 02/2016 and closes the window. The handler logs the period window before running
        // this, so it is first in m_modais and the annexes window, shown on closing, is second.
        m_conduz = [](QDialog& d) {
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdNovo")), Qt::LeftButton);
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdFechar")),
                              Qt::LeftButton);
        };
        QVERIFY(!AbreJanela(QStringLiteral("frmControleMov"), ModoJanela::Modal));
        QCOMPARE(m_modais.size(), 2);
        QCOMPARE(m_modais[0].section('|', 0, 0), QStringLiteral("frmControleMov"));
        QCOMPARE(m_modais[1].section('|', 0, 0), QStringLiteral("frmAnexosdoBim"));
        QCOMPARE(situacao(QStringLiteral("201602")), QStringLiteral("ABERTO"));
        QCOMPARE(Estado().BimestreAtual, QStringLiteral("02"));
        for (const char* nome : {"frmPessoa", "frmLocalizaPessoas", "PessoasListagem"})
            QVERIFY(JanelaRegistrada(QString::fromLatin1(nome)));
    }

    // --- Closing ---

    void fecharJaFechadoRecusa()
    {
        // The question is asked even for a closed period, and the refusal follows the yes. The
        // closing date must remain the stored 2016-02-10 and not become today's.
        periodo(QStringLiteral("201601"), QStringLiteral("FECHADO"));
        abre();
        clicaLinha(1);
        clica("cmdFecharMov");
        QCOMPARE(caixas(),
                 (QStringList{"Fechar Movimento|Confirma fechamento do bimestre 01/2016 ?",
                              QStringLiteral("Erro|Impossível fechar: ") + CR +
                                  "O movimento já se encontra fechado."}));
        QCOMPARE(m_msg->ultima().icone, Icone::Informacao);
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT DataFechamento FROM tabControleMovimento"))
                     .toString(),
                 QStringLiteral("2016-02-10 00:00:00"));
    }

    // A closed period takes no more entries: the run state follows at once, and
    // the due annexes and menus follow when the window closes.
    void fecharSegueOEstadoDaExecucao()
    {
        periodo(QStringLiteral("201601"), QStringLiteral("FECHADO"));
        periodo(QStringLiteral("201602"), QStringLiteral("ABERTO"));
        abre();
        QCOMPARE(Estado().BimReferenciaAtual, QStringLiteral("201602"));
        // The open period is the current row, though it is not the last one read.
        QCOMPARE(grade()->linhaAtual(), 1);
        QVERIFY(grade()->estilo(2, 1).fundo != QColor(192, 255, 192));
        // No row is clicked first, because the open period is already current. The grid lists the
        // newest period first, so 201602 is row 1 and 201601 is row 2.
        clica("cmdFecharMov");
        QCOMPARE(caixas(),
                 (QStringList{"Fechar Movimento|Confirma fechamento do bimestre 02/2016 ?",
                              "VADU Coleta 2016|Fechamento efetuado com sucesso."}));
        const Consulta c = banco().consulta(
            QStringLiteral("SELECT * FROM tabControleMovimento WHERE BimReferencia = '201602'"));
        QCOMPARE(c.texto(QStringLiteral("Situacao")), QStringLiteral("FECHADO"));
        QCOMPARE(c.texto(QStringLiteral("DataFechamento")), hoje());
        // With no period open, the run state holds empty texts at once, before the window is
        // closed.
        QCOMPARE(Estado().BimReferenciaAtual, QString());
        QCOMPARE(Estado().BimestreAtual, QString());
        QCOMPARE(caixa("txtDtFechamento")->displayText(), hojeTela());
        clica("cmdFechar");
        QCOMPARE(m_modais.size(), 1);
        QCOMPARE(m_modais[0].section('|', 0, 0), QStringLiteral("frmAnexosdoBim"));
        // The handler appended the label's text to the log entry, which is how the message can be
        // checked here.
        QVERIFY(m_modais[0].contains(QStringLiteral("não existe nenhum movimento aberto")));
        QVERIFY(!m_itemAnexo06->isEnabled());
    }

    // An unanswered change leaves nothing to refresh: after a no, closing the window shows no
    // annexes and leaves the menu and the run state alone.
    void semMudancaNadaAtualiza()
    {
        periodo(QStringLiteral("201601"), QStringLiteral("ABERTO"));
        abre();
        m_msg->responde(Resposta::Nao);
        clica("cmdFecharMov");
        clica("cmdFechar");
        QVERIFY(m_modais.isEmpty());
        QVERIFY(m_itemAnexo06->isEnabled());
        QCOMPARE(Estado().BimReferenciaAtual, QStringLiteral("201601"));
    }

    void abrirHabilitaOsMenus()
    {
        // Starts disabled, so finding it enabled at the end proves that the refresh did it.
        m_itemAnexo06->setEnabled(false);
        abre();
        clica("cmdNovo");
        m_janela->close(); // the title bar's close refreshes too
        QCOMPARE(m_modais.size(), 1);
        QVERIFY(!m_modais[0].contains(QStringLiteral("não existe nenhum movimento aberto")));
        QVERIFY(m_itemAnexo06->isEnabled());
        QCOMPARE(Estado().BimestreAtual, QStringLiteral("01"));
    }

    // Two changes in one visit give one refresh, made when the window closes. It reflects the
    // final state, with nothing open, and not the period opened in between.
    void abrirEFecharNaMesmaVisita()
    {
        periodo(QStringLiteral("201601"), QStringLiteral("FECHADO"));
        abre();
        QCOMPARE(Estado().BimReferenciaAtual, QString());
        clica("cmdNovo");
        QCOMPARE(grade()->linhaAtual(), 1);
        clica("cmdFecharMov");
        QCOMPARE(situacao(QStringLiteral("201602")), QStringLiteral("FECHADO"));
        clica("cmdFechar");
        QCOMPARE(m_modais.size(), 1);
        QVERIFY(m_modais[0].contains(QStringLiteral("não existe nenhum movimento aberto")));
    }

    // --- Reopening ---

    void reabrirRecusas_data()
    {
        QTest::addColumn<QString>("situacaoLinha");
        QTest::addColumn<bool>("outroAberto");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QString>("recusa");
        QTest::addColumn<int>("icone");
        QTest::newRow("open row") << "ABERTO" << false << "motivo"
                                  << "O movimento já se encontra aberto." << int(Icone::Exclamacao);
        QTest::newRow("blank reason")
            << "FECHADO" << false << "   "
            << "O motivo de reabertura deve ser informado." << int(Icone::Exclamacao);
        QTest::newRow("another open") << "FECHADO" << true << "motivo"
                                      << "Já existe movimento em aberto." << int(Icone::Informacao);
    }
    void reabrirRecusas()
    {
        QFETCH(QString, situacaoLinha);
        QFETCH(bool, outroAberto);
        QFETCH(QString, motivo);
        QFETCH(QString, recusa);
        QFETCH(int, icone);
        periodo(QStringLiteral("201601"), situacaoLinha);
        if (outroAberto) periodo(QStringLiteral("201602"), QStringLiteral("ABERTO"));
        abre();
        // Row 2 when 201602 also exists, because the newest period is listed first; row 1 when
        // 201601 is alone.
        clicaLinha(outroAberto ? 2 : 1);
        // The reason is set after the click, since selecting a row overwrites the box with that
        // row's stored reason.
        caixa("txtMotivo")->setText(motivo);
        clica("cmdReabrir");
        QCOMPARE(caixas(),
                 (QStringList{"Reabrir Movimento|Confirma reabertura do bimestre 01/2016 ?",
                              QStringLiteral("Erro|Impossível reabrir: ") + CR + recusa}));
        QCOMPARE(int(m_msg->ultima().icone), icone);
        // A refusal leaves the status as it was inserted.
        QCOMPARE(situacao(QStringLiteral("201601")), situacaoLinha);
    }

    // Follows one period through reopening, closing again and the request for the next one. With
    // three periods listed newest first, 201602 is the middle row. It has no accountant of its
    // own, while both neighbours have one, so the copied name tells which side it came from.
    void reabrirOSegundoComOTerceiroFechado()
    {
        periodo(QStringLiteral("201601"), QStringLiteral("FECHADO"));
        periodo(QStringLiteral("201602"), QStringLiteral("FECHADO"));
        periodo(QStringLiteral("201603"), QStringLiteral("FECHADO"));
        banco().executa(QStringLiteral("INSERT INTO tabResponsavelContabilidade (BimReferencia, "
                                       "Nome) VALUES ('201601', 'CONTADOR'), ('201603', 'OUTRO')"));
        abre();
        QCOMPARE(grade()->texto(2, 1), QStringLiteral("02/2016"));
        clicaLinha(2);
        // The outer spaces are deliberate: the reason must be stored exactly as typed, even though
        // a reason of spaces alone is refused.
        QTest::keyClicks(caixa("txtMotivo"), QStringLiteral("  erro no anexo 14 "));
        clica("cmdReabrir");
        QCOMPARE(
            caixas(),
            (QStringList{"Reabrir Movimento|Confirma reabertura do bimestre 02/2016 ?",
                         QStringLiteral("VADU Coleta 2016|Reabertura efetuada com sucesso.") + CR +
                             "Após correção dos dados, faça nova geração do arquivo da "
                             "prestação de contas para o ZEL."}));
        const Consulta c = banco().consulta(
            QStringLiteral("SELECT * FROM tabControleMovimento WHERE BimReferencia = '201602'"));
        QCOMPARE(c.texto(QStringLiteral("Situacao")), QStringLiteral("REABERTO"));
        QVERIFY(c.nulo(QStringLiteral("DataFechamento")));
        QCOMPARE(c.texto(QStringLiteral("DataReabertura")), hoje());
        QCOMPARE(c.texto(QStringLiteral("MotivoReabertura")),
                 QStringLiteral("  erro no anexo 14 "));
        QCOMPARE(Estado().BimReferenciaAtual, QStringLiteral("201602"));
        // The accountant of the period before it is carried over, not the one after.
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT Nome FROM tabResponsavelContabilidade WHERE "
                                             "BimReferencia = '201602'"))
                     .toString(),
                 QStringLiteral("CONTADOR"));
        // The reopened row is the current one.
        QCOMPARE(grade()->linhaAtual(), 2);
        QCOMPARE(caixa("txtDtReabertura")->displayText(), hojeTela());
        QCOMPARE(caixa("txtDtFechamento")->displayText(), Vazia);

        // Clears the recorded boxes so that first() below is the closing question and not the
        // earlier reopening one.
        m_msg->limpa();
        clica("cmdFecharMov");
        QCOMPARE(m_msg->caixas.first().texto,
                 QStringLiteral("Confirma fechamento do bimestre 02/2016 ?"));
        // Closing works on the reopened period without another click, and the reason for reopening
        // stays in the row.
        QCOMPARE(situacao(QStringLiteral("201602")), QStringLiteral("FECHADO"));
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT MotivoReabertura FROM tabControleMovimento "
                                             "WHERE BimReferencia = '201602'"))
                     .toString(),
                 QStringLiteral("  erro no anexo 14 "));
        m_msg->limpa();
        // The queued no stops the action after the question, whose text is all that matters here.
        // It names 04/2016 because the highest period is 201603, although 201602 was the last one
        // worked on.
        m_msg->responde(Resposta::Nao);
        clica("cmdNovo");
        QCOMPARE(m_msg->caixas.first().texto,
                 QStringLiteral("Confirma abertura do novo movimento (04/2016) ?"));
    }

    // Selecting a row loads its stored values into the boxes. Row 2 is 201601, with its reason and
    // the fixed dates that periodo() inserts. Text typed but not used is dropped without a
    // question when row 1 is clicked, whose reason is NULL and shows as empty.
    void cliqueTrocaOMotivoDigitado()
    {
        periodo(QStringLiteral("201601"), QStringLiteral("FECHADO"), QStringLiteral("corrigido"));
        periodo(QStringLiteral("201602"), QStringLiteral("FECHADO"));
        abre();
        clicaLinha(2);
        QCOMPARE(caixa("txtMotivo")->text(), QStringLiteral("corrigido"));
        QCOMPARE(caixa("txtDtAbertura")->displayText(), QStringLiteral("04/01/2016"));
        QCOMPARE(caixa("txtDtFechamento")->displayText(), QStringLiteral("10/02/2016"));
        caixa("txtMotivo")->setText(QStringLiteral("não usado"));
        clicaLinha(1);
        QCOMPARE(caixa("txtMotivo")->text(), QString());
        QVERIFY(m_msg->caixas.isEmpty());
    }
};

// The moc include after this line is required because a class with Q_OBJECT is defined in a source
// file, and it must come after the class.
VADU_TESTE_JANELAS(TesteFrmControleMov)
#include "tst_frmcontrolemov.moc"
