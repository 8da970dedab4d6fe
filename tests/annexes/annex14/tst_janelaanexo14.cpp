// The Annex 14 window driven through its named controls: the walk down the
// chain and back, reopening, entries held by the writer's limits, company mode
// from the check box, the HTML list and the commitment lookup.
#include "annexes/annex14/CadeiaAnexo14.h"
#include "annexes/annex14/EntradaAnexo14.h"
#include "annexes/annex14/RelatorioHtmlAnexo14.h"
#include "annexes/annex14/SaldosAnexo14.h"
#include "annexes/annex14/ui/ModeloEmpenhos.h"
#include "annexes/annex14/ui/TelaAnexo14.h"
#include "annexes/annex14/ui/frmAnexo14.h"
#include "annexes/annex14/ui/frmLocalizaEmpenho.h"
#include "platform/Banco.h"
#include "platform/Desktop.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/CaminhosPrograma.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <memory>

using namespace Anexo14;

namespace {

// The reference is looked up through the global state at each call, so it follows whichever body
// is open. A test may keep it in a local, since init opens the body before the test starts and
// cleanup closes it after.
const Banco& banco()
{
    return Estado().BancoOrgao;
}

// Turns a writer's result into the id of the row, or -1 with the refusal printed as a test
// warning. The tests that insert rows of their own compare it with 0. montaCadeia passes ids on
// unchecked, so a refusal there shows as a warning and as -1 in the next row's parent.
qint64 aceito(const Resultado& r)
{
    if (!r.aceito) qWarning("refused: %s", qPrintable(r.mensagem));
    return r.aceito ? r.id : -1;
}

// The ids of the rows montaCadeia writes, kept so that a test can name a parent without searching
// for it by note: two commitments, then the liquidation, the payment and the payment annulment
// that hang below the first one. 0 means not written yet, and -1 comes from a refused insert.
struct Cadeia1
{
    qint64 e1 = 0, e2 = 0, l1 = 0, p1 = 0, ap1 = 0;
};

// Two commitments; the first liquidated (600 of 1000), paid (300) and the payment
// annulled in part (50).
Cadeia1 montaCadeia()
{
    // The amounts set the limits that many tests probe: 1000 less 600 leaves 400 to liquidate, 300
    // paid less 50 annulled is 250 net, and 600 less 250 leaves 350 still to pay. Changing one of
    // them moves the boundary cases of several data tables.
    Cadeia1 c;
    // The writer is built from the current session, so the session with its period must be fixed
    // before this runs. Both init functions call FixaSessao first.
    Cadeia w = TelaAnexo14::CadeiaDe(SessaoAtual());
    // The creditor goes in by plain SQL before the first commitment, because both commitments name
    // person 900. The same name and number come back in the lookup and in the HTML list.
    banco().executa(
        QStringLiteral("INSERT INTO Pessoa (idPessoa, numeroDocumentoIdentificador, "
                       "idTipoDocumentoIdentificador, Nome) VALUES (900, '52998224725', 0, "
                       "'MARIA CREDORA')"));
    Empenho e;
    e.processoDespesa = QStringLiteral("P-1");
    e.nota = QStringLiteral("NE-1");
    e.valor = Moeda::deInteiro(1000);
    e.credor = 900;
    e.tipoEmpenho = 1;
    c.e1 = aceito(w.insere(e));
    // The same object is reused for the second commitment: creditor 900 and type 1 carry over, and
    // just the process, the note and the amount change. The two amounts give the 1.500,00 that the
    // list's total shows.
    e.processoDespesa = QStringLiteral("P-2");
    e.nota = QStringLiteral("NE-2");
    e.valor = Moeda::deInteiro(500);
    c.e2 = aceito(w.insere(e));
    // The second commitment gets no liquidation. It is the one the tests use for an empty chain,
    // for a delete that goes through and for annulments that start from nothing.
    Liquidacao l;
    l.idEmpenho = c.e1;
    l.processoPagamento = QStringLiteral("PP-1");
    l.numeroDocumentoLiquidacao = QStringLiteral("DL-1");
    l.valor = Moeda::deInteiro(600);
    c.l1 = aceito(w.insere(l));
    Pagamento p;
    p.idLiquidacao = c.l1;
    p.valor = Moeda::deInteiro(300);
    p.retencao = 37; // principal
    p.numeroDocumento = QStringLiteral("OB-1");
    c.p1 = aceito(w.insere(p));
    Anulacao a;
    a.idPai = c.p1;
    a.nota = QStringLiteral("AN-1");
    a.valor = Moeda::deInteiro(50);
    a.motivo = QStringLiteral("Erro");
    a.data = QDate(2016, 5, 10);
    // One annulment structure serves commitments, liquidations and payments, so the level passed
    // here decides what idPai refers to. With the wrong level the payment's id would be read as
    // the id of some other parent.
    c.ap1 = aceito(w.insere(Nivel::AnulacaoPagamento, a));
    return c;
}

// The person, unit, programme, project and source the typed commitments use.
void cadastraClassificacao()
{
    // Adds just what a new body lacks. The functional and expense-nature codes are not inserted
    // here, as the tests that need them look them up by code in the tables the body already has.
    // Call it once per test, since the ids are fixed and a second run would insert them again.
    const Banco& b = banco();
    b.executa(QStringLiteral("INSERT INTO Pessoa (idPessoa, numeroDocumentoIdentificador, "
                             "idTipoDocumentoIdentificador, Nome) VALUES (901, '11144477735', "
                             "0, 'JOAO ORDENADOR')"));
    // The authorising person needs this second row besides the one in Pessoa. Person 901 is the
    // one digitaEmpenho types as Ordenador.
    b.executa(QStringLiteral("INSERT INTO tabAnexo42ResponsavelAPI (idPessoa) VALUES (901)"));
    // The institutional code shown in the window joins the two levels: '02' here and '001' of the
    // unit below read as 02001. Commitments store the unit's id, 10, and not the code.
    b.executa(QStringLiteral(
        "INSERT INTO ClassificacaoInstitucionalOrgao (idClassificacaoInstitucionalOrgao, "
        "codigo) VALUES (1, '02')"));
    b.executa(QStringLiteral("INSERT INTO ClassificacaoInstitucionalUnidadeOrcamentaria "
                             "(idClassificacaoInstitucionalUnidadeOrcamentaria, "
                             "ClassificacaoInstitucionalOrgao_idClassInstOrgao, codigo, nome) "
                             "VALUES (10, 1, '001', 'U')"));
    // Programme and project are both recorded for 201603, the period the tests fix in the session.
    // Their codes '0001' and '0001' join to 00010001, and a commitment stores the project's id, 6.
    b.executa(QStringLiteral(
        "INSERT INTO ClassificacaoProgramaticaPrograma (idClassificacaoProgramaticaPrograma, "
        "bimestre_referencia, codigo, descricao) VALUES (1, '201603', '0001', 'P')"));
    b.executa(QStringLiteral(
        "INSERT INTO ClassificacaoProgramaticaProjeto (idClassificacaoProgramaticaProjeto, "
        "ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma, bimestre_referencia, "
        "codigo, descricao) VALUES (6, 1, '201603', '0001', 'J')"));
    b.executa(QStringLiteral(
        "INSERT INTO FontesGovernoMunicipal (idFontesGovernoMunicipal, codigo, descricao) "
        "VALUES (1, '1001000000', 'F')"));
    // The source has two ids. The code 1001000000 belongs to row 1 of the municipal list, while
    // this row, 3, ties that code to the bimester. A commitment typed with the code is expected to
    // store 3.
    b.executa(QStringLiteral("INSERT INTO Fontes (idFontes, BimReferencia, "
                             "FontesGovernoMunicipal_idFontesGovernoMunicipal) "
                             "VALUES (3, '201603', 1)"));
}

// Finds the list row by database id, since the order of the list depends on period and note. The
// result counts from 0, as Qt model rows do, whereas rows of a Grade count from 1, so the two
// cannot be exchanged.
int linhaDoEmpenho(frmAnexo14& w, qint64 id)
{
    for (int r = 0; r < w.modeloEmpenhos()->rowCount(); ++r)
        if (w.modeloEmpenhos()->valor(r, ModeloEmpenhos::Col::Id).toLongLong() == id) return r;
    return -1;
}

// Makes the commitment current in the list, which is what the level buttons take as the parent. A
// failed QVERIFY returns from this helper alone: the failure is recorded, but the calling test
// runs on with the previous choice.
void escolheEmpenho(frmAnexo14& w, qint64 id)
{
    const int r = linhaDoEmpenho(w, id);
    QVERIFY(r >= 0);
    w.listaEmpenhos()->setCurrentIndex(w.modeloEmpenhos()->index(r, 2));
}

// A picture of the window as it stands once its layouts have run.
void foto(QWidget& w, const QString& nome)
{
    // Pending layout and paint events are handled first, or the picture could show the widgets at
    // sizes they had before the last resize.
    QApplication::processEvents();
    JanelaTeste::captura(w, nome);
}

// Reads a label by its object name. A missing label gives a text that no expected value equals, so
// a renamed control shows up as a readable comparison failure instead of a null pointer.
QString rotulo(QWidget& w, const char* nome)
{
    auto* l = w.findChild<QLabel*>(QString::fromLatin1(nome));
    return l ? l->text() : QStringLiteral("<sem rótulo>");
}

} // namespace

// Drives the window on an ordinary body. Every test starts from a fresh programme folder, the body
// P001 in the third bimester of 2016 and the chain of montaCadeia, so tests may alter or delete
// rows freely without affecting one another. Message boxes are recorded, and a test queues the
// answers it wants before the action that asks.
class TesteJanelaAnexo14 : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramaTeste> m_programa;
    // Records the boxes and gives the queued answers. It is emptied with limpa before an action
    // when a test compares the whole list of texts, so that earlier notices do not count.
    std::unique_ptr<MensagensGravadas> m_mensagens;
    Cadeia1 m_cadeia;
    // The session as fixed, kept for the HTML report, which takes a session as its argument
    // instead of being run from a window.
    Sessao m_sessao;

    // The order matters. The programme folder must exist before a body is created in it, the
    // session is read after the body is open, and the retention row needs that body's database.
    // The recorder comes last, so setting up leaves nothing in it.
    void abreOrgao(const QString& codigo)
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(codigo, QStringLiteral("ORGAO"));
        m_programa->copiaScripts();
        m_sessao = SessaoAtual();
        // Matches the '201603' written in the SQL of these tests. Rows moved to '201602' therefore
        // count as an earlier bimester.
        m_sessao.periodo = Bimestre(2016, 3);
        // Without this the changed period would stay in the local copy, and windows built from
        // SessaoAtual() would open in another period.
        FixaSessao(m_sessao);
        // Payments refer to retention 37. OR IGNORE lets this run whether or not the new body
        // already has that row.
        banco().executa(QStringLiteral(
            "INSERT OR IGNORE INTO tabAnexo14_Retencoes (idRetencoes, codigo, descricao) "
            "VALUES (37, '000', 'Pagamento Principal - Não retenção')"));
        m_mensagens = std::make_unique<MensagensGravadas>();
    }

    // A commitment typed into the entry grid's new line, every cell but the receipt.
    static void digitaEmpenho(Grade& grade, const QDate& dataProcedimento, const QString& natureza)
    {
        // Types the line without storing it. The caller decides what follows: atualiza() to store
        // it, or leaving it pending to see what closing the window does.
        Grade* g = &grade;
        using C = ModeloEmpenhos::Col;
        // Cells are written to the current line, so the new line must be made current first.
        // Otherwise the values would go to the commitment already shown in the grid.
        QVERIFY(g->defineLinhaAtual(Grade::LinhaNova));
        // The persons are given as text and as id, because setting cells directly skips the picker
        // that would supply both. The amount is text in local form: 1.234,56 is 123456 cents. The
        // receipt is left out on purpose, as its absence is what two of the tests turn on.
        const QList<QPair<C, QVariant>> valores = {
            {C::Processo, QStringLiteral("P-10")},
            {C::TipoProcedimento, qint64(1)},
            {C::DataProcedimento, dataProcedimento},
            {C::Nota, QStringLiteral("NE-10")},
            {C::TipoEmpenho, qint64(1)},
            {C::DataEmpenho, QDate(2016, 5, 2)},
            {C::Valor, QStringLiteral("1.234,56")},
            {C::Credor, QStringLiteral("MARIA CREDORA (52998224725)")},
            {C::IdCredor, qint64(900)},
            {C::Institucional, QStringLiteral("02001")},
            {C::Funcional, QStringLiteral("04122")},
            {C::Programatica, QStringLiteral("00010001")},
            {C::Natureza, natureza},
            {C::Fonte, QStringLiteral("1001000000")},
            {C::Ordenador, QStringLiteral("JOAO ORDENADOR (11144477735)")},
            {C::IdOrdenador, qint64(901)},
            {C::RecursoVinculado, qint64(1)},
            {C::Justificativa, QStringLiteral("Compra")}};
        // The column's title is the failure message, so a refused cell is named in the log.
        for (const auto& [c, v] : valores)
            QVERIFY2(g->defineValor(c, v), qPrintable(ModeloEmpenhos::titulo(c)));
    }

    // The tab of a level of the first commitment's chain, reached as a user does.
    void abreAba(frmAnexo14& w, int aba)
    {
        escolheEmpenho(w, m_cadeia.e1);
        if (aba == frmAnexo14::AbaAnulacoesEmpenho) {
            w.btnAnulacaoEmpenho_Click();
            return;
        }
        w.btnLiquidacao_Click();
        if (aba == frmAnexo14::AbaLiquidacoes) return;
        w.grade(frmAnexo14::AbaLiquidacoes)->defineLinhaAtual(1);
        if (aba == frmAnexo14::AbaAnulacoesLiquidacao) {
            w.btnAnulacaoLiquidacao_Click();
            return;
        }
        w.btnPagamento_Click();
        if (aba == frmAnexo14::AbaPagamentos) return;
        w.grade(frmAnexo14::AbaPagamentos)->defineLinhaAtual(1);
        w.btnAnulacaoPagamento_Click();
    }

