// The statement windows of Annexes 02 to 06, 12 and 24 opened from their entry
// menu items in the main window, for a municipal and a state body: the real
// window, inside the main window, at its own size.
#include "MenuTeste.h"
#include "app/Inicio.h"
#include "app/ui/frmMenu.h"
#include "platform/ui/Janelas.h"
#include "shell/Rotinas.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

class TstMenuDemonstrativos : public QObject
{
    Q_OBJECT
    ProgramaTeste* m_p = nullptr;
    Sessao m_sessao;

private Q_SLOTS:
    void initTestCase()
    {
        m_p = ProgramaComJanelas();
        m_sessao = SessaoAtual();
    }
    void cleanupTestCase() { delete m_p; }

    void abreDoMenu_data()
    {
        QTest::addColumn<QString>("orgao");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("janela");
        for (const char* orgao : {"P001", "G001"})
            for (const auto& [indice, janela] : {std::pair{1, "frmAnexo02"},
                                                 {2, "frmAnexo03"},
                                                 {3, "frmAnexo04"},
                                                 {5, "frmAnexo06"},
                                                 {11, "frmAnexo12"},
                                                 {24, "frmAnexo24"}})
                QTest::addRow("%s %s", orgao, janela)
                    << QString::fromLatin1(orgao) << indice << QString::fromLatin1(janela);
    }
    void abreDoMenu()
    {
        QFETCH(QString, orgao);
        QFETCH(int, indice);
        QFETCH(QString, janela);
        MensagensGravadas caixas;
        frmMenu menu;
        MostraMenuDoBimestre(m_sessao, menu, orgao);
        menu.escolhe(QStringLiteral("G"), indice);
        QCoreApplication::processEvents();
        auto* area = menu.findChild<QMdiArea*>();
        QVERIFY(area);
        QMdiSubWindow* sub = nullptr;
        for (QMdiSubWindow* s : area->subWindowList())
            if (s->widget() && s->widget()->objectName() == janela) sub = s;
        QVERIFY2(sub, qPrintable(caixas.textos().join(u'\n')));
        QVERIFY(caixas.textos().isEmpty());
        const QString pasta = qEnvironmentVariable("VADU_CAPTURAS");
        if (!pasta.isEmpty()) {
            QDir().mkpath(pasta);
            menu.grab().save(pasta + QStringLiteral("/menu_%1_%2.png").arg(orgao, janela));
        }
        // Opened at the size it asks for, whole inside the main window.
        QWidget* w = sub->widget();
        QVERIFY2(w->width() >= w->minimumSizeHint().width() &&
                     w->height() >= w->minimumSizeHint().height(),
                 qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())));
        QVERIFY2(w->width() >= 600 && w->height() >= 400,
                 qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())));
        QVERIFY(area->viewport()->rect().contains(sub->geometry()));
        sub->close();
        m_sessao.usuario.clear();
        FixaSessao(m_sessao);
    }

    // Typed values of an annex window are not dropped when the program ends:
    // leaving it, or ending it for the update, asks first, and Cancelar keeps
    // both the window and the program.
    void saidaPerguntaPeloDigitado_data()
    {
        QTest::addColumn<bool>("atualizacao");
        QTest::newRow("saída") << false;
        QTest::newRow("atualização") << true;
    }
    void saidaPerguntaPeloDigitado()
    {
        QFETCH(bool, atualizacao);
        MensagensGravadas caixas;
        int atualizador = 0;
        Rotinas().ExecutaAtualizador = [&atualizador] { ++atualizador; };
        frmMenu menu;
        MostraMenuDoBimestre(m_sessao, menu, QStringLiteral("P001"));
        menu.escolhe(QStringLiteral("G"), 3);
        auto* w = menu.findChild<QWidget*>(QStringLiteral("frmAnexo04"));
        QVERIFY(w);
        auto* g = w->findChild<Grade*>(QStringLiteral("GridRecPrev"));
        QVERIFY(g && JanelaTeste::digita(*g, 5, 6, QStringLiteral("100")));
        const QString pergunta =
            QStringLiteral("Há alterações que não foram gravadas.\nDeseja gravar as alterações "
                           "antes de fechar?");
        // The answer to the annex window's question, after "Sim" to leaving.
        const auto sai = [&](Resposta r) {
            if (!atualizacao)
                caixas.responde(Resposta::Sim); // "Deseja realmente sair do programa?"
            caixas.responde(r);
            if (atualizacao)
                menu.escolhe(QStringLiteral("T"), 4);
            else
                menu.close();
        };
        sai(Resposta::Cancelar);
        QVERIFY(caixas.textos().contains(pergunta));
        QVERIFY(menu.isVisible());
        QVERIFY(menu.findChild<QWidget*>(QStringLiteral("frmAnexo04")));
        QCOMPARE(g->texto(5, 6), QStringLiteral("100,00"));
        QCOMPARE(atualizador, 0);
        if (atualizacao) {
            // Não drops the typing; then the program says it closes for the update.
            caixas.caixas.clear();
            sai(Resposta::Nao);
            QCOMPARE(caixas.textos(),
                     (QStringList{pergunta, QStringLiteral("O VADU 2016 será fechado agora para a "
                                                           "atualização.")}));
            QCOMPARE(atualizador, 1);
        }
        Rotinas().ExecutaAtualizador = {};
        m_sessao.usuario.clear();
        FixaSessao(m_sessao);
    }
};

VADU_TESTE_JANELAS(TstMenuDemonstrativos)
#include "tst_menudemonstrativos.moc"
