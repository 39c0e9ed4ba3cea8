/*
 * Draws one of three figures with the pen width and brush its owner sets, and reports presses and
 * drags as signals. The setters store a value and ask for a repaint; paintEvent works out the
 * geometry afresh from the widget's size each time. Mouse input arrives through the Press and
 * StartDrag hooks of PaintedControl, while Space comes in through keyPressEvent.
 */
#include "shape.h"

#include "drawgrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

Shape::Shape(Outline outline, QWidget *parent) : PaintedControl(parent), mOutline(outline) {}

void Shape::SetBrushColor(const QColor &colour)
{
    if (colour == mBrush)
        return;
    mBrush = colour;
    update();
}

void Shape::SetPenWidth(int width)
{
    if (width == mPenWidth)
        return;
    mPenWidth = width;
    update();
}

void Shape::SetToolTipHandler(std::function<QString()> handler)
{
    mToolTip = std::move(handler);
}

QString Shape::CurrentToolTip() const
{
    const QString own = mToolTip ? mToolTip() : QString();
    return own.isEmpty() ? toolTip() : own;
}

QString Shape::ToolTipAt(const QPoint &, QRect &) const
{
    return CurrentToolTip();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The outline is centred on the figure's edge, which lies half a pen inside the widget,
    // so that even a wide pen stays within the widget.
    const int pen = std::max(mPenWidth, 0);
    // In a widget 20 wide, a pen of 4 gives x = 2 and w = 17, so the figure's edges run at 2 and
    // 18 and the pen covers 0 to 20.
    int x = pen / 2;
    int y = x;
    int w = width() - pen + 1;
    int h = height() - pen + 1;
    if (pen == 0) {
        --w;
        --h;
    }
    const int side = std::min(w, h);
    if (mOutline == Outline::Circle) {
        // At 40 by 20 with a pen of 1, side is 20 and x becomes 10.
        x += (w - side) / 2;
        y += (h - side) / 2;
        w = side;
        h = side;
    }
    painter.setPen(pen > 0 ? QPen(Qt::black, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                           : QPen(Qt::NoPen));
    painter.setBrush(mBrush);
    const QRect figure(x, y, w - 1, h - 1);
    switch (mOutline) {
    case Outline::Rectangle:
        painter.drawRect(figure);
        break;
    case Outline::RoundRect:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(figure, side / 8.0, side / 8.0);
        break;
    case Outline::Circle:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(figure);
        break;
    }
    if (hasFocus()) {
        // Antialiasing may still be on from the figure above and could blur the frame's straight
        // lines.
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Inside the outline; in a circle, inside the square that fits in it.
        QRect inside = figure.adjusted(pen + 1, pen + 1, -pen, -pen);
        if (mOutline == Outline::Circle) {
            // The side of the square is the circle's diameter divided by the root of 2: a width of
            // 16 gives 11.
            const int fit = int(inside.width() / std::sqrt(2.0));
            inside = QRect(0, 0, fit, fit);
            inside.moveCenter(figure.center());
        }
        DrawFocusFrame(painter, inside);
    }
}

bool Shape::Press(const QMouseEvent &event)
{
    emit MouseDown(event.button());
    return true;
}

void Shape::StartDrag()
{
    emit DragStarted();
}

void Shape::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        emit MouseDown(Qt::NoButton);
        event->accept();
        return;
    }
    PaintedControl::keyPressEvent(event);
}
