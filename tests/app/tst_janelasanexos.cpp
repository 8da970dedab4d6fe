// Every annex window of the entry menu, opened from its item in the main window
// as a user does: it opens centred in the main window, and Esc closes it as
// "&Fechar" does, through the same question when something was typed.
#include "MenuTeste.h"
#include "annexes/frames/ui/JanelaAnexo.h"
#include "app/IconePrograma.h"
#include "platform/Mensagens.h"
#include "shell/TabelaAnexos.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTest>

using namespace TabelaAnexos;

namespace {

// The window the item opened: inside the main window, or on its own.
QWidget* janelaAberta(const frmMenu& menu)
{
    if (QMdiSubWindow* s = menu.findChild<QMdiArea*>()->activeSubWindow()) return s->widget();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &menu && w->isVisible()) return w;
    return nullptr;
}

// Whether the window stands in the middle of the place, to the few pixels that an
// odd size and a window frame leave; along a side where it is larger than the
// place, from its start.
bool noMeio(const QRect& janela, const QRect& lugar)
{
    const auto eixo = [](int inicio, int tamanho, int lugarInicio, int lugarTamanho) {
        if (tamanho >= lugarTamanho) return inicio <= lugarInicio;
        return qAbs(2 * (inicio - lugarInicio) + tamanho - lugarTamanho) <= 8;
    };
    return eixo(janela.x(), janela.width(), lugar.x(), lugar.width()) &&
           eixo(janela.y(), janela.height(), lugar.y(), lugar.height());
}

QString descreve(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TstJanelasAnexos : public QObject
{
    Q_OBJECT
    ProgramaTeste* m_p = nullptr;
    Sessao m_sessao;

private Q_SLOTS:
    void initTestCase()
    {
        m_p = ProgramaComJanelas();
        m_sessao = SessaoAtual();
        // The registers Annexes 13 and 14 ask for before their windows open.
        m_sessao.banco.executa(
            QStringLiteral("INSERT INTO Pessoa (idPessoa, Nome, idTipoDocumentoIdentificador) "
                           "VALUES (1, 'A', 0)"));
        m_sessao.banco.executa(QStringLiteral(
            "INSERT INTO tabAnexo26ContaBancaria (bimestre_referencia) VALUES ('201602')"));
    }
    void cleanupTestCase() { delete m_p; }

    void escapeFechaCentrada_data()
    {
        QTest::addColumn<QString>("orgao");
        QTest::addColumn<QString>("matriz");
        QTest::addColumn<int>("indice");
        for (const char* orgao : {"P001", "G001"})
            for (const Item& i : Itens())
                if (i.menu == Menu::Entrada && i.acao == Acao::Janela)
                    QTest::addRow("%s %s %s", orgao, qPrintable(i.nome()), qPrintable(i.alvo))
                        << QString::fromLatin1(orgao) << i.matriz << i.indice;
    }
    void escapeFechaCentrada()
    {
        QFETCH(QString, orgao);
        QFETCH(QString, matriz);
        QFETCH(int, indice);
        MensagensGravadas caixas;
        frmMenu menu;
        MostraMenuDoBimestre(m_sessao, menu, orgao);
        // The main window as large as the screen, as it opens.
        menu.setGeometry(menu.screen()->availableGeometry());
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.escolhe(matriz, indice);
        QCoreApplication::processEvents();
        QPointer<QWidget> j = janelaAberta(menu);
        if (!j)
            QSKIP(qPrintable(QStringLiteral("no window opened: ") + caixas.textos().join(u'|')));
        auto* moldura = qobject_cast<QMdiSubWindow*>(j->parentWidget());
        if (moldura) {
            // Restored from its maximized state, it stands in the middle of the area.
            moldura->showNormal();
            const QRect area = moldura->mdiArea()->viewport()->rect();
            QVERIFY2(noMeio(moldura->geometry(), area),
                     qPrintable(descreve(moldura->geometry()) + " in " + descreve(area)));
        } else {
            QVERIFY2(
                noMeio(j->frameGeometry(), menu.frameGeometry()),
                qPrintable(descreve(j->frameGeometry()) + " in " + descreve(menu.frameGeometry())));
        }
        if (!qobject_cast<JanelaAnexo*>(j)) {
            // Not an annex window of the frame (the Annex 14 chain, the code registers).
            j->close();
            return;
        }
        QWidget* alvo = j->focusWidget() ? j->focusWidget() : j.data();
        QTest::keyClick(alvo, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!j || !j->isVisible());
        m_sessao.usuario.clear();
        FixaSessao(m_sessao);
    }

    // The program's start gives every window its icon, the MDI windows' frames too,
    // never the toolkit's own. Last: the program's end
    // closes the databases.
    void iconeDoPrograma()
    {
        QIcon visto;
        Mensageiro& anterior = MensageiroAtual();
        ExecutaPrograma(*qobject_cast<QApplication*>(qApp), [&] {
            frmMenu menu;
            MostraMenuDoBimestre(m_sessao, menu);
            menu.escolhe(QStringLiteral("G"), 5);
            QCoreApplication::processEvents();
            if (auto* s = menu.findChild<QMdiArea*>()->activeSubWindow()) {
                visto = s->windowIcon();
                s->close();
            }
            return false;
        });
        InstalaMensageiro(&anterior);
        m_sessao.usuario.clear();
        FixaSessao(m_sessao);
        QVERIFY(!visto.isNull());
        QCOMPARE(visto.pixmap(32).toImage(), IconePrograma().pixmap(32).toImage());
        QVERIFY(QApplication::windowIcon().availableSizes().contains(QSize(16, 16)));
    }
};

VADU_TESTE_JANELAS(TstJanelasAnexos)
#include "tst_janelasanexos.moc"
