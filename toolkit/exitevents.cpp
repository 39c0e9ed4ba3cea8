#include "exitevents.h"

#include "dialogs.h"
#include "errors.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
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

// Ends the field's own undo and redo history: what was typed in it before has been stored
// (or, for a field that stores every change, belongs to the document's steps), so its keys
// no longer take it back. Setting the same text clears the history and raises no change;
// the selection, the cursor and the typed-text mark stay as they were.
void endTextHistory(QLineEdit *edit)
{
    if (!edit || (!edit->isUndoAvailable() && !edit->isRedoAvailable()))
        return;
    const bool modified = edit->isModified();
    const int cursor = edit->cursorPosition();
    const int start = edit->selectionStart();
    const int length = edit->selectionLength();
    edit->setText(edit->text());
    if (start < 0)
        edit->setCursorPosition(cursor);
    else if (cursor == start)
        edit->setSelection(start + length, -length);
    else
        edit->setSelection(start, length);
    edit->setModified(modified);
}

} // namespace

ExitEvents::ExitEvents(QWidget *form) : QObject(form), mForm(form)
{
    watchFocusReasons();
    mFocusConnection = connect(qApp, &QApplication::focusChanged, this,
                               [this](QWidget *, QWidget *now) { FocusMoved(now); });
}

void ExitEvents::OnExit(QWidget *field, std::function<void()> handler)
{
    if (!mHandlers.contains(field)) {
        connect(field, &QObject::destroyed, this, [this, field] {
            mHandlers.remove(field);
            mShownTexts.remove(field);
        });
        // A text set by the program (a load, a commit, a refresh) is what the field shows;
        // the user's typing is not.
        if (auto *edit = qobject_cast<QLineEdit *>(field)) {
            mShownTexts.insert(field, edit->text());
            connect(edit, &QLineEdit::textChanged, this, [this, edit] {
                if (!edit->isModified())
                    mShownTexts.insert(edit, edit->text());
            });
        }
    }
    mHandlers.insert(field, std::move(handler));
}

QWidget *ExitEvents::ControlFor(QWidget *widget) const
{
    for (QWidget *w = widget; w && w != mForm; w = w->parentWidget()) {
        if (mHandlers.contains(w))
            return w;
    }
    return widget;
}

void ExitEvents::FocusMoved(QWidget *now)
{
    if (mDetached || !now || !mForm->isAncestorOf(now))
        return;
    QWidget *control = ControlFor(now);
    if (control == mActive)
        return;
    const QPointer<QWidget> previous = mActive;
    mActive = control;
    // A field that nobody typed in since the program last set it shows that text, also when
    // a commit rewrote it with the very text it held (which raises no change).
    if (auto *edit = qobject_cast<QLineEdit *>(control); edit && !edit->isModified()) {
        if (mShownTexts.contains(edit))
            mShownTexts.insert(edit, edit->text());
    }
    // A focus move made by an exit handler itself only moves the active control.
    if (mBusy)
        return;
    const auto found = mHandlers.constFind(previous);
    if (found == mHandlers.constEnd()) {
        endTextHistory(qobject_cast<QLineEdit *>(previous.data()));
        return;
    }
    const std::function<void()> handler = *found;
    const bool byMouse = FocusReasonWatcher::LastReason == Qt::MouseFocusReason;
    const std::uint64_t modalRunsBefore = ModalRunCount();
    bool stored = false;
    {
        const QScopedValueRollback busy(mBusy, true);
        RunGuarded(mForm, [&handler, &stored] {
            handler();
            stored = true;
        });
    }
    // A text the handler refused is still pending in the field: its history stays with it.
    if (stored)
        endTextHistory(qobject_cast<QLineEdit *>(previous.data()));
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
        const QScopedValueRollback busy(mBusy, true);
        handler();
    }
    endTextHistory(qobject_cast<QLineEdit *>(mActive.data()));
    mActive = nullptr;
    QWidget *focus = QApplication::focusWidget();
    if (focus && mForm->isAncestorOf(focus))
        focus->clearFocus();
}

bool ExitEvents::HoldsTypedText() const
{
    const auto *edit = qobject_cast<const QLineEdit *>(mActive.data());
    const auto shown = mShownTexts.constFind(mActive.data());
    return edit && edit->isModified() && shown != mShownTexts.constEnd() && edit->text() != *shown;
}

void ExitEvents::FocusControl(QWidget *control)
{
    if (mDetached || !control || !mForm->isAncestorOf(control))
        return;
    mActive = ControlFor(control);
    control->setFocus(Qt::OtherFocusReason);
}

void ExitEvents::Detach()
{
    mDetached = true;
    disconnect(mFocusConnection);
}
