#include "Janelas.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>

namespace Janelas {

namespace {
Exibidor g_exibidor;
QPointer<QMdiArea> g_area;
} // namespace

Exibidor InstalaExibidorModal(Exibidor e)
{
    Exibidor anterior = std::move(g_exibidor);
    g_exibidor = std::move(e);
    return anterior;
}

namespace {

// Keeps a fixed-size dialog as large as what it shows: a status line or a progress
// bar shown during its work makes it grow, never squeezes the rest.
class TamanhoFixo : public QObject
{
public:
    explicit TamanhoFixo(QWidget& janela) : QObject(&janela) { janela.installEventFilter(this); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        auto* janela = static_cast<QWidget*>(objeto);
        if (evento->type() == QEvent::LayoutRequest && janela->layout()) {
            const QSize pedido = janela->layout()->totalSizeHint();
            if (pedido.width() > janela->width() || pedido.height() > janela->height())
                janela->setFixedSize(janela->size().expandedTo(pedido));
        }
        return false;
    }
};

// A dialog of boxes and buttons alone keeps the size its contents ask for, and the
// window frame then draws no resize handle along its bottom edge; one that shows a
// grid, a list or a text (a scrolled area of its own) may still grow.
void fixaTamanhoSemRolagem(QDialog& janela)
{
    for (const QAbstractScrollArea* a : janela.findChildren<QAbstractScrollArea*>())
        if (a->window() == &janela) return;
    janela.setFixedSize(janela.size());
    // Once a dialog: one shown again keeps the filter it has.
    if (!janela.property("vaduTamanhoFixo").toBool()) {
        janela.setProperty("vaduTamanhoFixo", true);
        new TamanhoFixo(janela);
    }
}

const char* const NoMeio = "vaduNoMeio";

// Puts a child window in the middle of its area (its top-left corner inside it).
void centraNaArea(QMdiSubWindow& s, const QSize& area)
{
    s.setProperty(NoMeio, false);
    s.move(qMax(0, (area.width() - s.width()) / 2), qMax(0, (area.height() - s.height()) / 2));
    s.setProperty(NoMeio, true);
}

// Child windows stay in the middle of the area when it changes size (the main
// window maximized after the first of them opened), until the user moves one.
class MeioDaArea : public QObject
{
public:
    explicit MeioDaArea(QMdiArea& area) : QObject(&area), m_viewport(area.viewport())
    {
        m_viewport->installEventFilter(this);
    }
    void observa(QMdiSubWindow& s) { s.installEventFilter(this); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // The area is asked for anew each time: while it is being destroyed its child
        // windows still send events here, and it is no longer an area then.
        if (evento->type() == QEvent::Resize && objeto == m_viewport.data()) {
            auto* area = qobject_cast<QMdiArea*>(parent());
            if (!area) return false;
            for (QMdiSubWindow* s : area->subWindowList())
                if (s->property(NoMeio).toBool() && !s->isMaximized() && !s->isMinimized())
                    centraNaArea(*s, m_viewport->size());
        } else if (evento->type() == QEvent::Move && objeto->property(NoMeio).toBool()) {
            // Moved by the user (or by the area's own arrangement): it stays where it went.
            auto* s = static_cast<QMdiSubWindow*>(objeto);
            if (!s->isMaximized()) s->setProperty(NoMeio, false);
        }
        return false;
    }

private:
    QPointer<QWidget> m_viewport;
};

} // namespace

int ExibeModal(QDialog& janela)
{
    // Where its constructor put it was reckoned before its layout had a size.
    CentralizaNaPrincipal(janela);
    fixaTamanhoSemRolagem(janela);
    if (g_exibidor) return g_exibidor(janela);
    return janela.exec();
}

void DefineAreaMdi(QMdiArea* area)
{
    g_area = area;
}
QMdiArea* AreaMdi()
{
    return g_area;
}

QWidget* ExibeFilha(QWidget* janela)
{
    if (!g_area) {
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->show();
        return janela;
    }
    const QByteArray classe = janela->metaObject()->className();
    for (QMdiSubWindow* s : g_area->subWindowList()) {
        if (s->widget() && classe == s->widget()->metaObject()->className()) {
            delete janela;
            g_area->setActiveSubWindow(s);
            s->showNormal();
            return s->widget();
        }
    }
    janela->setAttribute(Qt::WA_DeleteOnClose);
    // The frame would take the window's size hint, often a few rows of its grid:
    // the size the window set for itself is kept, within the area.
    const QSize pedido = janela->testAttribute(Qt::WA_Resized) ? janela->size() : QSize();
    QMdiSubWindow* s = g_area->addSubWindow(janela);
    s->setAttribute(Qt::WA_DeleteOnClose);
    // A window that closes itself (its own "Fechar") takes its frame along; otherwise an
    // empty frame stays behind and counts as an open window. Queued: when the frame
    // itself is closing, it is gone before the call runs and the call is dropped.
    QObject::connect(janela, &QObject::destroyed, s, &QMdiSubWindow::close, Qt::QueuedConnection);
    s->show();
    const QSize area = g_area->viewport()->size();
    const QSize moldura = s->size() - janela->size();
    // Its contents may ask for more than the size it was given; within the area.
    const QSize alvo =
        (pedido.isValid() ? pedido + moldura : s->size()).expandedTo(s->minimumSizeHint());
    if (alvo.boundedTo(area) != s->size()) s->resize(alvo.boundedTo(area));
    // In the middle of the area, not where the area would cascade it: a window maximized
    // at once comes back there too when it is restored.
    centraNaArea(*s, area);
    static QPointer<MeioDaArea> meio;
    if (!meio || meio->parent() != g_area) meio = new MeioDaArea(*g_area);
    meio->observa(*s);
    return janela;
}

void CentralizaNaPrincipal(QWidget& janela)
{
    if (!janela.isWindow()) return;
    if (QLayout* l = janela.layout()) l->activate();
    QSize tamanho = janela.testAttribute(Qt::WA_Resized) ? janela.size() : janela.sizeHint();
    tamanho = tamanho.expandedTo(janela.minimumSizeHint());
    // The caption, with room for the frame's icon and buttons.
    const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
    tamanho.setWidth(qMax(tamanho.width(), fm.horizontalAdvance(janela.windowTitle()) + 140));
    tamanho = tamanho.boundedTo(janela.maximumSize());
    const QWidget* principal = g_area ? g_area->window() : nullptr;
    const QScreen* tela = principal && principal->isVisible() ? principal->screen()
                          : janela.screen()                   ? janela.screen()
                                                              : QGuiApplication::primaryScreen();
    const QRect disponivel = tela ? tela->availableGeometry() : QRect(QPoint(), tamanho);
    tamanho = tamanho.boundedTo(disponivel.size());
    if (tamanho != janela.size()) janela.resize(tamanho);
    const QRect referencia = principal && principal->isVisible() && principal != &janela
                                 ? principal->frameGeometry()
                                 : disponivel;
    QRect r(QPoint(), tamanho);
    r.moveCenter(referencia.center());
    r.moveLeft(qBound(disponivel.left(), r.left(),
                      qMax(disponivel.left(), disponivel.right() - r.width())));
    r.moveTop(qBound(disponivel.top(), r.top(),
                     qMax(disponivel.top(), disponivel.bottom() - r.height())));
    janela.move(r.topLeft());
}

void Centraliza(QWidget& janela)
{
    const QScreen* tela = janela.screen() ? janela.screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect r = tela->availableGeometry();
    janela.move(r.center() - janela.rect().center());
}

} // namespace Janelas
