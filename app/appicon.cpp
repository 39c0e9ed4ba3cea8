#include "appicon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>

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

// The icon drawn at the size it is asked for, when it is asked for: a program's start draws
// only what its windows show (the window system's small and large icon), not every size a
// desktop might want. Each size drawn is kept.
class DrawnIconEngine final : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // Square, as the picture is; a wider or taller request gets it centred.
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return {};
        const QString key = QStringLiteral("quillmark-icon-%1").arg(side);
        QPixmap drawn;
        if (!QPixmapCache::find(key, &drawn)) {
            drawn = QPixmap::fromImage(DrawApplicationIcon(side));
            QPixmapCache::insert(key, drawn);
        }
        return drawn;
    }

    // The sizes a window system takes without asking for one: X11 puts every one listed into
    // the window's icon property. Larger ones come from the desktop entry's SVG.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    [[nodiscard]] QIconEngine *clone() const override { return new DrawnIconEngine; }
    [[nodiscard]] QString key() const override { return QStringLiteral("quillmark-drawn"); }
};

} // namespace

QImage DrawApplicationIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(size / 64.0, size / 64.0);
    drawIcon(p);
    p.end();
    return image;
}

QIcon ApplicationIcon()
{
    return QIcon(new DrawnIconEngine);
}
