#pragma once

#include <QJsonObject>

#include <memory>

class QMainWindow;
class QMdiArea;
class QWidget;

// The floors of the window figures: plain Qt windows with the same menus, tool buttons and
// controls as the program's, filled by nothing of ours. A window is described once, as JSON,
// so that a process of its own can build the bare copy without first making the real one.
namespace BareWindows {

// The frame's menus with their items, captions, hints and enabled states, and its size.
[[nodiscard]] QJsonObject DescribeFrame(const QMainWindow &frame);
// A QMainWindow with those menus, the six tool buttons with the frame's glyphs, a status bar
// and a multiple-document area; the area is returned through `area`.
[[nodiscard]] std::unique_ptr<QMainWindow> BuildFrame(const QJsonObject &description,
                                                      QMdiArea **area = nullptr);

// Every control of a form, nested as in the form: its kind, place, size, font, text, list
// items and state.
[[nodiscard]] QJsonObject DescribeForm(const QWidget &form);
// A plain widget of the form's size with the same controls as plain Qt widgets; lists that
// hold the same items share one model, as the program's lists of base types do.
[[nodiscard]] QWidget *BuildForm(const QJsonObject &description);

// Reads and writes a description file; an empty object when it cannot be read.
[[nodiscard]] bool WriteDescription(const QString &path, const QJsonObject &description);
[[nodiscard]] QJsonObject ReadDescription(const QString &path);

} // namespace BareWindows
