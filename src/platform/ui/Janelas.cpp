#include "Janelas.h"

#include <QApplication>
#include <QDialog>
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

int ExibeModal(QDialog& janela)
{
    if (g_exibidor) return g_exibidor(janela);
    return janela.exec();
}

void DefineAreaMdi(QMdiArea* area) { g_area = area; }
QMdiArea* AreaMdi() { return g_area; }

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
    QObject::connect(janela, &QObject::destroyed, s, &QMdiSubWindow::close,
                     Qt::QueuedConnection);
    s->show();
    if (pedido.isValid()) {
        const QSize moldura = s->size() - janela->size();
        const QSize area = g_area->viewport()->size();
        s->resize((pedido + moldura).boundedTo(area));
        s->move(qMax(0, qMin(s->x(), area.width() - s->width())),
                qMax(0, qMin(s->y(), area.height() - s->height())));
    }
    return janela;
}

void Centraliza(QWidget& janela)
{
    const QScreen* tela = janela.screen() ? janela.screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect r = tela->availableGeometry();
    janela.move(r.center() - janela.rect().center());
}

} // namespace Janelas


