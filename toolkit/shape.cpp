#include "shape.h"

#include "drawgrid.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

Shape::Shape(Outline outline, QWidget *parent) : QWidget(parent), mOutline(outline) {}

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

bool Shape::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString tip = CurrentToolTip();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The outline is centred on the figure's edge, which lies half a pen inside the widget,
    // so that even a wide pen stays within the widget.
    const int pen = std::max(mPenWidth, 0);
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
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Inside the outline; in a circle, inside the square that fits in it.
        QRect inside = figure.adjusted(pen + 1, pen + 1, -pen, -pen);
        if (mOutline == Outline::Circle) {
            const int fit = int(inside.width() / std::sqrt(2.0));
            inside = QRect(0, 0, fit, fit);
            inside.moveCenter(figure.center());
        }
        DrawFocusFrame(painter, inside);
    }
}

void Shape::mousePressEvent(QMouseEvent *event)
{
    mPressed = event->button() == Qt::LeftButton;
    mPressPoint = event->position().toPoint();
    emit MouseDown(event->button());
    event->accept();
}

void Shape::mouseMoveEvent(QMouseEvent *event)
{
    if (mPressed && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - mPressPoint).manhattanLength() >=
            QApplication::startDragDistance()) {
        mPressed = false;
        emit DragStarted();
    }
    event->accept();
}

void Shape::mouseReleaseEvent(QMouseEvent *event)
{
    mPressed = false;
    event->accept();
}

void Shape::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        emit MouseDown(Qt::NoButton);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
