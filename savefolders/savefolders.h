#pragma once

#include <QDateTime>
#include <QList>
#include <QProcessEnvironment>
#include <QString>

#include <optional>

// The folders where the game keeps its character saves on this machine, found from the names
// of folders and files and from the registry alone: no other file is opened, nothing is
// written.

// A folder that holds at least one save (a file "*.d2s", in any case).
struct SaveFolder {
    // Absolute, with every link resolved.
    QString path;
    // Where it was found: "Diablo II saves (Wine: ~/.wine)".
    QString name;
    // The time the newest save in it was last written.
    QDateTime newestSave;

    friend bool operator==(const SaveFolder &, const SaveFolder &) = default;
};

// What the Windows finder reads of the registry; tests give it a made-up one.
class RegistryReader {
public:
    // The 64-bit program's own view, or the 32-bit programs' view (WOW6432Node), which the
    // game's installer writes.
    enum class View { Native, Bits32 };

    virtual ~RegistryReader() = default;
    // The string value `name` of `key`, written from its root:
    // "HKEY_CURRENT_USER\Software\Blizzard Entertainment\Diablo II".
    [[nodiscard]] virtual std::optional<QString>
    StringValue(const QString &key, const QString &name, View view) const = 0;
};

// The game's saves in the Wine prefixes of a Linux home: $WINEPREFIX, ~/.wine,
// ~/.local/share/wineprefixes/*, ~/Games/* and ~/Games/*/prefix, the bottles of Bottles (also
// its Flatpak) and Steam's compatdata/*/pfx under ~/.steam/steam and ~/.local/share/Steam. In
// each prefix: the value "Save Path" of the game's key in user.reg, its "InstallPath" in
// system.reg (either view) with save added, then drive_c/Program Files/Diablo II/save and
// drive_c/Program Files (x86)/Diablo II/save. A registry path goes through the prefix's
// dosdevices links (C: without them: drive_c), and names are matched without regard to case,
// as Wine matches them. Each folder once, the one with the newest save first.
[[nodiscard]] QList<SaveFolder> FindWineSaveFolders(const QString &home,
                                                    const QProcessEnvironment &environment);

// The game's saves on Windows: "Save Path" under HKEY_CURRENT_USER, "InstallPath" under
// HKEY_LOCAL_MACHINE (both views) with save added, Diablo II\save in both Program Files
// folders; and for each of these under a Program Files folder, its VirtualStore copy, where
// Windows redirects an old program's writes: %LOCALAPPDATA%\VirtualStore followed by the path
// without its drive. Each folder once, the one with the newest save first.
[[nodiscard]] QList<SaveFolder> FindWindowsSaveFolders(const QProcessEnvironment &environment,
                                                       const RegistryReader &registry);

// The system's registry (on other systems than Windows it holds nothing).
[[nodiscard]] const RegistryReader &SystemRegistry();

// The saves of the user who runs the program: on Windows from the process's environment and
// the system's registry, elsewhere in the Wine prefixes under QDir::homePath().
[[nodiscard]] QList<SaveFolder> FindThisUsersSaveFolders();
