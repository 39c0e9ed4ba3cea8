#pragma once

class QMdiSubWindow;
class QWidget;

// Child windows of the multiple-document frame. A form's owner is the frame's QMdiArea; a form
// with any other owner (or none) is a window of its own.

// Shows the form as a child window of its owner, at the owner's default place, with the
// form's current size as the size of its client area; Cascade gives it that size again. A
// child window made smaller than that (by Tile, or by hand) scrolls the form's controls (see
// formscroll.h).
void ShowChildWindow(QWidget *form, QWidget *owner);
// Puts the form, not yet shown, into its child window of the owner (a QMdiArea; with any other
// owner nothing happens), so that the controls it makes afterwards are made where they will
// stay. Moving a form with its controls into a window makes every control take the fonts
// again, which costs more than making them. ShowChildWindow shows it later; until then
// CloseChildWindow removes it.
void HostChildWindow(QWidget *form, QWidget *owner);

// The frame around the form inside the multiple-document frame, or nullptr.
[[nodiscard]] QMdiSubWindow *ChildWindowFrame(const QWidget *form);

// Closes the form's child window (which runs the form's close event), or the form itself.
void CloseChildWindow(QWidget *form);

// Makes the form the active child window.
void BringChildWindowToFront(QWidget *form);
