#include "windowarrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <algorithm>

namespace {

// Qt arranges the children in the part of the client area in view and keeps the scroll
// position, which would leave room before the first of them: back to the top left first.
void scrollHome(QMdiArea *area)
{
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
}

// Qt lines minimized child windows up along the bottom when they are minimized, but does not
// gather ones that were moved away since: left to right in rows from the bottom up. Returns
// the top of their rows (the bottom edge of the rectangle when there are none).
int arrangeIcons(QMdiArea *area, const QRect &rect)
{
    int left = 0;
    int bottom = rect.bottom() + 1;
    int rowHeight = 0;
    for (QMdiSubWindow *child : area->subWindowList()) {
        if (!child->isMinimized())
            continue;
        const QSize size = child->size();
        if (left > 0 && left + size.width() > rect.width()) {
            left = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        child->move(left, bottom - size.height());
        left += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
    return bottom - rowHeight;
}

} // namespace

void CascadeChildWindows(QMdiArea *area)
{
    scrollHome(area);
    area->cascadeSubWindows();
}

void TileChildWindows(QMdiArea *area)
{
    // The whole client area is shared out, also where scroll bars stand now: once every child
    // fits, they go.
    QList<QMdiSubWindow *> tiled;
    for (QMdiSubWindow *child : area->subWindowList()) {
        if (!child->isMinimized())
            tiled.append(child);
    }
    scrollHome(area);
    const QRect rect(QPoint(0, 0), area->maximumViewportSize());
    const int height = arrangeIcons(area, rect) - rect.top();
    const auto count = tiled.size();
    for (qsizetype i = 0; i < count; ++i) {
        QMdiSubWindow *child = tiled[i];
        if (child->isMaximized())
            child->showNormal();
        const int top = rect.top() + int(height * i / count);
        const int bottom = rect.top() + int(height * (i + 1) / count);
        child->setGeometry(rect.left(), top, rect.width(), bottom - top);
    }
}

void ArrangeChildIcons(QMdiArea *area)
{
    arrangeIcons(area, area->viewport()->rect());
}

void MinimizeChildWindows(QMdiArea *area)
{
    const QList<QMdiSubWindow *> children = area->subWindowList();
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        (*child)->showMinimized();
}
