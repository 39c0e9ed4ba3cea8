#include "editcommands.h"

#include "itemeditorwindow.h"

#include <QLineEdit>
#include <QMdiSubWindow>

EditTarget EditTargetOf(const QMdiSubWindow *current)
{
    if (!current || !current->widget())
        return {};
    auto *field = qobject_cast<QLineEdit *>(current->widget()->focusWidget());
    if (field && field->isEnabled())
        return {field, nullptr};
    auto *editor = qobject_cast<ItemEditorWindow *>(current->widget());
    return {nullptr, editor && editor->Model() ? editor : nullptr};
}

void RunEditCommand(EditCommand command, const EditTarget &target)
{
    if (ItemEditorWindow *editor = target.editor) {
        switch (command) {
        case EditCommand::Cut:
            editor->CutItemClick();
            break;
        case EditCommand::Copy:
            editor->CopyItemClick();
            break;
        case EditCommand::Paste:
            editor->PasteItemClick();
            break;
        case EditCommand::Delete:
            editor->DeleteItemClick();
            break;
        }
        return;
    }
    QLineEdit *field = target.field;
    if (!field)
        return;
    if (command == EditCommand::Copy) {
        field->copy();
        return;
    }
    if (field->isReadOnly())
        return;
    switch (command) {
    case EditCommand::Cut:
        field->cut();
        break;
    case EditCommand::Paste:
        field->paste();
        break;
    case EditCommand::Delete:
        field->del();
        break;
    case EditCommand::Copy:
        break;
    }
}

EditEnabling EditEnablingOf(bool anyChild, const EditTarget &target)
{
    if (const ItemEditorWindow *editor = target.editor)
        return {editor->CanCutOrCopyItem(), editor->CanPasteItem()};
    return {anyChild, anyChild};
}
