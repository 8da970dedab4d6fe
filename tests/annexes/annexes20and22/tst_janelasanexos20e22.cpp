// The Annex 20 and Annex 22 windows through their named cells: they open on
// the figures of the other annexes (a state body's education cells from its
// Annex 11 lines), say which annex has no rows, save, open again with the same
// figures, and their reports print the real captions.
#include "FontesTeste.h"
#include "annexes/annexes15and16/Anexo15.h"
#include "annexes/annexes20and22/Anexo20.h"
#include "annexes/annexes20and22/ui/RegistraJanelasAnexos20e22.h"
#include "annexes/annexes20and22/ui/frmAnexo22a.h"
#include "annexes/annexes20and22/ui/frmAnexo22b.h"
#include "platform/Relatorio.h"
#include "shell/ui/ExecutaRelatorio.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

using namespace JanelaTeste;
using namespace Demonstrativo;

namespace {

// What goes to the preview.
struct Saida
{
    QList<RelatorioGerado> relatorios;
    // Takes the place of the preview for as long as the object lives. The handler holds this
    // object's address, so the object must exist before ExecutaRelatorio is called and must not be
    // copied or moved meanwhile.
    Saida()
    {
        ImpressaoRelatorio::InstalaSaida([this](const RelatorioGerado& r,
                                                ImpressaoRelatorio::Destino,
                                                int) { relatorios << r; });
    }
    // Installing an empty handler drops the captured address; otherwise a later report would write
    // into a destroyed list.
    ~Saida() { ImpressaoRelatorio::InstalaSaida({}); }
};

// Removes what stands between angle brackets, so that captions can be searched without knowing the
// report's markup. Text entities are left as they are.
QString semMarcas(const QString& html)
{
    QString t = html;
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return t;
}

} // namespace

// The tests type, click and read by widget name. m_caixas records the message boxes and textos()
// gives their texts; an answer is queued with responde before the action that opens the box.
class TesteJanelasAnexos20e22 : public QObject, CorpoTeste
{
    Q_OBJECT

    static constexpr const char* Bim = "201604";

private Q_SLOTS:
    void initTestCase()
    {
        criaCorpo();
        // The windows enter the registry once for the whole run; registradas then looks them up by
        // name.
        RegistraJanelasAnexos20e22();
    }
    void init()
    {
        prepara(QStringLiteral("P001"), QString::fromLatin1(Bim),
                {"tabAnexo03Movimento", "tabAnexo15Movimento", "tabAnexo16Movimento",
                 "tabAnexo17Movimento", "tabAnexo18Movimento", "tabAnexo19Movimento",
                 "tabAnexo20Movimento", "tabAnexo22Movimento", "tabAnexo22Temp",
                 "tabReceitaMovimento", "tabDespesaMovimento", "tabAnexo07Movimento"});
        m_sessao.anexosHabilitados.fill(0);
        m_sessao.anexosHabilitados[3] = 1;
        m_sessao.pastaDados = QStringLiteral("PMTESTE");
        FixaSessao(m_sessao);
    }

    void registradas()
    {
        QVERIFY(JanelaRegistrada(QStringLiteral("frmAnexo22a")));
        QVERIFY(JanelaRegistrada(QStringLiteral("frmAnexo22b")));
    }

