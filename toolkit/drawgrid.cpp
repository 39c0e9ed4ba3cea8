/*
 * Paints a grid of square cells and turns clicks and keys into a current cell. CellRect and CellAt
 * both count in steps of one cell plus its line, so painting and hit testing must change together.
 * Mouse and keyboard both go through SelectCell, which stores the cell, emits CellSelected and
 * asks for a repaint; paintEvent then calls the owner's handlers.
 */
#include "drawgrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace {

// The lines between cells; grey rather than silver, so that they still show between cells
// that their owner paints silver.
const QColor GridLineColour(128, 128, 128);

} // namespace

void DrawFocusFrame(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and height,
    // so a 26-pixel rectangle is passed as 25 to stay inside.
    const QRect line = rect.adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(line);
    // The white dots go over the solid black line, which shows through their gaps.
    painter.setPen(QPen(Qt::white, 0, Qt::DotLine));
    painter.drawRect(line);
    painter.restore();
}

DrawGrid::DrawGrid(int columns, int rows, int cellSize, QWidget *parent)
    : PaintedControl(parent), mColumns(columns), mRows(rows), mCellSize(cellSize)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect DrawGrid::CellRect(int column, int row) const
{
    const QRect area = contentsRect();
    const int step = mCellSize + LineWidth;
    return {area.left() + column * step, area.top() + row * step, mCellSize, mCellSize};
}

bool DrawGrid::CellAt(const QPoint &point, int &column, int &row) const
{
    const QRect area = contentsRect();
    const int step = mCellSize + LineWidth;
    const int x = point.x() - area.left();
    const int y = point.y() - area.top();
    // Negative offsets must be refused before the division, which rounds towards zero and would
    // put -1 in column 0. The line after a cell counts as part of that cell: with 28-pixel cells
    // the step is 29, so x = 28 still gives column 0.
    if (x < 0 || y < 0 || x >= mColumns * step || y >= mRows * step)
        return false;
    column = x / step;
    row = y / step;
    return true;
}

void DrawGrid::SetDrawCellHandler(DrawCellHandler handler)
{
    mDrawCell = std::move(handler);
    update();
}

void DrawGrid::SetDrawOverHandler(DrawOverHandler handler)
{
    mDrawOver = std::move(handler);
    update();
}

void DrawGrid::SetCellToolTipHandler(CellToolTipHandler handler)
{
    mCellToolTip = std::move(handler);
}

QString DrawGrid::CellToolTip(int column, int row) const
{
    const QString own = mCellToolTip ? mCellToolTip(column, row) : QString();
    return own.isEmpty() ? toolTip() : own;
}

QString DrawGrid::ToolTipAt(const QPoint &point, QRect &area) const
{
    int column = 0;
    int row = 0;
    if (!CellAt(point, column, row))
        return {};
    area = CellRect(column, row);
    return CellToolTip(column, row);
}

void DrawGrid::SelectCell(int column, int row)
{
    if (column < 0 || column >= mColumns || row < 0 || row >= mRows)
        return;
    mCurrentColumn = column;
    mCurrentRow = row;
    // Emitted even when the cell was already current. The new cell is stored first, so a slot that
    // asks for the current cell gets this one.
    emit CellSelected(column, row);
    update();
}

QSize DrawGrid::sizeHint() const
{
    const int step = mCellSize + LineWidth;
    const int frame = 2 * frameWidth();
    return {mColumns * step + frame, mRows * step + frame};
}

void DrawGrid::paintEvent(QPaintEvent *event)
{
    PaintedControl::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.fillRect(contentsRect(), GridLineColour);
    for (int row = 0; row < mRows; ++row) {
        for (int column = 0; column < mColumns; ++column) {
            const QRect cell = CellRect(column, row);
            if (!cell.intersects(event->rect()))
                continue;
            painter.save();
            // Clips the owner's painting to the cell; the restore below drops this clip and
            // whatever the handler changed on the painter.
            painter.setClipRect(cell, Qt::IntersectClip);
            if (mDrawCell)
                mDrawCell(painter, column, row, cell);
            painter.restore();
        }
    }
    if (mDrawOver) {
        painter.save();
        mDrawOver(painter);
        painter.restore();
    }
    // Comes last so that neither handler paints over it.
    if (hasFocus())
        DrawFocusFrame(painter, CellRect(mCurrentColumn, mCurrentRow).adjusted(1, 1, -1, -1));
}

bool DrawGrid::Press(const QMouseEvent &event)
{
    int column = 0;
    int row = 0;
    if (event.button() != Qt::LeftButton || !CellAt(event.position().toPoint(), column, row))
        return false;
    setFocus(Qt::MouseFocusReason);
    // Kept apart from the current cell, which a slot of CellSelected may move before the drag
    // starts.
    mPressColumn = column;
    mPressRow = row;
    SelectCell(column, row);
    return true;
}

void DrawGrid::StartDrag()
{
    emit DragStarted(mPressColumn, mPressRow);
}

void DrawGrid::keyPressEvent(QKeyEvent *event)
{
    int column = mCurrentColumn;
    int row = mCurrentRow;
    switch (event->key()) {
    case Qt::Key_Left:
        --column;
        break;
    case Qt::Key_Right:
        ++column;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Home:
        column = 0;
        break;
    case Qt::Key_End:
        column = mColumns - 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // As a click on the current cell.
        SelectCell(column, row);
        return;
    default:
        PaintedControl::keyPressEvent(event);
        return;
    }
    // A move past an edge is dropped without wrapping, and Home in column 0 emits nothing. Space
    // and Enter return earlier because this test would swallow them.
    if (column >= 0 && column < mColumns && row >= 0 && row < mRows &&
        (column != mCurrentColumn || row != mCurrentRow))
        SelectCell(column, row);
}
