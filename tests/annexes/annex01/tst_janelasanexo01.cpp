// The Annex 01 windows driven through their named controls, with the pickers
// answered as a user would, for a municipal and a state body.
#include "annexes/annex01/Despesa.h"
#include "annexes/annex01/Receita.h"
#include "annexes/annex01/ui/RegistraJanelasAnexo01.h"
#include "annexes/annex01/ui/frmAnexo1D.h"
#include "annexes/annex01/ui/frmAnexo1R.h"
#include "classification/ui/AcoesClassificacao.h"
#include "classification/ui/RegistraJanelasClassificacao.h"
#include "platform/ui/Janelas.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>

using namespace JanelaTeste;

namespace {

// Read by respondeSeletor when the revenue code picker opens. receita() sets it from its data row
// and does not put the old value back, so tests that run later get the code of the last row.
QString codigoReceita = QStringLiteral("11120200");
// Read while a picker is open, so a test has to set it before pressing the cell's button and can
// clear it as soon as botao returns.
bool ultimaLinha = false; // the lookups answer their last line instead of the first

// Picks the entry of a combo by its code. The entries read "code - description", and the " - " is
// part of the search so that a short code cannot match a longer one: "3" finds "3 - ..." but not
// "31 - ...".
void escolhe(QComboBox* lista, const char* codigo)
{
    // QVERIFY returns from this function only. The failure is recorded against the running test,
    // but respondeSeletor goes on with its next line.
    QVERIFY(lista);
    const int i =
        lista->findText(QString::fromLatin1(codigo) + QStringLiteral(" - "), Qt::MatchStartsWith);
    QVERIFY2(i >= 0, codigo);
    lista->setCurrentIndex(i);
}

// Answers every picker: the first line of a lookup (or the one the code search
// finds), the given nature and functional codes.
int respondeSeletor(QDialog& d)
{
    // show() does not block as exec() would, so the picker is filled in and answered right here,
    // inside the call that opened it. When the caller continues, the choice has already been made.
    d.show();
    const QString nome = d.objectName();
    if (nome == QLatin1String("frmAnexo1D_Codigo")) {
        // The five parts join into the nature code that despesa() expects in the grid: 3, 1, 90,
        // 01 and 00 give "31900100".
        escolhe(d.findChild<QComboBox*>(QStringLiteral("cmbCatEconom")), "3");
        escolhe(d.findChild<QComboBox*>(QStringLiteral("cmbGrupoDesp")), "1");
        escolhe(d.findChild<QComboBox*>(QStringLiteral("cmbModalAplic")), "90");
        escolhe(d.findChild<QComboBox*>(QStringLiteral("cmbElemDesp")), "01");
        escolhe(d.findChild<QComboBox*>(QStringLiteral("cmbDesdobrDesp")), "00");
    } else if (nome == QLatin1String("frmAnexo02_Codigo")) {
        // Function 04 and subfunction 122 appear in the grid as the single code "04122".
        escolhe(d.findChild<QComboBox*>(QStringLiteral("cmbFuncao")), "04");
        escolhe(d.findChild<QComboBox*>(QStringLiteral("cmbSubFuncao")), "122");
    } else {
        // The revenue list is narrowed to one code first, so that the line taken below is the
        // wanted code and not just the first of the whole list.
        if (nome == QLatin1String("frmAnexo1R_Codigo")) {
            d.findChild<QLineEdit*>(QStringLiteral("txtCodigo"))->setText(codigoReceita);
            clica(d, "cmdConsultar");
        }
        Grade* lista = d.findChild<Grade*>(QStringLiteral("GridEX1"));
        // Grid lines count from 1, so quantidadeLinhas() is the number of the last line as well as
        // the count.
        lista->defineLinhaAtual(ultimaLinha ? lista->quantidadeLinhas() : 1);
    }
    captura(d, nome);
    clica(d, "cmdOk");
    // Stands in for the value exec() would return: the result the dialog was left with after the
    // click on cmdOk.
    return d.result();
}

} // namespace

// Most tests start with cadastros(), which registers one line for each lookup and installs
// respondeSeletor, then work on a window's grid through the cell buttons and typed text. Results
// are checked three ways: in the grid, in the tables by SQL, and in a second window opened
// afterwards. The windows take their session from SessaoAtual(), so a test that changes the period
// must call FixaSessao before it builds one.
class TesteJanelasAnexo01 : public QObject, CorpoTeste
{
    Q_OBJECT

