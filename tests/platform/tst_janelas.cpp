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

    void filhaGuardaOTamanhoQueDefiniu_data()
    {
        QTest::addColumn<QSize>("pedido");
        QTest::addColumn<bool>("cabe");
        QTest::newRow("menor que a área") << QSize(640, 420) << true;
        QTest::newRow("maior que a área") << QSize(1200, 900) << false;
    }
    void filhaGuardaOTamanhoQueDefiniu()
    {
        QFETCH(QSize, pedido);
        QFETCH(bool, cabe);
        auto* f = new Filha;
        f->resize(pedido);
        Janelas::ExibeFilha(f);
        QMdiSubWindow* moldura = m_area->subWindowList().constFirst();
        if (cabe)
            QCOMPARE(f->size(), pedido);
        QVERIFY(moldura->width() <= m_area->viewport()->width());
        QVERIFY(moldura->height() <= m_area->viewport()->height());
        QVERIFY(f->width() >= qMin(pedido.width(), m_area->viewport()->width()) - 40);
    }
};

QTEST_MAIN(TstJanelas)
#include "tst_janelas.moc"
