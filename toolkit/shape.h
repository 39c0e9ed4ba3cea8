#pragma once

#include "paintedcontrol.h"

#include <QColor>

#include <functional>

// A filled outline: a rectangle, a rounded rectangle or a circle centred in the widget, with a
// black pen whose width the owner sets. A press of any mouse button is reported, and so is
// Space while the shape has the keyboard focus (with no button); a focused shape shows a focus
// frame inside its outline. Its owner may give it a tool tip that is asked for each time it
// shows (empty: the shape's own tool tip), and start a drag when the pointer moves far enough
// with the left button held down.
class Shape : public PaintedControl {
    Q_OBJECT

public:
    enum class Outline { Rectangle, RoundRect, Circle };

    explicit Shape(Outline outline, QWidget *parent = nullptr);

    [[nodiscard]] Outline OutlineKind() const { return mOutline; }
    [[nodiscard]] QColor BrushColor() const { return mBrush; }
    void SetBrushColor(const QColor &colour);
    [[nodiscard]] int PenWidth() const { return mPenWidth; }
    void SetPenWidth(int width);
    void SetToolTipHandler(std::function<QString()> handler);
    // The tool tip the shape shows.
    [[nodiscard]] QString CurrentToolTip() const;

signals:
    void MouseDown(Qt::MouseButton button);
    void DragStarted();

protected:
    // The pointer: a press, the drag that may follow it, the tool tip.
    bool Press(const QMouseEvent &event) override;
    void StartDrag() override;
    [[nodiscard]] QString ToolTipAt(const QPoint &point, QRect &area) const override;
    // Painting and the keyboard.
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Outline mOutline;
    QColor mBrush = Qt::white;
    int mPenWidth = 1;
    std::function<QString()> mToolTip;
};
