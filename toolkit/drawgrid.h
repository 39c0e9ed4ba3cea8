#pragma once

#include "paintedcontrol.h"

#include <functional>

class QPainter;

// The dotted black and white frame of a control that has the keyboard focus, drawn along the
// inside of the rectangle; it shows on any fill.
void DrawFocusFrame(QPainter &painter, const QRect &rect);

// A grid of equal square cells that its owner paints cell by cell. The grid keeps a current
// cell, which the user moves with the mouse or the arrow keys, and selects again with Space or
// Enter; every move and selection is reported with cellSelected. The grid draws the lines
// between cells, its sunken border and, while it has the keyboard focus, a focus frame just
// inside the current cell; everything else in a cell is the owner's. The owner may also paint
// over the cells once they are all painted, give each cell a tool tip of its own (a cell
// without one shows the grid's), and start a drag when the pointer moves far enough with the
// left button held down on a cell.
class DrawGrid : public PaintedControl {
    Q_OBJECT

public:
    using DrawCellHandler = std::function<void(QPainter &, int column, int row, const QRect &)>;
    using DrawOverHandler = std::function<void(QPainter &)>;
    using CellToolTipHandler = std::function<QString(int column, int row)>;

    DrawGrid(int columns, int rows, int cellSize, QWidget *parent = nullptr);

    [[nodiscard]] int ColCount() const { return mColumns; }
    [[nodiscard]] int RowCount() const { return mRows; }
    [[nodiscard]] int CurrentColumn() const { return mCurrentColumn; }
    [[nodiscard]] bool IsCurrentCell(int column, int row) const
    {
        return column == mCurrentColumn && row == mCurrentRow;
    }
    // The cell's area in widget coordinates, without the line that follows it.
    [[nodiscard]] QRect CellRect(int column, int row) const;
    // The cell under a point, or false when the point lies on no cell.
    [[nodiscard]] bool CellAt(const QPoint &point, int &column, int &row) const;

    void SetDrawCellHandler(DrawCellHandler handler);
    void SetDrawOverHandler(DrawOverHandler handler);
    void SetCellToolTipHandler(CellToolTipHandler handler);
    // The tool tip the cell shows.
    [[nodiscard]] QString CellToolTip(int column, int row) const;
    // Moves the current cell as the user would: reported with cellSelected.
    void SelectCell(int column, int row);

    [[nodiscard]] QSize sizeHint() const override;

    static constexpr int LineWidth = 1;

signals:
    void CellSelected(int column, int row);
    // The left button went down on the cell and the pointer has moved the drag distance.
    void DragStarted(int column, int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    [[nodiscard]] QString ToolTipAt(const QPoint &point, QRect &area) const override;
    bool Press(const QMouseEvent &event) override;
    void StartDrag() override;

private:
    int mColumns;
    int mRows;
    int mCellSize;
    int mCurrentColumn = 0;
    int mCurrentRow = 0;
    DrawCellHandler mDrawCell;
    DrawOverHandler mDrawOver;
    CellToolTipHandler mCellToolTip;
    // The cell the mouse button last went down on.
    int mPressColumn = 0;
    int mPressRow = 0;
};
