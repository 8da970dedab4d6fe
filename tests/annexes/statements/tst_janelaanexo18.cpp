// The Annex 18 window through its named boxes: totals on leaving a box, line 17
// per operation type, save and reopening.
#include "annexes/statements/ui/RegistraJanelasDemonstrativos.h"
#include "annexes/statements/ui/frmAnexo18.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

using namespace JanelaTeste;
using namespace Demonstrativo;

class TesteJanelaAnexo18 : public QObject, CorpoTeste
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201604"),
                {"tabAnexo18Movimento", "tabAnexo03Movimento"});
    }

    void registrada()
    {
        RegistraJanelasDemonstrativos();
        QVERIFY(JanelaRegistrada(QStringLiteral("frmAnexo18")));
    }

    void digitaTiposGravaEReabre()
    {
        // Inserted before the window opens: the limits checked below are derived from this
        // revenue.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo03Movimento (BimReferencia, Campo, AnoMes, Valor) "
                           "VALUES ('201604', '3', 'TOT04', ?)"),
            {m(1000000)});
        auto j = abre<frmAnexo18>();
        QCOMPARE(j->windowTitle(),
                 QStringLiteral("Anexo 18 - Demonstrativo das Operações de Crédito"));
        auto* tipo = j->findChild<QComboBox*>(QStringLiteral("cboTipoDeOperacao"));
        QCOMPARE(tipo->count(), 5);
        QCOMPARE(tipo->currentIndex(), 0);
        QCOMPARE(texto(*j, "txta(28)"), QStringLiteral("1.000.000,00"));
        QVERIFY(!caixa(*j, "txtb(28)"));
        // A "-" stands in the second box's place, beside the first box of line 28.
        auto* traco = j->findChild<QLabel*>(QStringLiteral("lblb(28)"));
        // Checked before use, because findChild returns null when the name is missing and the next
        // line would dereference it.
        QVERIFY(traco);
        QCOMPARE(traco->text(), QStringLiteral("-"));
        // geometry() is relative to the parent widget, so the positions compared below mean
        // something only if the label and the box share one.
        QCOMPARE(traco->parentWidget(), caixa(*j, "txta(28)")->parentWidget());
        auto* abas = j->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        // A QTabWidget hides the pages that are not current; the label cannot be visible, nor its
        // layout relied on, until its page is shown.
        abas->setCurrentIndex(2);
        // The QTRY checks run the event loop until the page is shown and laid out, so the plain
        // comparisons after them can read the geometry directly.
        QTRY_VERIFY(traco->isVisible());
        QTRY_COMPARE(traco->geometry().center().y(),
                     caixa(*j, "txta(28)")->geometry().center().y());
        QCOMPARE(traco->geometry().left(), caixa(*j, "txtb(29)")->geometry().left());
        QVERIFY(traco->geometry().left() > caixa(*j, "txta(28)")->geometry().right());
        captura(*j, QStringLiteral("frmAnexo18_limites"));
        abas->setCurrentIndex(0);
        QCOMPARE(texto(*j, "txta(33)"), QStringLiteral("160.000,00"));
        QCOMPARE(texto(*j, "txtb(33)"), QStringLiteral("16,00"));
        QCOMPARE(texto(*j, "txtb(34)"), QStringLiteral("14,40"));
        QVERIFY(!caixa(*j, "txta(1)")->isEnabled());
        QVERIFY(!caixa(*j, "txtb(30)")->isEnabled());

        tipo->setCurrentIndex(1);
        digita(*j, "txta(17)", "100");
        QCOMPARE(texto(*j, "txta(16)"), QStringLiteral("100,00"));
        QCOMPARE(texto(*j, "txta(1)"), QStringLiteral("100,00"));
        tipo->setCurrentIndex(3);
        QCOMPARE(texto(*j, "txta(17)"), QStringLiteral("0,00"));
        digita(*j, "txta(17)", "5");
        // The external line holds every type's operations.
        QCOMPARE(texto(*j, "txta(16)"), QStringLiteral("105,00"));
        // Going back shows the amount typed earlier, still unsaved: it was kept in the window, not
        // read from the table.
        tipo->setCurrentIndex(1);
        QCOMPARE(texto(*j, "txta(17)"), QStringLiteral("100,00"));
        j->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
        digita(*j, "txta(30)", "10000");
        // The second box is the first as a percentage of the revenue: 10.000,00 / 1.000.000,00 =
        // 1,00%.
        QCOMPARE(texto(*j, "txtb(30)"), QStringLiteral("1,00"));
        captura(*j, QStringLiteral("frmAnexo18"));

        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo18Movimento WHERE BimReferencia = '201604'")),
                 41);
        // The window is destroyed first, so the amounts below can only have come back from the
        // table.
        j.reset();

        auto k = abre<frmAnexo18>();
        auto* t = k->findChild<QComboBox*>(QStringLiteral("cboTipoDeOperacao"));
        t->setCurrentIndex(3);
        QCOMPARE(texto(*k, "txta(17)"), QStringLiteral("5,00"));
        QCOMPARE(texto(*k, "txta(16)"), QStringLiteral("105,00"));
        QCOMPARE(texto(*k, "txta(30)"), QStringLiteral("10.000,00"));
    }
};

VADU_TESTE_JANELAS(TesteJanelaAnexo18)
#include "tst_janelaanexo18.moc"
