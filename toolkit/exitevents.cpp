#include "exitevents.h"

#include "dialogs.h"
#include "errors.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Qt's focusChanged signal carries no reason; the FocusIn event sent just before it does.
class FocusReasonWatcher : public QObject {
public:
    using QObject::QObject;

    static Qt::FocusReason LastReason;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            LastReason = static_cast<QFocusEvent *>(event)->reason();
        return false;
    }
};

Qt::FocusReason FocusReasonWatcher::LastReason = Qt::OtherFocusReason;

void watchFocusReasons()
{
    static QPointer<FocusReasonWatcher> watcher;
    if (!watcher) {
        watcher = new FocusReasonWatcher(qApp);
        qApp->installEventFilter(watcher);
    }
}

// Swallows the mouse press that is being delivered right now. Qt moves the focus before it
// hands the press to the clicked widget, so the press arrives after the exit handler is done;
// if it has not arrived by the next turn of the event loop, there is none.
class PressDropper : public QObject {
public:
    PressDropper() : QObject(qApp)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, [this] { deleteLater(); });
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonDblClick)
            return false;
        qApp->removeEventFilter(this);
        deleteLater();
        return true;
    }
};

// Keeps a flag set for as long as a handler runs, also when it throws.
class BusyScope {
public:
    explicit BusyScope(bool &flag) : mFlag(flag) { mFlag = true; }
    ~BusyScope() { mFlag = false; }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    bool &mFlag;
};

} // namespace

ExitEvents::ExitEvents(QWidget *form) : QObject(form), mForm(form)
{
    watchFocusReasons();
    mFocusConnection = connect(qApp, &QApplication::focusChanged, this,
                               [this](QWidget *, QWidget *now) { focusMoved(now); });
}

void ExitEvents::OnExit(QWidget *field, std::function<void()> handler)
{
    if (!mHandlers.contains(field))
        connect(field, &QObject::destroyed, this, [this, field] { mHandlers.remove(field); });
    mHandlers.insert(field, std::move(handler));
}

QWidget *ExitEvents::controlFor(QWidget *widget) const
{
    for (QWidget *w = widget; w && w != mForm; w = w->parentWidget()) {
        if (mHandlers.contains(w))
            return w;
    }
    return widget;
}

void ExitEvents::focusMoved(QWidget *now)
{
    if (mDetached || !now || !mForm->isAncestorOf(now))
        return;
    QWidget *control = controlFor(now);
    if (control == mActive)
        return;
    QWidget *previous = mActive;
    mActive = control;
    // A focus move made by an exit handler itself only moves the active control.
    if (mBusy)
        return;
    const auto found = mHandlers.constFind(previous);
    if (found == mHandlers.constEnd())
        return;
    const std::function<void()> handler = *found;
    const bool byMouse = FocusReasonWatcher::LastReason == Qt::MouseFocusReason;
    const std::uint64_t modalRunsBefore = ModalRunCount();
    {
        BusyScope busy(mBusy);
        RunGuarded(handler);
    }
    if (byMouse && ModalRunCount() != modalRunsBefore)
        new PressDropper;
}

void ExitEvents::CommitPending()
{
    if (mDetached)
        return;
    const auto found = mHandlers.constFind(mActive.data());
    if (found != mHandlers.constEnd()) {
        const std::function<void()> handler = *found;
        BusyScope busy(mBusy);
        handler();
    }
    mActive = nullptr;
    QWidget *focus = QApplication::focusWidget();
    if (focus && mForm->isAncestorOf(focus))
        focus->clearFocus();
}

void ExitEvents::FocusControl(QWidget *control)
{
    if (mDetached || !control || !mForm->isAncestorOf(control))
        return;
    mActive = controlFor(control);
    control->setFocus(Qt::OtherFocusReason);
}

void ExitEvents::Detach()
{
    mDetached = true;
    disconnect(mFocusConnection);
}
