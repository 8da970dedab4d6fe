// The Annex 39 window driven through its named grids and boxes: the first
// opening of a period, expense rows stored as they are written with their
// totals, the revenue and its percentages following the typing, the balance
// boxes, one save of the balances with the revenue, and the reopening.
#include "annexes/frames/ui/GradeDemonstrativo.h"
#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/statements/ui/RegistraJanelasDemonstrativos.h"
#include "annexes/statements/ui/frmAnexo39.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QTabWidget>
#include <QTest>

using namespace JanelaTeste;

// Exercises frmAnexo39, which stores its data in two ways. Expense rows of GridAnexo are written
// one at a time by atualiza, while the revenue line of GridTotais and the balance boxes wait in
// the window until cmdGravar writes them together. The tests follow both paths, on success and
// with a trigger that makes the database refuse a write, and check the boxes shown, the tables and
// what stays on the screen. They also check that cmdExcluir acts by the focused grid and the open
// tab, and that closing asks while the revenue or the balances are unsaved.
class TesteJanelaAnexo39 : public QObject, CorpoTeste
{
    Q_OBJECT

    static Grade* grade(QWidget& j, const char* nome)
    {
        // Gives null when there is no grid of that name, which is why some callers check the
        // pointer before using it.
        return j.findChild<Grade*>(QString::fromLatin1(nome));
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        // Both tables are counted without a period filter in some tests, so they have to be empty
        // at the start of each.
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabAnexo39Movimento", "tabAnexo39MovimentoAtivo"});
    }

    void abreDoRegistro()
    {
        RegistraJanelasDemonstrativos();
        QVERIFY(JanelaRegistrada(QStringLiteral("frmAnexo39")));
    }

