// The frame's Edit menu: Undo and Redo, named after the step they take back or make again (the
// typing of the focused field first), and the clipboard commands of the active window.
#include "framewindow.h"

#include "editcommands.h"
#include "hints.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QToolButton>

namespace {

// Null when nothing has the focus and when the focused widget is not a QLineEdit, so callers test
// the result before using it.
QLineEdit *focusedField()
{
    return qobject_cast<QLineEdit *>(QApplication::focusWidget());
}

} // namespace

// A field with typing left to undo takes the command alone. Once its own undo is used up, the same
// command falls through to the document's steps, so repeated Undo first unwinds the typing and
// then the character.
void FrameWindow::EditUndoItemClick()
{
    if (QLineEdit *field = focusedField(); field && field->isUndoAvailable()) {
        field->undo();
        return;
    }
    if (CharacterDocument *document = ActiveDocument())
        document->Undo();
}

void FrameWindow::EditRedoItemClick()
{
    if (QLineEdit *field = focusedField(); field && field->isRedoAvailable()) {
        field->redo();
        return;
    }
    if (CharacterDocument *document = ActiveDocument())
        document->Redo();
}

// Uses the same precedence as EditUndoItemClick and EditRedoItemClick, so that the caption names
// the step the command will really take. If the order changes in one place, it has to change in
// the others.
void FrameWindow::UpdateUndoItems()
{
    const QLineEdit *field = focusedField();
    const CharacterDocument *document = ActiveDocument();
    // The typing in the focused field goes first, named after the field; then the steps of
    // the character, named after what they change.
    const auto what = [field, document](bool fieldHasIt, bool documentHasIt, bool undo) {
        if (fieldHasIt)
            return FieldName(field);
        if (documentHasIt)
            return undo ? document->UndoName() : document->RedoName();
        return QString();
    };
    // Each flag is true only when its pointer is set, which is what lets the lambda use field and
    // document without testing them again.
    const bool fieldUndo = field && field->isUndoAvailable();
    const bool fieldRedo = field && field->isRedoAvailable();
    const bool stepUndo = document && document->CanUndo();
    const bool stepRedo = document && document->CanRedo();
    ShowUndoStep(EditUndoItem, UndoBtn, fieldUndo || stepUndo, what(fieldUndo, stepUndo, true),
                 true);
    ShowUndoStep(EditRedoItem, RedoBtn, fieldRedo || stepRedo, what(fieldRedo, stepRedo, false),
                 false);
}

void FrameWindow::ShowUndoStep(QAction *item, QToolButton *button, bool enabled,
                               const QString &name, bool undo)
{
    item->setEnabled(enabled);
    button->setEnabled(enabled);
    // An empty name means that no step is available or that the step has no name. Both get the
    // plain caption, and the enabled state set above tells them apart.
    if (name.isEmpty()) {
        item->setText(undo ? tr("&Undo") : tr("&Redo"));
        item->setStatusTip(undo ? tr("Undo the last change") : tr("Redo the last undone change"));
        SetHint(button, undo ? tr("Undo|") : tr("Redo|"), true);
        return;
    }
    // "Undo Level", "Redo Move Buckler": an ampersand in a name is no shortcut.
    QString shown = name;
    // Only the menu text needs the doubling, as a menu shows "&&" as one ampersand. The status tip
    // and the button's hint use the name as it is.
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    item->setText((undo ? tr("&Undo %1") : tr("&Redo %1")).arg(shown));
    const QString hint = (undo ? tr("Undo %1") : tr("Redo %1")).arg(name);
    item->setStatusTip(hint);
    SetHint(button, hint + QLatin1Char('|'), true);
}

// Turns a label such as "&Quantity:" into "Quantity": the shortcut mark goes first, then the outer
// spaces, then one final colon. The second trim removes a space that stood before the colon. If
// nothing is left, the name is "Typing".
QString FrameWindow::FieldName(const QLineEdit *field)
{
    // The label that names the field, or its accessible name.
    QString name = field->accessibleName();
    for (const QLabel *label : field->window()->findChildren<QLabel *>()) {
        if (label->buddy() == field) {
            name = label->text();
            break;
        }
    }
    name.remove(QLatin1Char('&'));
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    name = name.trimmed();
    return name.isEmpty() ? tr("Typing") : name;
}

// Qt sends ShortcutOverride to the focused widget before it tries the shortcuts, and a line edit
// claims the undo and redo keys there even with nothing to undo. Stopping the event in that case
// lets the key reach the menu item and so the document's steps.
bool FrameWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *field = qobject_cast<QLineEdit *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        const bool undo = EditUndoItem->shortcuts().contains(pressed);
        const bool redo = EditRedoItem->shortcuts().contains(pressed);
        if (field && ((undo && !field->isUndoAvailable()) || (redo && !field->isRedoAvailable()))) {
            // The event must be left ignored as well as filtered: an accepted override would send
            // the key to the field as ordinary input.
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrameWindow::RunEdit(EditCommand command)
{
    RunEditCommand(command, EditTargetOf(ClientArea->currentSubWindow()));
}

// Delete follows the same flag as Cut and Copy, while Paste has its own. The tool buttons are set
// from the same values as their menu items, so the two cannot disagree.
void FrameWindow::UpdateEditItems()
{
    const EditEnabling enabling = EditEnablingOf(!ClientArea->subWindowList().isEmpty(),
                                                 EditTargetOf(ClientArea->currentSubWindow()));
    for (QAction *item : {CutItem, CopyItem, DeleteItem})
        item->setEnabled(enabling.cutOrCopy);
    PasteItem->setEnabled(enabling.paste);
    CutBtn->setEnabled(enabling.cutOrCopy);
    CopyBtn->setEnabled(enabling.cutOrCopy);
    PasteBtn->setEnabled(enabling.paste);
}
