/*
 * Turns Qt's mouse and tool tip events into calls of ToolTipAt, Press and StartDrag, which a
 * subclass supplies. A left press that Press takes is remembered with its point, and moves are
 * measured from there until a drag starts or a button is released.
 */
#include "paintedcontrol.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

bool PaintedControl::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QFrame::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    QRect area;
    const QString tip = ToolTipAt(help->pos(), area);
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, this, area);
    return true;
}

void PaintedControl::mousePressEvent(QMouseEvent *event)
{
    if (!Press(*event)) {
        QFrame::mousePressEvent(event);
        return;
    }
    mPressed = event->button() == Qt::LeftButton;
    mPressPoint = event->position().toPoint();
    event->accept();
}

void PaintedControl::mouseMoveEvent(QMouseEvent *event)
{
    if (mPressed && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - mPressPoint).manhattanLength() >=
            QApplication::startDragDistance()) {
        // Cleared before StartDrag, so that moves arriving while a drag runs its own event loop
        // cannot start a second one.
        mPressed = false;
        StartDrag();
        event->accept();
        return;
    }
    QFrame::mouseMoveEvent(event);
}

void PaintedControl::mouseReleaseEvent(QMouseEvent *event)
{
    mPressed = false;
    QFrame::mouseReleaseEvent(event);
}
