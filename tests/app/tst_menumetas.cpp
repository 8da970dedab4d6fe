// The fiscal-goal windows opened from the items of the "Anexos de Metas
// Fiscais" submenu of the main window, inside it, and Annex 39 from its own
// item.
#include "MenuTeste.h"
#include "app/Inicio.h"
#include "app/ui/frmMenu.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

// Opens each fiscal-goal window, and Annex 39, from its menu item and checks that it stands inside
// the main window without any message shown. Each data row gives the menu array, the index in it
// and the window name expected; every row builds its own main window over the shared session,
// whose user is cleared at the end.
class TstMenuMetas : public QObject
{
    Q_OBJECT
    ProgramaTeste* m_p = nullptr;
    Sessao m_sessao;

    void abreMenu(frmMenu& menu) { MostraMenuDoBimestre(m_sessao, menu); }

private Q_SLOTS:
    void initTestCase()
    {
        m_p = ProgramaComJanelas();
        m_sessao = SessaoAtual();
    }
    void cleanupTestCase() { delete m_p; }

    void abreDoMenu_data()
    {
        QTest::addColumn<QString>("matriz");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("janela");
        // In this submenu the index counts from 0 while the window numbers start at 29, so index 4
        // must open frmAnexo33.
        for (const auto& [indice, janela] : {std::pair{0, "frmAnexo29"},
                                             {1, "frmAnexo30"},
                                             {2, "frmAnexo31"},
                                             {3, "frmAnexo32"},
                                             {4, "frmAnexo33"},
                                             {5, "frmAnexo34"},
                                             {6, "frmAnexo35"},
                                             {7, "frmAnexo36"},
                                             {8, "frmAnexo37"}})
            QTest::addRow("%s", janela)
                << QStringLiteral("g29") << indice << QString::fromLatin1(janela);
        // Annex 39 stands in the entry menu itself, for the "P" data folders.
        QTest::addRow("frmAnexo39") << QStringLiteral("G") << 31 << QStringLiteral("frmAnexo39");
    }
    void abreDoMenu()
    {
        QFETCH(QString, matriz);
        QFETCH(int, indice);
        QFETCH(QString, janela);
        MensagensGravadas caixas;
        frmMenu menu;
        abreMenu(menu);
        menu.escolhe(matriz, indice);
        QCoreApplication::processEvents();
        auto* area = menu.findChild<QMdiArea*>();
        QVERIFY(area);
        QMdiSubWindow* sub = nullptr;
        // Searches the subwindows of the area, so a window opened outside the main window would
        // not be found.
        for (QMdiSubWindow* s : area->subWindowList())
            if (s->widget() && s->widget()->objectName() == janela) sub = s;
        // When nothing opened, the failure prints the recorded messages, which may tell why.
        QVERIFY2(sub, qPrintable(caixas.textos().join(u'\n')));
        QVERIFY(caixas.textos().isEmpty());
        sub->close();
        m_sessao.usuario.clear();
        FixaSessao(m_sessao);
    }
};

VADU_TESTE_JANELAS(TstMenuMetas)
#include "tst_menumetas.moc"
