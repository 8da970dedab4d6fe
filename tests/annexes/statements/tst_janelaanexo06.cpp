// The Annex 06 window driven through its named grids and boxes: totals while
// typing, locked computed lines, the save, the reopening, the target box and a
// refused save.
#include "annexes/statements/ui/RegistraJanelasDemonstrativos.h"
#include "annexes/statements/ui/frmAnexo06.h"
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

// Drives the Annex 06 window: a revenue grid, an expense grid and a small result grid, plus the
// target box txt43. Amounts typed in the first two grids feed locked total lines and the surplus
// or deficit wording of the third, and cmdGravar stores everything under the session's period. The
// target has rules of its own, on its sign, its separators, the bimesters in which it is open and
// the value it takes from bimester 01. Several tests therefore type in it key by key, since
// setting its text would bypass the key handling.
class TesteJanelaAnexo06 : public QObject, CorpoTeste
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
        prepara(QStringLiteral("P001"), QStringLiteral("201603"), {"tabAnexo06Movimento"});
    }

    void abreDoRegistro()
    {
        RegistraJanelasDemonstrativos();
        QVERIFY(JanelaRegistrada(QStringLiteral("frmAnexo06")));
    }

    void digitaGravaEReabre()
    {
        auto j = Demonstrativo::abre<frmAnexo06>();
        QCOMPARE(j->windowTitle(),
                 QStringLiteral("Anexo 06 - Demonstrativo do Resultado Primário"));
        Grade* r = grade(*j, "grid");
        Grade* d = grade(*j, "Griddesp");
        Grade* res = grade(*j, "GridResultado");
        QVERIFY(r && d && res);
        QCOMPARE(r->quantidadeLinhas(), 24);
        QCOMPARE(d->quantidadeLinhas(), 16);
        QCOMPARE(res->quantidadeLinhas(), 2);
        // With nothing typed the result is zero, and zero reads as a deficit, not a surplus.
        QCOMPARE(res->texto(1, 3), QStringLiteral("Déficit"));
        QCOMPARE(res->texto(2, 3), QStringLiteral("-"));
        // Computed lines are grey and locked; typed lines take amounts.
        QVERIFY(r->linhaBloqueada(1));
        QVERIFY(!r->linhaBloqueada(2));
        // The restos-a-pagar columns show only in bimester 06.
        QVERIFY(d->isColumnHidden(8 - 1)); // the view counts columns from 0

        // The amount goes up to its group in row 1 and to the grand total in row 24.
        QVERIFY(digita(*r, 2, 4, QStringLiteral("1.500,5")));
        // The totals follow the typing, before the row is left.
        QCOMPARE(r->texto(1, 4), QStringLiteral("1.500,50"));
        QCOMPARE(r->texto(24, 4), QStringLiteral("1.500,50"));
        // Row 8 is deducted from its group, so 20 typed there shows as -20,00 in row 6.
        QVERIFY(digita(*r, 8, 3, QStringLiteral("20")));
        QCOMPARE(r->texto(6, 3), QStringLiteral("-20,00"));
        // Either outcome is accepted for a locked line: the typing is refused, or it leaves the
        // computed 1.500,50 unchanged.
        QVERIFY(!digita(*r, 1, 4, QStringLiteral("9")) ||
                r->texto(1, 4) == QStringLiteral("1.500,50"));
        QCOMPARE(res->texto(1, 6), QStringLiteral("Superávit"));
        // Line 42 is typed, but not in its appropriation column.
        QVERIFY(!res->editavel(3));
        // The lock on a line and the lock on a column are separate: row 2 is open as a line
        // although its column 3 takes no typing.
        QVERIFY(!res->linhaBloqueada(2));
        QVERIFY(digita(*res, 2, 4, QStringLiteral("12")));
        QVERIFY(digita(*d, 2, 6, QStringLiteral("40")));
        QCOMPARE(d->texto(16, 6), QStringLiteral("40,00"));
        // Boxes recorded so far are dropped, so that the check after the save sees its message
        // alone.
        m_caixas->caixas.clear();
        d->setFocus();
        auto* meta = j->findChild<QLineEdit*>(QStringLiteral("txt43"));
        QVERIFY(meta->isEnabled());
        meta->setText(QStringLiteral("1500"));
        // QLineEdit does not emit editingFinished when its text is set by code, so the signal is
        // sent by hand to make the box format the amount.
        Q_EMIT meta->editingFinished();
        QCOMPARE(meta->text(), QStringLiteral("1.500,00"));
        captura(*j, QStringLiteral("frmAnexo06"));
        j->findChild<QTabWidget*>(QStringLiteral("SSTAB1"))->setCurrentIndex(2);
        captura(*j, QStringLiteral("frmAnexo06_resultado"));

        // Grids and target are stored by a single click, and the reopened window below checks
        // values from each of them.
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
        j.reset();

        auto k = Demonstrativo::abre<frmAnexo06>();
        Grade* r2 = grade(*k, "grid");
        QCOMPARE(r2->texto(2, 4), QStringLiteral("1.500,50"));
        QCOMPARE(r2->texto(24, 4), QStringLiteral("1.500,50"));
        QCOMPARE(r2->texto(6, 3), QStringLiteral("-20,00"));
        QCOMPARE(grade(*k, "Griddesp")->texto(2, 6), QStringLiteral("40,00"));
        QCOMPARE(grade(*k, "GridResultado")->texto(1, 6), QStringLiteral("Superávit"));
        QCOMPARE(grade(*k, "GridResultado")->texto(2, 4), QStringLiteral("12,00"));
        QCOMPARE(grade(*k, "GridResultado")->texto(2, 3), QStringLiteral("-"));
        QCOMPARE(k->findChild<QLineEdit*>(QStringLiteral("txt43"))->text(),
                 QStringLiteral("1.500,00"));
    }

    void metaNegativa()
    {
        auto j = Demonstrativo::abre<frmAnexo06>();
        auto* meta = j->findChild<QLineEdit*>(QStringLiteral("txt43"));
        // The selection makes the first key replace the amount already in the box instead of
        // adding to it.
        meta->selectAll();
        // The keys are filtered as they arrive: x is dropped and the point becomes a comma, which
        // leaves -1500,5. Return then ends the editing and the box shows -1.500,50.
        QTest::keyClicks(meta, QStringLiteral("-1500x.5"));
        QTest::keyClick(meta, Qt::Key_Return);
        QCOMPARE(meta->text(), QStringLiteral("-1.500,50"));
        clica(*j, "cmdGravar");
        // The target is stored as formatted text, not as a number, so the comparison is with the
        // string, sign and separators included.
        QCOMPARE(banco().escalar(QStringLiteral(
                     "SELECT DEAteBimExercicio FROM tabAnexo06Movimento WHERE Campo = 43")),
                 QVariant(QStringLiteral("-1.500,50")));
    }

    // "120.000,00" typed: the points arrive as commas, and the box refuses the text
    // aloud rather than keep 120,00.
    void metaComPontosDeMilharRecusada()
    {
        auto j = Demonstrativo::abre<frmAnexo06>();
        auto* meta = j->findChild<QLineEdit*>(QStringLiteral("txt43"));
        meta->selectAll();
        QTest::keyClicks(meta, QStringLiteral("120.000,00"));
        QCOMPARE(meta->text(), QStringLiteral("120,000,00"));
        QTest::keyClick(meta, Qt::Key_Return);
        // The refused text is replaced by zero, not by the amount that was there or by a part of
        // what was typed.
        QCOMPARE(meta->text(), QStringLiteral("0,00"));
        QCOMPARE(textos(), QStringList{QStringLiteral("Valor Inválido.")});
        meta->selectAll();
        QTest::keyClicks(meta, QStringLiteral("120000,00"));
        QTest::keyClick(meta, Qt::Key_Return);
        QCOMPARE(meta->text(), QStringLiteral("120.000,00"));
        // Still one box: the second entry, typed without thousands points, was accepted in
        // silence.
        QCOMPARE(textos().size(), 1);
    }

    // Bimester 03 opened for the first time shows the target of bimester 01, and a plain
    // save keeps it there rather than store the 0 its new row was made with.
    void bimestre03MostraAMetaDo01()
    {
        // Bimester 01 alone has a target row, and the session is in 201603, so an amount shown in
        // the box can only have come from the earlier bimester.
        banco().executa(QStringLiteral("INSERT INTO tabAnexo06Movimento (BimReferencia, Campo, "
                                       "DEAteBimExercicio) VALUES ('201601', 43, '2.500,00')"));
        auto j = Demonstrativo::abre<frmAnexo06>();
        auto* meta = j->findChild<QLineEdit*>(QStringLiteral("txt43"));
        QVERIFY(meta->isEnabled());
        QCOMPARE(meta->text(), QStringLiteral("2.500,00"));
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
        // The row read here is bimester 03's own, which shows that the save copied the target
        // instead of leaving it to be looked up again.
        QCOMPARE(banco().escalar(QStringLiteral("SELECT DEAteBimExercicio FROM tabAnexo06Movimento "
                                                "WHERE BimReferencia = '201603' AND Campo = 43")),
                 QVariant(QStringLiteral("2.500,00")));
        j.reset();
        // A revision typed in bimester 03 is what it shows from then on.
        auto k = Demonstrativo::abre<frmAnexo06>();
        Demonstrativo::digita(*k, "txt43", "3000");
        clica(*k, "cmdGravar");
        k.reset();
        // A third window is needed: the second one held the typed 3000 itself, so it could not
        // show which of the two stored targets wins.
        auto l = Demonstrativo::abre<frmAnexo06>();
        QCOMPARE(l->findChild<QLineEdit*>(QStringLiteral("txt43"))->text(),
                 QStringLiteral("3.000,00"));
    }

    void metaFechadaNoBimestre02()
    {
        // The target box is open in bimester 03, as the other tests show, and must be closed in
        // bimester 02.
        m_sessao.periodo = Bimestre(2016, 2);
        FixaSessao(m_sessao);
        auto j = Demonstrativo::abre<frmAnexo06>();
        QVERIFY(!j->findChild<QLineEdit*>(QStringLiteral("txt43"))->isEnabled());
    }

    void restosAPagarNoBimestre06()
    {
        m_sessao.periodo = Bimestre(2016, 6);
        FixaSessao(m_sessao);
        auto j = Demonstrativo::abre<frmAnexo06>();
        // The same column is hidden in bimester 03, which digitaGravaEReabre checks.
        QVERIFY(!grade(*j, "Griddesp")->isColumnHidden(8 - 1));
    }

    void gravacaoRecusadaMantemValores()
    {
        auto j = Demonstrativo::abre<frmAnexo06>();
        Grade* r = grade(*j, "grid");
        QVERIFY(digita(*r, 2, 3, QStringLiteral("321")));
        // The trigger refuses field 9, a row other than the typed one, and is created after the
        // window has opened so that the save is what meets it.
        banco().executa(QStringLiteral(
            "CREATE TRIGGER falha BEFORE INSERT ON tabAnexo06Movimento WHEN NEW.Campo = 9 "
            "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
        clica(*j, "cmdGravar");
        banco().executa(QStringLiteral("DROP TRIGGER falha"));
        QCOMPARE(m_caixas->caixas.size(), 1);
        QVERIFY(textos().first().startsWith(QStringLiteral("Erro ao tentar gravar dados.")));
        QVERIFY(j->isVisible());
        QCOMPARE(r->texto(2, 3), QStringLiteral("321,00"));
        // The amounts are stored as text, so the search is for the formatted 321,00. Rows with
        // other contents do not matter; what must be absent is the typed value.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo06Movimento WHERE ReceitaDotacaoAtualizada = "
                     "'321,00'")),
                 0);
    }
};

VADU_TESTE_JANELAS(TesteJanelaAnexo06)
#include "tst_janelaanexo06.moc"