    void cadastros(const QString& orgao, const QString& fonte)
    {
        // Opens the body in bimester 201601. The tables listed are the ones these tests fill, and
        // the later counts of 0 and 1 lines rely on them holding nothing from an earlier test.
        prepara(orgao, QStringLiteral("201601"),
                {"Fontes", "FontesGovernoMunicipal", "ClassificacaoInstitucionalOrgao",
                 "ClassificacaoInstitucionalUnidadeOrcamentaria",
                 "ClassificacaoProgramaticaPrograma", "ClassificacaoProgramaticaProjeto",
                 "tabDespesaMovimento", "tabDespFuncMovimento", "tabReceitaMovimento"});
        const Sessao& s = m_sessao;
        // One source, one unit, one programme and one project: with a single line in each lookup,
        // the first line respondeSeletor takes is known beforehand.
        AcoesFontes::GravaManual(s, fonte, QStringLiteral("Recursos próprios"));
        AcoesInstitucional::Inclui(
            s, {QStringLiteral("020100"), QStringLiteral("Secretaria de Educação")});
        AcoesProgramatica::IncluiPrograma(s, {QStringLiteral("0001"), QStringLiteral("Educar")});
        AcoesProgramatica::IncluiProjeto(s, QStringLiteral("0001"),
                                         {QStringLiteral("00001"), QStringLiteral("Merenda")});
        // From here until cleanup() removes it, modal dialogs go to respondeSeletor instead of
        // waiting for a user.
        Janelas::InstalaExibidorModal(&respondeSeletor);
    }

