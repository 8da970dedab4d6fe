// The Annex 04 window driven through its named grids and boxes: totals of all
// grids after a typed cell, the base-bimester column, the boxes, the save and
// the reopening, and a refused save.
#include "annexes/statements/ui/RegistraJanelasDemonstrativos.h"
#include "annexes/statements/ui/frmAnexo04.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace JanelaTeste;

// Drives the Annex 04 window, where amounts typed in several grids and text boxes stay in the
// window until cmdGravar stores them. Totals run across grids: the result line of the expense grid
// depends on the revenue grid's total, so the order of typing shows in the intermediate checks.
// The tests reach the widgets by object name, and reopen the window to prove what was stored. The
// session starts in 201601, the base bimester, and a test for another bimester changes it before
// opening.
class TesteJanelaAnexo04 : public QObject, CorpoTeste
{
    Q_OBJECT

    static Grade* grade(QWidget& j, const char* nome)
    {
        return j.findChild<Grade*>(QString::fromLatin1(nome));
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201601"),
                {"tabAnexo04Movimento", "tabAnexo04DespesaMovimento"});
    }

    void abreDoRegistro()
    {
        RegistraJanelasDemonstrativos();
        QVERIFY(JanelaRegistrada(QStringLiteral("frmAnexo04")));
    }

    void digitaGravaEReabre()
    {
        auto j = Demonstrativo::abre<frmAnexo04>();
        Grade* rec = grade(*j, "GridRecPrev");
        Grade* desp = grade(*j, "GridDespPrev");
        // A name that matches no grid gives a null pointer, so the grids are checked before the
        // calls below use them.
        QVERIFY(rec && desp && grade(*j, "GridReceitaIntra") && grade(*j, "GridDespPrevIntra") &&
                grade(*j, "GridAporte"));
        QCOMPARE(rec->quantidadeLinhas(), 26);
        QCOMPARE(desp->quantidadeLinhas(), 19);
        QCOMPARE(grade(*j, "GridAporte")->quantidadeLinhas(), 9);
        QVERIFY(rec->linhaBloqueada(1));
        QVERIFY(rec->editavel(3));           // the initial forecast, in the base bimester
        QVERIFY(rec->isColumnHidden(5 - 1)); // the view counts columns from 0
        // Column 9 is hidden here, in bimester 01; foraDoBimestreBase checks the neighbouring
        // column 10, which is visible in bimester 06.
        QVERIFY(desp->isColumnHidden(9 - 1));

        // An amount in row 5 must reach both its group in row 1 and the grand total in row 26.
        QVERIFY(digita(*rec, 5, 6, QStringLiteral("100")));
        QCOMPARE(rec->texto(1, 6), QStringLiteral("100,00"));
        QCOMPARE(rec->texto(26, 6), QStringLiteral("100,00"));
        // The result line of the expense grid follows the revenue total.
        QCOMPARE(desp->texto(19, 7), QStringLiteral("100,00"));
        // Row 18 totals the expenses and row 19 is revenue less expenses: 100,00 - 40,00 = 60,00.
        QVERIFY(digita(*desp, 7, 7, QStringLiteral("40")));
        QCOMPARE(desp->texto(18, 7), QStringLiteral("40,00"));
        QCOMPARE(desp->texto(19, 7), QStringLiteral("60,00"));
        // The box rewrites what was typed, adding the thousands point and the second decimal.
        Demonstrativo::digita(*j, "txt57b", "2500,5");
        QCOMPARE(Demonstrativo::texto(*j, "txt57b"), QStringLiteral("2.500,50"));
        Demonstrativo::digita(*j, "txt86", "86");
        captura(*j, QStringLiteral("frmAnexo04"));
        // The page is brought to the front before its capture; tab indexes count from 0, so 4 is
        // the fifth page.
        j->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(4);
        captura(*j, QStringLiteral("frmAnexo04_saldo"));
        j->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(3);
        captura(*j, QStringLiteral("frmAnexo04_intra"));

        // Earlier boxes are forgotten so that the list compared next holds what the save alone
        // shows.
        m_caixas->caixas.clear();
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
        j.reset();

        auto k = Demonstrativo::abre<frmAnexo04>();
        QCOMPARE(grade(*k, "GridRecPrev")->texto(5, 6), QStringLiteral("100,00"));
        QCOMPARE(grade(*k, "GridRecPrev")->texto(26, 6), QStringLiteral("100,00"));
        QCOMPARE(grade(*k, "GridDespPrev")->texto(19, 7), QStringLiteral("60,00"));
        QCOMPARE(Demonstrativo::texto(*k, "txt57b"), QStringLiteral("2.500,50"));
        QCOMPARE(Demonstrativo::texto(*k, "txt86"), QStringLiteral("86,00"));
    }

    void foraDoBimestreBase()
    {
        // Leaving the base bimester locks the initial forecast in column 3 of the revenue and
        // expense grids. The same column of GridAporte stays open, so the lock is not a rule for
        // the whole window.
        m_sessao.periodo = Bimestre(2016, 6);
        FixaSessao(m_sessao);
        auto j = Demonstrativo::abre<frmAnexo04>();
        QVERIFY(!grade(*j, "GridRecPrev")->editavel(3));
        QVERIFY(!grade(*j, "GridDespPrev")->editavel(3));
        QVERIFY(!grade(*j, "GridDespPrev")->isColumnHidden(10 - 1));
        QVERIFY(grade(*j, "GridAporte")->editavel(3));
    }

    void gravacaoRecusadaMantemValores()
    {
        auto j = Demonstrativo::abre<frmAnexo04>();
        Grade* rec = grade(*j, "GridRecPrev");
        QVERIFY(digita(*rec, 5, 6, QStringLiteral("321")));
        // The fault strikes a single field, 60, and not the row that was typed. This shows what
        // happens to the rest of a save when one row is refused.
        banco().executa(QStringLiteral(
            "CREATE TRIGGER falha BEFORE INSERT ON tabAnexo04Movimento WHEN NEW.campo = 60 "
            "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
        m_caixas->caixas.clear();
        clica(*j, "cmdGravar");
        // A failed QCOMPARE or QVERIFY returns from the test at once, so the trigger is dropped
        // before the checks and does not outlive a failure.
        banco().executa(QStringLiteral("DROP TRIGGER falha"));
        QCOMPARE(m_caixas->caixas.size(), 1);
        QVERIFY(textos().first().startsWith(QStringLiteral("Erro ao TenTar Gravar Dados")));
        QVERIFY(j->isVisible());
        QCOMPARE(rec->texto(5, 6), QStringLiteral("321,00"));
        // The sum is tested rather than a row count, so rows holding zero would pass, but the
        // typed 321 must not have been stored.
        QCOMPARE(conta(QStringLiteral("SELECT SUM(ateoBimestre) FROM tabAnexo04Movimento")), 0);
    }
};

VADU_TESTE_JANELAS(TesteJanelaAnexo04)
#include "tst_janelaanexo04.moc"
