#pragma once

// Putting the keyboard focus into a control as the user does, so that the windows see the
// focus move in and out of their fields.

#include <QApplication>
#include <QWidget>
#include <QtTest>

// Makes the widget's window the active one and gives the widget the focus.
[[nodiscard]] inline bool FocusInActiveWindow(QWidget *widget)
{
    QWidget *window = widget->window();
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        return false;
    widget->setFocus(Qt::OtherFocusReason);
    return QApplication::focusWidget() == widget;
}
