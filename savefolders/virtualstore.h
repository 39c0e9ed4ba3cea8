#pragma once

#include <QList>
#include <QProcessEnvironment>
#include <QString>

#include <optional>

// Windows' rules for an old program that writes under a Program Files folder without an
// administrator's rights: Windows redirects those writes to a private copy of the file for
// each user, its VirtualStore twin, and from then on the program reads and writes that copy.
// The rules read the folders from the environment they are given (ProgramFiles,
// ProgramFiles(x86), ProgramW6432, LOCALAPPDATA), so that they can be tried anywhere; paths
// come and go in Qt's form ("C:/Program Files (x86)/Diablo II/save").

// A Program Files folder of the environment, with the name the side bar gives it.
struct ProgramFilesFolder {
    QString path;
    // "Program Files", "Program Files (x86)".
    QString where;
};

// The Program Files folders the environment names, each once, in Qt's form.
[[nodiscard]] QList<ProgramFilesFolder> ProgramFilesFolders(const QProcessEnvironment &environment);

// Whether the path lies under (or is) one of those folders; names are compared without regard
// to case, as Windows compares them.
[[nodiscard]] bool IsUnderProgramFiles(const QString &path, const QProcessEnvironment &environment);

// Where Windows keeps its private copy of a path under a Program Files folder:
// %LOCALAPPDATA%/VirtualStore followed by the path without its drive. Empty for a path
// elsewhere, a network path, or without LOCALAPPDATA.
[[nodiscard]] QString VirtualStoreTwin(const QString &path, const QProcessEnvironment &environment);

// The copy the game reads and writes in place of the file: its VirtualStore twin, when that
// is a file. Nothing for a file elsewhere or without such a copy.
[[nodiscard]] std::optional<QString> GamesCopyOf(const QString &file,
                                                 const QProcessEnvironment &environment);

// Whether a save to the path that the system refused (no rights to write the file or its
// folder) was refused because it lies under a Program Files folder, which only an
// administrator may write.
[[nodiscard]] bool NeedsAdministratorRights(const QString &path, bool refused,
                                            const QProcessEnvironment &environment);

// The environment the windows apply these rules with: the process's own on Windows; on other
// systems an empty one, under which no path lies in a Program Files folder.
[[nodiscard]] QProcessEnvironment ProgramFilesEnvironment();
// Test seam: from now on ProgramFilesEnvironment() is this one, on any system; nothing goes
// back to the system's.
void SetProgramFilesEnvironment(std::optional<QProcessEnvironment> environment);
