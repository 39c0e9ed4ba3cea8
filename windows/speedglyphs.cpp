/*
 * Paints the tool button pictures in code on a 16 x 16 grid. SpeedGlyphIcon asks picture for an
 * enabled and a disabled pixmap, and picture calls draw with the Ink that sets the colours. The
 * shapes are the same in both, so a change in draw shows in both states. Within a glyph the order
 * of drawing matters, as later shapes cover earlier ones.
 */
#include "speedglyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int GlyphSize = 16;

struct Ink {
    QColor outline;
    QColor paper; // pages, labels
    QColor body;  // folder, disk, board, door
    QColor accent;
};

const Ink NormalInk{Qt::black, Qt::white, QColor(0xE0, 0xB0, 0x30), QColor(0x20, 0x60, 0xC0)};
const Ink DisabledInk{QColor(0x80, 0x80, 0x80), QColor(0xC0, 0xC0, 0xC0), QColor(0xA0, 0xA0, 0xA0),
                      QColor(0x80, 0x80, 0x80)};

void page(QPainter &p, const QRect &r, const Ink &ink)
{
    p.setPen(ink.outline);
    p.setBrush(ink.paper);
    p.drawRect(r);
    p.setPen(ink.outline);
    // Text lines on every second row, kept clear of the border: for QRect(1, 1, 8, 10), bottom()
    // is 10, so they fall at y 4, 6 and 8, from x 3 to 6.
    for (int y = r.top() + 3; y < r.bottom() - 1; y += 2)
        p.drawLine(r.left() + 2, y, r.right() - 2, y);
}

void draw(QPainter &p, SpeedGlyph glyph, const Ink &ink)
{
    switch (glyph) {
    case SpeedGlyph::Open: {
        p.setPen(ink.outline);
        p.setBrush(ink.body.darker(115));
        p.drawPolygon(QPolygon({{1, 3}, {5, 3}, {6, 4}, {12, 4}, {12, 13}, {1, 13}}));
        p.setBrush(ink.body);
        p.drawPolygon(QPolygon({{3, 7}, {15, 7}, {12, 13}, {1, 13}}));
        break;
    }
    case SpeedGlyph::Save: {
        p.setPen(ink.outline);
        p.setBrush(ink.accent);
        // The one-pixel outline adds a pixel to width and height, so this covers 1 to 14 both ways
        // and leaves a free pixel at the right and bottom for the shadow.
        p.drawRect(1, 1, 13, 13);
        p.setBrush(ink.paper);
        p.drawRect(3, 1, 9, 6);
        p.setBrush(ink.outline);
        p.drawRect(4, 10, 7, 4);
        p.setBrush(ink.paper);
        p.drawRect(8, 11, 2, 2);
        break;
    }
    case SpeedGlyph::Cut: {
        p.setRenderHint(QPainter::Antialiasing);
        QPen blade(ink.outline, 1.3);
        p.setPen(blade);
        p.drawLine(QPointF(5, 1), QPointF(10, 10));
        p.drawLine(QPointF(11, 1), QPointF(6, 10));
        p.setPen(QPen(ink.accent, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(5, 12), 2.5, 2.5);
        p.drawEllipse(QPointF(11, 12), 2.5, 2.5);
        break;
    }
    case SpeedGlyph::Copy:
        page(p, QRect(1, 1, 8, 10), ink);
        // Drawn second so that it hides the lower right corner of the first page.
        page(p, QRect(6, 5, 8, 10), ink);
        break;
    case SpeedGlyph::Paste: {
        p.setPen(ink.outline);
        p.setBrush(ink.body.darker(140));
        p.drawRect(1, 2, 10, 12);
        p.setBrush(ink.accent);
        p.drawRect(4, 1, 4, 2);
        page(p, QRect(6, 6, 8, 9), ink);
        break;
    }
    case SpeedGlyph::Exit: {
        p.setPen(ink.outline);
        p.setBrush(ink.body.darker(150));
        p.drawRect(2, 1, 8, 14);
        p.setBrush(ink.paper);
        p.drawRect(8, 8, 1, 1);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ink.accent);
        QPainterPath arrow;
        arrow.moveTo(9, 6.5);
        arrow.lineTo(12, 6.5);
        arrow.lineTo(12, 4);
        arrow.lineTo(15.5, 8);
        arrow.lineTo(12, 12);
        arrow.lineTo(12, 9.5);
        arrow.lineTo(9, 9.5);
        arrow.closeSubpath();
        p.drawPath(arrow);
        break;
    }
    case SpeedGlyph::Undo:
    case SpeedGlyph::Redo: {
        // A bent arrow back to the left (Undo) or on to the right (Redo).
        if (glyph == SpeedGlyph::Redo) {
            // Together these map x to 16 - x, so the arrow tip at 1 lands at 15. Without the shift
            // the mirrored picture would fall left of the pixmap.
            p.translate(GlyphSize, 0);
            p.scale(-1, 1);
        }
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath bend;
        bend.moveTo(13.5, 13);
        bend.cubicTo(14.5, 7, 10, 5.5, 5.5, 6);
        p.setPen(QPen(ink.accent, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(bend);
        p.setPen(QPen(ink.outline, 1));
        p.setBrush(ink.accent);
        // Comes after the curve to cover its end at (5.5, 6).
        p.drawPolygon(QPolygonF({{1, 6}, {6.5, 1.5}, {6.5, 10.5}}));
        break;
    }
    }
}

QPixmap picture(SpeedGlyph glyph, bool enabled)
{
    QPixmap pixmap(GlyphSize, GlyphSize);
    // A new pixmap's contents are undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    if (enabled) {
        draw(p, glyph, NormalInk);
    } else {
        // The greyed picture stands out from the face of the button by a light shadow.
        const Ink shadow{Qt::white, Qt::white, Qt::white, Qt::white};
        // draw leaves its pen, render hint and, for Redo, its mirroring set on the painter.
        // Without the restore the second pass would be shifted by the shadow's offset, and Redo
        // would be flipped twice.
        p.save();
        p.translate(1, 1);
        draw(p, glyph, shadow);
        p.restore();
        draw(p, glyph, DisabledInk);
    }
    return pixmap;
}

} // namespace

QIcon SpeedGlyphIcon(SpeedGlyph glyph)
{
    QIcon icon;
    icon.addPixmap(picture(glyph, true), QIcon::Normal);
    icon.addPixmap(picture(glyph, false), QIcon::Disabled);
    return icon;
}
