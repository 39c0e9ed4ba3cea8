#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace BenchWindows {

// Installs a dialog seam that cancels every dialog and only counts the messages, so that no
// window of a benchmark can block; a benchmark that sees the count move reports an error.
void InstallQuietDialogs();
[[nodiscard]] int MessagesShown();

// Runs the deletions that closing windows asked for, so that the next iteration starts clean.
void FlushDeletions();

// Watches the paint events of every widget of the application from its construction on, so
// that a window that shows itself while it is being made is caught too.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<bool(const QObject *)> matches);
    ~FirstPaint() override;

    // Processes events until a matching widget has been painted, and all that was painted
    // with it; false when none is painted within a few seconds.
    [[nodiscard]] bool wait();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool(const QObject *)> mMatches;
    bool mPainted = false;
};

// Paints of the widget itself, or of any widget inside it.
[[nodiscard]] std::function<bool(const QObject *)> WidgetOrInside(const QWidget *widget);
// Paints of a top-level window.
[[nodiscard]] bool IsTopLevelWindow(const QObject *watched);

// Shows a window and waits for its first paint; false when it is never painted.
[[nodiscard]] bool ShowUntilPainted(QWidget *window);

} // namespace BenchWindows