private Q_SLOTS:
    // The body comes before the chain, since montaCadeia writes to the database the body opens and
    // under the session it fixes.
    void init()
    {
        abreOrgao(QStringLiteral("P001"));
        m_cadeia = montaCadeia();
        // Stands in for the desktop, so that no real browser or viewer starts. It is installed
        // again before each test, which also replaces an opener that an earlier test put in.
        Desktop::InstalaAbridor([](const QUrl&) { return true; });
    }

    // Undone in the reverse order of abreOrgao: the recorder goes while the programme it was set
    // up over still exists.
    void cleanup()
    {
        m_mensagens.reset();
        m_programa.reset();
    }

    // Walks commitment, liquidation, payment and annulment, then back, checking at each step both
    // the tab shown and the parent id the window holds. The grids are fetched once and kept, since
    // the window refills the same objects as the parent changes.
    void descerEVoltarMantemOPai()
    {
        frmAnexo14 w(SessaoAtual());
        w.resize(1300, 700);
        w.show();
        QCOMPARE(w.modeloEmpenhos()->rowCount(), 2);
        foto(w, QStringLiteral("anexo14-empenhos"));
        // Count and total of the list's strip: two commitments, 1.000,00 and 500,00.
        QCOMPARE(rotulo(w, "Label17_1"), QStringLiteral("2"));
        QCOMPARE(rotulo(w, "Label17_3"), QStringLiteral("1.500,00"));

        // The commitment is chosen before the button, because the button opens the liquidations of
        // the current commitment.
        escolheEmpenho(w, m_cadeia.e1);
        w.btnLiquidacao_Click();
        QCOMPARE(w.abas()->currentIndex(), int(frmAnexo14::AbaLiquidacoes));
        QCOMPARE(w.IdEmpenhoSelecionado(), m_cadeia.e1);
        Grade* liq = w.grade(frmAnexo14::AbaLiquidacoes);
        QCOMPARE(liq->quantidadeLinhas(), 1);
        QCOMPARE(rotulo(w, "Label18_1"), QStringLiteral("NE-1"));
        // The strip labels carry the number of their tab, so Total_1 belongs to the liquidations
        // and Total_2 to the payments.
        QCOMPARE(rotulo(w, "Total_1"), QStringLiteral("600,00"));
        foto(w, QStringLiteral("anexo14-liquidacoes"));

        // Choosing the line is what hands the liquidation on as parent. The next check reads it
        // back through IdLiquidacaoSelecionada.
        liq->defineLinhaAtual(1);
        w.btnPagamento_Click();
        QCOMPARE(w.abas()->currentIndex(), int(frmAnexo14::AbaPagamentos));
        QCOMPARE(w.IdLiquidacaoSelecionada(), m_cadeia.l1);
        Grade* pag = w.grade(frmAnexo14::AbaPagamentos);
        QCOMPARE(pag->quantidadeLinhas(), 1);
        foto(w, QStringLiteral("anexo14-pagamentos"));

        pag->defineLinhaAtual(1);
        w.btnAnulacaoPagamento_Click();
        QCOMPARE(w.abas()->currentIndex(), int(frmAnexo14::AbaAnulacoesPagamento));
        QCOMPARE(w.IdPagamentoSelecionado(), m_cadeia.p1);
        QCOMPARE(w.grade(frmAnexo14::AbaAnulacoesPagamento)->quantidadeLinhas(), 1);
        foto(w, QStringLiteral("anexo14-anulacoes-pagamento"));

        // Back by the tab headers: the payments of the same liquidation stay, what
        // is below them is emptied.
        w.abas()->setCurrentIndex(frmAnexo14::AbaPagamentos);
        QCOMPARE(pag->quantidadeLinhas(), 1);
        QCOMPARE(w.grade(frmAnexo14::AbaAnulacoesPagamento)->quantidadeLinhas(), 0);
        // Going back one more level empties two grids: with the commitments in sight neither a
        // liquidation nor a payment is chosen any longer, so no row of the old chain can be edited
        // under a new parent.
        w.abas()->setCurrentIndex(frmAnexo14::AbaEmpenhos);
        QCOMPARE(liq->quantidadeLinhas(), 0);
        QCOMPARE(pag->quantidadeLinhas(), 0);

        // Another commitment without liquidations: its own strip, never the previous one's.
        escolheEmpenho(w, m_cadeia.e2);
        w.btnLiquidacao_Click();
        QCOMPARE(w.IdEmpenhoSelecionado(), m_cadeia.e2);
        QCOMPARE(liq->quantidadeLinhas(), 0);
        QCOMPARE(rotulo(w, "Label18_1"), QStringLiteral("NE-2"));
        QCOMPARE(rotulo(w, "Total_1"), QStringLiteral("0,00"));

        // Commitment annulments of the commitment chosen.
        w.abas()->setCurrentIndex(frmAnexo14::AbaEmpenhos);
        // The commitment is chosen again after the return, so the result does not depend on what
        // the list kept current while the second commitment was open.
        escolheEmpenho(w, m_cadeia.e1);
        w.btnAnulacaoEmpenho_Click();
        QCOMPARE(w.abas()->currentIndex(), int(frmAnexo14::AbaAnulacoesEmpenho));
        QCOMPARE(w.IdEmpenhoSelecionado(), m_cadeia.e1);
        foto(w, QStringLiteral("anexo14-anulacoes-empenho"));
        liq->defineLinhaAtual(1);
        w.abas()->setCurrentIndex(frmAnexo14::AbaEmpenhos);
        escolheEmpenho(w, m_cadeia.e1);
        w.btnLiquidacao_Click();
        liq->defineLinhaAtual(1);
        w.btnAnulacaoLiquidacao_Click();
        QCOMPARE(w.abas()->currentIndex(), int(frmAnexo14::AbaAnulacoesLiquidacao));
        QCOMPARE(w.IdLiquidacaoSelecionada(), m_cadeia.l1);
        foto(w, QStringLiteral("anexo14-anulacoes-liquidacao"));
    }

    // A payment typed and stored as the user leaves its tab by a header: another
    // commitment chosen, the payments tab by its header lists nothing of the first.
    void pagamentoGravadoPeloCabecalhoNaoFicaNaAba_data()
    {
        // The way out varies because each header leads to a different reload: up to the
        // commitments, one level up, to a side branch, or down to the annulments of the payment
        // being typed. The new row must be stored and dropped from the tab in every case.
        QTest::addColumn<int>("saida");
        QTest::newRow("empenhos") << int(frmAnexo14::AbaEmpenhos);
        QTest::newRow("liquidações") << int(frmAnexo14::AbaLiquidacoes);
        QTest::newRow("anulações de empenho") << int(frmAnexo14::AbaAnulacoesEmpenho);
        QTest::newRow("anulações de pagamento") << int(frmAnexo14::AbaAnulacoesPagamento);
    }
    void pagamentoGravadoPeloCabecalhoNaoFicaNaAba()
    {
        QFETCH(int, saida);
        frmAnexo14 w(SessaoAtual());
        w.show();
        // The test sends real mouse and key events, which need a window that is already on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        abreAba(w, frmAnexo14::AbaPagamentos);
        Grade* g = w.grade(frmAnexo14::AbaPagamentos);
        QCOMPARE(g->quantidadeLinhas(), 1);
        QVERIFY(g->defineLinhaAtual(Grade::LinhaNova));
        using P = TelaAnexo14::ColP;
        // A complete payment, so that storing it is not refused for a blank cell. The 10,00 is
        // replaced through the editor further down.
        const QList<QPair<P, QVariant>> valores = {{P::Documento, QStringLiteral("OB-2")},
                                                   {P::TipoDocumento, QStringLiteral("001")},
                                                   {P::Data, QDate(2016, 5, 20)},
                                                   {P::Credor, QStringLiteral("MARIA CREDORA")},
                                                   {P::IdCredor, qint64(900)},
                                                   {P::Valor, QStringLiteral("10,00")},
                                                   {P::Retencao, qint64(37)}};
        for (const auto& [c, v] : valores)
            QVERIFY(g->defineValor(c, v));
        // The last amount typed as a user does, its editor still open.
        g->setCurrentIndex(JanelaTeste::indice(*g, Grade::LinhaNova, int(P::Valor)));
        QTest::keyClick(g, Qt::Key_F2);
        auto* editor = g->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        // Without selecting the text, the 20 would be added to what the cell already holds instead
        // of replacing it.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("20"));
        m_mensagens->limpa();
        // Clicks the middle of a tab header, as opposed to calling setCurrentIndex, so that the
        // focus change and the closing of the editor happen as they would for a user. A mismatch
        // returns from the lambda and not from the test.
        auto* barra = w.abas()->tabBar();
        const auto cabecalho = [&](int aba) {
            QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(aba).center());
            QCoreApplication::processEvents();
            QCOMPARE(w.abas()->currentIndex(), aba);
        };
        cabecalho(saida);
        // No box may appear: leaving by a header stores the row without a question, and a refusal
        // would show here with its text.
        QVERIFY2(m_mensagens->caixas.isEmpty(), qPrintable(m_mensagens->textos().join('|')));
        // Two rows: the chain's payment and the one just typed. One would mean the change of tab
        // dropped the typed row.
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT count(*) FROM tabAnexo14_Pagamento WHERE "
                                             "Anexo14Liquidacao_idAnexo14Liquidacao = ?"),
                              {m_cadeia.l1})
                     .toLongLong(),
                 2);
        // Skipped when the case already left through the commitments, where the list can be used
        // at once.
        if (saida != frmAnexo14::AbaEmpenhos) cabecalho(frmAnexo14::AbaEmpenhos);
        escolheEmpenho(w, m_cadeia.e2);
        // Goes straight to the payments without passing through the liquidations, so no
        // liquidation of the second commitment was chosen. The grid must be empty and not show the
        // two payments of the first.
        cabecalho(frmAnexo14::AbaPagamentos);
        QCOMPARE(g->quantidadeLinhas(), 0);
        // Down the chain of the second commitment: no liquidation, no payment.
        cabecalho(frmAnexo14::AbaEmpenhos);
        escolheEmpenho(w, m_cadeia.e2);
        w.btnLiquidacao_Click();
        cabecalho(frmAnexo14::AbaPagamentos);
        QCOMPARE(g->quantidadeLinhas(), 0);
    }

    // Each annulment strip names the whole parent: numbers, the payment's document
    // and the commitment's four classifications, then the count and total.
    void faixasDasAnulacoesNomeiamOPai()
    {
        cadastraClassificacao();
        // The chain's commitments are written without classification, so it is added here by SQL.
        // Function, subfunction and the five parts of the nature are found by code, because their
        // ids come with the body. The parts 3, 3, 90, 30 and 00 join to the 33903000 expected
        // below.
        banco().executa(
            QStringLiteral(
                "UPDATE tabAnexo14Movimento SET "
                "ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO = 10, "
                "ClassificacaoFuncionalFuncao_idClassificacaoFuncionalFuncao = (SELECT "
                "idClassificacaoFuncionalFuncao FROM ClassificacaoFuncionalFuncao WHERE Codigo = "
                "'04'), ClassificacaoFuncionalSubfuncao_idClassificacaoFuncionalSubfunca = (SELECT "
                "idClassificacaoFuncionalSubfuncao FROM ClassificacaoFuncionalSubfuncao WHERE "
                "Codigo = '122'), ClassificacaoProgramaticaProjeto_idClassificacaoProgramaticaProj "
                "= 6, ClassificacaoNaturezaCategoriaEconomica_id = (SELECT "
                "idClassificacaoNaturezaCategoriaEconomica FROM "
                "ClassificacaoNaturezaCategoriaEconomica WHERE Codigo = '3'), "
                "ClassificacaoNaturezaGrupoNaturezaDespesa_id = (SELECT "
                "idClassificacaoNaturezaGrupoNaturezaDespesa FROM "
                "ClassificacaoNaturezaGrupoNaturezaDespesa WHERE Codigo = '3'), "
                "ClassificacaoNaturezaModalidadeAplicacao_id = (SELECT "
                "idClassificacaoNaturezaModalidadeAplicacao FROM "
                "ClassificacaoNaturezaModalidadeAplicacao WHERE Codigo = '90'), "
                "ClassificacaoNaturezaElementoDespesa_id = (SELECT "
                "idClassificacaoNaturezaElementoDespesa FROM ClassificacaoNaturezaElementoDespesa "
                "WHERE Codigo = '30'), ClassificacaoNaturezaDesdobramentoDespesa_id = (SELECT "
                "idClassificacaoNaturezaDesdobramentoDespesa FROM "
                "ClassificacaoNaturezaDesdobramentoDespesa WHERE Codigo = '00') "
                "WHERE idAnexo14Empenho = ?"),
            {m_cadeia.e1});
        // Gives the payment the two document fields montaCadeia leaves unset. The strip turns them
        // into words and local form: '002' reads Cheque and 2016-05-09 reads 09/05/2016.
        banco().executa(QStringLiteral("UPDATE tabAnexo14_Pagamento SET documento_pagamento_tipo = "
                                       "'002', documento_pagamento_data = '2016-05-09' WHERE "
                                       "idAnexo14Pagamento = ?"),
                        {m_cadeia.p1});
        const QStringList classes = {QStringLiteral("02001"), QStringLiteral("04122"),
                                     QStringLiteral("00010001"), QStringLiteral("33903000")};
        frmAnexo14 w(SessaoAtual());
        w.resize(1300, 700);
        w.show();
        // Reads a strip into a list: caption and value for index 0, 1, 2 and on until a pair is
        // missing, then the count and the total. Comparing the whole list also catches an extra or
        // misplaced pair. A gap in the numbering would end the reading early and make the list too
        // short.
        auto faixa = [&w](int aba) {
            QStringList l;
            for (int i = 0;; ++i) {
                auto* r = w.findChild<QLabel*>(QStringLiteral("RotAnul%1_%2").arg(aba).arg(i));
                auto* v = w.findChild<QLabel*>(QStringLiteral("Anul%1_%2").arg(aba).arg(i));
                if (!r || !v) break;
                l << r->text() + QLatin1Char(' ') + v->text();
            }
            l << rotulo(w, qPrintable(QStringLiteral("Qtd_%1").arg(aba)))
              << rotulo(w, qPrintable(QStringLiteral("Total_%1").arg(aba)));
            return l;
        };
        escolheEmpenho(w, m_cadeia.e1);
        w.btnAnulacaoEmpenho_Click();
        // Six pairs, then count and total. The commitment has no annulment of its own, and the one
        // made on its payment is not counted here.
        QCOMPARE(faixa(frmAnexo14::AbaAnulacoesEmpenho),
                 (QStringList{QStringLiteral("Número do Empenho: NE-1"),
                              QStringLiteral("Número do Processo: P-1"),
                              QStringLiteral("Classificação Institucional: 02001"),
                              QStringLiteral("Classificação Funcional: 04122"),
                              QStringLiteral("Classificação Programática: 00010001"),
                              QStringLiteral("Natureza da Despesa: 33903000"), QStringLiteral("0"),
                              QStringLiteral("0,00")}));
        // These three lines open the strips of both the liquidation and the payment annulments.
        // The captions differ from those of the commitment strip, so they are a list of their own.
        const QStringList processos = {QStringLiteral("Número do Proc. de Despesa: P-1"),
                                       QStringLiteral("Número do Proc. de Pagamento: PP-1"),
                                       QStringLiteral("Núm. da Nota de Empenho: NE-1")};
        const QStringList contagemVazia = {QStringLiteral("0"), QStringLiteral("0,00")};
        const QStringList classificacoes = {
            QStringLiteral("Classificação Institucional: ") + classes.at(0),
            QStringLiteral("Classificação Funcional: ") + classes.at(1),
            QStringLiteral("Classificação Programática: ") + classes.at(2),
            QStringLiteral("Natureza da Despesa: ") + classes.at(3)};
        w.abas()->setCurrentIndex(frmAnexo14::AbaEmpenhos);
        escolheEmpenho(w, m_cadeia.e1);
        w.btnLiquidacao_Click();
        w.grade(frmAnexo14::AbaLiquidacoes)->defineLinhaAtual(1);
        w.btnAnulacaoLiquidacao_Click();
        // Three numbers, four classifications and an empty count. The annulment of the payment
        // below this liquidation leaves it at 0 and 0,00.
        QCOMPARE(faixa(frmAnexo14::AbaAnulacoesLiquidacao),
                 processos + classificacoes + contagemVazia);
        // From here the walk goes on to the payment of the same liquidation. The line is made
        // current again before the button, as the button reads it.
        w.abas()->setCurrentIndex(frmAnexo14::AbaLiquidacoes);
        w.grade(frmAnexo14::AbaLiquidacoes)->defineLinhaAtual(1);
        w.btnPagamento_Click();
        w.grade(frmAnexo14::AbaPagamentos)->defineLinhaAtual(1);
        w.btnAnulacaoPagamento_Click();
        const QStringList documento = {QStringLiteral("Tipo Documento: Cheque"),
                                       QStringLiteral("Número Documento: OB-1"),
                                       QStringLiteral("Data Documento: 09/05/2016")};
        // The chain's one annulment, of 50,00.
        const QStringList contagem = {QStringLiteral("1"), QStringLiteral("50,00")};
        QCOMPARE(faixa(frmAnexo14::AbaAnulacoesPagamento),
                 processos + documento + classificacoes + contagem);
        foto(w, QStringLiteral("anexo14-faixa-anulacoes-pagamento"));
        // At the width the window was drawn for, with full-length numbers, every
        // caption and value of the strip reads whole.
        banco().executa(QStringLiteral("UPDATE tabAnexo14Movimento SET numero_processo_despesa = "
                                       "'PROCESSO-0000000012', nota_empenho = '2016NE000000001'"));
        banco().executa(QStringLiteral(
            "UPDATE tabAnexo14_Liquidacao SET numero_processo_pagamento = 'PAGAMENTO-000000001'"));
        // As inside the main window, whose area does not grow with the window.
        w.layout()->setSizeConstraint(QLayout::SetNoConstraint);
        // The window's own minimum is removed, or the resize below could stop at it and the width
        // under test would not be reached.
        w.setMinimumSize(0, 0);
        // The width is given in twips and turned into pixels for this window, so the test holds at
        // other screen resolutions.
        w.resize(Pixels(13365, &w), 500);
        // Pressed again to reload the strip: the labels still show the short numbers read before
        // the two updates.
        w.btnAnulacaoPagamento_Click();
        QApplication::processEvents();
        for (QLabel* l : w.findChildren<QLabel*>()) {
            // The fragment is found in both RotAnul6_ and Anul6_ names, so captions and values are
            // measured alike. Labels of the other tabs are passed over, since their strips are not
            // in sight and may not be laid out at this width.
            if (!l->objectName().contains(QLatin1String("Anul6_"))) continue;
            // A label narrower than its size hint would cut its text. The text is the failure
            // message, so the one cut is known.
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
        }
        // The count stands apart from its caption.
        auto* tira = w.findChild<QWidget*>(QStringLiteral("Frame5_6"));
        QLabel* legenda = nullptr;
        for (QLabel* l : tira->findChildren<QLabel*>())
            if (l->text() == QStringLiteral("Numero de Anulações:")) legenda = l;
        // The caption has no object name to search by, so it is found by its text. This check
        // keeps a changed caption from becoming a null pointer in the line below.
        QVERIFY(legenda);
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("Qtd_6"))->x() >
                legenda->geometry().right() + 2);
    }

    // Every caption of every grid is read whole, and inside the main window the
    // window takes the whole area.
    void titulosInteirosEJanelaMaximizada()
    {
        QMdiArea area;
        area.resize(1000, 600);
        // Allocated without a delete of its own: addSubWindow places it in a subwindow that the
        // area owns, so it goes when the area goes.
        auto* w = new frmAnexo14(SessaoAtual());
        QMdiSubWindow* moldura = area.addSubWindow(w);
        area.show();
        moldura->show();
        // Waited for and not checked once, because the change of state may arrive after show has
        // returned.
        QTRY_VERIFY(moldura->isMaximized());
        // It fits the width it was drawn for (13365 twips), strips and buttons included.
        QVERIFY2(w->minimumSizeHint().width() <= Pixels(13365, w),
                 qPrintable(QString::number(w->minimumSizeHint().width())));
        // Even in a small main window the entry grid shows the chosen commitment
        // and the line for a new one.
        area.resize(910, 512);
        escolheEmpenho(*w, m_cadeia.e1);
        // Two rows of the default height must fit in the viewport. The height is polled, as the
        // layouts follow the resize through events.
        QTRY_VERIFY(w->gradeEmpenho()->viewport()->height() >=
                    2 * w->gradeEmpenho()->verticalHeader()->defaultSectionSize());
        // The list and the grids of the tabs are measured together through their common base
        // class. AbaRetencoes is left out of the loop.
        QList<QTableView*> vistas{w->listaEmpenhos()};
        for (int a = 0; a < frmAnexo14::QuantidadeAbas; ++a)
            if (a != frmAnexo14::AbaRetencoes) vistas << w->grade(a);
        for (QTableView* v : vistas) {
            const QFontMetrics fm(v->horizontalHeader()->font());
            for (int c = 0; c < v->model()->columnCount(); ++c) {
                // Columns hidden or set to no width show no caption, so there is nothing to cut.
                if (v->isColumnHidden(c) || v->columnWidth(c) == 0) continue;
                const QString t = v->model()->headerData(c, Qt::Horizontal).toString();
                // The font's advance of the whole caption is the least width that shows it. Grid
                // name and caption go into the message, as many columns pass through here.
                QVERIFY2(v->columnWidth(c) >= fm.horizontalAdvance(t),
                         qPrintable(v->objectName() + QLatin1Char(' ') + t));
            }
        }
    }

    // The liquidated total of the strip is net of the liquidations' annulments.
    void totalLiquidadoLiquidoDasAnulacoes()
    {
        // Written before the window opens, so the window reads it as stored data. 600 less 100
        // must show as 500,00.
        Anulacao a;
        a.idPai = m_cadeia.l1;
        a.nota = QStringLiteral("AL-1");
        a.valor = Moeda::deInteiro(100);
        a.data = QDate(2016, 5, 12);
        QVERIFY(aceito(TelaAnexo14::CadeiaDe(SessaoAtual()).insere(Nivel::AnulacaoLiquidacao, a)) >
                0);
        frmAnexo14 w(SessaoAtual());
        escolheEmpenho(w, m_cadeia.e1);
        w.btnLiquidacao_Click();
        // The annulment lowers the total but not the count: there is still one liquidation.
        QCOMPARE(rotulo(w, "Qtd_1"), QStringLiteral("1"));
        QCOMPARE(rotulo(w, "Total_1"), QStringLiteral("500,00"));
    }

    // The paid total of the strip: principal and retentions less deductions, each
    // net of its annulments (300 - 50 of principal, 40 of retention, 15 of deduction).
    void valorPagoComRetencaoEDeducao()
    {
        // Adds the two kinds the sum distinguishes from principal. OR IGNORE covers a body that
        // already has them.
        banco().executa(QStringLiteral(
            "INSERT OR IGNORE INTO tabAnexo14_Retencoes (idRetencoes, codigo, descricao) VALUES "
            "(1, '001', 'IRRF'), (41, '903', 'Pagamento do INSS')"));
        // One object is reused for both payments, with its own document number each time. The sum
        // is 300 - 50 + 40 - 15 = 275: retention 1 adds, 41 takes away.
        Pagamento p;
        p.idLiquidacao = m_cadeia.l1;
        p.numeroDocumento = QStringLiteral("OB-2");
        p.valor = Moeda::deInteiro(40);
        p.retencao = 1;
        QVERIFY(aceito(TelaAnexo14::CadeiaDe(SessaoAtual()).insere(p)) > 0);
        p.numeroDocumento = QStringLiteral("OB-3");
        p.valor = Moeda::deInteiro(15);
        p.retencao = 41;
        QVERIFY(aceito(TelaAnexo14::CadeiaDe(SessaoAtual()).insere(p)) > 0);
        frmAnexo14 w(SessaoAtual());
        escolheEmpenho(w, m_cadeia.e1);
        w.btnLiquidacao_Click();
        w.grade(frmAnexo14::AbaLiquidacoes)->defineLinhaAtual(1);
        w.btnPagamento_Click();
        // The count takes in all three payments, the deduction too, though that one lowers the
        // total.
        QCOMPARE(rotulo(w, "Qtd_2"), QStringLiteral("3"));
        QCOMPARE(rotulo(w, "Total_2"), QStringLiteral("275,00"));
    }

    // Opens and closes the window twice over the same data and adds up the rows seen: 1 + 1 = 2 at
    // each level. A reopening that repeated rows or came up empty would change the sum.
    void reabrirMostraAMesmaCadeia()
    {
        int liquidacoes = 0, pagamentos = 0;
        for (int vez = 0; vez < 2; ++vez) {
            frmAnexo14 w(SessaoAtual());
            escolheEmpenho(w, m_cadeia.e1);
            w.btnLiquidacao_Click();
            liquidacoes += w.grade(frmAnexo14::AbaLiquidacoes)->quantidadeLinhas();
            w.grade(frmAnexo14::AbaLiquidacoes)->defineLinhaAtual(1);
            w.btnPagamento_Click();
            pagamentos += w.grade(frmAnexo14::AbaPagamentos)->quantidadeLinhas();
            // Column 1 holds the database id, so the row is known to be the same payment and not
            // just one row of some kind.
            QCOMPARE(w.grade(frmAnexo14::AbaPagamentos)->valor(1, 1).toLongLong(), m_cadeia.p1);
            w.close();
        }
        QCOMPARE(liquidacoes, 2);
        QCOMPARE(pagamentos, 2);
    }

    // What is left to liquidate of the first commitment is 400,00: one cent more is
    // refused with the writer's text and nothing is written; the limit itself passes.
    void liquidacaoDigitadaPresaAoValorAtual_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("no limite") << QStringLiteral("400,00") << true;
        QTest::newRow("um centavo acima") << QStringLiteral("400,01") << false;
    }

    void liquidacaoDigitadaPresaAoValorAtual()
    {
        QFETCH(QString, valor);
        QFETCH(bool, aceita);
        frmAnexo14 w(SessaoAtual());
        escolheEmpenho(w, m_cadeia.e1);
        w.btnLiquidacao_Click();
        Grade* g = w.grade(frmAnexo14::AbaLiquidacoes);
        QVERIFY(g->defineLinhaAtual(Grade::LinhaNova));
        // Columns are given by number: 16 and 17 hold the names of creditor and responsible
        // person, 18 and 19 their ids. Columns 4 and 5 are not typed, because the window fills
        // them from the commitment, which is checked next.
        const QList<QPair<int, QVariant>> valores = {{6, QStringLiteral("PP-2")},
                                                     {8, QStringLiteral("123")},
                                                     {9, QStringLiteral("A")},
                                                     {10, QDate(2016, 5, 3)},
                                                     {11, QStringLiteral("0").repeated(44)},
                                                     {12, QStringLiteral("400,00")},
                                                     {13, QStringLiteral("DL-2")},
                                                     {14, QDate(2016, 5, 4)},
                                                     {16, QStringLiteral("MARIA CREDORA")},
                                                     {17, QStringLiteral("MARIA CREDORA")},
                                                     {18, qint64(900)},
                                                     {19, qint64(900)}};
        for (const auto& [c, v] : valores)
            QVERIFY2(g->defineValor(c, v), qPrintable(QString::number(c)));
        // A new liquidation repeats the commitment's numbers.
        QCOMPARE(g->valor(4).toString(), QStringLiteral("P-1"));
        QCOMPARE(g->valor(5).toString(), QStringLiteral("NE-1"));
        // The amount as typed, with its decimal comma.
        QVERIFY(g->defineValor(15, valor));
        // Cleared after the typing, so that what is recorded from here comes from the save button.
        m_mensagens->limpa();
        w.findChild<QPushButton*>(QStringLiteral("cmdGravar"))->click();
        // Counted for the first commitment. The chain's own liquidation is one of them, so a row
        // written makes 2 and a refusal leaves 1.
        const qint64 guardadas =
            banco()
                .escalar(QStringLiteral("SELECT count(*) FROM tabAnexo14_Liquidacao "
                                        "WHERE Anexo14Empenho_idAnexo14Empenho = ?"),
                         {m_cadeia.e1})
                .toLongLong();
        if (aceita) {
            QCOMPARE(guardadas, 2);
            // Amounts are stored as whole numbers in ten-thousandths: 400,00 is kept as 4000000,
            // which is what bruto() gives. Comparing raw values avoids any rounding in between.
            QCOMPARE(banco()
                         .escalar(QStringLiteral(
                             "SELECT valor_liquidacao FROM tabAnexo14_Liquidacao WHERE "
                             "numero_documento_liquidacao = 'DL-2'"))
                         .toLongLong(),
                     Moeda::deInteiro(400).bruto());
            // 600,00 of the chain and the 400,00 just stored, which uses up the commitment. The
            // label is polled, as it may be refreshed after the click has returned.
            QTRY_COMPARE(rotulo(w, "Total_1"), QStringLiteral("1.000,00"));
        } else {
            QCOMPARE(guardadas, 1);
            QVERIFY(m_mensagens->textos().contains(
                QStringLiteral("Somatório excedente ao valor empenhado.")));
        }
    }

    // A commitment typed in the entry grid with its creditor, codes and source: the
    // receipt rule of the cut-over date, then the row written with the ids of its codes.
    void empenhoDigitadoComCredorCodigosEFonte_data()
    {
        QTest::addColumn<QDate>("dataProcedimento");
        QTest::addColumn<QString>("natureza");
        QTest::addColumn<QString>("recusa");
        // The nature cell after the check: cut back to the element when the
        // unfolding is the fault, so that only the unfolding is typed again.
        QTest::addColumn<QString>("naturezaApos");
        // The last two digits are the unfolding: 33901301 is element 339013 with unfolding 01.
        const QString ok = QStringLiteral("33901301");
        // 8 August 2016 is still accepted without a receipt and 9 August is not. The two rows sit
        // on either side of the cut-over, so a comparison off by one day fails one of them.
        QTest::newRow("antes do corte") << QDate(2016, 8, 8) << ok << QString() << ok;
        QTest::newRow("depois do corte sem recibo")
            << QDate(2016, 8, 9) << ok << MsgReciboAnexo38 << ok;
        // Two different refusals for the same two digits: here 01 exists but not under element 30,
        // while in the next case 07 is not found at all. Both cut the cell back to six digits.
        QTest::newRow("elemento sem o desdobramento")
            << QDate(2016, 8, 8) << QStringLiteral("33903001")
            << QStringLiteral("Elemento da Despesa não possui este desdobramento.")
            << QStringLiteral("339030");
        QTest::newRow("desdobramento inexistente")
            << QDate(2016, 8, 8) << QStringLiteral("33901307")
            << QStringLiteral("Desdobramento da Despesa não encontrada.")
            << QStringLiteral("339013");
    }

    void empenhoDigitadoComCredorCodigosEFonte()
    {
        QFETCH(QDate, dataProcedimento);
        QFETCH(QString, natureza);
        QFETCH(QString, recusa);
        QFETCH(QString, naturezaApos);
        const Banco& b = banco();
        // Needed before the window opens and the codes are typed, since they are looked up when
        // the line is checked.
        cadastraClassificacao();
        frmAnexo14 w(SessaoAtual());
        Grade* g = w.gradeEmpenho();
        using C = ModeloEmpenhos::Col;
        digitaEmpenho(*g, dataProcedimento, natureza);
        m_mensagens->limpa();
        // Checks the line and stores it if it passes. The result is kept, because the number of
        // rows must be read before choosing which outcome to verify.
        const bool gravou = g->atualiza();
        const qint64 n =
            b.escalar(QStringLiteral(
                          "SELECT count(*) FROM tabAnexo14Movimento WHERE nota_empenho = 'NE-10'"))
                .toLongLong();
        if (!recusa.isEmpty()) {
            // On a refusal three things must hold together: the call says no, no row is written,
            // and there is exactly one notice. The nature cell is then compared with what the user
            // would find there.
            QVERIFY(!gravou);
            QCOMPARE(n, 0);
            QCOMPARE(m_mensagens->textos(), QStringList{recusa});
            QCOMPARE(g->texto(C::Natureza), naturezaApos);
            return;
        }
        QVERIFY2(gravou, qPrintable(m_mensagens->textos().join(QLatin1Char('|'))));
        QCOMPARE(n, 1);
        // Reads back the ids the codes were turned into. 02001 became unit 10, 00010001 became
        // project 6, and the source code became 3, the row tied to the bimester.
        Consulta c = b.consulta(QStringLiteral(
            "SELECT valor_empenho, ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO, "
            "ClassificacaoProgramaticaProjeto_idClassificacaoProgramaticaProj, Fonte_idFonte, "
            "Pessoa_idPessoa_Credor, Pessoa_idPessoa_Ordenador, bimestre_referencia "
            "FROM tabAnexo14Movimento WHERE nota_empenho = 'NE-10'"));
        // 1.234,56 typed as text is 123456 cents, stored as 12345600.
        QCOMPARE(c.inteiro(0), Moeda::deCentavos(123456).bruto());
        QCOMPARE(c.inteiro(1), 10);
        QCOMPARE(c.inteiro(2), 6);
        QCOMPARE(c.inteiro(3), 3);
        QCOMPARE(c.inteiro(4), 900);
        QCOMPARE(c.inteiro(5), 901);
        QCOMPARE(c.texto(6), QStringLiteral("201603"));
        // The row typed carries the database's id: a change of it goes to that row.
        const int linha = g->quantidadeLinhas();
        QCOMPARE(g->valor(linha, C::Id).toLongLong(),
                 b.escalar(QStringLiteral("SELECT idAnexo14Empenho FROM tabAnexo14Movimento WHERE "
                                          "nota_empenho = 'NE-10'"))
                     .toLongLong());
        // A second store on the same line must update and not insert. Without the id in the line
        // the database would end up with two NE-10 rows, or the change would be lost.
        QVERIFY(g->defineLinhaAtual(linha));
        QVERIFY(g->defineValor(C::Justificativa, QStringLiteral("Compra de material")));
        QVERIFY2(g->atualiza(), qPrintable(m_mensagens->textos().join(QLatin1Char('|'))));
        QCOMPARE(
            b
                .escalar(QStringLiteral(
                    "SELECT justificativa FROM tabAnexo14Movimento WHERE nota_empenho = 'NE-10'"))
                .toString(),
            QStringLiteral("Compra de material"));
        // Two commitments of the chain and the new one: 1.500,00 + 1.234,56 = 2.734,56. Both are
        // polled, since the list may be reloaded after the store.
        QTRY_COMPARE(w.modeloEmpenhos()->rowCount(), 3);
        QTRY_COMPARE(rotulo(w, "Label17_3"), QStringLiteral("2.734,56"));
    }

    // Each case names one departure from a complete liquidation. The last two lie on either side
    // of the limit: procedure type 39 does without the fiscal document and 38 does not.
    void criticaDaLiquidacao_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("completa") << "completa" << QString();
        QTest::newRow("sem responsável") << "semResponsavel" << MsgCamposLiquidacao;
        QTest::newRow("documento repetido") << "repetido" << MsgLiquidacaoRepetida;
        QTest::newRow("tipo fiscal após o corte") << "corte" << MsgTipoDocumentoFiscal;
        QTest::newRow("procedimento acima de 38 sem nota") << "semNota39" << QString();
        QTest::newRow("procedimento 38 sem nota") << "semNota38" << MsgCamposLiquidacao;
    }

    void criticaDaLiquidacao()
    {
        QFETCH(QString, caso);
        QFETCH(QString, recusa);
        // Complete on purpose, so that a refusal can come just from the field the case changes.
        // The amount of 1 keeps well within the 400 left to liquidate.
        Liquidacao l;
        l.idEmpenho = m_cadeia.e1;
        l.processoPagamento = QStringLiteral("PP-3");
        l.numeroDocumentoFiscal = QStringLiteral("1");
        l.serieDocumentoFiscal = QStringLiteral("A");
        l.chave = QStringLiteral("K");
        l.dataEmissaoDocumentoFiscal = QDate(2016, 5, 1);
        l.numeroDocumentoLiquidacao = QStringLiteral("DL-3");
        l.dataLiquidacao = QDate(2016, 5, 2);
        l.valor = Moeda::deInteiro(1);
        // One person in both roles is allowed, which is why the complete case passes with 900
        // twice.
        l.credor = l.responsavel = 900;
        if (caso == QLatin1String("semResponsavel")) l.responsavel = 0;
        // DL-1 is the document number of the liquidation montaCadeia wrote for this same
        // commitment.
        if (caso == QLatin1String("repetido")) l.numeroDocumentoLiquidacao = QStringLiteral("DL-1");
        // The cut-over is judged by the date of the commitment's procurement, not by a date of the
        // liquidation, so the commitment is the row changed. The liquidation keeps the document
        // type the structure starts with.
        if (caso == QLatin1String("corte"))
            banco().executa(
                QStringLiteral("UPDATE tabAnexo14Movimento SET data_procedimento_licitatorio = "
                               "'2016-08-09' WHERE idAnexo14Empenho = ?"),
                {m_cadeia.e1});
        // Both cases share the blanked fiscal fields, and the end of the name selects 39 or 38.
        // The procedure type belongs to the commitment, so the check has to read it from the
        // database.
        if (caso.startsWith(QLatin1String("semNota"))) {
            banco().executa(
                QStringLiteral("UPDATE tabAnexo14Movimento SET "
                               "TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio = ? "
                               "WHERE idAnexo14Empenho = ?"),
                {caso.endsWith(QLatin1String("39")) ? 39 : 38, m_cadeia.e1});
            l.numeroDocumentoFiscal.clear();
            l.serieDocumentoFiscal.clear();
            l.chave.clear();
        }
        // The check is called directly, without a window, so the text comes back as a value and no
        // message box is involved.
        QCOMPARE(CriticaLiquidacao(banco(), l, true, {true, true}).texto, recusa);
    }

    void pdfAbreORelatorioDaAba_data()
    {
        QTest::addColumn<int>("aba");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("empenhos") << int(frmAnexo14::AbaEmpenhos)
                                  << QStringLiteral("Relatório - Anexo 14 (Empenhos)");
        QTest::newRow("pagamentos") << int(frmAnexo14::AbaPagamentos)
                                    << QStringLiteral("Relatório - Anexo 14 (Pagamentos)");
        QTest::newRow("anulações de empenho")
            << int(frmAnexo14::AbaAnulacoesEmpenho)
            << QStringLiteral("Relatório - Anexo 14 (Anulações de Empenho)");
        QTest::newRow("anulações de pagamento")
            << int(frmAnexo14::AbaAnulacoesPagamento)
            << QStringLiteral("Relatório - Anexo 14 (Anulações de Pagamentos)");
    }

    void pdfAbreORelatorioDaAba()
    {
        QFETCH(int, aba);
        QFETCH(QString, titulo);
        // A plain dialog is registered under the name of the report window. The button can then
        // open it by that name without building the real one.
        RegistraJanela(QStringLiteral("frmRelatorios"), [](QWidget* p) { return new QDialog(p); });
        QString mostrado;
        // Instead of running the dialog, which would wait for a user, this notes its title and
        // returns at once. The previous displayer is kept to be put back.
        const auto anterior = Janelas::InstalaExibidorModal([&](QDialog& d) {
            mostrado = d.windowTitle();
            return 0;
        });
        frmAnexo14 w(SessaoAtual());
        w.abas()->setCurrentIndex(aba);
        w.findChild<QPushButton*>(QStringLiteral("cmdRelatorioPDF"))->click();
        // Put back before the comparison, because a failing QCOMPARE returns from the test and
        // would leave the next tests with a displayer that refers to a local of this one.
        Janelas::InstalaExibidorModal(anterior);
        RemoveRegistroJanela(QStringLiteral("frmRelatorios"));
        QCOMPARE(mostrado, titulo);
    }

    // "&Fechar" is there, as in every annex window, and closes through the same question.
    void botaoFechar()
    {
        // Nothing was typed, so no line is pending and the click closes the window without a
        // question.
        frmAnexo14 w(SessaoAtual());
        w.show();
        auto* fechar = w.findChild<QPushButton*>(QStringLiteral("cmdFechar"));
        QVERIFY(fechar && fechar->isVisible());
        QCOMPARE(fechar->text(), QStringLiteral("&Fechar"));
        QTest::mouseClick(fechar, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    void fecharComLinhaPendentePergunta()
    {
        frmAnexo14 w(SessaoAtual());
        w.show();
        escolheEmpenho(w, m_cadeia.e1);
        w.btnAnulacaoEmpenho_Click();
        Grade* g = w.grade(frmAnexo14::AbaAnulacoesEmpenho);
        QVERIFY(g->defineLinhaAtual(Grade::LinhaNova));
        // One cell is enough to make the line pending. The amount stays blank so that storing it
        // will be refused later on.
        QVERIFY(g->defineValor(3, QStringLiteral("AE-1")));
        m_mensagens->limpa();
        // Answers are queued before the close that asks for them. Cancelar keeps the window open
        // and the typed line with it.
        m_mensagens->responde(Resposta::Cancelar);
        QVERIFY(!w.close());
        // The question every annex window asks, once for the whole window.
        QCOMPARE(m_mensagens->textos(),
                 QStringList{QStringLiteral("Há alterações que não foram gravadas.\nDeseja gravar "
                                            "as alterações antes de fechar?")});
        // Sim writes it, here refused (no amount): the window stays open with the message.
        m_mensagens->responde(Resposta::Sim);
        QVERIFY(!w.close());
        QVERIFY(g->emEdicao());
        // Nao closes and drops the line. The count below confirms that none of the three attempts
        // wrote anything.
        m_mensagens->responde(Resposta::Nao);
        QVERIFY(w.close());
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT count(*) FROM tabAnexo14Anulacoes"))
                     .toLongLong(),
                 0);
    }

    // Rows typed on two tabs and not stored: one question for the window, and
    // Sim stores both, the tab in sight first.
    void fecharComLinhasEmDuasAbasPerguntaUmaVez()
    {
        cadastraClassificacao();
        frmAnexo14 w(SessaoAtual());
        w.show();
        escolheEmpenho(w, m_cadeia.e1);
        // Typed while the first commitment is chosen, and left pending when the tab changes. The
        // date lies before the cut-over, so the missing receipt does not stop the later store.
        digitaEmpenho(*w.gradeEmpenho(), QDate(2016, 8, 8), QStringLiteral("33901301"));
        w.btnAnulacaoEmpenho_Click();
        QCOMPARE(w.abas()->currentIndex(), int(frmAnexo14::AbaAnulacoesEmpenho));
        Grade* g = w.grade(frmAnexo14::AbaAnulacoesEmpenho);
        QVERIFY(g->defineLinhaAtual(Grade::LinhaNova));
        // Columns 3 to 6 are the note, the amount, the reason and the date: a complete annulment,
        // so that Sim can store it.
        for (const auto& [c, v] : QList<QPair<int, QVariant>>{{3, QStringLiteral("AE-1")},
                                                              {4, QStringLiteral("10,00")},
                                                              {5, QStringLiteral("Erro")},
                                                              {6, QDate(2016, 5, 11)}})
            QVERIFY(g->defineValor(c, v));
        // Makes sure the change of tab neither stored nor discarded the commitment. Without this
        // the single question below would prove little.
        QVERIFY(w.gradeEmpenho()->emEdicao() && g->emEdicao());
        m_mensagens->limpa();
        // One answer for two pending lines. A second question would find no queued answer and
        // would also make the count of boxes 2.
        m_mensagens->responde(Resposta::Sim);
        QVERIFY(w.close());
        QCOMPARE(m_mensagens->caixas.size(), 1);
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT count(*) FROM tabAnexo14Anulacoes WHERE "
                                             "nota_anulacao = 'AE-1'"))
                     .toLongLong(),
                 1);
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT count(*) FROM tabAnexo14Movimento WHERE nota_empenho = 'NE-10'"))
                     .toLongLong(),
                 1);
    }

    // The first commitment has a liquidation and a payment under it and the second has nothing, so
    // the same button and the same confirmation give two outcomes.
    void excluirEmpenhoComFilhosEhRecusado()
    {
        frmAnexo14 w(SessaoAtual());
        escolheEmpenho(w, m_cadeia.e1);
        // The confirmation is answered first. The refusal comes as a later box, which is why the
        // last text is the one examined.
        m_mensagens->responde(Resposta::Sim);
        w.findChild<QPushButton*>(QStringLiteral("cmdExcluir"))->click();
        QVERIFY(m_mensagens->textos().last().startsWith(
            QStringLiteral("Existem Pagamentos referentes ao Empenho")));
        QCOMPARE(w.modeloEmpenhos()->rowCount(), 2);
        escolheEmpenho(w, m_cadeia.e2);
        m_mensagens->responde(Resposta::Sim);
        w.findChild<QPushButton*>(QStringLiteral("cmdExcluir"))->click();
        QCOMPARE(w.modeloEmpenhos()->rowCount(), 1);
    }

    // A reinforcement of the first commitment: the list shows only what tells it
    // apart, counts it and adds it once, on the commitment it reinforces.
    void reforcoMostraSoSuasCelulas()
    {
        cadastraClassificacao();
        // It carries the process and the note of the first commitment but unit 10, which that
        // commitment does not have. That difference keeps its 300 out of the total checked at the
        // end.
        Empenho r;
        r.processoDespesa = QStringLiteral("P-1");
        r.nota = QStringLiteral("NE-1");
        r.tipoEmpenho = TipoReforco;
        r.dataEmpenho = QDate(2016, 5, 20);
        r.valor = Moeda::deInteiro(300);
        r.credor = 900;
        r.ordenador = 901;
        r.unidade = 10;
        r.projeto = 6;
        r.fonte = 3;
        r.justificativa = QStringLiteral("Reforço");
        const qint64 id = aceito(TelaAnexo14::CadeiaDe(SessaoAtual()).insere(r));
        QVERIFY(id > 0);
        frmAnexo14 w(SessaoAtual());
        const int linha = linhaDoEmpenho(w, id);
        QVERIFY(linha >= 0);
        using C = ModeloEmpenhos::Col;
        QStringList mostradas, vazias;
        // Sorts every column title into shown or blank for this row. Column numbers start at 1 and
        // model columns at 0, hence c - 1.
        for (int c = 1; c <= ModeloEmpenhos::Colunas; ++c) {
            const QString t =
                w.modeloEmpenhos()->index(linha, c - 1).data(Qt::DisplayRole).toString();
            (t.isEmpty() ? vazias : mostradas) << ModeloEmpenhos::titulo(C(c));
        }
        // The list is compared whole and in column order, so a column that begins to show, or
        // stops showing, fails here. The three checks after it name fields that are stored but
        // left blank.
        QCOMPARE(
            mostradas,
            (QStringList{QStringLiteral("ID"), QStringLiteral("Bim."),
                         QStringLiteral("Processo de despesa"),
                         QStringLiteral("Número da nota de empenho"),
                         QStringLiteral("Tipo do empenho"), QStringLiteral("Data do empenho"),
                         QStringLiteral("Valor do empenho"), QStringLiteral("Class. Institucional"),
                         QStringLiteral("Justificativa do empenho")}));
        QVERIFY(vazias.contains(QStringLiteral("Credor")));
        QVERIFY(vazias.contains(QStringLiteral("Fonte de Recursos")));
        QVERIFY(vazias.contains(QStringLiteral("Ordenador de despesa")));
        // The entry grid keeps the stored fields: a change of it loses none of them.
        escolheEmpenho(w, id);
        // Blank in the list does not mean absent: the entry grid still holds creditor 900, so
        // storing a change from there keeps it.
        QCOMPARE(w.gradeEmpenho()->valor(1, C::IdCredor).toLongLong(), 900);
        // Two commitments and the reinforcement, which counts as a line even though it adds
        // nothing to the total.
        QCOMPARE(rotulo(w, "Label17_1"), QStringLiteral("3"));
        // Of another unit than the commitment of its note, it raises no commitment's
        // current value, and so not the total either.
        QCOMPARE(rotulo(w, "Label17_3"), QStringLiteral("1.500,00"));
    }

    // A commitment of an earlier bimester is grey and locked: a key typed on it,
    // its editor opened or its picker pressed is refused with the notice.
    void empenhoAnteriorRecusadoComAviso_data()
    {
        // Three ways into a cell: a letter typed on it, F2 for its editor, and F4 for the picker
        // of a column that has one. Each must be stopped, with the same notice.
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("coluna");
        QTest::newRow("tecla") << int(Qt::Key_X) << int(ModeloEmpenhos::Col::Processo);
        QTest::newRow("editor") << int(Qt::Key_F2) << int(ModeloEmpenhos::Col::Processo);
        QTest::newRow("botão") << int(Qt::Key_F4) << int(ModeloEmpenhos::Col::Credor);
    }
    void empenhoAnteriorRecusadoComAviso()
    {
        QFETCH(int, tecla);
        QFETCH(int, coluna);
        // Moves the second commitment to the bimester before the session's. Done before the window
        // opens, so the list reads it that way.
        banco().executa(QStringLiteral("UPDATE tabAnexo14Movimento SET bimestre_referencia = "
                                       "'201602' WHERE idAnexo14Empenho = ?"),
                        {m_cadeia.e2});
        frmAnexo14 w(SessaoAtual());
        w.show();
        // Earlier bimesters are listed on request, so the box is ticked before the commitment can
        // be found and chosen.
        QTest::mouseClick(w.findChild<QCheckBox*>(QStringLiteral("chkBimAnteriores")),
                          Qt::LeftButton);
        escolheEmpenho(w, m_cadeia.e2);
        Grade* g = w.gradeEmpenho();
        QCOMPARE(g->quantidadeLinhas(), 1);
        QVERIFY(g->linhaBloqueada(1));
        // The key goes to the grid itself, so it gets the focus and the cell is made current
        // first.
        g->setFocus();
        QVERIFY(g->defineCelulaAtual(1, coluna));
        m_mensagens->limpa();
        QTest::keyClick(g, Qt::Key(tecla));
        QCOMPARE(
            m_mensagens->textos(),
            QStringList{QStringLiteral("Não é possível alterar dados de bimestres anteriores")});
        // Two separate signs that nothing began: no line in edition and no line edit left open
        // over the cell.
        QVERIFY(!g->emEdicao());
        QVERIFY(!g->viewport()->findChild<QLineEdit*>());
    }

    // Reads rows along the whole list and then checks that the model kept no more than its limit
    // of blocks, so memory does not grow with the number of commitments.
    void listaLeSoOsBlocosMostrados()
    {
        // A year of commitments: the list keeps only a few blocks of rows.
        banco().executa(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
            "INSERT INTO tabAnexo14Movimento (bimestre_referencia, nota_empenho, valor_empenho, "
            "TipoEmpenho_idTipoEmpenho) SELECT '201603', printf('X%05d', i), 10000, 1 FROM n"));
        frmAnexo14 w(SessaoAtual());
        // 5000 generated rows and the two of the chain. The count is known at once, before the
        // rows themselves are read.
        QCOMPARE(w.modeloEmpenhos()->rowCount(), 5002);
        // Steps of 97 give 52 reads spread from row 0 to row 4947, so blocks must be loaded and
        // let go along the way while every row asked for still comes back filled.
        for (int r = 0; r < 5002; r += 97)
            QVERIFY(!w.modeloEmpenhos()->valor(r, ModeloEmpenhos::Col::Nota).toString().isEmpty());
        QVERIFY(w.modeloEmpenhos()->blocosEmMemoria() <= ModeloEmpenhos::MaximoBlocos);
        // Period descending, then note descending as text.
        QCOMPARE(w.modeloEmpenhos()->valor(0, ModeloEmpenhos::Col::Nota).toString(),
                 QStringLiteral("X05000"));
    }

    void lookupFiltraPorNotaECredor()
    {
        frmLocalizaEmpenho d;
        d.anexo = 25;
        d.show();
        foto(d, QStringLiteral("anexo14-localiza-empenho"));
        Grade* g = d.findChild<Grade*>(QStringLiteral("Grid"));
        QVERIFY(g);
        QCOMPARE(g->quantidadeLinhas(), 2);
        // The spaces around the note must be ignored: one row is found, as if NE-1 had been typed
        // alone.
        d.findChild<QLineEdit*>(QStringLiteral("txtEmpenho"))->setText(QStringLiteral(" NE-1 "));
        d.Consultar();
        QCOMPARE(g->quantidadeLinhas(), 1);
        QCOMPARE(g->texto(1, 2), QStringLiteral("MARIA CREDORA (52998224725)"));
        QCOMPARE(g->texto(1, 3), QStringLiteral("1.000,00"));
        // The start of both notes, yet no row: the note is compared whole and not as a prefix.
        d.findChild<QLineEdit*>(QStringLiteral("txtEmpenho"))->setText(QStringLiteral("NE"));
        d.Consultar();
        QCOMPARE(g->quantidadeLinhas(), 0);
        // Clears the note before the creditor is tried. With NE still in its field the empty
        // result would not show that the creditor filter works.
        d.NovaConsulta();
        d.findChild<QLineEdit*>(QStringLiteral("txtCredor"))->setText(QStringLiteral("NINGUEM"));
        d.Consultar();
        QCOMPARE(g->quantidadeLinhas(), 0);
        // With the filters gone the grid lists both commitments again without a separate call to
        // Consultar.
        d.NovaConsulta();
        QCOMPARE(g->quantidadeLinhas(), 2);
        QString escolhida;
        // The choice leaves the window through this signal. It is connected before the button is
        // pressed, as a later connection would miss it.
        connect(&d, &JanelaConsulta::escolha, this,
                [&](const QString& nota, const QString&) { escolhida = nota; });
        g->defineLinhaAtual(1);
        d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        QVERIFY(!escolhida.isEmpty());
    }

    void relatorioHtmlLinhasDoEmpenho()
    {
        cadastraClassificacao();
        // One commitment with every column filled. Its texts are chosen to be changed on the way
        // to the page: a process number longer than the cell shows, an ampersand with angle
        // brackets, and accented letters.
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo14Movimento (bimestre_referencia, numero_processo_despesa, "
            "TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio, numero_recibo_licitacao, "
            "nota_empenho, "
            "TipoEmpenho_idTipoEmpenho, data_empenho, valor_empenho, Pessoa_idPessoa_Credor, "
            "ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO, "
            "ClassificacaoFuncionalFuncao_idClassificacaoFuncionalFuncao, "
            "ClassificacaoFuncionalSubfuncao_idClassificacaoFuncionalSubfunca, "
            "ClassificacaoProgramaticaProjeto_idClassificacaoProgramaticaProj, "
            "ClassificacaoNaturezaCategoriaEconomica_id, "
            "ClassificacaoNaturezaGrupoNaturezaDespesa_id, "
            "ClassificacaoNaturezaModalidadeAplicacao_id, ClassificacaoNaturezaElementoDespesa_id, "
            "ClassificacaoNaturezaDesdobramentoDespesa_id, Fonte_idFonte, "
            "Pessoa_idPessoa_Ordenador, "
            "RecursoVinculado_idRecursoVinculado, justificativa) SELECT '201603', "
            "'PROCESSO-0000000012345', 1, '77', 'NE-30', 1, '2016-05-02', 12345600, 900, 10, "
            "(SELECT idClassificacaoFuncionalFuncao FROM ClassificacaoFuncionalFuncao WHERE Codigo "
            "= '04'), "
            "(SELECT idClassificacaoFuncionalSubfuncao FROM ClassificacaoFuncionalSubfuncao WHERE "
            "Codigo = '122'), "
            "6, (SELECT idClassificacaoNaturezaCategoriaEconomica FROM "
            "ClassificacaoNaturezaCategoriaEconomica "
            "WHERE Codigo = '3'), (SELECT idClassificacaoNaturezaGrupoNaturezaDespesa FROM "
            "ClassificacaoNaturezaGrupoNaturezaDespesa WHERE Codigo = '3'), (SELECT "
            "idClassificacaoNaturezaModalidadeAplicacao FROM "
            "ClassificacaoNaturezaModalidadeAplicacao WHERE "
            "Codigo = '90'), (SELECT idClassificacaoNaturezaElementoDespesa FROM "
            "ClassificacaoNaturezaElementoDespesa WHERE Codigo = '30'), (SELECT "
            "idClassificacaoNaturezaDesdobramentoDespesa FROM "
            "ClassificacaoNaturezaDesdobramentoDespesa WHERE "
            "Codigo = '00'), 3, 901, 1, 'Material & <serviço>'"));
        const QStringList l = LinhasRelatorioHtml(m_sessao);
        // Looks for the cell with the running number 1. The chain's two commitments have no
        // classification and are not listed, so the new one is number 1. The opening of its row is
        // the line before.
        const int i = int(l.indexOf(QStringLiteral("<td>1</td>")));
        QVERIFY(i > 0);
        // The report is a list of lines, compared one by one. The process number keeps its last 15
        // characters, O-0000000012345. The stored 12345600 reads R$ 1.234,56, and the same figure
        // returns in the footer as this is the one commitment listed. The row has 19 cells, which
        // is the footer's colspan.
        const QStringList esperadas = {
            QStringLiteral("<tr>"),
            QStringLiteral("<td>1</td>"),
            QStringLiteral("<td>"),
            QStringLiteral("201603"),
            QStringLiteral("</td>"),
            QStringLiteral("<td>"),
            QStringLiteral("O-0000000012345"),
            QStringLiteral("</td>"),
            QStringLiteral("<td>"),
            QStringLiteral("Convite"),
            QStringLiteral("</td>"),
            QStringLiteral("<td>"),
            QStringLiteral("77"),
            QStringLiteral("</td>"),
            QStringLiteral("<td>"),
            QStringLiteral("NE-30"),
            QStringLiteral("</td>"),
            QStringLiteral("<td>"),
            QStringLiteral("Ordin&aacute;rio"),
            QStringLiteral("</td>"),
            QStringLiteral("<td>"),
            QStringLiteral("02/05/2016"),
            QStringLiteral("</td>"),
            QStringLiteral("<td style=\"text-align: end;\">"),
            QStringLiteral("R$ 1.234,56"),
            QStringLiteral("</td>"),
            QStringLiteral("<td>"),
            QStringLiteral("529.982.247-25 (CPF)"),
            QStringLiteral("</td>"),
            QStringLiteral("<td>"),
            QStringLiteral("MARIA CREDORA"),
            QStringLiteral("</td>"),
            QStringLiteral("<td>"),
            QStringLiteral("02001"),
            QStringLiteral("</td>"),
            QStringLiteral("<td>"),
            QStringLiteral("04122"),
            QStringLiteral("</td>"),
            QStringLiteral("<td>"),
            QStringLiteral("00010001"),
            QStringLiteral("</td>"),
            QStringLiteral("<td>"),
            QStringLiteral("33903000"),
            QStringLiteral("</td>"),
            QStringLiteral("<td>"),
            QStringLiteral("1001000000"),
            QStringLiteral("</td>"),
            QStringLiteral("<td>"),
            QStringLiteral("JOAO ORDENADOR"),
            QStringLiteral("</td>"),
            QStringLiteral("<td>"),
            QStringLiteral("Recursos Ordin&aacute;rios (N&atilde;o Vinculados)"),
            QStringLiteral("</td>"),
            QStringLiteral("<td>"),
            QStringLiteral("Material &amp; &lt;servi&ccedil;o&gt;"),
            QStringLiteral("</td>"),
            QStringLiteral("</tr>"),
            QStringLiteral("<tfoot><tr>"),
            QStringLiteral("<td colspan=\"19\" style=\"text-align: end; font-size: medium;\">"),
            QStringLiteral("<strong>Quantidade de empenhos: 1"),
            QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"),
            QStringLiteral("Valor total de empenhos: R$ 1.234,56"),
            QStringLiteral("         </strong></td>"),
            QStringLiteral("</tr></tfoot>"),
            QStringLiteral("</table>")};
        // The slice starts one line before the number and has the length of the expected list, so
        // the comparison runs from the opening of the row to the end of the table.
        QCOMPARE(l.mid(i - 1, esperadas.size()), esperadas);
    }

    void relatorioHtmlEscapaEListaVazias()
    {
        // The commitments have no classification and the payment no account: both
        // lists come with their empty row.
        const QStringList l = LinhasRelatorioHtml(m_sessao);
        QCOMPARE(l.last(), QStringLiteral("</body></html>"));
        // The empty row takes the place of the data rows, and the table ends right after it: there
        // is no footer with count and total, as the lines that follow verify.
        const int i = int(l.indexOf(
            QStringLiteral("<td class=\"vazio\" colspan=\"19\">N&atilde;o h&aacute; valores de "
                           "Empenho dispon&iacute;veis</td>")));
        QVERIFY(i > 0);
        QCOMPARE(l.at(i - 1), QStringLiteral("<tr>"));
        QCOMPARE(l.at(i + 1), QStringLiteral("</tr>"));
        QCOMPARE(l.at(i + 2), QStringLiteral("</table>"));
        // The liquidations are listed with their count and total.
        const int t =
            int(l.indexOf(QStringLiteral("<strong>Quantidade de Liquida&ccedil;&otilde;es: 1")));
        QVERIFY(t > 0);
        QCOMPARE(l.at(t - 2), QStringLiteral("<tfoot><tr>"));
        QCOMPARE(
            l.at(t - 1),
            QStringLiteral("<td colspan=\"18\" style=\"text-align: end; font-size: medium;\">"));
        QCOMPARE(l.at(t + 1), QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"));
        QCOMPARE(l.at(t + 2),
                 QStringLiteral("Valor Total de Liquida&ccedil;&otilde;es: R$ 600,00"));
        QCOMPARE(l.at(t + 3), QStringLiteral("         </strong></td>"));

        // A stored text cannot add markup to the page.
        banco().executa(
            QStringLiteral("UPDATE tabAnexo14_Liquidacao SET numero_processo_pagamento = "
                           "'<script>x</script> & ção'"));
        const QStringList e = LinhasRelatorioHtml(m_sessao);
        QVERIFY(
            e.contains(QStringLiteral("&lt;script&gt;x&lt;/script&gt; &amp; &ccedil;&atilde;o")));
        // The lines are joined first, so a tag split over two of them would be found as well.
        QVERIFY(!e.join(QString()).contains(QStringLiteral("<script>")));

        // The button writes the page and hands it to the desktop.
        QString aberto;
        // Replaces the opener set by init to learn which file is handed over. Returning true
        // reports that it was opened.
        Desktop::InstalaAbridor([&](const QUrl& u) {
            aberto = u.toLocalFile();
            return true;
        });
        frmAnexo14 w(SessaoAtual());
        w.findChild<QPushButton*>(QStringLiteral("cmdRelatorioHTML"))->click();
        QVERIFY(aberto.endsWith(QStringLiteral("RelatoriosGerados/") + NomeRelatorioHtml));
        QFile f(aberto);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file on disk uses CR LF after each line, which the list of lines does not show. The
        // file is opened without text mode, so the line ends arrive as they were written.
        QVERIFY(f.readAll().contains("</table>\r\n</body></html>\r\n"));
    }

    // A new commitment typed without a procurement receipt stores 0, and the
    // commitments still find their reinforcements by it, whichever form of "no
    // receipt" each carries.
    void reciboVazioGravadoComoZero()
    {
        cadastraClassificacao();
        qint64 id = 0;
        {
            // The block closes this window before the row is read and the reinforcement added. The
            // window at the end is then a new one that reads everything from the database.
            frmAnexo14 w(SessaoAtual());
            digitaEmpenho(*w.gradeEmpenho(), QDate(2016, 8, 8), QStringLiteral("33901301"));
            QVERIFY2(w.gradeEmpenho()->atualiza(),
                     qPrintable(m_mensagens->textos().join(QLatin1Char('|'))));
        }
        Consulta c = banco().consulta(QStringLiteral(
            "SELECT numero_recibo_licitacao, idAnexo14Empenho FROM tabAnexo14Movimento WHERE "
            "nota_empenho = 'NE-10'"));
        // Read as a value and compared as text, so that a null would not pass for a zero.
        QCOMPARE(c.valor(0).toString(), QStringLiteral("0"));
        id = c.inteiro(1);
        // A reinforcement stored without a receipt, as the import stores one.
        Empenho r;
        // Agrees with the typed commitment in process, procedure type, note and unit, and leaves
        // the receipt unset. The two rows then hold different forms of no receipt, and the match
        // must work despite that.
        r.processoDespesa = QStringLiteral("P-10");
        r.tipoProcedimento = 1;
        r.nota = QStringLiteral("NE-10");
        r.tipoEmpenho = TipoReforco;
        r.dataEmpenho = QDate(2016, 5, 20);
        r.valor = Moeda::deInteiro(300);
        r.unidade = 10;
        QVERIFY(aceito(TelaAnexo14::CadeiaDe(SessaoAtual()).insere(r)) > 0);
        // 1.234,56 + 300 = 1534,56. This function writes the amount without a thousands separator,
        // unlike the labels of the window.
        QCOMPARE(RetornaValorAtualEmpenho(banco(), QString::number(id)), QStringLiteral("1534,56"));
        frmAnexo14 w(SessaoAtual());
        // The two commitments of the chain add 1.500,00 to the 1.534,56 just checked.
        QCOMPARE(rotulo(w, "Label17_3"), QStringLiteral("3.034,56"));
    }

    // The person responsible for a liquidation is a natural person: a company
    // chosen there is refused and the cell stays; as the creditor it is taken.
    void responsavelDaLiquidacaoEhPessoaFisica_data()
    {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("responsável") << 17 << false;
        QTest::newRow("credor") << 16 << true;
    }

    void responsavelDaLiquidacaoEhPessoaFisica()
    {
        QFETCH(int, coluna);
        QFETCH(bool, aceita);
        // A company is told apart by document type 1. The persons inserted elsewhere in this file
        // have 0.
        banco().executa(
            QStringLiteral("INSERT INTO Pessoa (idPessoa, numeroDocumentoIdentificador, "
                           "idTipoDocumentoIdentificador, Nome) VALUES (950, '11222333000181', 1, "
                           "'CASA LTDA')"));
        // Plays the user in the person search: filters by name, takes the first line found and
        // confirms. The dialog is shown and driven from here, without an event loop of its own,
        // and its result is returned as if it had been run.
        const auto anterior = Janelas::InstalaExibidorModal([](QDialog& d) {
            d.show();
            d.findChild<QLineEdit*>(QStringLiteral("txtNome"))->setText(QStringLiteral("CASA"));
            JanelaTeste::clica(d, "cmdConsultar");
            d.findChild<Grade*>(QStringLiteral("GridOrgaos"))->defineLinhaAtual(1);
            JanelaTeste::clica(d, "cmdOk");
            return d.result();
        });
        frmAnexo14 w(SessaoAtual());
        abreAba(w, frmAnexo14::AbaLiquidacoes);
        Grade* g = w.grade(frmAnexo14::AbaLiquidacoes);
        m_mensagens->limpa();
        // Presses the picker button of the cell on the new line, which is what opens the search
        // driven above.
        JanelaTeste::botao(*g, Grade::LinhaNova, coluna);
        // Put back ahead of the checks, since any of them may end the test.
        Janelas::InstalaExibidorModal(anterior);
        QCOMPARE(g->texto(Grade::LinhaNova, coluna).startsWith(QStringLiteral("CASA LTDA")),
                 aceita);
        if (aceita) return;
        QCOMPARE(m_mensagens->textos(),
                 QStringList{QStringLiteral("Ordenador de despesa deve ser uma pessoa física")});
        QCOMPARE(m_mensagens->ultima().titulo, QStringLiteral("Alerta de Sistema"));
        // Column 19 holds the id of the responsible person. A name refused but an id kept would
        // still be stored with the row.
        QVERIFY(g->valor(Grade::LinhaNova, 19).isNull());
    }

    // Payments stored beyond the liquidated value (as an old import could leave
    // them) are shown, with the notice that they exceed it.
    void pagamentosAlemDoLiquidadoAvisam_data()
    {
        QTest::addColumn<qint64>("pago");
        QTest::addColumn<bool>("avisa");
        // The payment has 50 annulled. 600 - 50 = 550 stays within the 600 liquidated, and 651 -
        // 50 = 601 is beyond it.
        QTest::newRow("dentro") << qint64(600) << false;
        QTest::newRow("além") << qint64(651) << true;
    }

    void pagamentosAlemDoLiquidadoAvisam()
    {
        QFETCH(qint64, pago);
        QFETCH(bool, avisa);
        // Written by SQL, because the writer would not take such an amount. The chain has a single
        // payment, so no condition is needed.
        banco().executa(QStringLiteral("UPDATE tabAnexo14_Pagamento SET valor_pagamento = ?"),
                        {QVariant::fromValue(Moeda::deInteiro(pago))});
        frmAnexo14 w(SessaoAtual());
        m_mensagens->limpa();
        abreAba(w, frmAnexo14::AbaPagamentos);
        QCOMPARE(m_mensagens->textos(), avisa ? QStringList{MsgPagamentosExcedem} : QStringList());
        // The notice does not hide the row: it is listed in both cases, so that it can be
        // corrected.
        QCOMPARE(w.grade(frmAnexo14::AbaPagamentos)->quantidadeLinhas(), 1);
    }

    // Without fiscal document types the window says so once and lists only the
    // warning item.
    void semTiposDeDocumentoFiscal()
    {
        // Emptied before the window is built, and the messages cleared too, because the notice
        // comes while the window is being constructed.
        banco().executa(QStringLiteral("DELETE FROM tabAnexo14_TipoDocumentoFiscal"));
        m_mensagens->limpa();
        frmAnexo14 w(SessaoAtual());
        QCOMPARE(m_mensagens->textos(),
                 QStringList{QStringLiteral("Problemas no carregamento dos tipos de Documentos "
                                            "Fiscais. Contactar suporte do VADU para resolver "
                                            "incidente")});
        // Column 7 is the document type, and its list is what the cell offers. A single item
        // stands in for the missing types.
        const QList<ItemLista> lista = w.grade(frmAnexo14::AbaLiquidacoes)->coluna(7).lista;
        QCOMPARE(lista.size(), 1);
        QCOMPARE(lista.first().texto,
                 QStringLiteral("NÃO HÁ TIPO DE DOCUMENTOS FISCAIS DISPONÍVEIS, PROCEDER COM "
                                "CORREÇÃO"));
    }

    // A fiscal document type without a key (38 to 41) fills the key with zeros;
    // another type leaves it as typed.
    void tipoSemChaveZeraADenfop_data()
    {
        QTest::addColumn<qint64>("tipo");
        QTest::addColumn<QString>("chave");
        QTest::newRow("tipo 40") << qint64(40) << QStringLiteral("0").repeated(44);
        QTest::newRow("tipo 1") << qint64(1) << QStringLiteral("K-1");
    }

    void tipoSemChaveZeraADenfop()
    {
        QFETCH(qint64, tipo);
        QFETCH(QString, chave);
        frmAnexo14 w(SessaoAtual());
        abreAba(w, frmAnexo14::AbaLiquidacoes);
        Grade* g = w.grade(frmAnexo14::AbaLiquidacoes);
        // The key is typed first and the type set after it, so the test shows the type overwriting
        // a key already present. In the other order the key would simply be typed over.
        QVERIFY(JanelaTeste::digita(*g, Grade::LinhaNova, 11, QStringLiteral("K-1")));
        QVERIFY(g->model()->setData(JanelaTeste::indice(*g, Grade::LinhaNova, 7), tipo));
        QCOMPARE(g->texto(Grade::LinhaNova, 11), chave);
    }

    // An annulment's amount is checked as it is typed, against the row annulled
    // and what the tab has annulled of it: a negative is emptied, a larger one
    // zeroed, each with its notice; the limit itself passes.
    void valorDaAnulacaoDigitado_data()
    {
        QTest::addColumn<int>("aba");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("celula");
        // The cases rest on the chain: 1000 committed, 600 liquidated, 300 paid of which 50 is
        // already annulled. For a payment there are two limits with two texts: 250,01 fits the
        // payment but not what is left of it, and 300,01 exceeds the payment itself.
        const int e = frmAnexo14::AbaAnulacoesEmpenho, l = frmAnexo14::AbaAnulacoesLiquidacao,
                  p = frmAnexo14::AbaAnulacoesPagamento;
        QTest::newRow("empenho no limite") << e << "1000" << QString() << "1.000,00";
        QTest::newRow("empenho acima") << e << "1000,01"
                                       << "Não é possível anular um valor maior que o empenho."
                                       << "0,00";
        QTest::newRow("negativo") << e << "-5"
                                  << "Não é possível entrar valores negativos."
                                  << "";
        QTest::newRow("liquidação acima")
            << l << "600,01"
            << "Não é possível anular um valor maior que a liquidação."
            << "0,00";
        QTest::newRow("pagamento no saldo") << p << "250" << QString() << "250,00";
        QTest::newRow("pagamento somatório")
            << p << "250,01"
            << "Não é possível anular esse valor. Somatório excede ao valor do Pagamento."
            << "0,00";
        QTest::newRow("pagamento acima") << p << "300,01"
                                         << "Não é possível anular um valor maior que o pagamento."
                                         << "0,00";
    }

    void valorDaAnulacaoDigitado()
    {
        QFETCH(int, aba);
        QFETCH(QString, valor);
        QFETCH(QString, aviso);
        QFETCH(QString, celula);
        frmAnexo14 w(SessaoAtual());
        abreAba(w, aba);
        Grade* g = w.grade(aba);
        m_mensagens->limpa();
        // Column 4 is the amount. Typing goes through the cell's editor, because the check belongs
        // to the entry of the cell and not to the storing of the line.
        QVERIFY(JanelaTeste::digita(*g, Grade::LinhaNova, 4, valor));
        QCOMPARE(m_mensagens->textos(), aviso.isEmpty() ? QStringList() : QStringList{aviso});
        // The cell after the notice is part of the rule: a negative leaves it blank, an excess
        // leaves 0,00, and an accepted amount is put in local form.
        QCOMPARE(g->texto(Grade::LinhaNova, 4), celula);
    }

    // With 600,00 annulled of the commitment, what passes is what is left.
    void somatorioDasAnulacoesDoEmpenho()
    {
        Anulacao a;
        a.idPai = m_cadeia.e2;
        a.nota = QStringLiteral("AE-1");
        a.valor = Moeda::deInteiro(300);
        a.motivo = QStringLiteral("Erro");
        a.referencia = QStringLiteral("NE-2");
        QVERIFY(aceito(TelaAnexo14::CadeiaDe(SessaoAtual()).insere(Nivel::AnulacaoEmpenho, a)) > 0);
        frmAnexo14 w(SessaoAtual());
        escolheEmpenho(w, m_cadeia.e2);
        w.btnAnulacaoEmpenho_Click();
        Grade* g = w.grade(frmAnexo14::AbaAnulacoesEmpenho);
        m_mensagens->limpa();
        QVERIFY(JanelaTeste::digita(*g, Grade::LinhaNova, 4, QStringLiteral("200,01")));
        QCOMPARE(m_mensagens->textos(),
                 QStringList{QStringLiteral(
                     "Não é possível anular esse valor. Somatório maior que valor empenhado.")});
        QCOMPARE(g->texto(Grade::LinhaNova, 4), QStringLiteral("0,00"));
        // The note of another annulment of the commitment is refused and emptied.
        QVERIFY(JanelaTeste::digita(*g, Grade::LinhaNova, 3, QStringLiteral("AE-1")));
        QCOMPARE(m_mensagens->textos().last(),
                 QStringLiteral("Nota da Anulação Existente no Empenho."));
        QCOMPARE(g->texto(Grade::LinhaNova, 3), QString());
        // A stored annulment keeps its note.
        QVERIFY(g->bloqueada(1, 3));
        QVERIFY(!g->bloqueada(1, 5));
    }

    // A payment's annulment repeating another one's note of the same payment.
    void notaRepetidaDaAnulacaoDoPagamento()
    {
        frmAnexo14 w(SessaoAtual());
        abreAba(w, frmAnexo14::AbaAnulacoesPagamento);
        Grade* g = w.grade(frmAnexo14::AbaAnulacoesPagamento);
        m_mensagens->limpa();
        // AN-1 is the note montaCadeia gave to the annulment already on this payment.
        QVERIFY(JanelaTeste::digita(*g, Grade::LinhaNova, 3, QStringLiteral("AN-1")));
        QCOMPARE(m_mensagens->textos(),
                 QStringList{QStringLiteral("Nota da Anulação Existente entre Pagamentos.")});
        QCOMPARE(g->texto(Grade::LinhaNova, 3), QString());
        // The same cell then takes another note, so a refusal does not leave the cell closed to
        // entry.
        QVERIFY(JanelaTeste::digita(*g, Grade::LinhaNova, 3, QStringLiteral("AN-2")));
        QCOMPARE(g->texto(Grade::LinhaNova, 3), QStringLiteral("AN-2"));
    }

    // The annulment's row check: the blank cells, then the amount.
    void criticaDaLinhaDeAnulacao_data()
    {
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("aviso");
        // The first case has a good amount and no reason, the second a reason and a zero. Each
        // meets one of the two checks and must give that notice alone.
        QTest::newRow("sem motivo") << ""
                                    << "10" << MsgValoresEmBranco;
        QTest::newRow("valor zero") << "Erro"
                                    << "0"
                                    << "Informe o Valor de Anulação ";
    }

    void criticaDaLinhaDeAnulacao()
    {
        QFETCH(QString, motivo);
        QFETCH(QString, valor);
        QFETCH(QString, aviso);
        frmAnexo14 w(SessaoAtual());
        abreAba(w, frmAnexo14::AbaAnulacoesLiquidacao);
        Grade* g = w.grade(frmAnexo14::AbaAnulacoesLiquidacao);
        QVERIFY(JanelaTeste::digita(*g, Grade::LinhaNova, 3, QStringLiteral("AL-9")));
        QVERIFY(JanelaTeste::digita(*g, Grade::LinhaNova, 4, valor));
        // The reason is typed in the second case alone. In the first the cell is left untouched,
        // as a user would leave it.
        if (!motivo.isEmpty()) QVERIFY(JanelaTeste::digita(*g, Grade::LinhaNova, 5, motivo));
        // Cleared between typing and storing, so that a notice given during the typing is not
        // mistaken for one of the line check.
        m_mensagens->limpa();
        QVERIFY(!g->atualiza());
        QCOMPARE(m_mensagens->textos(), QStringList{aviso});
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT count(*) FROM tabAnexo14_AnulacaoLiquidacao"))
                     .toLongLong(),
                 0);
    }

    // A new payment's date and amount as they are typed: a date before 1900 is
    // emptied, an amount of nothing or beyond what is left to pay (350,00 of the
    // liquidation's 600,00) goes back, each with its notice.
    void dataEValorDoPagamentoDigitados_data()
    {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("celula");
        // What is left to pay is 600 - (300 - 50) = 350. The last two cases sit on that figure and
        // one cent above it.
        QTest::newRow("data de 1899") << 11 << "01/01/1899"
                                      << "Informe uma Data Válida "
                                      << "";
        QTest::newRow("data válida") << 11 << "02/05/2016" << QString() << "02/05/2016";
        QTest::newRow("valor zero") << 13 << "0"
                                    << "Informe o Valor do Pagamento. "
                                    << "";
        QTest::newRow("no saldo") << 13 << "350" << QString() << "350,00";
        QTest::newRow("acima do saldo") << 13 << "350,01"
                                        << "Saldo insuficiente para o Valor Informado."
                                        << "";
    }

    void dataEValorDoPagamentoDigitados()
    {
        QFETCH(int, coluna);
        QFETCH(QString, texto);
        QFETCH(QString, aviso);
        QFETCH(QString, celula);
        frmAnexo14 w(SessaoAtual());
        abreAba(w, frmAnexo14::AbaPagamentos);
        Grade* g = w.grade(frmAnexo14::AbaPagamentos);
        m_mensagens->limpa();
        // Column 11 is the date and 13 the amount. Both are typed as text, in the order day,
        // month, year and with the decimal comma.
        QVERIFY(JanelaTeste::digita(*g, Grade::LinhaNova, coluna, texto));
        QCOMPARE(m_mensagens->textos(), aviso.isEmpty() ? QStringList() : QStringList{aviso});
        QCOMPARE(g->texto(Grade::LinhaNova, coluna), celula);
    }

    // A payment of an earlier period is grey: typing on it tells why it is not
    // taken; its delete, nothing hanging on it, goes through.
    void pagamentoDeOutroBimestre()
    {
        // A second payment is needed because the chain's own has an annulment: one can be deleted
        // and the other cannot.
        Pagamento p;
        p.idLiquidacao = m_cadeia.l1;
        p.valor = Moeda::deInteiro(10);
        p.retencao = 37;
        p.numeroDocumento = QStringLiteral("OB-7");
        const qint64 id = aceito(TelaAnexo14::CadeiaDe(SessaoAtual()).insere(p));
        // No condition, so both payments move to the earlier bimester and the delete is tried on
        // two equally grey rows.
        banco().executa(QStringLiteral("UPDATE tabAnexo14_Pagamento SET bimestre_referencia = "
                                       "'201602'"));
        frmAnexo14 w(SessaoAtual());
        w.show();
        abreAba(w, frmAnexo14::AbaPagamentos);
        Grade* g = w.grade(frmAnexo14::AbaPagamentos);
        QCOMPARE(g->quantidadeLinhas(), 2);
        // The line is found by id, so the test does not depend on the order in which the grid
        // lists the two payments.
        int linha = 0;
        for (int l = 1; l <= 2; ++l)
            if (g->valor(l, 1).toLongLong() == id) linha = l;
        QVERIFY(linha > 0);
        QCOMPARE(g->estilo(linha, 9).fundo, CorCinza);
        w.resize(1300, 700);
        foto(w, QStringLiteral("anexo14-pagamento-outro-bimestre"));
        m_mensagens->limpa();
        g->setCurrentIndex(JanelaTeste::indice(*g, linha, 9));
        // F2 would open an editor on an ordinary row. Here it gives the notice and leaves the grid
        // out of edition.
        QTest::keyClick(g, Qt::Key_F2);
        QCOMPARE(m_mensagens->textos(),
                 QStringList{QStringLiteral(
                     "Pagamento Não Pode Ser Modificado,Pertence a Outro Bimestre")});
        QVERIFY(!g->emEdicao());
        m_mensagens->limpa();
        // Queued for the confirmation of the delete. The earlier period closes the row to changes
        // but not to deletion.
        m_mensagens->responde(Resposta::Sim);
        QVERIFY(g->excluiLinha());
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT count(*) FROM tabAnexo14_Pagamento WHERE "
                                             "idAnexo14Pagamento = ?"),
                              {id})
                     .toLongLong(),
                 0);
        // The other one has an annulment: its delete says so.
        QVERIFY(g->defineLinhaAtual(1));
        m_mensagens->limpa();
        m_mensagens->responde(Resposta::Sim);
        QVERIFY(!g->excluiLinha());
        QCOMPARE(m_mensagens->textos().last(),
                 QStringLiteral("Existem anulações referentes ao pagamento : OB-1"));
    }

    // A liquidation of an earlier period is grey and is changed as the others are.
    void liquidacaoDeOutroBimestreEhAlterada()
    {
        // Fills the fields montaCadeia left blank as well as moving the period. Storing a change
        // checks the whole row, and a blank field would be refused for a reason that has nothing
        // to do with the bimester.
        banco().executa(QStringLiteral("UPDATE tabAnexo14_Liquidacao SET bimestre_referencia = "
                                       "'201602', TipoDocumentoFiscal_idTipoDocumentoFiscal = 1, "
                                       "numero_documento_fiscal = '1', "
                                       "numero_serie_documento_fiscal = 'A', numero_chave = 'K', "
                                       "data_emissao_documento_fiscal = '2016-05-01', "
                                       "valor_faturado = 6000000, data_liquidacao = '2016-05-02', "
                                       "Pessoa_idPessoa_credor = 900, "
                                       "Pessoa_idPessoa_responsavel = 900"));
        frmAnexo14 w(SessaoAtual());
        w.show();
        abreAba(w, frmAnexo14::AbaLiquidacoes);
        Grade* g = w.grade(frmAnexo14::AbaLiquidacoes);
        QCOMPARE(g->estilo(1, 6).fundo, CorCinza);
        m_mensagens->limpa();
        QVERIFY(JanelaTeste::digita(*g, 1, 6, QStringLiteral("PP-9")));
        QVERIFY2(g->atualiza(), qPrintable(m_mensagens->textos().join(QLatin1Char('|'))));
        // Process and period are read joined in one text: the new PP-9 and the old 201602. The
        // change must not pull the liquidation into the session's bimester.
        QCOMPARE(
            banco()
                .escalar(QStringLiteral("SELECT numero_processo_pagamento || bimestre_referencia "
                                        "FROM tabAnexo14_Liquidacao"))
                .toString(),
            QStringLiteral("PP-9201602"));
    }
};

