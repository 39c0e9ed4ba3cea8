#pragma once

#include <functional>

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The events that the windows' handlers serve, each bound once here to the Qt signal that
// behaves like it. Every handler runs through RunGuarded. Exit events of edit fields are
// ExitEvents (exitevents.h).

// A check box's click: raised by the user's click and also by every change of the ticked
// state made from code (so a refresh that sets boxes raises it, and guard flags matter).
void BindCheckBoxClick(QCheckBox *box, std::function<void()> handler);

// A drop-down list's change: raised only when the user picks an entry, never when the
// program sets the selected index or fills the list.
void BindComboBoxChange(QComboBox *box, std::function<void()> handler);

// An edit field's change: raised by every change of its text, the user's and the program's.
void BindEditChange(QLineEdit *edit, std::function<void()> handler);

// A push button's or menu item's click.
void BindButtonClick(QAbstractButton *button, std::function<void()> handler);
void BindMenuClick(QAction *item, std::function<void()> handler);