    void anexo22AbreGravaReabreEImprime()
    {
        const QString bim = QString::fromLatin1(Bim);
        FontesTeste::rcl03(bim, 1000000);
        // Annexes 03, 15 and 17 get rows, while 16, 18 and 19 stay empty, which gives the notice
        // about missing movement something to name.
        FontesTeste::linha15(bim, Anexo15::LinhaDtp, 450000);
        FontesTeste::anexo17(bim);
        auto j = abre<frmAnexo22b>();
        QCOMPARE(j->windowTitle(), QStringLiteral("Anexo 22 - Demonstrativo dos Limites"));
        QCOMPARE(texto(*j, "txta1"), QStringLiteral("1.000.000,00"));
        QCOMPARE(texto(*j, "txtb1"), QStringLiteral("100,00"));
        QCOMPARE(texto(*j, "txta2"), QStringLiteral("450.000,00"));
        QCOMPARE(texto(*j, "txtb3"), QStringLiteral("54,00"));
        // Bimester 04: the second quadrimester's guarantees.
        QCOMPARE(texto(*j, "txta7"), QStringLiteral("90.000,00"));
        QVERIFY(!caixa(*j, "txta2")->isEnabled());
        // The annexes with no row are named, not shown as silent zeros.
        const QString aviso = texto(*j, "lblSemMovimento");
        QVERIFY2(aviso.contains(QStringLiteral("Anexo 16")) &&
                     aviso.contains(QStringLiteral("Anexo 18")) &&
                     !aviso.contains(QStringLiteral("Anexo 17")),
                 qPrintable(aviso));
        // The rate is typed without decimals and gets them when the box is left.
        digita(*j, "txtb8", "25");
        QCOMPARE(texto(*j, "txtb8"), QStringLiteral("25,00"));
        captura(*j, QStringLiteral("frmAnexo22b"));
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
        QCOMPARE(conta(QStringLiteral(
                           "SELECT COUNT(*) FROM tabAnexo20Movimento WHERE BimReferencia = ?"),
                       {bim}),
                 13);
        // The typed rate reaches the table as formatted text, although the window goes back to the
        // legal one right after the save.
        QCOMPARE(
            banco()
                .escalar(QStringLiteral("SELECT Percent FROM tabAnexo20Movimento WHERE Campo = 8"))
                .toString(),
            QStringLiteral("25,00"));
        // The statement is computed again after the save: the rate is the Senate's once more.
        QCOMPARE(texto(*j, "txtb8"), QStringLiteral("22,00"));
        // The first window is destroyed before the second opens, so the figures seen next cannot
        // come from its widgets.
        j.reset();

        auto k = abre<frmAnexo22b>();
        QCOMPARE(texto(*k, "txta2"), QStringLiteral("450.000,00"));
        k.reset();

        // The collector has to be in place before the report runs, or the output would not be
        // caught here.
        Saida saida;
        QVERIFY(ExecutaRelatorio(QStringLiteral("Anexo22.rpt"), {{QStringLiteral("selecao"), bim}},
                                 ImpressaoRelatorio::Destino::Tela, 1, QStringLiteral("Erro")));
        QCOMPARE(saida.relatorios.size(), 1);
        const QString impresso = semMarcas(saida.relatorios.first().html);
        // The literals hold accented letters in UTF-8, hence fromUtf8. They are searched for in
        // the text without tags, where the markup cannot split them.
        for (const char* t :
             {"Total das Garantias Concedidas", "DESPESA COM PESSOAL", "1.000.000,00", "90.000,00"})
            QVERIFY2(impresso.contains(QString::fromUtf8(t)), t);
        QCOMPARE(saida.relatorios.first().linhas, 13);
    }

    // A state body's window: the code it hands over picks the Annex 11 lines, the
    // cells show the applied share of the base and the Union's complement against
    // the fixed base, and the save keeps them as shown.
    void anexo20EnsinoDoEstado()
    {
        const QString bim = QString::fromLatin1(Bim);
        // Prepares the body again as a state, on top of what init did, since the education cells
        // depend on the body code.
        prepara(QStringLiteral("G001"), bim, {"tabAnexo11Movimento"});
        for (const auto& [campo, ate, parte] :
             {std::tuple{31, 1000, QVariant()}, {79, 70, QVariant(25.0)}, {48, 300000, QVariant()}})
            banco().executa(QStringLiteral("INSERT INTO tabAnexo11Movimento (BimReferencia, Campo, "
                                           "ateoBimestre, Percentual) VALUES (?, ?, ?, ?)"),
                            {bim, campo, m(ate), parte});
        auto j = abre<frmAnexo22a>();
        // The minimum share is 18 % for a state; the prefecture's window further down shows 25 %
        // in the same cell.
        QCOMPARE(texto(*j, "lblrreo4b(1)"), QStringLiteral("18%"));
        // The amount is worked out from the share, 25 % of 1.000 = 250, and not taken from the 70
        // stored beside that share.
        QCOMPARE(texto(*j, "lblrreo4a(1)"), QStringLiteral("250,00"));
        QCOMPARE(texto(*j, "lblrreo4c(1)"), QStringLiteral("25,00"));
        QCOMPARE(texto(*j, "lblrreo4a(3)"), QStringLiteral("300.000,00"));
        QCOMPARE(texto(*j, "lblrreo4b(0)"), QStringLiteral("3.000.000,00"));
        // 300.000 over the fixed base of 3.000.000 is 10 %.
        QCOMPARE(texto(*j, "lblrreo4c(3)"), QStringLiteral("10,00"));
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
        // Read back from the database, so this tests what was stored and not what the labels show.
        // Figures are keyed by widget name.
        const Anexo20::Figuras guardado =
            Anexo20::CarregaRelatorio(banco(), Bimestre::DaChave(bim));
        QCOMPARE(guardado.value(QStringLiteral("lblrreo4a(1)")), Moeda::deInteiro(250));
        QCOMPARE(guardado.value(QStringLiteral("lblrreo4c(3)")), Moeda::deInteiro(10));
    }