// Company mode, on a body of the companies' list.
class TesteModoEmpresaJanela : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<MensagensGravadas> m_mensagens;
    Sessao m_sessao;

    // Counts the commitments straight from the table. 2 means the chain is untouched, and 1 means
    // the switch was made and one placeholder stands in its place.
    qint64 empenhos()
    {
        return banco()
            .escalar(QStringLiteral("SELECT count(*) FROM tabAnexo14Movimento"))
            .toLongLong();
    }

private Q_SLOTS:
    void init()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(QStringLiteral("I002"), QStringLiteral("EMPRESA"));
        m_programa->copiaScripts();
        m_sessao = SessaoAtual();
        m_sessao.periodo = Bimestre(2016, 3);
        FixaSessao(m_sessao);
        // The flag is kept in this table, so a row for the body has to exist. The update after it
        // turns the mode off whether the row was new or already there.
        banco().executa(
            QStringLiteral("INSERT OR IGNORE INTO tabChave (Codigo_tabOrgaos) VALUES ('I002')"));
        banco().executa(
            QStringLiteral("UPDATE tabChave SET Orgao_Sas = 0 WHERE Codigo_tabOrgaos = 'I002'"));
        m_mensagens = std::make_unique<MensagensGravadas>();
        // The chain gives the switch something to replace, which is what brings up its second
        // question.
        montaCadeia();
    }

    void cleanup()
    {
        m_mensagens.reset();
        m_programa.reset();
    }

    void naoEmQualquerPerguntaDeixaTudoComoEstava_data()
    {
        // How many questions are answered Sim before the Nao.
        QTest::addColumn<int>("simAntes");
        QTest::newRow("primeira pergunta") << 0;
        QTest::newRow("segunda pergunta") << 1;
    }

    void naoEmQualquerPerguntaDeixaTudoComoEstava()
    {
        QFETCH(int, simAntes);
        frmAnexo14 w(SessaoAtual());
        auto* chk = w.findChild<QCheckBox*>(QStringLiteral("ChkPortaria"));
        QVERIFY(!chk->isHidden());
        QVERIFY(!chk->isChecked());
        // The answers are queued in the order of the questions. For the second case that is Sim,
        // then Nao.
        for (int i = 0; i < simAntes; ++i)
            m_mensagens->responde(Resposta::Sim);
        m_mensagens->responde(Resposta::Nao);
        chk->click();
        // The Nao must end the sequence: one box in the first case and two in the second.
        QCOMPARE(m_mensagens->caixas.size(), simAntes + 1);
        QVERIFY(m_mensagens->textos().first().startsWith(
            QStringLiteral(" Esta operação só é possível")));
        if (simAntes)
            QVERIFY(m_mensagens->textos().at(1).startsWith(
                QStringLiteral(" Existem informações já cadastradas.")));
        // The click ticks the box by itself, so the window has to untick it when the switch does
        // not happen.
        QVERIFY(!chk->isChecked());
        QCOMPARE(empenhos(), 2);
        QVERIFY(banco().existeTabela(QStringLiteral("tabAnexo14Movimento")));
        QVERIFY(!banco().existeTabela(QStringLiteral("tabAnexo14Movimento_Bkp")));
    }

    // The company mode is read once as the window opens: a read that fails says so once.
    void modoEmpresaLidoUmaVez()
    {
        // Renaming the column makes the read of the flag fail while the rest of the table stays
        // usable.
        banco().executa(
            QStringLiteral("ALTER TABLE tabChave RENAME COLUMN Orgao_Sas TO Orgao_Sas_Fora"));
        frmAnexo14 w(SessaoAtual());
        // Other notices may come as the window opens, so the texts are filtered for this one and
        // counted. The mode then counts as off.
        QCOMPARE(m_mensagens->textos().filter(TextoErroOrgaoSas.trimmed()).size(), 1);
        QVERIFY(!w.findChild<QCheckBox*>(QStringLiteral("ChkPortaria"))->isChecked());
    }

    void simEmAmbasTrocaEReabreMarcado()
    {
        {
            frmAnexo14 w(SessaoAtual());
            // Three questions in a row: the condition, the data already present, and the backup
            // copy.
            m_mensagens->responde(Resposta::Sim);
            m_mensagens->responde(Resposta::Sim);
            m_mensagens->responde(Resposta::Nao); // no backup now
            w.findChild<QCheckBox*>(QStringLiteral("ChkPortaria"))->click();
            QVERIFY(m_mensagens->textos().at(2).contains(QStringLiteral("cópia de segurança")));
            // The two commitments of the chain gave way to a single one, the placeholder with id 1
            // on which later payments hang.
            QCOMPARE(empenhos(), 1);
            QVERIFY(!w.abas()->isTabVisible(frmAnexo14::AbaEmpenhos));
            // The commitments' tab was the one in sight and is now hidden, so the window has to
            // move to one that is still there.
            QCOMPARE(w.abas()->currentIndex(), int(frmAnexo14::AbaPagamentos));
        }
        m_mensagens->limpa();
        // A second window, to show that the mode was stored and is read back on opening, this time
        // without any question.
        frmAnexo14 w(SessaoAtual());
        auto* chk = w.findChild<QCheckBox*>(QStringLiteral("ChkPortaria"));
        QVERIFY(chk->isChecked());
        QVERIFY(m_mensagens->caixas.isEmpty());
        chk->click(); // cannot be unticked
        QVERIFY(chk->isChecked());
        QVERIFY(!w.abas()->isTabVisible(frmAnexo14::AbaLiquidacoes));
        QVERIFY(w.abas()->isTabVisible(frmAnexo14::AbaAnulacoesPagamento));

        // A payment typed in company mode hangs on a placeholder liquidation of its own.
        Grade* g = w.grade(frmAnexo14::AbaPagamentos);
        // The payment is typed with no commitment or liquidation chosen, as those tabs are hidden.
        // Column 4, the process number, is typed here because there is no liquidation to take it
        // from.
        QVERIFY(g->defineLinhaAtual(Grade::LinhaNova));
        QVERIFY(g->defineValor(4, QStringLiteral("PROC-9")));
        QVERIFY(g->defineValor(9, QStringLiteral("OB-9")));
        QVERIFY(g->defineValor(10, QStringLiteral("001")));
        QVERIFY(g->defineValor(11, QDate(2016, 5, 20)));
        QVERIFY(g->defineValor(12, QStringLiteral("MARIA CREDORA")));
        QVERIFY(g->defineValor(15, qint64(900)));
        QVERIFY(g->defineValor(13, QStringLiteral("250,50")));
        QVERIFY(g->defineValor(14, qint64(37)));
        QVERIFY2(g->atualiza(), qPrintable(m_mensagens->textos().join(QLatin1Char('|'))));
        // The process number typed on the payment lands on the liquidation created for it, under
        // commitment 1.
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT l.numero_processo_pagamento FROM tabAnexo14_Pagamento p "
                         "JOIN tabAnexo14_Liquidacao l ON l.idAnexo14Liquidacao = "
                         "p.Anexo14Liquidacao_idAnexo14Liquidacao WHERE "
                         "l.Anexo14Empenho_idAnexo14Empenho = 1"))
                     .toString(),
                 QStringLiteral("PROC-9"));
        QTRY_COMPARE(g->quantidadeLinhas(), 1);
        w.resize(1300, 700);
        w.show();
        foto(w, QStringLiteral("anexo14-empresa"));
        // Reads the amount of the placeholder commitment. It is asked for three times below, after
        // the insert, the change and the delete.
        const auto reserva = [] {
            return banco()
                .escalar(QStringLiteral(
                    "SELECT valor_empenho FROM tabAnexo14Movimento WHERE idAnexo14Empenho = 1"))
                .toLongLong();
        };
        // The placeholder is worth what has been paid: 250,50, or 25050 cents.
        QCOMPARE(reserva(), Moeda::deCentavos(25050).bruto());

        // A change moves the placeholders with it; the delete takes them back.
        QVERIFY(g->defineLinhaAtual(1));
        QVERIFY(g->defineValor(13, QStringLiteral("300,00")));
        QVERIFY2(g->atualiza(), qPrintable(m_mensagens->textos().join(QLatin1Char('|'))));
        // It follows the change and becomes 300, not 250,50 + 300: the old amount of the payment
        // is taken out as the new one goes in.
        QCOMPARE(reserva(), Moeda::deInteiro(300).bruto());
        m_mensagens->responde(Resposta::Sim);
        QVERIFY(g->excluiLinha());
        // The commitment itself stays, with nothing left in it, while the payment and its
        // placeholder liquidation are both gone.
        QCOMPARE(reserva(), 0);
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT count(*) FROM tabAnexo14_Liquidacao"))
                     .toLongLong(),
                 0);
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT count(*) FROM tabAnexo14_Pagamento"))
                     .toLongLong(),
                 0);
    }

    void falhaNaTrocaDeixaAsTabelasComoEstavam()
    {
        // Without the table scripts the rebuild cannot run: the error is shown and
        // nothing changed.
        QDir(CaminhoPrograma(QStringLiteral("ScriptSQL/CreateTable"))).removeRecursively();
        frmAnexo14 w(SessaoAtual());
        // All the questions are answered so that the switch really starts. The failure must come
        // from the rebuild and not from a refusal.
        m_mensagens->responde(Resposta::Sim);
        m_mensagens->responde(Resposta::Sim);
        m_mensagens->responde(Resposta::Nao);
        auto* chk = w.findChild<QCheckBox*>(QStringLiteral("ChkPortaria"));
        chk->click();
        QVERIFY(!chk->isChecked());
        QVERIFY(m_mensagens->ultima().texto.startsWith(
            QStringLiteral("Erro ao gravar o modo de empresa.")));
        // The original rows are back under the original name, without the backup table, and the
        // window is still in its ordinary form with the commitments' tab in sight.
        QCOMPARE(empenhos(), 2);
        QVERIFY(!banco().existeTabela(QStringLiteral("tabAnexo14Movimento_Bkp")));
        QVERIFY(w.abas()->isTabVisible(frmAnexo14::AbaEmpenhos));
    }
};

// Runs both test classes in one process under a single QApplication and returns the number of
// failed tests, so 0 means that everything passed.
int executaJanelaanexo14(int argc, char** argv)
{
    // Set before the QApplication, which picks its platform plugin as it is built. Offscreen lets
    // the windows be shown and clicked on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int falhas = 0;
    {
        // Each object lives in a block of its own, so the first class is destroyed before the
        // second is created.
        TesteJanelaAnexo14 t;
        falhas += QTest::qExec(&t, argc, argv);
    }
    {
        TesteModoEmpresaJanela t;
        falhas += QTest::qExec(&t, argc, argv);
    }
    return falhas;
}

VADU_TESTE_ROTINA(executaJanelaanexo14)

#include "tst_janelaanexo14.moc"
