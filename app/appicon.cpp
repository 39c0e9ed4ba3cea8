/*
 * Draws one vector picture, from the page at the back to the feather's shaft in front, into a
 * transparent pixmap for each of seven sizes and gathers the pixmaps in a QIcon.
 */
#include "appicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The picture in the 64 x 64 units of packaging/quillmark.svg, shape for shape; a change to
// one belongs in the other.
void drawIcon(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(QPen(QColor(0x6b, 0x4f, 0x1d), 2));
    p.setBrush(QColor(0xe8, 0xd9, 0xb0));
    p.drawRoundedRect(QRectF(10, 6, 40, 52), 4, 4);

    QPen lines(QColor(0x8a, 0x6d, 0x3b), 2.5);
    lines.setCapStyle(Qt::RoundCap);
    p.setPen(lines);
    p.drawLine(QLineF(17, 20, 43, 20));
    p.drawLine(QLineF(17, 28, 43, 28));
    p.drawLine(QLineF(17, 36, 35, 36));
    p.drawLine(QLineF(17, 44, 31, 44));

    QPainterPath feather(QPointF(56, 4));
    feather.cubicTo(40, 10, 31, 24, 27, 41);
    feather.lineTo(31, 43);
    feather.cubicTo(38, 28, 47, 17, 58, 8);
    feather.closeSubpath();
    p.setPen(QPen(QColor(0x4a, 0x0d, 0x0d), 1.5));
    p.setBrush(QColor(0x8b, 0x1a, 0x1a));
    p.drawPath(feather);

    // The top edge of this tip, (27, 41) to (31, 43), is the feather's cut lower end, so moving
    // either means moving both.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2b, 0x2b, 0x2b));
    p.drawPolygon(QPolygonF({QPointF(27, 41), QPointF(24, 52), QPointF(31, 43)}));

    QPainterPath shaft(QPointF(29, 38));
    shaft.cubicTo(36, 26, 43, 17, 54, 9);
    p.setPen(QPen(QColor(0xe6, 0xb3, 0xb3), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shaft);
}

} // namespace

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap image(size, size);
        image.fill(Qt::transparent);
        QPainter p(&image);
        // Scaling the painter scales pen widths too: at 16 pixels the factor is 0.25, so the 2
        // unit page outline is half a pixel wide.
        p.scale(size / 64.0, size / 64.0);
        drawIcon(p);
        p.end();
        icon.addPixmap(image);
    }
    return icon;
}
