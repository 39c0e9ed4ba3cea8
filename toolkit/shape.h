#pragma once

#include <QColor>
#include <QWidget>

// A filled outline: a rectangle, a rounded rectangle or a circle centred in the widget, with a
// black pen whose width the owner sets. A press of any mouse button is reported, and so is
// Space while the shape has the keyboard focus (with no button); a focused shape shows a focus
// frame inside its outline.
class Shape : public QWidget {
    Q_OBJECT

public:
    enum class Outline { Rectangle, RoundRect, Circle };

    explicit Shape(Outline outline, QWidget *parent = nullptr);

    [[nodiscard]] Outline outline() const { return mOutline; }
    [[nodiscard]] QColor brushColor() const { return mBrush; }
    void setBrushColor(const QColor &colour);
    [[nodiscard]] int penWidth() const { return mPenWidth; }
    void setPenWidth(int width);

signals:
    void mouseDown(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Outline mOutline;
    QColor mBrush = Qt::white;
    int mPenWidth = 1;
};
