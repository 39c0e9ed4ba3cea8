#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the program keeps between runs, in the user's settings of organisation and application
// "Quillmark" (on Linux ~/.config/Quillmark/Quillmark.conf): the character files last opened
// or saved, the folder the file dialogs were last left in, and the frame window's geometry and
// state. Nothing else is stored.

inline constexpr int RecentFileCount = 8;

// The list with the file in front, an earlier entry of the same file dropped, and no more than
// RecentFileCount entries. Paths are kept absolute.
[[nodiscard]] QStringList WithRecentFile(QStringList files, const QString &path);
[[nodiscard]] QStringList WithoutRecentFile(QStringList files, const QString &path);

// Newest first; a list stored soon counts at once.
[[nodiscard]] QStringList LoadRecentFiles();
void StoreRecentFiles(const QStringList &files);
// The same, written to the settings a moment later (or at FlushRecentFiles), so that opening
// a window does not wait for the settings file to reach the disk.
void StoreRecentFilesSoon(const QStringList &files);
void FlushRecentFiles();

// Empty until a file dialog has returned a path.
[[nodiscard]] QString LoadLastFolder();
// The folder a file dialog starts in: the last folder, or before there is one the user's
// Documents folder on Windows and the home folder elsewhere (never the working directory,
// which is the program's own folder when it is started from the Start menu).
[[nodiscard]] QString DialogStartFolder();
void StoreLastFolder(const QString &folder);

// The frame window's geometry and state (QWidget::saveGeometry, QMainWindow::saveState) as
// it was last closed; empty before the first close.
[[nodiscard]] QByteArray LoadFrameGeometry();
[[nodiscard]] QByteArray LoadFrameState();
void StoreFrameLayout(const QByteArray &geometry, const QByteArray &state);

// The caption of the entry at index (from 0) of the Open Recent menu: "&1 hero.d2s", the file
// name without its folder, any "&" in it doubled so that it shows as it is.
[[nodiscard]] QString RecentFileCaption(int index, const QString &path);
