/*
 * Draws the program's icon once per size, with positions given as fractions of the side so that
 * the shape keeps its proportions.
 */
#include "IconePrograma.h"

#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A rounded blue square with a white "V" and a green tick under its point: the
// program that checks and sends the bimester's reports.
QPixmap desenha(int lado)
{
    QPixmap p(lado, lado);
    // A new QPixmap holds undefined pixels; the corners outside the rounded square need this
    // clearing.
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    const qreal l = lado;
    QPainterPath fundo;
    fundo.addRoundedRect(QRectF(0.5, 0.5, l - 1, l - 1), l * 0.18, l * 0.18);
    pintor.fillPath(fundo, QColor(0x1f, 0x4e, 0x79));
    QPen traco(Qt::white, qMax(1.5, l * 0.13), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pintor.setPen(traco);
    pintor.drawPolyline(QPolygonF(
        {QPointF(l * 0.22, l * 0.2), QPointF(l * 0.5, l * 0.78), QPointF(l * 0.78, l * 0.2)}));
    // At 16 pixels the tick would blur into the "V", so that size goes without it.
    if (lado >= 24) {
        QPen verde(QColor(0x4c, 0xc2, 0x4f), qMax(1.5, l * 0.07), Qt::SolidLine, Qt::RoundCap,
                   Qt::RoundJoin);
        pintor.setPen(verde);
        pintor.drawPolyline(QPolygonF(
            {QPointF(l * 0.62, l * 0.8), QPointF(l * 0.7, l * 0.88), QPointF(l * 0.86, l * 0.7)}));
    }
    return p;
}

} // namespace

QIcon IconePrograma()
{
    // Built on the first call, which must come after the QApplication exists, since QPixmap needs
    // it.
    static const QIcon icone = [] {
        QIcon i;
        for (int lado : {16, 24, 32, 48, 64, 128, 256})
            i.addPixmap(desenha(lado));
        return i;
    }();
    return icone;
}
