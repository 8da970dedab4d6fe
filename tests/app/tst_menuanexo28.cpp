// The Annex 28 window opened from its entry menu item: the real window inside
// the main window, and the same one brought forward when it is asked for again.
#include "MenuTeste.h"
#include "app/Inicio.h"
#include "app/ui/frmMenu.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>

// Opens Annex 28 from the entry menu and asks for it a second time, checking that the main window
// still holds one such subwindow with the very same widget. The session taken at the start is
// passed to MostraMenuDoBimestre, which has to run before an item is chosen, and its user is
// cleared at the end.
class TstMenuAnexo28 : public QObject
{
    Q_OBJECT
    ProgramaTeste* m_p = nullptr;
    Sessao m_sessao;

    // Collects every match instead of stopping at the first, so that a duplicate shows up as a
    // count of 2. Subwindows without a widget are passed over.
    static QList<QMdiSubWindow*> janelas(QMdiArea& area)
    {
        QList<QMdiSubWindow*> r;
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->widget() && s->widget()->objectName() == QLatin1String("frmAnexo28")) r << s;
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_p = ProgramaComJanelas();
        m_sessao = SessaoAtual();
    }
    void cleanupTestCase() { delete m_p; }

    void abreDoMenu()
    {
        MensagensGravadas caixas;
        frmMenu menu;
        MostraMenuDoBimestre(m_sessao, menu, QStringLiteral("P001"));
        menu.escolhe(QStringLiteral("G"), 28);
        QCoreApplication::processEvents();
        auto* area = menu.findChild<QMdiArea*>();
        QVERIFY(area);
        QCOMPARE(janelas(*area).size(), 1);
        QVERIFY2(caixas.textos().isEmpty(), qPrintable(caixas.textos().join(u'\n')));
        // Kept to compare pointers after the second request: a count of 1 alone would also hold if
        // the window had been closed and built anew.
        QWidget* w = janelas(*area).constFirst()->widget();
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("Anexo 28 - Relação de Frota de Veículos Automotores"));
        QCOMPARE(w->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->count(), 4);
        const QString pasta = qEnvironmentVariable("VADU_CAPTURAS");
        if (!pasta.isEmpty()) {
            QDir().mkpath(pasta);
            menu.grab().save(pasta + QStringLiteral("/menu_frmAnexo28.png"));
        }

        menu.escolhe(QStringLiteral("G"), 28);
        QCoreApplication::processEvents();
        QCOMPARE(janelas(*area).size(), 1);
        QCOMPARE(janelas(*area).constFirst()->widget(), w);
        janelas(*area).constFirst()->close();
        m_sessao.usuario.clear();
        FixaSessao(m_sessao);
    }
};

VADU_TESTE_JANELAS(TstMenuAnexo28)
#include "tst_menuanexo28.moc"
