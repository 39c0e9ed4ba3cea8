/*
 * Finds folders that hold Diablo II saves: on Windows through the registry and the Program Files
 * folders, under Wine through the prefixes in a home folder. Both searches first gather candidate
 * paths, which may not exist or may repeat, and hand them to saveFoldersAmong, which looks at the
 * disk and drops what holds no save. The order of the candidates matters, since a folder reached
 * in several ways keeps the name of the first, and folders with equally new saves stay in that
 * order. Nothing is kept between calls, so each search sees the disk as it is then.
 */
#include "savefolders.h"

#include "virtualstore.h"
#include "wineregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

const QString GameKey = QStringLiteral("Software\\Blizzard Entertainment\\Diablo II");
// Where a 64-bit Windows or Wine prefix keeps the machine-wide keys of 32-bit programs.
const QString GameKey32 =
    QStringLiteral("Software\\Wow6432Node\\Blizzard Entertainment\\Diablo II");
const QString SavePathValue = QStringLiteral("Save Path");
const QString InstallPathValue = QStringLiteral("InstallPath");
const QString SaveFolderName = QStringLiteral("save");

// A folder that may hold saves, with the name of where it was looked for.
struct Candidate {
    QString path;
    QString name;
};

// The place is put in after the translation is looked up, so that one translated pattern serves
// every place.
QString displayName(const QString &where)
{
    return QCoreApplication::translate("SaveFolders", "Diablo II saves (%1)").arg(where);
}

// A registry path in Qt's form: "C:/Program Files/Diablo II/Save".
QString withSlashes(QString path)
{
    // Cleaning also drops a trailing slash, so "C:\Games\Diablo II\" gives "C:/Games/Diablo II"
    // and a name can be appended after a single slash. Empty text stays empty.
    return QDir::cleanPath(path.trimmed().replace(QLatin1Char('\\'), QLatin1Char('/')));
}

// The newest save in the folder; invalid when it holds none. Only the folder's listing and
// the files' times are read.
QDateTime newestSaveIn(const QString &folder)
{
    QDateTime newest;
    // Name filters ignore case unless told otherwise, so "HERO.D2S" counts too. Subfolders are not
    // entered.
    QDirIterator saves(folder, {QStringLiteral("*.d2s")},
                       QDir::Files | QDir::Hidden | QDir::System);
    while (saves.hasNext()) {
        saves.next();
        const QDateTime written = saves.fileInfo().lastModified();
        if (!newest.isValid() || written > newest)
            newest = written;
    }
    return newest;
}

// The candidates that exist and hold a save, each folder once under the name it was first
// found by, the newest save first.
QList<SaveFolder> saveFoldersAmong(const QList<Candidate> &candidates)
{
    QList<SaveFolder> folders;
    QSet<QString> seen;
    for (const Candidate &candidate : candidates) {
        if (candidate.path.isEmpty())
            continue;
        const QFileInfo info(candidate.path);
        if (!info.isDir())
            continue;
        // The canonical path has its links resolved, so a folder reached directly and through a
        // link is one entry in `seen`. It is also the path that callers get.
        const QString path = info.canonicalFilePath();
        if (path.isEmpty() || seen.contains(path))
            continue;
        // Noted before the saves are looked for, so that a folder without any is not listed a
        // second time.
        seen.insert(path);
        const QDateTime newest = newestSaveIn(path);
        if (newest.isValid())
            folders.append({path, candidate.name, newest});
    }
    // Stable, so that folders whose newest saves have the same time stay in candidate order.
    std::stable_sort(folders.begin(), folders.end(), [](const SaveFolder &a, const SaveFolder &b) {
        return a.newestSave > b.newestSave;
    });
    return folders;
}

// --- Wine ------------------------------------------------------------------------------------

struct Prefix {
    QString path;
    // "Wine: ~/.wine", "Bottles: Diablo", "Steam: 2536520".
    QString where;
};

// The path with the home written as ~.
QString besideHome(const QString &path, const QString &home)
{
    const QString cleanHome = QDir::cleanPath(home);
    if (path == cleanHome)
        return QStringLiteral("~");
    // The slash is part of the comparison: with the home "/home/a", the path "/home/a/.wine"
    // becomes "~/.wine", but "/home/ab/.wine" is left whole.
    if (!cleanHome.isEmpty() && path.startsWith(cleanHome + QLatin1Char('/')))
        return QStringLiteral("~") + path.mid(cleanHome.size());
    return path;
}