    void anexo20AbreGravaFechaEImprime()
    {
        const QString bim = QString::fromLatin1(Bim);
        // The revenue has a forecast of 5.000 and 1.200 realised; the expense below has 4.000 of
        // initial budget and 1.500 liquidated in the year. The distinct figures show which column
        // each cell reads.
        insereReceita(bim, "11120000", m(5000), m(1200));
        banco().executa(
            QStringLiteral("INSERT INTO tabDespesaMovimento (BimReferencia, ValorDotInicial, "
                           "ValorLiqBimestre, ValorLiqExercicio) VALUES (?, ?, ?, ?)"),
            {bim, m(4000), m(300), m(1500)});
        FontesTeste::rcl03(bim, 200000);
        auto j = abre<frmAnexo22a>();
        QCOMPARE(j->windowTitle(),
                 QStringLiteral("Anexo 20 - Relatório Resumido da Execução Orçamentária"));
        QCOMPARE(j->findChild<QTabWidget*>(QStringLiteral("SSTAB1"))->currentIndex(), 1);
        QCOMPARE(texto(*j, "lblrreo1b(2)"), QStringLiteral("5.000,00"));
        QCOMPARE(texto(*j, "lblrreo1b(6)"), QStringLiteral("4.000,00"));
        QCOMPARE(texto(*j, "lblrreo2c(1)"), QStringLiteral("200.000,00"));
        // Realised 1.200,00 against 1.500,00 liquidated: a deficit of 300,00.
        QCOMPARE(texto(*j, "lblrreo1b(5)"), QStringLiteral("300,00"));
        // Deficit and surplus have separate cells, and the one that does not apply shows zero.
        QCOMPARE(texto(*j, "lblrreo1b(10)"), QStringLiteral("0,00"));
        QCOMPARE(texto(*j, "lblrreo4b(1)"), QStringLiteral("25%"));
        QCOMPARE(texto(*j, "lblbo01(0)"), QStringLiteral("-"));
        // isVisibleTo asks about visibility relative to the window, so the answer does not depend
        // on the window itself being on screen.
        QVERIFY(!j->findChild<QWidget*>(QStringLiteral("lblrreo1a(3)"))->isVisibleTo(j.get()));
        QVERIFY(texto(*j, "lblSemMovimento").contains(QStringLiteral("Anexo 07")));
        QVERIFY(!texto(*j, "lblSemMovimento").contains(QStringLiteral("Anexo 01 (Receita)")));
        // The window opens on its second tab, while the balance box is reached from the first, so
        // the tab is changed before typing.
        j->findChild<QTabWidget*>(QStringLiteral("SSTAB1"))->setCurrentIndex(0);
        digita(*j, "txt1b4", "1500");
        QCOMPARE(texto(*j, "txt1b4"), QStringLiteral("1.500,00"));
        auto* abas = j->findChild<QTabWidget*>(QStringLiteral("SSTAB1"));
        j->resize(1300, 760);
        // Counting down leaves the first tab current at the end, while the images are still
        // numbered from 1 in tab order.
        for (int i = abas->count() - 1; i >= 0; --i) {
            abas->setCurrentIndex(i);
            captura(*j, QStringLiteral("frmAnexo22a_%1").arg(i + 1));
        }
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
        QCOMPARE(conta(QStringLiteral(
                           "SELECT COUNT(*) FROM tabAnexo22Movimento WHERE BimReferencia = ?"),
                       {bim}),
                 1);
        // The balance is stored as an integer of ten-thousandths: 1.500,00 becomes 15.000.000.
        // This table holds numbers where Annex 22's holds text.
        QCOMPARE(conta(QStringLiteral("SELECT SaldoExercicioAnteAteBim FROM tabAnexo22Movimento")),
                 1500 * 10000LL);
        QCOMPARE(Anexo20::CarregaRelatorio(banco(), Bimestre::DaChave(bim))
                     .value(QStringLiteral("txt1b4")),
                 Moeda::deInteiro(1500));
        j->close();
        j.reset();
        QCOMPARE(
            conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo22Temp WHERE BimReferencia = ?"),
                  {bim}),
            1);

