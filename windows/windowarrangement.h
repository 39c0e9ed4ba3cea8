#pragma once

class QMdiArea;

// The Window menu's arrangements of the frame's child windows in its client area.

// Overlapping, each a step down and to the right of the one before.
void CascadeChildWindows(QMdiArea *area);
// The frame's tile mode is horizontal: the child windows one under the other in their order,
// each as wide as the client area and an equal share of its height above the row of
// minimized ones.
void TileChildWindows(QMdiArea *area);
// The minimized child windows in rows along the bottom of the client area.
void ArrangeChildIcons(QMdiArea *area);
// Every child window minimized, the last one first.
void MinimizeChildWindows(QMdiArea *area);
