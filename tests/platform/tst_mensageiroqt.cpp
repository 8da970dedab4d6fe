// The program's message boxes over QMessageBox: a box belongs to the window
// that waits for it, and while another program has the focus it comes above
// that program's window instead of opening unseen behind it.
#include "platform/ui/MensageiroQt.h"
#include "support/Executor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class TstMensageiroQt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void caixaSobreAJanelaQueEspera_data()
    {
        QTest::addColumn<bool>("focoEmOutroPrograma");
        QTest::newRow("foco aqui") << false;
        QTest::newRow("foco em outro programa") << true;
    }
    void caixaSobreAJanelaQueEspera()
    {
        QFETCH(bool, focoEmOutroPrograma);
        // The wizard's page, waiting for the box of a step it runs.
        QDialog pagina;
        pagina.setObjectName(QStringLiteral("frmAssistentePag3"));
        pagina.setModal(true);
        pagina.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pagina));
        if (focoEmOutroPrograma) {
            QApplication::setActiveWindow(nullptr);
            QVERIFY(!QApplication::activeWindow());
        } else {
            QApplication::setActiveWindow(&pagina);
            QVERIFY(QTest::qWaitForWindowActive(&pagina));
        }
        QWidget* dono = nullptr;
        bool acima = false;
        bool vista = false;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            dono = box->parentWidget();
            acima = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            vista = box->isVisible();
            box->button(QMessageBox::Ok)->click();
        });
        MensageiroQt m;
        QCOMPARE(m.mostra({.titulo = QStringLiteral("VADU"),
                           .texto = QStringLiteral("Não foi possível atualizar cadastro.")}),
                 Resposta::Ok);
        QVERIFY(vista);
        QCOMPARE(dono, &pagina);
        QCOMPARE(acima, focoEmOutroPrograma);
    }
};

VADU_TESTE_JANELAS(TstMensageiroQt)
#include "tst_mensageiroqt.moc"
