#pragma once

class ItemEditorWindow;
class QLineEdit;
class QMdiSubWindow;

// Edit's clipboard commands, on the menu and on the tool buttons.
// In the order of the routing table in editcommands.cpp.
enum class EditCommand { Cut, Copy, Paste, Delete };

// What Edit's commands act on in the current child window: the item editor's items while no
// text field of it has the focus, else the text field that has the focus; neither, nothing.
struct EditTarget {
    QLineEdit *field = nullptr;
    ItemEditorWindow *editor = nullptr;
};

// The current child window's own focus, which a menu or a tool button does not move.
[[nodiscard]] EditTarget EditTargetOf(const QMdiSubWindow *current);

// Runs the command on the target: on the editor's items, or as QLineEdit's own command, where
// a read-only field is only copied from and a paste is held to the length the field lets the
// user type.
void RunEditCommand(EditCommand command, const EditTarget &target);

// Cut, Copy and Delete go together; Paste also asks what the clipboard holds.
struct EditEnabling {
    bool cutOrCopy = false;
    bool paste = false;
};

// Enabled while a child window is open; on the item editor's items as its selection and the
// clipboard allow.
[[nodiscard]] EditEnabling EditEnablingOf(bool anyChild, const EditTarget &target);
