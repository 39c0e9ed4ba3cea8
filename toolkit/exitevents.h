#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// The exit events of one form's fields. The form keeps its own active control: the last
// widget inside it that had the focus. A field's exit handler runs when the focus moves from
// it to a different widget of the same form. Moving to another window, a menu or a dialog is
// not an exit; coming back later to a different widget of the form is, and the pending exit
// runs then.
//
// An exit that stored the field's text (its handler ran without an error), and the exit of an
// edit field without a handler, end that field's own undo and redo history: its text keys act
// only on what was typed since it became the active control.
//
// A handler that raises an error (a failed conversion) during a focus move has it shown in
// the error box. A handler that opens a modal box while a mouse press moved the focus also
// drops that press, so the clicked control neither stays down nor acts on a click whose
// release went to the box.
class ExitEvents : public QObject {
public:
    // Lives as long as the form; create it before the fields.
    explicit ExitEvents(QWidget *form);

    // One handler per field; a second call replaces the first. A focus that lands on a child
    // of the field (the inner edit of a composite control) counts as the field itself.
    void OnExit(QWidget *field, std::function<void()> handler);

    // The widget of the form that last had the focus, or nullptr.
    [[nodiscard]] QWidget *ActiveControl() const { return mActive; }

    // Whether the active control is an edit field whose text differs from what the program
    // last put into it: typed text that its exit has not stored yet.
    [[nodiscard]] bool HoldsTypedText() const;

    // Commits what the active control holds: runs its exit handler and ends the field's own
    // undo history, then leaves the form with no active control and no focus. Call it only while
    // the form has the input focus. An error the handler raises is passed on to the caller, with
    // the active control kept.
    void CommitPending();

    // Makes the control the form's active control and gives it the focus, without running
    // the exit handler of the control that was active before.
    void FocusControl(QWidget *control);

    // From now on no exit handler runs: the form is closing.
    void Detach();

private:
    void FocusMoved(QWidget *now);
    [[nodiscard]] QWidget *ControlFor(QWidget *widget) const;

    QWidget *mForm;
    QPointer<QWidget> mActive;
    QHash<QWidget *, std::function<void()>> mHandlers;
    QHash<QWidget *, QString> mShownTexts;
    QMetaObject::Connection mFocusConnection;
    bool mBusy = false;
    bool mDetached = false;
};