        // Opened again, the balance is the stored one and enters the surplus.
        auto k = abre<frmAnexo22a>();
        QCOMPARE(texto(*k, "txt1b4"), QStringLiteral("1.500,00"));
        // With the stored balance the result turns round: 1.200 realised plus 1.500 of balance,
        // less 1.500 liquidated, is a surplus of 1.200, where the first opening had a deficit of
        // 300.
        QCOMPARE(texto(*k, "lblrreo1b(10)"), QStringLiteral("1.200,00"));
        k->close();
        k.reset();

        Saida saida;
        QVERIFY(ExecutaRelatorio(QStringLiteral("Anexo20.rpt"), {{QStringLiteral("selecao"), bim}},
                                 ImpressaoRelatorio::Destino::Tela, 1, QStringLiteral("Erro")));
        QCOMPARE(saida.relatorios.size(), 1);
        // The report prints a fixed layout, so the count of lines guards against a line lost or
        // added even when the captions searched for below are still there.
        QCOMPARE(saida.relatorios.first().linhas, 111);
        const QString impresso = semMarcas(saida.relatorios.first().html);
        for (const char* t : {"Saldo de Exercicios Anteriores", "MOVIMENTAÇÃO DOS RESTOS A PAGAR",
                              "1.500,00", "Receita Corrente Liquida", "200.000,00"})
            QVERIFY2(impresso.contains(QString::fromUtf8(t)), t);
    }

    // A balance typed enters the deficit or surplus as its box is left, not at
    // the next opening; the save stores the result the window shows.
    void anexo20SaldoEntraNoResultado()
    {
        const QString bim = QString::fromLatin1(Bim);
        insereReceita(bim, "11120000", m(5000), m(1200));
        banco().executa(
            QStringLiteral("INSERT INTO tabDespesaMovimento (BimReferencia, ValorLiqExercicio) "
                           "VALUES (?, ?)"),
            {bim, m(1500)});
        auto j = abre<frmAnexo22a>();
        // Before any balance is typed, 1.200 realised against 1.500 liquidated leaves a deficit of
        // 300.
        QCOMPARE(texto(*j, "lblrreo1b(5)"), QStringLiteral("300,00"));
        j->findChild<QTabWidget*>(QStringLiteral("SSTAB1"))->setCurrentIndex(0);
        // 1.200,00 realised and 1.500,00 of balance against 1.500,00 liquidated.
        digita(*j, "txt1b4", "1500");
        QCOMPARE(texto(*j, "lblrreo1b(5)"), QStringLiteral("0,00"));
        QCOMPARE(texto(*j, "lblrreo1b(10)"), QStringLiteral("1.200,00"));
        // A smaller balance brings the deficit back: 1.200 + 100 against 1.500 is 200 short. The
        // surplus cell must return to zero instead of keeping the 1.200 of the step before.
        digita(*j, "txt1b4", "100");
        QCOMPARE(texto(*j, "lblrreo1b(5)"), QStringLiteral("200,00"));
        QCOMPARE(texto(*j, "lblrreo1b(10)"), QStringLiteral("0,00"));
        clica(*j, "cmdGravar");
        const Anexo20::Figuras gravadas =
            Anexo20::CarregaRelatorio(banco(), Bimestre::DaChave(bim));
        QCOMPARE(gravadas.value(QStringLiteral("txt1b4")), Moeda::deInteiro(100));
        QCOMPARE(gravadas.value(QStringLiteral("lblrreo1b(5)")), Moeda::deInteiro(200));
        QCOMPARE(gravadas.value(QStringLiteral("lblrreo1b(10)")), Moeda());
        // Nothing has changed since the save, so the window closes without an answer having been
        // queued.
        QVERIFY(j->close());
        j.reset();
        // The whole set of figures is compared before and after closing, so closing may not alter
        // any stored cell.
        QCOMPARE(Anexo20::CarregaRelatorio(banco(), Bimestre::DaChave(bim)), gravadas);
    }

    // Closing saves as "&Gravar" does, message included, by each way of closing: a
    // statement once stored follows its sources when it is seen again, and a rate typed in
    // line 8 is stored without a question.
    void anexo22FecharGrava()
    {
        const QString bim = QString::fromLatin1(Bim);
        // Queries the table on every call, so the same lambda shows the stored amount before and
        // after the source changes.
        const auto linha1 = [&] {
            return banco()
                .escalar(QStringLiteral("SELECT Valor FROM tabAnexo20Movimento WHERE "
                                        "BimReferencia = ? AND Campo = 1"),
                         {bim})
                .toString();
        };
        FontesTeste::rcl03(bim, 1000000);
        {
            auto j = abre<frmAnexo22b>();
            // Nothing was typed, yet the button stores the thirteen lines: a statement merely
            // looked at is saved as well.
            clica(*j, "cmdFechar");
            QVERIFY(!j->isVisible());
            QCOMPARE(textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
            QCOMPARE(conta(QStringLiteral(
                               "SELECT COUNT(*) FROM tabAnexo20Movimento WHERE BimReferencia = ?"),
                           {bim}),
                     13);
            QCOMPARE(linha1(), QStringLiteral("1.000.000,00"));
        }
        // Annex 03 changes afterwards: seeing the statement and leaving it with Esc stores it anew.
        banco().executa(QStringLiteral("UPDATE tabAnexo03Movimento SET Valor = ?"),
                        {FontesTeste::m(2000000)});
        // The recorded boxes are emptied so that textos() holds the messages of the next closing
        // alone; the comparison is with a list of exactly one.
        m_caixas->caixas.clear();
        {
            auto j = abre<frmAnexo22b>();
            QTest::keyClick(j.get(), Qt::Key_Escape);
            QVERIFY(!j->isVisible());
            QCOMPARE(textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
            QCOMPARE(linha1(), QStringLiteral("2.000.000,00"));
        }
        // A typed rate goes with the closing (the window's own close box), no question asked.
        m_caixas->caixas.clear();
        {
            auto j = abre<frmAnexo22b>();
            digita(*j, "txtb8", "30");
            QVERIFY(j->close());
            QCOMPARE(textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
            // Closing must store the typed 30,00 itself. Computing the statement anew before
            // saving would put 22,00 in its place.
            QCOMPARE(banco()
                         .escalar(QStringLiteral(
                             "SELECT Percent FROM tabAnexo20Movimento WHERE Campo = 8"))
                         .toString(),
                     QStringLiteral("30,00"));
        }
    }

    // A closing whose save fails says so; what was typed then gets the question (Cancelar
    // keeps the window, Não lets it go), and nothing is half-written.
    void anexo22FecharComGravacaoRecusada()
    {
        banco().executa(QStringLiteral(
            "CREATE TRIGGER falha BEFORE INSERT ON tabAnexo20Movimento WHEN NEW.Campo = 9 "
            "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
        {
            auto j = abre<frmAnexo22b>();
            digita(*j, "txtb8", "30");
            // Answers are used in the order they were queued: first the error message, then the
            // question about what was typed.
            m_caixas->responde(Resposta::Ok); // the error
            m_caixas->responde(Resposta::Cancelar);
            // Cancelar makes close() return false, and the typed 30,00 is still in its box, so the
            // user can try again.
            QVERIFY(!j->close());
            QCOMPARE(m_caixas->caixas.size(), 2);
            QVERIFY(textos().first().startsWith(QStringLiteral("Erro ao tentar Gravar Dados.")));
            QVERIFY(textos().at(1).contains(QStringLiteral("Deseja gravar")));
            QCOMPARE(texto(*j, "txtb8"), QStringLiteral("30,00"));
            // Boxes and answers are cleared between the two closings, so the count of two below
            // refers to the second one alone.
            m_caixas->limpa();
            m_caixas->responde(Resposta::Ok);
            m_caixas->responde(Resposta::Nao);
            QVERIFY(j->close());
            QCOMPARE(m_caixas->caixas.size(), 2);
        }
        // Nothing typed: the failure is shown and the window goes.
        m_caixas->limpa();
        {
            auto j = abre<frmAnexo22b>();
            // With nothing typed there is nothing to ask about, so the error is the one box shown
            // and close() succeeds in spite of the failed save.
            QVERIFY(j->close());
            QCOMPARE(m_caixas->caixas.size(), 1);
            QVERIFY(textos().first().startsWith(QStringLiteral("Erro ao tentar Gravar Dados.")));
        }
        // The trigger belongs to the database and not to the window, so it has to go before other
        // tests save this statement.
        banco().executa(QStringLiteral("DROP TRIGGER falha"));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo20Movimento")), 0);
    }

    // The summary's headings, and its balance as it is left: written as an amount,
    // an emptied box as 0,00; letters are not taken as they are typed.
    void anexo20SaldoAoSair_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QStringList>("avisos");
        QTest::newRow("milhar") << "1500"
                                << "1.500,00" << QStringList();
        QTest::newRow("decimal") << "2,5"
                                 << "2,50" << QStringList();
        QTest::newRow("negativo") << "-100"
                                  << "-100,00" << QStringList();
        // The backspace empties the box. An empty balance must come out as a zero amount, not as
        // blank text.
        QTest::newRow("vazio") << "\b"
                               << "0,00" << QStringList();
        // The letters are refused key by key, so 12 remains and is formatted as usual. No row
        // expects a message, this one included.
        QTest::newRow("letras") << "12abc"
                                << "12,00" << QStringList();
    }
    void anexo20SaldoAoSair()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, mostrado);
        QFETCH(QStringList, avisos);
        auto j = abre<frmAnexo22a>();
        QCOMPARE(texto(*j, "lblLegenda"), QStringLiteral("LRF - Art. 48 - Anexo 22"));
        QCOMPARE(texto(*j, "lblEmReais"), QStringLiteral("Valores em Real"));
        for (const char* grupo : {"lblGrupo3", "lblGrupo4"})
            QCOMPARE(texto(*j, grupo), QStringLiteral("Limites Constitucionais Anuais"));
        j->findChild<QTabWidget*>(QStringLiteral("SSTAB1"))->setCurrentIndex(0);
        // The UTF-8 buffer is a temporary that lives until the call ends, long enough for digita
        // to read it.
        digita(*j, "txt1b4", digitado.toUtf8().constData());
        QCOMPARE(texto(*j, "txt1b4"), mostrado);
        QCOMPARE(textos(), avisos);
    }

    // A balance typed and dropped at the closing question does not reach the report.
    void anexo20SaldoDescartadoNaoVaiAoRelatorio()
    {
        const QString bim = QString::fromLatin1(Bim);
        auto j = abre<frmAnexo22a>();
        j->findChild<QTabWidget*>(QStringLiteral("SSTAB1"))->setCurrentIndex(0);
        digita(*j, "txt1b4", "700");
        // The refusal is queued before close(), which opens the question because of the typed 700
        // and needs an answer at once.
        m_caixas->responde(Resposta::Nao);
        j->close();
        j.reset();
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo22Movimento")), 0);
        // The default of -1 would come back if the figure were missing, so getting zero proves
        // that it is present and that the 700 did not reach it.
        QCOMPARE(Anexo20::CarregaRelatorio(banco(), Bimestre::DaChave(bim))
                     .value(QStringLiteral("txt1b4"), Moeda::deInteiro(-1)),
                 Moeda());
    }
};

VADU_TESTE_JANELAS(TesteJanelasAnexos20e22)
#include "tst_janelasanexos20e22.moc"
