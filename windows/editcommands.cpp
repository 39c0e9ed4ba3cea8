#include "editcommands.h"

#include "errors.h"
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

namespace {

// Each command on the editor's items and on a text field; a command that changes the text is
// not run on a read-only field.
struct EditRoute {
    void (ItemEditorWindow::*onItems)();
    void (*onField)(QLineEdit &field);
    bool changesText;
};

const EditRoute &routeOf(EditCommand command)
{
    static const EditRoute routes[] = {
        {&ItemEditorWindow::CutItemClick, [](QLineEdit &field) { field.cut(); }, true},
        {&ItemEditorWindow::CopyItemClick, [](QLineEdit &field) { field.copy(); }, false},
        {&ItemEditorWindow::PasteItemClick, [](QLineEdit &field) { field.paste(); }, true},
        {&ItemEditorWindow::DeleteItemClick, [](QLineEdit &field) { field.del(); }, true},
    };
    return routes[static_cast<int>(command)];
}

} // namespace

void RunEditCommand(EditCommand command, const EditTarget &target)
{
    const EditRoute &route = routeOf(command);
    // A command on the items runs as one of the editor's handlers: its change is a step of
    // the editor's character.
    if (ItemEditorWindow *editor = target.editor)
        RunGuarded(editor, [editor, &route] { (editor->*route.onItems)(); });
    else if (target.field && !(route.changesText && target.field->isReadOnly()))
        route.onField(*target.field);
}

EditEnabling EditEnablingOf(bool anyChild, const EditTarget &target)
{
    if (const ItemEditorWindow *editor = target.editor)
        return {editor->CanCutOrCopyItem(), editor->CanPasteItem()};
    return {anyChild, anyChild};
}