    // Enters one expense line from pickers to saved row, then checks it in the tables and in a
    // fresh window. Other tests call it to get a stored line with an appropriation of 1000, a
    // commitment of 100 and a liquidation of 50 in bimester 01.
    void despesa(const QString& orgao, const QString& fonte)
    {
        cadastros(orgao, fonte);
        {
            // The inner block destroys this window before the tables are read, so the checks after
            // it see what was stored and not what the grid still holds.
            frmAnexo1D w(SessaoAtual());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            Grade* g = w.findChild<Grade*>(QStringLiteral("GridDespesas"));
            QVERIFY(g->defineLinhaAtual(Grade::LinhaNova));
            // Each of these columns is filled by pressing its cell button, which opens a picker
            // that respondeSeletor answers at once.
            for (auto c :
                 {frmAnexo1D::Col::Fonte, frmAnexo1D::Col::Institucional,
                  frmAnexo1D::Col::Funcional, frmAnexo1D::Col::Projeto, frmAnexo1D::Col::Natureza})
                botao(*g, Grade::LinhaNova, int(c));
            // The codes come from two places: the source, the unit and the project were registered
            // by cadastros(), while the functional and nature codes were put together by
            // respondeSeletor. Column 9 shows the project's name rather than its code.
            QCOMPARE(g->texto(Grade::LinhaNova, 1), fonte);
            QCOMPARE(g->texto(Grade::LinhaNova, 3), QStringLiteral("020100"));
            QCOMPARE(g->texto(Grade::LinhaNova, 5), QStringLiteral("04122"));
            QCOMPARE(g->texto(Grade::LinhaNova, 9), QStringLiteral("Merenda"));
            QCOMPARE(g->texto(Grade::LinhaNova, 10), QStringLiteral("31900100"));
            QVERIFY(!g->texto(Grade::LinhaNova, 11).isEmpty());
            // Typing the opening appropriation fills the updated one too, shown with the thousands
            // point and two decimals.
            QVERIFY(digita(*g, Grade::LinhaNova, int(frmAnexo1D::Col::DotInicial),
                           QStringLiteral("1000")));
            QCOMPARE(g->texto(Grade::LinhaNova, int(frmAnexo1D::Col::DotAtualizada)),
                     QStringLiteral("1.000,00"));
            // In bimester 01 nothing comes before, so the running total equals the amount of the
            // bimester: 100 typed gives 100,00.
            QVERIFY(digita(*g, Grade::LinhaNova, int(frmAnexo1D::Col::EmpBimestre),
                           QStringLiteral("100")));
            QCOMPARE(g->texto(Grade::LinhaNova, int(frmAnexo1D::Col::EmpExercicio)),
                     QStringLiteral("100,00"));
            // 200 liquidated against 100 committed breaks the rule between the two columns. The
            // cell accepts the text, since the comparison is made only when the line is saved.
            QVERIFY(digita(*g, Grade::LinhaNova, int(frmAnexo1D::Col::LiqBimestre),
                           QStringLiteral("200")));
            clica(w, "cmdGravar");
            QCOMPARE(
                textos().last(),
                QStringLiteral("Valor Liquidado até o bimestre não pode ser maior que Valor "
                               "Empenhado até o bimestre.\r\n Pressione 'Esc' para cancelar!"));
            // The refusal must come before any write, so the table is still empty after the
            // message.
            QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM tabDespesaMovimento")), 0);
            // The refused line stays open for correction. 50 is within the 100 committed, so the
            // same row can now be saved.
            QVERIFY(digita(*g, Grade::LinhaNova, int(frmAnexo1D::Col::LiqBimestre),
                           QStringLiteral("50")));
            clica(w, "cmdGravar");
            QCOMPARE(g->quantidadeLinhas(), 1);
            captura(w, QStringLiteral("frmAnexo1D_") + orgao);
            QVERIFY(w.close());
        }
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM tabDespesaMovimento")), 1);
        // bruto() is the stored integer, with four decimal places: 50 is kept as 500000. Comparing
        // raw values avoids any rounding or formatting.
        QCOMPARE(conta(QStringLiteral("SELECT ValorLiqExercicio FROM tabDespesaMovimento")),
                 Moeda::deInteiro(50).bruto());
        // Saving an expense line also writes the table by function. The commitment of 100 must be
        // found there under subfunction 122 of the same bimester.
        QCOMPARE(
            conta(QStringLiteral(
                "SELECT ValorEmpBimestre FROM tabDespFuncMovimento WHERE BimReferencia = '201601' "
                "AND Codigo_TipoOrcamento = '1' AND Codigo_tabDespFuncSubFuncao = '122'")),
            Moeda::deInteiro(100).bruto());
        // A new window has only the database to read from, so these values prove the whole trip:
        // typed, stored, loaded and formatted again.
        frmAnexo1D w(SessaoAtual());
        Grade* g = w.findChild<Grade*>(QStringLiteral("GridDespesas"));
        QCOMPARE(g->quantidadeLinhas(), 1);
        QCOMPARE(g->texto(1, int(frmAnexo1D::Col::DotAtualizada)), QStringLiteral("1.000,00"));
        QCOMPARE(g->texto(1, int(frmAnexo1D::Col::LiqExercicio)), QStringLiteral("50,00"));
        // The description is not typed anywhere in this test. It is the text cadastros()
        // registered for the source.
        QCOMPARE(g->texto(1, int(frmAnexo1D::Col::DescricaoFonte)),
                 QStringLiteral("Recursos próprios"));
    }

private Q_SLOTS:
    // Runs once, before the tests. Without the two registrations AbreJanela could not find these
    // windows by name.
    void initTestCase()
    {
        criaCorpo();
        RegistraJanelasClassificacao();
        RegistraJanelasAnexo01();
    }
    void cleanupTestCase() { m_programa.reset(); }
    // Qt Test calls this after each test and each data row, also when one fails, so a picker
    // answer never leaks into the next test.
    void cleanup() { Janelas::InstalaExibidorModal({}); }

