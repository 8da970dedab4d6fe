// Child windows of the main window's MDI area.
#include "platform/ui/Janelas.h"
#include "support/Executor.h"

#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A child window with its own close button, as the register windows have.
class Filha : public QWidget
{
public:
    Filha()
    {
        auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
        fechar->setObjectName(QStringLiteral("cmdFechar"));
        connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    }
};

void RodaEventos()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace

class TstJanelas : public QObject
{
    Q_OBJECT
    QMdiArea* m_area = nullptr;

private Q_SLOTS:
    void init()
    {
        m_area = new QMdiArea;
        m_area->resize(800, 600);
        m_area->show();
        Janelas::DefineAreaMdi(m_area);
    }
    void cleanup()
    {
        Janelas::DefineAreaMdi(nullptr);
        delete m_area;
        m_area = nullptr;
    }

    void fecharDaFilhaLevaAMoldura()
    {
        QPointer<QWidget> w = Janelas::ExibeFilha(new Filha);
        QCOMPARE(m_area->subWindowList().size(), 1);
        QPointer<QMdiSubWindow> moldura = m_area->subWindowList().constFirst();
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdFechar")), Qt::LeftButton);
        RodaEventos();
        QVERIFY(w.isNull());
        QVERIFY(moldura.isNull());
        QVERIFY(m_area->subWindowList().isEmpty());
        // Opened again, it is a new window in a new frame.
        Janelas::ExibeFilha(new Filha);
        QCOMPARE(m_area->subWindowList().size(), 1);
        QVERIFY(m_area->subWindowList().constFirst()->widget());
    }

    void fecharDaMolduraLevaAFilha()
    {
        QPointer<QWidget> w = Janelas::ExibeFilha(new Filha);
        QPointer<QMdiSubWindow> moldura = m_area->subWindowList().constFirst();
        moldura->close();
        RodaEventos();
        QVERIFY(moldura.isNull());
        QVERIFY(w.isNull());
        QVERIFY(m_area->subWindowList().isEmpty());
    }

    void mesmaClasseTrazAAberta()
    {
        QWidget* primeira = Janelas::ExibeFilha(new Filha);
        QWidget* segunda = Janelas::ExibeFilha(new Filha);
        QCOMPARE(segunda, primeira);
        QCOMPARE(m_area->subWindowList().size(), 1);
    }

    // A window that sets its own size opens at it in the area, and a size
    // larger than the area is cut to the area.
    void abreNoTamanhoDaJanela_data()
    {
        QTest::addColumn<QSize>("pedido");
        QTest::addColumn<QSize>("esperado");
        QTest::newRow("cabe") << QSize(700, 450) << QSize(700, 450);
        QTest::newRow("maior que a area") << QSize(2000, 1500) << QSize();
    }
    void abreNoTamanhoDaJanela()
    {
        QFETCH(QSize, pedido);
        QFETCH(QSize, esperado);
        auto* f = new Filha;
        f->resize(pedido);
        QWidget* w = Janelas::ExibeFilha(f);
        QMdiSubWindow* moldura = m_area->subWindowList().constFirst();
        if (esperado.isValid()) QCOMPARE(w->size(), esperado);
        QVERIFY(m_area->viewport()->rect().contains(moldura->geometry()));
        QVERIFY(w->width() > 300 && w->height() > 200);
    }

    // A child window opens in the middle of the area, not where the area would
    // cascade it; restored from maximized it comes back there.
    void filhaNoMeioDaArea()
    {
        auto* f = new Filha;
        f->resize(300, 200);
        Janelas::ExibeFilha(f);
        QMdiSubWindow* moldura = m_area->subWindowList().constFirst();
        QVERIFY((moldura->geometry().center() - m_area->viewport()->rect().center())
                    .manhattanLength() <= 2);
    }

    // The area growing (the main window maximized after a child opened) keeps the
    // child in its middle, until the user moves it.
    void filhaFicaNoMeioQuandoAAreaCresce()
    {
        auto* f = new Filha;
        f->resize(300, 200);
        Janelas::ExibeFilha(f);
        QMdiSubWindow* moldura = m_area->subWindowList().constFirst();
        m_area->resize(1000, 700);
        QTRY_VERIFY((moldura->geometry().center() - m_area->viewport()->rect().center())
                        .manhattanLength() <= 2);
        moldura->move(10, 10);
        m_area->resize(900, 650);
        QCoreApplication::processEvents();
        QCOMPARE(moldura->pos(), QPoint(10, 10));
    }

    // A dialog opens in the middle of the main window, at least as wide as its
    // caption; one of boxes and buttons alone keeps its size, one with a grid may grow.
    void dialogoNoMeioDaPrincipal_data()
    {
        QTest::addColumn<bool>("grade");
        QTest::newRow("caixas") << false;
        QTest::newRow("grade") << true;
    }
    void dialogoNoMeioDaPrincipal()
    {
        QFETCH(bool, grade);
        m_area->setGeometry(40, 30, 700, 500);
        QVERIFY(QTest::qWaitForWindowExposed(m_area));
        QDialog d;
        d.setWindowTitle(QStringLiteral(
            "Uma legenda de janela bem comprida que não cabe no que o conteúdo pede"));
        auto* l = new QVBoxLayout(&d);
        l->addWidget(new QLineEdit(&d));
        if (grade) l->addWidget(new QTableView(&d));
        // Its constructor centred it before it had a size, as the windows do.
        d.move(0, 0);
        QRect visto;
        QSize minimo, maximo;
        const Janelas::Exibidor anterior = Janelas::InstalaExibidorModal([&](QDialog& j) {
            visto = QRect(j.pos(), j.size());
            minimo = j.minimumSize();
            maximo = j.maximumSize();
            return 0;
        });
        Janelas::ExibeModal(d);
        Janelas::InstalaExibidorModal(anterior);
        QVERIFY2(
            (visto.center() - m_area->frameGeometry().center()).manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1,%2").arg(visto.center().x()).arg(visto.center().y())));
        QVERIFY(visto.width() >
                QFontMetrics(QApplication::font()).horizontalAdvance(d.windowTitle()));
        QCOMPARE(minimo == maximo, !grade);
    }

    // A fixed-size dialog grows with what it shows during its work (a status line).
    void dialogoFixoCresceComOQueMostra()
    {
        QDialog d;
        auto* l = new QVBoxLayout(&d);
        l->addWidget(new QLineEdit(&d));
        auto* status = new QLineEdit(&d);
        status->hide();
        l->addWidget(status);
        const Janelas::Exibidor anterior = Janelas::InstalaExibidorModal([](QDialog& j) {
            j.show();
            return 0;
        });
        Janelas::ExibeModal(d);
        Janelas::InstalaExibidorModal(anterior);
        const int antes = d.height();
        status->show();
        QTRY_VERIFY(d.height() > antes);
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QVERIFY(d.height() >= l->totalSizeHint().height());
    }
};

VADU_TESTE_JANELAS(TstJanelas)
#include "tst_janelas.moc"