    void primeiraAberturaDoPeriodo()
    {
        // An expense of another period never shows, and the id goes on from it.
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo39Movimento (idDespesa, BimReferencia, despesa, ano1) "
            "VALUES (4, '201602', 'Antiga', 10000)"));
        auto j = Demonstrativo::abre<frmAnexo39>();
        auto* abas = j->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        QVERIFY(abas);
        QCOMPARE(abas->count(), 3);
        QCOMPARE(abas->currentIndex(), 0);
        QCOMPARE(abas->tabText(2), QStringLiteral("Despesas PPP"));
        // Opening the period creates its revenue line at once, as the row with idDespesa 0 and
        // zeros in the years. The balances get no row until they are saved.
        QCOMPARE(
            conta(QStringLiteral(
                "SELECT COUNT(*) FROM tabAnexo39Movimento WHERE BimReferencia = '201603' "
                "AND idDespesa = 0 AND despesa = 'Receita Corrente Liquida(RCL)' AND ano10 = 0")),
            1);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo39MovimentoAtivo")), 0);
        Grade* g = grade(*j, "GridAnexo");
        Grade* t = grade(*j, "GridTotais");
        QVERIFY(g && t);
        // The revenue row and the row of the other period are in the same table, yet neither
        // appears among the expenses.
        QCOMPARE(g->quantidadeLinhas(), 0);
        QCOMPARE(g->coluna(2).titulo, QStringLiteral("Despesas Contratadas"));
        // Column c holds the year 2012 + c for the 2016 exercise: column 3 is 2015, the year
        // before it, and column 13 is 2025. In the table the same columns are ano0 to ano10, that
        // is ano(c - 3).
        QCOMPARE(g->coluna(3).titulo, QStringLiteral("Ano 2015"));
        QCOMPARE(g->coluna(13).titulo, QStringLiteral("Ano 2025"));
        QCOMPARE(t->quantidadeLinhas(), 3);
        QCOMPARE(t->texto(1, 2), QStringLiteral("Total das Despesas"));
        QCOMPARE(t->texto(2, 2), QStringLiteral("Receita Corrente Liquida(RCL)"));
        // The three lines are the expense total, the revenue and the first as a percentage of the
        // second. With zero revenue the percentage shows 0,00% rather than failing on the
        // division.
        for (int c = 3; c <= 13; ++c) {
            QCOMPARE(t->texto(1, c), QStringLiteral("0,00"));
            QCOMPARE(t->texto(2, c), QStringLiteral("0,00"));
            QCOMPARE(t->texto(3, c), QStringLiteral("0,00%"));
        }
        QVERIFY(t->linhaBloqueada(1));
        QVERIFY(t->linhaBloqueada(3));
        QVERIFY(!t->linhaBloqueada(2));
        QCOMPARE(Demonstrativo::texto(*j, "txta(2)"), QStringLiteral("0,00"));
        // The same rule in the balance boxes: the computed column and line are disabled, an
        // ordinary line is open.
        QVERIFY(!Demonstrativo::caixa(*j, "txtd(2)")->isEnabled());
        QVERIFY(!Demonstrativo::caixa(*j, "txta(10)")->isEnabled());
        QVERIFY(Demonstrativo::caixa(*j, "txtd(12)")->isEnabled());
    }

    void despesasReceitaESaldosGravadosEReabertos()
    {
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo39Movimento (idDespesa, BimReferencia, despesa) "
                           "VALUES (4, '201602', 'Antiga')"));
        auto j = Demonstrativo::abre<frmAnexo39>();
        Grade* g = grade(*j, "GridAnexo");
        Grade* t = grade(*j, "GridTotais");
        j->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(2);

        // A row without description is refused and nothing is stored.
        QVERIFY(digita(*g, Grade::LinhaNova, 4, QStringLiteral("1000")));
        // Boxes recorded so far are dropped, so that textos() below holds just what the next click
        // shows.
        m_caixas->caixas.clear();
        // The save first tries to store the pending row, so its refusal appears here though the
        // button belongs to the balances and the revenue.
        clica(*j, "cmdGravar");
        QVERIFY(textos().contains(QStringLiteral("Informe a Descrição da Despesa Corretamente")));
        // The one row is the revenue line created on opening.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo39Movimento WHERE BimReferencia = '201603'")),
                 1);
        // The refused row is still in edit with its 1.000,00, so the description is all it needs.
        QVERIFY(digita(*g, Grade::LinhaNova, 2, QStringLiteral("Hospital")));
        QVERIFY(g->atualiza());
        // The number follows the largest idDespesa of the whole table, 4 in the other period, so
        // this row gets 5. 1.000,00 is stored as 10.000.000 ten-thousandths, and the year not
        // typed as 0 rather than NULL.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT idDespesa FROM tabAnexo39Movimento WHERE despesa = 'Hospital' AND "
                     "BimReferencia = '201603' AND ano1 = 10000000 AND ano0 = 0")),
                 5);
        QCOMPARE(t->texto(1, 4), QStringLiteral("1.000,00"));
        QVERIFY(digita(*g, Grade::LinhaNova, 2, QStringLiteral("Escola")));
        QVERIFY(digita(*g, Grade::LinhaNova, 4, QStringLiteral("500")));
        QVERIFY(g->atualiza());
        QCOMPARE(t->texto(1, 4), QStringLiteral("1.500,00"));

        // The revenue's caption is not typed; its years are, and give the percentages
        // at once; a zero revenue gives 0%.
        QVERIFY(!digita(*t, 2, 2, QStringLiteral("Outra")));
        QCOMPARE(t->texto(2, 2), QStringLiteral("Receita Corrente Liquida(RCL)"));
        QVERIFY(digita(*t, 2, 4, QStringLiteral("1200")));
        // 1.500,00 of expenses against a revenue of 1.200,00 is 125,00%.
        QCOMPARE(t->texto(3, 4), QStringLiteral("125,00%"));
        QCOMPARE(t->texto(3, 3), QStringLiteral("0,00%"));

        Demonstrativo::digita(*j, "txta(2)", "2500,5");
        Demonstrativo::digita(*j, "txtc(2)", "100");
        Demonstrativo::digita(*j, "txta(9)", "3000");
        Demonstrativo::digita(*j, "txtd(12)", "7");
        QCOMPARE(Demonstrativo::texto(*j, "txta(2)"), QStringLiteral("2.500,50"));
        // The last column adds up its line: 2.500,50 + 100,00 = 2.600,50.
        QCOMPARE(Demonstrativo::texto(*j, "txtd(2)"), QStringLiteral("2.600,50"));
        QCOMPARE(Demonstrativo::texto(*j, "txta(1)"), QStringLiteral("2.500,50"));
        QCOMPARE(Demonstrativo::texto(*j, "txta(10)"), QStringLiteral("-3.000,00"));
        QCOMPARE(Demonstrativo::texto(*j, "txtd(11)"), QStringLiteral("7,00"));
        captura(*j, QStringLiteral("frmAnexo39"));
        auto* abas = j->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        for (int a : {0, 1}) {
            abas->setCurrentIndex(a);
            captura(*j, QStringLiteral("frmAnexo39_%1").arg(a));
        }
        m_caixas->caixas.clear();
        clica(*j, "cmdGravar");
        // A successful save of this window shows no box, so an empty list is the expected outcome.
        QCOMPARE(textos(), QStringList());
        QVERIFY(!j->alterado());
        j.reset();
        // The 17 balance lines are written, including those left at zero.
        QCOMPARE(
            conta(QStringLiteral(
                "SELECT COUNT(*) FROM tabAnexo39MovimentoAtivo WHERE BimReferencia = '201603'")),
            17);
        // The revenue typed in column 4 replaces the zero in ano1 of the row created on opening:
        // 1.200,00 x 10.000.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT ano1 FROM tabAnexo39Movimento WHERE BimReferencia = '201603' AND "
                     "idDespesa = 0")),
                 12000000);

        auto k = Demonstrativo::abre<frmAnexo39>();
        Grade* h = grade(*k, "GridAnexo");
        Grade* u = grade(*k, "GridTotais");
        // Two rows again: the revenue row and the one of period 201602 are in the table but stay
        // out of the grid.
        QCOMPARE(h->quantidadeLinhas(), 2);
        QCOMPARE(h->texto(1, 2), QStringLiteral("Hospital"));
        QCOMPARE(u->texto(2, 4), QStringLiteral("1.200,00"));
        QCOMPARE(u->texto(3, 4), QStringLiteral("125,00%"));
        QCOMPARE(Demonstrativo::texto(*k, "txtd(2)"), QStringLiteral("2.600,50"));
        QCOMPARE(Demonstrativo::texto(*k, "txtd(12)"), QStringLiteral("7,00"));

        // From the revenue line, or on a balance tab, "E&xcluir" does nothing and asks nothing.
        auto* abasK = k->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        abasK->setCurrentIndex(2);
        // A widget has the focus only while its window is active; without this the hasFocus checks
        // below could wait until they time out.
        k->activateWindow();
        // An expense row is made current first, so there is a row that could be deleted; the focus
        // on the totals has to be what prevents it.
        h->defineLinhaAtual(1);
        u->setFocus();
        QTRY_VERIFY(u->hasFocus());
        m_caixas->caixas.clear();
        clica(*k, "cmdExcluir");
        abasK->setCurrentIndex(0);
        // Here the expense grid has the focus and a current row, but a balance tab is open: the
        // tab alone has to stop the deletion.
        h->setFocus();
        QTRY_VERIFY(h->hasFocus());
        clica(*k, "cmdExcluir");
        QCOMPARE(textos(), QStringList());
        QCOMPARE(h->quantidadeLinhas(), 2);

        // Deleting asks; the row of the open period goes, the other period's stays.
        abasK->setCurrentIndex(2);
        h->setFocus();
        QTRY_VERIFY(h->hasFocus());
        h->defineLinhaAtual(1);
        m_caixas->caixas.clear();
        // The answer is set before the click, because the question is asked and answered while
        // clica is still running.
        m_caixas->responde(Resposta::Sim);
        clica(*k, "cmdExcluir");
        QCOMPARE(textos(), QStringList{QStringLiteral("Deseja Realmente Excluir?")});
        QCOMPARE(h->quantidadeLinhas(), 1);
        // Hospital took its 1.000,00 with it and 500,00 remain; against the revenue of 1.200,00
        // that is 41,666...%, shown as 41,67%.
        QCOMPARE(u->texto(1, 4), QStringLiteral("500,00"));
        QCOMPARE(u->texto(3, 4), QStringLiteral("41,67%"));
        // Left are the revenue line, Escola and the row of period 201602.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo39Movimento")), 3);
    }

    // A refused write of an expense row shows the store's own error box, once.
    void despesaRecusadaMostraSuaCaixa()
    {
        // The window opens before any trigger exists: opening inserts the revenue line into this
        // same table, and an INSERT trigger would refuse that too.
        auto j = Demonstrativo::abre<frmAnexo39>();
        Grade* g = grade(*j, "GridAnexo");
        j->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
        // Keeps the text up to the first carriage return of each box, so the comparison does not
        // depend on the detail that follows it.
        const auto primeiras = [this] {
            QStringList r;
            for (const QString& t : textos())
                r << t.section(QChar(13), 0, 0);
            return r;
        };
        // The trigger has one fixed name, so aceita has to drop it before recusa is called for the
        // next operation.
        const auto recusa = [](const char* quando) {
            banco().executa(QStringLiteral("CREATE TRIGGER falha BEFORE %1 ON tabAnexo39Movimento "
                                           "BEGIN SELECT RAISE(ABORT, 'recusado'); END")
                                .arg(QLatin1String(quando)));
        };
        const auto aceita = [] { banco().executa(QStringLiteral("DROP TRIGGER falha")); };

        recusa("INSERT");
        m_caixas->caixas.clear();
        QVERIFY(digita(*g, Grade::LinhaNova, 2, QStringLiteral("Hospital")));
        QVERIFY(!g->atualiza());
        // The trigger is dropped ahead of the checks, since a failed one returns from the method
        // and would leave it in place.
        aceita();
        QCOMPARE(primeiras(), QStringList{QStringLiteral("Erro Gravando Dados do Anexo 39")});
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo39Movimento WHERE despesa = 'Hospital'")),
                 0);
        // The refused row stayed in edit with its text, so it is stored now without being typed
        // again.
        QVERIFY(g->atualiza());
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo39Movimento WHERE despesa = 'Hospital'")),
                 1);

        recusa("UPDATE");
        m_caixas->caixas.clear();
        QVERIFY(digita(*g, 1, 2, QStringLiteral("Escola")));
        QVERIFY(!g->atualiza());
        aceita();
        QCOMPARE(primeiras(), QStringList{QStringLiteral("Erro Atualizando Anexo 39")});
        // The refused update left the stored description as it was.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo39Movimento WHERE despesa = 'Hospital'")),
                 1);
        // The refused change is still pending on row 1; it is given up so that the deletion below
        // starts from a row at rest.
        g->cancelaEdicao();

        recusa("DELETE");
        // cmdExcluir acts on the grid that has the focus, so the focus is set and awaited before
        // the click.
        g->setFocus();
        QTRY_VERIFY(g->hasFocus());
        g->defineLinhaAtual(1);
        m_caixas->caixas.clear();
        m_caixas->responde(Resposta::Sim);
        clica(*j, "cmdExcluir");
        aceita();
        // The order matters: the question comes first, and the error follows because the answer
        // was Sim.
        QCOMPARE(primeiras(), (QStringList{QStringLiteral("Deseja Realmente Excluir?"),
                                           QStringLiteral("Erro Deletando Dados do Anexo 39")}));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo39Movimento WHERE despesa = 'Hospital'")),
                 1);
    }

    // The revenue and the balances are kept until "&Gravar": closing asks first.
    void fecharPerguntaAntesDePerderAReceitaEOsSaldos_data()
    {
        // Qt Test calls the _data method first and then runs the test once for each row, with init
        // before each run.
        QTest::addColumn<bool>("saldo");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<qint64>("gravado");
        // With Não the amount typed is lost and the revenue keeps the zero written when the period
        // was opened. With Sim, 70,00 is stored as 700.000 ten-thousandths.
        QTest::newRow("revenue, Não drops") << false << int(Resposta::Nao) << qint64(0);
        QTest::newRow("revenue, Sim stores") << false << int(Resposta::Sim) << qint64(700000);
        QTest::newRow("balance, Sim stores") << true << int(Resposta::Sim) << qint64(700000);
    }
    void fecharPerguntaAntesDePerderAReceitaEOsSaldos()
    {
        QFETCH(bool, saldo);
        QFETCH(int, resposta);
        QFETCH(qint64, gravado);
        auto j = Demonstrativo::abre<frmAnexo39>();
        if (saldo)
            Demonstrativo::digita(*j, "txtb(13)", "70");
        else
            QVERIFY(digita(*grade(*j, "GridTotais"), 2, 13, QStringLiteral("70")));
        QVERIFY(j->alterado());
        m_caixas->caixas.clear();
        m_caixas->responde(Resposta::Cancelar);
        // close() returns false when the window refuses to close, and Cancelar must leave it open
        // with the amount still typed, so that the second attempt asks again.
        QVERIFY(!j->close());
        m_caixas->responde(static_cast<Resposta>(resposta));
        QVERIFY(j->close());
        // One question for each attempt, and no other box after the answer.
        QCOMPARE(textos().size(), 2);
        // SUM over no rows is NULL; COALESCE turns it into 0, so a balance that was not saved
        // would be reported as a plain wrong number.
        const QString sql =
            saldo ? QStringLiteral(
                        "SELECT COALESCE(SUM(NoBimestre), 0) FROM tabAnexo39MovimentoAtivo "
                        "WHERE Campo = 13")
                  : QStringLiteral("SELECT ano10 FROM tabAnexo39Movimento WHERE idDespesa = 0");
        QCOMPARE(conta(sql), gravado);
    }

    // The balances and the revenue are saved together or not at all; what was
    // typed stays on the screen to be saved again.
    void gravacaoRecusadaNaoGravaNada()
    {
        auto j = Demonstrativo::abre<frmAnexo39>();
        Demonstrativo::digita(*j, "txta(2)", "10");
        QVERIFY(digita(*grade(*j, "GridTotais"), 2, 4, QStringLiteral("100")));
        // The revenue line was inserted when the window opened, so the save updates it; refusing
        // the UPDATE makes the revenue half fail, not the balances.
        banco().executa(QStringLiteral("CREATE TRIGGER falha BEFORE UPDATE ON tabAnexo39Movimento "
                                       "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
        m_caixas->caixas.clear();
        clica(*j, "cmdGravar");
        banco().executa(QStringLiteral("DROP TRIGGER falha"));
        QCOMPARE(textos().size(), 1);
        QVERIFY(textos().first().startsWith(QStringLiteral("Erro ao tentar gravar dados.")));
        // No balance row is left although nothing refused them: both writes stand or fall
        // together.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo39MovimentoAtivo")), 0);
        QCOMPARE(conta(QStringLiteral("SELECT ano1 FROM tabAnexo39Movimento WHERE idDespesa = 0")),
                 0);
        // The window still counts as changed, so closing it at this point would ask about the
        // unsaved amounts.
        QVERIFY(j->alterado());
        QCOMPARE(Demonstrativo::texto(*j, "txta(2)"), QStringLiteral("10,00"));
        QCOMPARE(grade(*j, "GridTotais")->texto(2, 4), QStringLiteral("100,00"));
        m_caixas->caixas.clear();
        // The second save uses what stayed on the screen; nothing is typed again between the two
        // clicks.
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList());
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo39MovimentoAtivo")), 17);
        QCOMPARE(conta(QStringLiteral("SELECT ano1 FROM tabAnexo39Movimento WHERE idDespesa = 0")),
                 1000000);
    }
};

VADU_TESTE_JANELAS(TesteJanelaAnexo39)
#include "tst_janelaanexo39.moc"