    // Opens windows through the registry by name alone, as a menu would, instead of building the
    // classes directly.
    void abertasPeloNome()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201602"), {});
        for (const char* nome : {"frmCadFontes", "FrmClassProgramatica", "frmCadInstitucional",
                                 "frmAnexo1D", "frmAnexo1R"}) {
            QWidget* w = AbreJanela(QString::fromLatin1(nome), ModoJanela::Separada);
            // The pointer is tested first, so an unregistered name fails with that name as the
            // message instead of crashing on objectName().
            QVERIFY2(w && w->objectName() == QLatin1String(nome), nome);
            w->close();
        }
        // Opening and closing windows in which nothing was typed must not raise a message box.
        QVERIFY(m_caixas->caixas.isEmpty());
    }

    // The two bodies run the same steps but with a source code of their own: 1000000000 for the
    // municipal one, 0100000000 for the state one.
    void despesaMunicipal() { despesa(QStringLiteral("P001"), QStringLiteral("1000000000")); }
    void despesaEstadual() { despesa(QStringLiteral("G001"), QStringLiteral("0100000000")); }

    // The project is part of a saved line's key. Changing it through the picker has to move the
    // stored line to the new key, in both tables, and not leave the old one beside a copy.
    void seletorMudaAChaveDeLinhaGravada()
    {
        despesa(QStringLiteral("P001"), QStringLiteral("1000000000"));
        AcoesProgramatica::IncluiProjeto(m_sessao, QStringLiteral("0001"),
                                         {QStringLiteral("00002"), QStringLiteral("Transporte")});
        // The project list now has 00001 and 00002. Taking the last line gives 00002, a real
        // change from what despesa() saved.
        ultimaLinha = true;
        {
            frmAnexo1D w(SessaoAtual());
            w.show();
            Grade* g = w.findChild<Grade*>(QStringLiteral("GridDespesas"));
            g->defineLinhaAtual(1);
            botao(*g, 1, int(frmAnexo1D::Col::Projeto));
            // Cleared before the first check, because a failed QCOMPARE leaves the test at once
            // and would leave the flag set for the tests that follow.
            ultimaLinha = false;
            QCOMPARE(g->texto(1, int(frmAnexo1D::Col::Projeto)), QStringLiteral("00002"));
            clica(w, "cmdGravar");
            QVERIFY(w.close());
        }
        // Still one line: the save changed the existing row and did not add another.
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM tabDespesaMovimento")), 1);
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT Codigo_Atividade FROM tabDespesaMovimento"))
                     .toString(),
                 QStringLiteral("00002"));
        // The amounts must survive the change of key: the 50 liquidated is still there.
        QCOMPARE(conta(QStringLiteral("SELECT ValorLiqExercicio FROM tabDespesaMovimento")),
                 Moeda::deInteiro(50).bruto());
        // The table by function has to follow the same change, or it would go on holding the
        // amounts under project 00001.
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT Codigo_Atividade FROM tabDespFuncMovimento"))
                     .toString(),
                 QStringLiteral("00002"));
    }

    void dotacaoInicialSoNoPrimeiroBimestre()
    {
        despesa(QStringLiteral("P001"), QStringLiteral("1000000000"));
        // Changing m_sessao alone is not enough: the window reads SessaoAtual(), which follows
        // only after FixaSessao.
        m_sessao.periodo = Bimestre(2016, 3);
        FixaSessao(m_sessao);
        frmAnexo1D w(SessaoAtual());
        w.show();
        Grade* g = w.findChild<Grade*>(QStringLiteral("GridDespesas"));
        // The line saved in bimester 01 is not listed in bimester 03, so the test starts from an
        // empty grid and types on LinhaNova.
        QCOMPARE(g->quantidadeLinhas(), 0);
        g->defineLinhaAtual(Grade::LinhaNova);
        botao(*g, Grade::LinhaNova, int(frmAnexo1D::Col::Natureza));
        // The nature code brings bimester 01's appropriations and the earlier sums.
        QCOMPARE(g->texto(Grade::LinhaNova, int(frmAnexo1D::Col::DotInicial)),
                 QStringLiteral("1.000,00"));
        QCOMPARE(g->texto(Grade::LinhaNova, int(frmAnexo1D::Col::EmpExercicio)),
                 QStringLiteral("0,00"));
        // Two outcomes pass: the cell refuses the edit, or it takes the text but the value stays
        // 1.000,00. What may not happen is the 5 replacing the appropriation.
        QVERIFY(
            !digita(*g, Grade::LinhaNova, int(frmAnexo1D::Col::DotInicial), QStringLiteral("5")) ||
            g->texto(Grade::LinhaNova, int(frmAnexo1D::Col::DotInicial)) ==
                QStringLiteral("1.000,00"));
        // The row is incomplete and could not be written, so it is dropped first; otherwise
        // close() would be held back by it.
        g->cancelaEdicao();
        QVERIFY(w.close());
    }

    // The opening forecast is typed in bimester 01 only; later it cannot be typed and
    // looks it, grey like the codes and the running total.
    void receitaInicialSoNoPrimeiroBimestre_data()
    {
        // Bimester 1 is the one where typing is allowed, 2 is the first where it is not, and 6 is
        // the last of the year.
        QTest::addColumn<int>("bimestre");
        QTest::newRow("01") << 1;
        QTest::newRow("02") << 2;
        QTest::newRow("06") << 6;
    }
    void receitaInicialSoNoPrimeiroBimestre()
    {
        QFETCH(int, bimestre);
        const bool digitavel = bimestre == 1;
        cadastros(QStringLiteral("P001"), QStringLiteral("1000000000"));
        m_sessao.periodo = Bimestre(2016, bimestre);
        FixaSessao(m_sessao);
        frmAnexo1R w(SessaoAtual());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Grade* g = w.findChild<Grade*>(QStringLiteral("GridReceita"));
        QVERIFY(g->defineLinhaAtual(Grade::LinhaNova));
        // A cell that looks closed has the background CorCinza. The tests compare the look with
        // the behaviour, so that the two cannot drift apart.
        const auto cinza = [g](frmAnexo1R::Col c) {
            return g->estilo(Grade::LinhaNova, int(c)).fundo == CorCinza;
        };
        // The opening forecast is the one column whose look depends on the period: grey is false
        // in bimester 1 and true in 2 and 6. The four checks after it hold in all three rows.
        QCOMPARE(cinza(frmAnexo1R::Col::Inicial), !digitavel);
        QVERIFY(cinza(frmAnexo1R::Col::AteBimestre));
        QVERIFY(cinza(frmAnexo1R::Col::Codigo));
        QVERIFY(!cinza(frmAnexo1R::Col::Atualizada));
        QVERIFY(!cinza(frmAnexo1R::Col::NoBimestre));
        // digita tells whether the cell took the text, so the expected result is digitavel itself:
        // true in bimester 1, false in 2 and 6.
        QCOMPARE(digita(*g, Grade::LinhaNova, int(frmAnexo1R::Col::Inicial), QStringLiteral("5")),
                 digitavel);
        g->cancelaEdicao();
        QVERIFY(w.close());
    }

    // So is the opening appropriation; the sums up to the bimester are grey too.
    void despesaInicialSoNoPrimeiroBimestre_data() { receitaInicialSoNoPrimeiroBimestre_data(); }
    // Same three bimesters as the revenue test, since its data function just calls that one.
    void despesaInicialSoNoPrimeiroBimestre()
    {
        QFETCH(int, bimestre);
        const bool digitavel = bimestre == 1;
        cadastros(QStringLiteral("P001"), QStringLiteral("1000000000"));
        m_sessao.periodo = Bimestre(2016, bimestre);
        FixaSessao(m_sessao);
        frmAnexo1D w(SessaoAtual());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Grade* g = w.findChild<Grade*>(QStringLiteral("GridDespesas"));
        QVERIFY(g->defineLinhaAtual(Grade::LinhaNova));
        const auto cinza = [g](frmAnexo1D::Col c) {
            return g->estilo(Grade::LinhaNova, int(c)).fundo == CorCinza;
        };
        QCOMPARE(cinza(frmAnexo1D::Col::DotInicial), !digitavel);
        QVERIFY(cinza(frmAnexo1D::Col::EmpExercicio));
        QVERIFY(cinza(frmAnexo1D::Col::LiqExercicio));
        // The nature code is grey because it comes from its picker, although the cell button still
        // works.
        QVERIFY(cinza(frmAnexo1D::Col::Natureza));
        QVERIFY(!cinza(frmAnexo1D::Col::DotAtualizada));
        QVERIFY(!cinza(frmAnexo1D::Col::EmpBimestre));
        // The colour alone would not stop anybody, so the edit itself is tried as well.
        QCOMPARE(
            digita(*g, Grade::LinhaNova, int(frmAnexo1D::Col::DotInicial), QStringLiteral("5")),
            digitavel);
        g->cancelaEdicao();
        QVERIFY(w.close());
    }

    // With no source registered, the cell button must give a message instead of opening an empty
    // picker.
    void semFontesNaoAbreSeletor()
    {
        cadastros(QStringLiteral("P001"), QStringLiteral("1000000000"));
        // Deleted after cadastros() so that only the sources are lacking and the other lookups
        // still have their line.
        banco().executa(QStringLiteral("DELETE FROM Fontes"));
        frmAnexo1D w(SessaoAtual());
        w.show();
        Grade* g = w.findChild<Grade*>(QStringLiteral("GridDespesas"));
        g->defineLinhaAtual(Grade::LinhaNova);
        botao(*g, Grade::LinhaNova, int(frmAnexo1D::Col::Fonte));
        QCOMPARE(textos().last(), QStringLiteral("É preciso cadastrar as fontes de recursos."));
        // respondeSeletor is still installed, so the empty cell also shows that no picker put a
        // value there.
        QVERIFY(g->texto(Grade::LinhaNova, 1).isEmpty());
    }

    // sintetico is a summary line that must receive the amount typed under codigo: 11120200 is
    // looked for in 11100000, and the state's 11120500 further up, in 10000000.
    void receita_data()
    {
        QTest::addColumn<QString>("orgao");
        QTest::addColumn<QString>("fonte");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("sintetico");
        QTest::newRow("municipal") << "P001"
                                   << "1000000000"
                                   << "11120200"
                                   << "11100000";
        QTest::newRow("estadual") << "G001"
                                  << "0100000000"
                                  << "11120500"
                                  << "10000000";
    }
    void receita()
    {
        QFETCH(QString, orgao);
        QFETCH(QString, fonte);
        QFETCH(QString, codigo);
        QFETCH(QString, sintetico);
        // Has to be set before the code button is pressed, as respondeSeletor searches for this
        // value.
        codigoReceita = codigo;
        cadastros(orgao, fonte);
        {
            frmAnexo1R w(SessaoAtual());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            Grade* g = w.findChild<Grade*>(QStringLiteral("GridReceita"));
            QVERIFY(g->defineLinhaAtual(Grade::LinhaNova));
            botao(*g, Grade::LinhaNova, int(frmAnexo1R::Col::Codigo));
            botao(*g, Grade::LinhaNova, int(frmAnexo1R::Col::Fonte));
            QCOMPARE(g->texto(Grade::LinhaNova, 1), codigo);
            QCOMPARE(g->texto(Grade::LinhaNova, 2), fonte);
            // A negative forecast is typed into the cell and answered with a box titled "Erro de
            // valor". The valid amounts that follow are entered in the same row.
            QVERIFY(digita(*g, Grade::LinhaNova, int(frmAnexo1R::Col::Atualizada),
                           QStringLiteral("-10")));
            QCOMPARE(m_caixas->ultima().titulo, QStringLiteral("Erro de valor"));
            QVERIFY(digita(*g, Grade::LinhaNova, int(frmAnexo1R::Col::Inicial),
                           QStringLiteral("1000")));
            QVERIFY(digita(*g, Grade::LinhaNova, int(frmAnexo1R::Col::Atualizada),
                           QStringLiteral("1200")));
            // Typed with a decimal comma. The cents have to come through the running total, the
            // summary and the reopened window unchanged.
            QVERIFY(digita(*g, Grade::LinhaNova, int(frmAnexo1R::Col::NoBimestre),
                           QStringLiteral("300,50")));
            QCOMPARE(g->texto(Grade::LinhaNova, int(frmAnexo1R::Col::AteBimestre)),
                     QStringLiteral("300,50"));
            clica(w, "Command2");
            QCOMPARE(g->quantidadeLinhas(), 1);
            // The summary is on the second tab. It is read after the save, so it has to include
            // the line just written.
            w.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
            Grade* r = w.findChild<Grade*>(QStringLiteral("GridServicos"));
            // Without this flag the test would pass when the summary lacks the line altogether,
            // because the comparison in the loop would never run.
            bool achou = false;
            for (int l = 1; l <= r->quantidadeLinhas(); ++l)
                if (r->texto(l, 1) == sintetico) {
                    QCOMPARE(r->texto(l, int(frmAnexo1R::ColResumo::NoBimestre)),
                             QStringLiteral("300,50"));
                    achou = true;
                }
            QVERIFY(achou);
            captura(w, QStringLiteral("frmAnexo1R_") + orgao);
            QVERIFY(w.close());
        }
        // The second window loads the line from the table. Updated forecast and bimester amount
        // must come back as 1.200,00 and 300,50.
        frmAnexo1R w(SessaoAtual());
        Grade* g = w.findChild<Grade*>(QStringLiteral("GridReceita"));
        QCOMPARE(g->quantidadeLinhas(), 1);
        QCOMPARE(g->texto(1, int(frmAnexo1R::Col::Atualizada)), QStringLiteral("1.200,00"));
        QCOMPARE(g->texto(1, int(frmAnexo1R::Col::NoBimestre)), QStringLiteral("300,50"));
    }

    // Both Annex 01 windows end with "&Gravar", "&Ajuda" and "&Fechar", shown on every tab.
    void botoesDasJanelas()
    {
        cadastros(QStringLiteral("P001"), QStringLiteral("1000000000"));
        frmAnexo1R r(SessaoAtual());
        frmAnexo1D d(SessaoAtual());
        // The casts give both pointers one type, which the braced list needs to be usable in the
        // loop.
        for (QWidget* w : {static_cast<QWidget*>(&r), static_cast<QWidget*>(&d)}) {
            w->show();
            for (const char* nome : {"cmdGravar", "cmdAjuda", "cmdFechar"}) {
                auto* b = w->findChild<QPushButton*>(QString::fromLatin1(nome));
                // isVisible() is true only when the parents are shown too, which is why show()
                // comes first. A button that sits on a hidden tab page would fail here.
                QVERIFY2(b && b->isVisible(), nome);
            }
        }
        // cmdFechar is checked again on the first tab and then pressed with a real click, to show
        // that it closes the window.
        r.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
        QVERIFY(r.findChild<QPushButton*>(QStringLiteral("cmdFechar"))->isVisible());
        QTest::mouseClick(r.findChild<QPushButton*>(QStringLiteral("cmdFechar")), Qt::LeftButton);
        QVERIFY(!r.isVisible());
        QVERIFY(d.close());
    }

    // Two lines, each valid, whose amounts the period's totals (the summary tab's, the
    // statements' that read them) cannot take together: the second is not written,
    // aloud, and the summary still shows. The first comes in through the annex's own
    // routines, in the open bimester or, for the running total, in the one before.
    void linhaQueOsTotaisNaoTomam_data()
    {
        // bim is the bimester the window opens in. The lines are always entered in 201601, so
        // "201602" makes the large amount count as an earlier sum.
        QTest::addColumn<bool>("despesa");
        QTest::addColumn<QString>("bim");
        QTest::newRow("receita") << false << "201601";
        QTest::newRow("receita até o bimestre") << false << "201602";
        QTest::newRow("despesa") << true << "201601";
    }
    void linhaQueOsTotaisNaoTomam()
    {
        QFETCH(bool, despesa);
        QFETCH(QString, bim);
        // Each amount fits alone but two do not. With four decimals 900000000000000 is stored as 9
        // x 10^18, just under the 64-bit limit of about 9.22 x 10^18; adding a second one would
        // give 18 x 10^18.
        const Moeda maximo = Moeda::deInteiro(900000000000000);
        const QString fonte = QStringLiteral("1000000000");
        cadastros(QStringLiteral("P001"), fonte);
        Janelas::InstalaExibidorModal({});
        AcoesProgramatica::IncluiProjeto(m_sessao, QStringLiteral("0001"),
                                         {QStringLiteral("00002"), QStringLiteral("Transporte")});
        // A copy of the session fixed in 201601, used only to enter the two lines. m_sessao keeps
        // its own period.
        Sessao anterior = m_sessao;
        anterior.periodo = Bimestre::DaChave(QStringLiteral("201601"));
        if (despesa) {
            LinhaDespesa l;
            l.fonte = fonte;
            l.institucional = QStringLiteral("020100");
            l.funcional = QStringLiteral("04122");
            l.programa = QStringLiteral("0001");
            l.natureza = QStringLiteral("31900100");
            l.projeto = QStringLiteral("00002");
            // The first line goes in with no amounts. The same object is then given another
            // project and the maximum, so the two lines differ only in project and appropriation.
            Despesa::Inclui(anterior, l);
            l.projeto = QStringLiteral("00001");
            l.dotInicial = l.dotAtualizada = maximo;
            Despesa::Inclui(anterior, l);
        } else {
            LinhaReceita l;
            l.codigo = QStringLiteral("11120200");
            l.fonte = QStringLiteral("2000000000");
            // For revenue the two lines share the code and differ in the source. 2000000000 is the
            // one without amounts.
            Receita::Inclui(anterior, l);
            l.fonte = fonte;
            l.noBimestre = l.ateBimestre = maximo;
            Receita::Inclui(anterior, l);
        }
        // Opens the bimester under test. The table list is empty this time, so the two lines just
        // entered remain.
        prepara(QStringLiteral("P001"), bim, {});
        // Returns either window through their common base, so the steps below are written once.
        // The return type is spelled out because the two branches make pointers of different
        // types.
        const auto abre = [despesa]() -> std::unique_ptr<JanelaAnexo> {
            if (despesa) return std::make_unique<frmAnexo1D>(SessaoAtual());
            return std::make_unique<frmAnexo1R>(SessaoAtual());
        };
        const int coluna =
            despesa ? int(frmAnexo1D::Col::DotAtualizada) : int(frmAnexo1R::Col::NoBimestre);
        const QString nome =
            despesa ? QStringLiteral("GridDespesas") : QStringLiteral("GridReceita");
        // The line of no amount: the second source, the second project.
        const int chave = despesa ? int(frmAnexo1D::Col::Projeto) : int(frmAnexo1R::Col::Fonte);
        const QString zerada = despesa ? QStringLiteral("00002") : QStringLiteral("2000000000");
        // Finds the line without amounts by its key, not by position. Lines count from 1, so 0 can
        // mean "not found".
        const auto linhaZerada = [&](Grade& g) {
            for (int l = 1; l <= g.quantidadeLinhas(); ++l)
                if (g.texto(l, chave) == zerada) return l;
            return 0;
        };
        QString guardado;
        {
            auto w = abre();
            w->show();
            Grade* g = w->findChild<Grade*>(nome);
            QCOMPARE(g->quantidadeLinhas(), 2);
            const int l = linhaZerada(*g);
            QVERIFY(l > 0);
            // Kept to show after reopening that the refused amount left the stored one as it was.
            guardado = g->texto(l, coluna);
            // The cell takes the amount and no message appears, as the value is valid by itself.
            // It is the write of the row, in atualiza(), that finds the sum too large and says so
            // once.
            QVERIFY(digita(*g, l, coluna, QStringLiteral("900000000000000")));
            QCOMPARE(textos(), QStringList());
            QVERIFY(!g->atualiza());
            QCOMPARE(textos(), QStringList{QStringLiteral("Valor Inválido.")});
            // The row stays in edit, so the user can correct it and nothing is lost silently.
            QVERIFY(g->emEdicao());
            clica(*w, "cmdGravar");
            QVERIFY(w->isVisible());
            // The save button has raised messages of its own. They are cleared, and the question
            // asked on closing is answered with Nao, after which the window may close without the
            // row.
            m_caixas->limpa();
            m_caixas->responde(Resposta::Nao);
            QVERIFY(w->close());
        }
        m_caixas->limpa();
        auto w = abre();
        w->show();
        Grade* g = w->findChild<Grade*>(nome);
        QCOMPARE(g->texto(linhaZerada(*g), coluna), guardado);
        // The last tab is chosen to make the summary appear where the window has tabs. No message
        // may come up, since the totals hold just one large amount again.
        if (auto* abas = w->findChild<QTabWidget*>(QStringLiteral("SSTab1")))
            abas->setCurrentIndex(abas->count() - 1);
        QCOMPARE(textos(), QStringList());
    }

    // A revenue line needs code and source. Here the source picker is never opened, so the row
    // stays incomplete.
    void receitaSemFonteNaoGrava()
    {
        cadastros(QStringLiteral("P001"), QStringLiteral("1000000000"));
        frmAnexo1R w(SessaoAtual());
        w.show();
        Grade* g = w.findChild<Grade*>(QStringLiteral("GridReceita"));
        g->defineLinhaAtual(Grade::LinhaNova);
        botao(*g, Grade::LinhaNova, int(frmAnexo1R::Col::Codigo));
        QVERIFY(
            digita(*g, Grade::LinhaNova, int(frmAnexo1R::Col::NoBimestre), QStringLiteral("5")));
        QVERIFY(!g->atualiza());
        QCOMPARE(textos().last(), QStringLiteral("Ainda existem campos brancos a preencher"));
        // Closing with a row that cannot be written keeps the window open.
        QVERIFY(!w.close());
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM tabReceitaMovimento")), 0);
        // Once the row is dropped nothing is pending, and the close() refused above now succeeds.
        g->cancelaEdicao();
        QVERIFY(w.close());
    }
};

// The class is declared in this .cpp, so the moc output has to be included after it for Q_OBJECT
// to link.
VADU_TESTE_JANELAS(TesteJanelasAnexo01)
#include "tst_janelasanexo01.moc"
