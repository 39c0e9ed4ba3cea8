#pragma once

#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QString>

// A control that paints itself and answers the pointer: a tool tip asked for where the pointer
// is, and a press of the left button that becomes a drag once the pointer has moved the
// platform's drag distance with the button held down.
class PaintedControl : public QFrame {
    Q_OBJECT

public:
    using QFrame::QFrame;

protected:
    // The tool tip at a point, shown for as long as the pointer stays in area (left as it is:
    // the whole control); an empty tip shows none.
    [[nodiscard]] virtual QString ToolTipAt(const QPoint &point, QRect &area) const = 0;
    // A press of a mouse button: false to leave it to the frame (it is not the control's).
    virtual bool Press(const QMouseEvent &event) = 0;
    // The pointer moved the drag distance after a press of the left button that Press took.
    virtual void StartDrag() = 0;

    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool mPressed = false;
    QPoint mPressPoint;
};
