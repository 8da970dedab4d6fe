// Child windows of the main window's MDI area.
#include "platform/ui/Janelas.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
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
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdFechar")),
                          Qt::LeftButton);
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
        if (esperado.isValid())
            QCOMPARE(w->size(), esperado);
        QVERIFY(m_area->viewport()->rect().contains(moldura->geometry()));
        QVERIFY(w->width() > 300 && w->height() > 200);
    }
};

QTEST_MAIN(TstJanelas)
#include "tst_janelas.moc"
