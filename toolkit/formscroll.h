#pragma once

class QScrollBar;
class QSize;
class QWidget;

// A form that places its controls itself scrolls them when it is smaller than its design
// size, as the forms of the design's library do: a scroll bar stands along each side that is
// too short (named "HorzScrollBar" and "VertScrollBar"), the form's controls move by the
// distance scrolled, the wheel scrolls, and a control that takes the keyboard focus out of
// view is scrolled into view. At the design size or larger no scroll bar shows and every
// control stands where the form put it. A form is given this once; a second call does nothing.
void ScrollWhenSmaller(QWidget *form, const QSize &designSize);

// The form's scroll bars, or nullptr for a form that was not given them.
[[nodiscard]] QScrollBar *FormHorzScrollBar(const QWidget *form);
[[nodiscard]] QScrollBar *FormVertScrollBar(const QWidget *form);