// A folder that does not exist gives an empty list, so callers can loop over the result without
// checking first. Sorting by name keeps the order of the prefixes the same from run to run.
QStringList subfolders(const QString &folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The prefixes in the order they are looked at.
QList<Prefix> winePrefixes(const QString &home, const QProcessEnvironment &environment)
{
    QList<Prefix> prefixes;
    const QString root = QDir::cleanPath(home);
    const auto wine = [&](const QString &path) {
        const QString clean = QDir::cleanPath(path);
        prefixes.append({clean, QStringLiteral("Wine: ") + besideHome(clean, root)});
    };
    const QString chosen = environment.value(QStringLiteral("WINEPREFIX"));
    // A relative WINEPREFIX is taken from the home folder. It comes first, so a prefix that is
    // also found further down, a bottle for example, goes by its "Wine: " name.
    if (!chosen.isEmpty())
        wine(QDir(root).absoluteFilePath(chosen));
    wine(root + QStringLiteral("/.wine"));
    const QString named = root + QStringLiteral("/.local/share/wineprefixes");
    for (const QString &name : subfolders(named))
        wine(named + QLatin1Char('/') + name);
    // Lutris makes a game's prefix in ~/Games/NAME, other launchers in ~/Games/NAME/prefix.
    const QString games = root + QStringLiteral("/Games");
    // Both forms are added for each game without a check; FindWineSaveFolders skips those that are
    // not folders.
    for (const QString &name : subfolders(games)) {
        wine(games + QLatin1Char('/') + name);
        wine(games + QLatin1Char('/') + name + QStringLiteral("/prefix"));
    }
    for (const QString &bottles :
         {root + QStringLiteral("/.local/share/bottles/bottles"),
          root + QStringLiteral("/.var/app/com.usebottles.bottles/data/bottles/bottles")}) {
        for (const QString &name : subfolders(bottles))
            prefixes.append(
                {bottles + QLatin1Char('/') + name, QStringLiteral("Bottles: ") + name});
    }
    // These two are often the same folder through a link; the repeated prefixes are dropped in
    // FindWineSaveFolders.
    for (const QString &steam :
         {root + QStringLiteral("/.steam/steam"), root + QStringLiteral("/.local/share/Steam")}) {
        const QString compatdata = steam + QStringLiteral("/steamapps/compatdata");
        for (const QString &game : subfolders(compatdata))
            prefixes.append({compatdata + QLatin1Char('/') + game + QStringLiteral("/pfx"),
                             QStringLiteral("Steam: ") + game});
    }
    return prefixes;
}

// The path below `base` whose names match `relative`'s without regard to case, as Wine finds
// its files; empty when one is missing.
QString matchingCase(const QString &base, const QString &relative)
{
    QString path = base;
    // Empty parts are skipped, so a leading slash in `relative` does no harm, and an empty
    // `relative` gives `base` back without checking that it exists.
    for (const QString &name : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString exact = path + QLatin1Char('/') + name;
        // An exact match wins where two names differ only in case, and it spares listing the
        // folder.
        if (QFileInfo::exists(exact)) {
            path = exact;
            continue;
        }
        const QStringList names = QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                       QDir::Hidden | QDir::System);
        const auto match = std::find_if(names.cbegin(), names.cend(), [&](const QString &n) {
            return n.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (match == names.cend())
            return {};
        path += QLatin1Char('/') + *match;
    }
    return path;
}

// A Windows path of the prefix as a path of this system: the drive through the prefix's
// dosdevices link ("dosdevices/c:"), C: without one the prefix's drive_c. Empty for a path
// without a drive letter.
QString unixPathInPrefix(const QString &prefix, const QString &windowsPath)
{
    const QString path = withSlashes(windowsPath);
    // Takes "C:" alone or "C:/...", and refuses a path relative to a drive's current folder
    // ("C:Games") and a network path. "C:\Games\D2" goes on as drive "c:" and rest "/Games/D2".
    if (path.size() < 2 || !path[0].isLetter() || path[1] != QLatin1Char(':') ||
        (path.size() > 2 && path[2] != QLatin1Char('/')))
        return {};
    const QString drive = path.left(2).toLower();
    QString root = prefix + QStringLiteral("/dosdevices/") + drive;
    // The check follows the link, so a "c:" link that leads nowhere also falls back to drive_c.
    if (!QFileInfo::exists(root)) {
        if (drive != QLatin1String("c:"))
            return {};
        root = prefix + QStringLiteral("/drive_c");
    }
    return matchingCase(root, path.mid(2));
}

void addPrefixCandidates(const Prefix &prefix, QList<Candidate> &candidates)
{
    const QString name = displayName(prefix.where);
    const auto add = [&](const QString &path) {
        if (!path.isEmpty())
            candidates.append({path, name});
    };
    if (const auto saves = ReadWineRegistryString(prefix.path + QStringLiteral("/user.reg"),
                                                  {GameKey}, SavePathValue))
        add(unixPathInPrefix(prefix.path, *saves));
    if (const auto game = ReadWineRegistryString(prefix.path + QStringLiteral("/system.reg"),
                                                 {GameKey, GameKey32}, InstallPathValue)) {
        const QString folder = unixPathInPrefix(prefix.path, *game);
        // Without the check above, an empty folder would make this look for "/save" at the root of
        // the file system.
        if (!folder.isEmpty())
            add(matchingCase(folder, SaveFolderName));
    }
    // The usual install folders are tried whatever the registry files say, which covers a game
    // copied into the prefix without its keys.
    for (const QString &programFiles :
         {QStringLiteral("Program Files"), QStringLiteral("Program Files (x86)")})
        add(matchingCase(prefix.path,
                         QStringLiteral("drive_c/%1/Diablo II/save").arg(programFiles)));
}

} // namespace

QList<SaveFolder> FindWineSaveFolders(const QString &home, const QProcessEnvironment &environment)
{
    QList<Candidate> candidates;
    QSet<QString> seenPrefixes;
    for (const Prefix &prefix : winePrefixes(home, environment)) {
        const QFileInfo info(prefix.path);
        if (!info.isDir())
            continue;
        const QString real = info.canonicalFilePath();
        // Checked before the prefix is searched, so its registry files are read once however many
        // ways lead to it.
        if (seenPrefixes.contains(real))
            continue;
        seenPrefixes.insert(real);
        addPrefixCandidates(prefix, candidates);
    }
    return saveFoldersAmong(candidates);
}

QList<SaveFolder> FindWindowsSaveFolders(const QProcessEnvironment &environment,
                                         const RegistryReader &registry)
{
    using View = RegistryReader::View;
    QList<Candidate> found;
    const QString userKey = QStringLiteral("HKEY_CURRENT_USER\\") + GameKey;
    // Spelled without Wow6432Node, since the loop below asks for the key in both registry views.
    const QString machineKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Blizzard "
                                              "Entertainment\\Diablo II");
    // A missing, empty or relative value comes out as an empty path, which the callers below skip;
    // a relative one would otherwise depend on the program's current folder.
    const auto absolute = [](const std::optional<QString> &value) {
        const QString path = value ? withSlashes(*value) : QString();
        return QDir::isAbsolutePath(path) ? path : QString();
    };
    const QString registrySaves =
        absolute(registry.StringValue(userKey, SavePathValue, View::Native));
    if (!registrySaves.isEmpty())
        found.append({registrySaves, displayName(QStringLiteral("registry: Save Path"))});
    // Both views may name the same folder; saveFoldersAmong keeps it once.
    for (const View view : {View::Native, View::Bits32}) {
        const QString game = absolute(registry.StringValue(machineKey, InstallPathValue, view));
        if (!game.isEmpty())
            found.append({game + QLatin1Char('/') + SaveFolderName,
                          displayName(QStringLiteral("registry: InstallPath"))});
    }
    for (const ProgramFilesFolder &folder : ProgramFilesFolders(environment))
        found.append({folder.path + QStringLiteral("/Diablo II/") + SaveFolderName,
                      displayName(folder.where)});

    // Each folder under a Program Files folder is followed by its VirtualStore copy.
    QList<Candidate> candidates;
    // A second list is built so that each copy stands right behind its original; an empty twin
    // means there is none to add.
    for (const Candidate &candidate : found) {
        candidates.append(candidate);
        const QString twin = VirtualStoreTwin(candidate.path, environment);
        if (!twin.isEmpty())
            candidates.append({twin, displayName(QStringLiteral("VirtualStore"))});
    }
    return saveFoldersAmong(candidates);
}
