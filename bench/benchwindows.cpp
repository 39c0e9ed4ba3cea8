/*
 * Answers the program's dialogs without showing them, and detects when a window has been painted.
 * One shared seam object serves both the installer and the message count, while a paint watcher
 * filters the events of the whole application until its predicate matches. The application object
 * must exist before a watcher is made.
 */
#include "benchwindows.h"

#include "dialogs.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace BenchWindows {

namespace {

class QuietDialogs final : public DialogSeam {
public:
    std::optional<QString> OpenPath(QWidget *, const FileDialogSpec &) override
    {
        ++mMessages;
        return std::nullopt;
    }
    std::optional<QString> SavePath(QWidget *, const FileDialogSpec &) override
    {
        ++mMessages;
        return std::nullopt;
    }
    void Message(QWidget *, const QString &, const QString &, const QString &) override
    {
        ++mMessages;
    }
    void ErrorBox(QWidget *, const QString &, const QString &) override { ++mMessages; }
    SaveChangesAnswer SaveChangesQuestion(QWidget *, const QString &, const QString &,
                                          const QString &) override
    {
        ++mMessages;
        return SaveChangesAnswer::Discard;
    }
    bool YesNoQuestion(QWidget *, const QString &, const QString &, const QString &,
                       const QString &) override
    {
        ++mMessages;
        return false;
    }
    // Picks the button the question itself names for Escape, so the reply is one that the caller
    // handles.
    int Question(QWidget *, const QuestionSpec &question) override
    {
        ++mMessages;
        return question.escapeButton;
    }
    std::optional<int> ListChoice(QWidget *, const ListChoiceSpec &) override
    {
        ++mMessages;
        return std::nullopt;
    }

    // The total is not reset, so a caller compares the values before and after its own work.
    [[nodiscard]] int count() const { return mMessages; }

private:
    int mMessages = 0;
};

QuietDialogs &quietDialogs()
{
    // Made on first use and kept until the process exits, so the pointer handed to the seam stays
    // valid.
    static QuietDialogs dialogs;
    return dialogs;
}

constexpr int PaintTimeoutMs = 5000;

} // namespace

void InstallQuietDialogs()
{
    SetDialogSeam(&quietDialogs());
}

int MessagesShown()
{
    return quietDialogs().count();
}

void FlushDeletions()
{
    // Sent explicitly because processEvents alone may leave deferred deletions pending when no
    // outer event loop is running; the null receiver means all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

FirstPaint::FirstPaint(std::function<bool(const QObject *)> matches) : mMatches(std::move(matches))
{
    qApp->installEventFilter(this);
}

FirstPaint::~FirstPaint()
{
    qApp->removeEventFilter(this);
}

bool FirstPaint::wait()
{
    // A paint runs inside one backing store sync, which paints every dirty widget of the
    // window before processEvents returns.
    const QDeadlineTimer deadline(PaintTimeoutMs);
    // Polls without sleeping and returns at once if the paint came earlier; the deadline is
    // checked only between rounds.
    while (!mPainted && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return mPainted;
}

bool FirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !mPainted && mMatches(watched))
        mPainted = true;
    // False lets the event go on to its widget, so watching does not suppress the painting.
    return false;
}

std::function<bool(const QObject *)> WidgetOrInside(const QWidget *widget)
{
    return [widget](const QObject *watched) {
        const auto *painted = qobject_cast<const QWidget *>(watched);
        // isAncestorOf is false for the widget itself, hence the separate comparison. The captured
        // pointer must outlive the predicate.
        return painted && (painted == widget || widget->isAncestorOf(painted));
    };
}

bool IsTopLevelWindow(const QObject *watched)
{
    const auto *widget = qobject_cast<const QWidget *>(watched);
    return widget && widget->isWindow();
}

bool ShowUntilPainted(QWidget *window)
{
    // Made before show(), which may already deliver the paint.
    FirstPaint paint(IsTopLevelWindow);
    window->show();
    return paint.wait();
}

} // namespace BenchWindows
