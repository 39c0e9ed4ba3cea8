#pragma once

#include "dialogs.h"
#include "opendocuments.h"

#include <QString>
#include <QStringList>

#include <optional>

class CharacterWindow;
class ExitEvents;
class QWidget;

// What the windows do with a character's file, on the character itself: the frame's file
// commands and a character window's close. The rules are the data floor's (OpenDocuments,
// SaveDocument); here the user answers their questions, in the window given as parent, and
// is shown how they ended.
//
// exits: the exit events of the window the user works in, whose field holding typed text is
// stored before a save writes (and gets the focus back after it); null when the save comes
// from a window that commits nothing (the item editor), whose field's exit comes when the user
// returns to it.

// The Save As dialog of a character file.
[[nodiscard]] FileDialogSpec CharacterSaveDialog();
// Where the Save As dialog starts for the character: in its file's folder with the file's
// name, and for a character that was never saved in the folder the dialogs were last left
// in, with the new character's name ("JohnDoe.d2s").
void StartSaveDialogAtFile(FileDialogSpec &dialog, const CharacterDocument &document);

// Opens the file in a new character window of the owner (the frame's client area): asks the
// open's questions, and says so when the file could not be opened. The window, or null (also
// for a file already open: no second window is made).
struct OpenedWindow {
    OpenResult result;
    CharacterWindow *window = nullptr;
};
[[nodiscard]] OpenedWindow OpenCharacterWindow(QWidget *owner, OpenDocuments &documents,
                                               const QString &path);

// Saves to path, or to the character's own file when path is empty. False when nothing was
// saved (a question answered No, or a failure, which the box says).
bool SaveCharacter(QWidget *parent, CharacterDocument &document, const QString &path,
                   ExitEvents *exits);
// File > Save: to the character's file, or, for a character that was never saved, to the
// path the Save As dialog gives.
bool SaveCharacterOrAskForPath(QWidget *parent, CharacterDocument &document, ExitEvents *exits);
// Before a modified character closes: asks whether to save it, and saves on Save. False when
// it must stay open (Cancel, or the save failed or was cancelled).
bool ConfirmCloseCharacter(QWidget *parent, CharacterDocument &document, ExitEvents *exits);

// The file and the game: the game rewrites the character whenever a game is left.
// File > Reload: reads the file again, as an open does, as one undo step; asks first when the
// character has unsaved changes.
void ReloadCharacter(QWidget *parent, CharacterDocument &document);
// When another program changed the file and the user was not asked about that change yet:
// asks whether to read it again.
void NoticeDiskChange(QWidget *parent, CharacterDocument &document);
// File > Restore Backup: the chosen copy becomes the character, as one undo step.
void RestoreBackup(QWidget *parent, CharacterDocument &document);
[[nodiscard]] bool HasBackups(const CharacterDocument &document);
// Tools > Compare with File: how the character file at path differs from the character, as
// lines; nothing, once the open's failure box has said so, when it cannot be read.
[[nodiscard]] std::optional<QStringList>
DifferenceFromFile(QWidget *parent, const CharacterDocument &document, const QString &path);
