/*
 * Works out by path text alone where a file under Program Files has its per-user copy; only
 * GamesCopyOf looks at the disk. Each rule builds on the one before: the environment gives the
 * folders, a path is tested against them, and a path inside them is rebuilt below LOCALAPPDATA.
 * The environment is passed in by the caller; the one piece of shared state is the override that
 * ProgramFilesEnvironment consults first.
 */
#include "virtualstore.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

// A folder of the environment, which writes it as Windows does, in Qt's form; empty for none
// (or for ".", what an empty value cleans to).
QString folderOf(const QProcessEnvironment &environment, const QString &variable)
{
    QString value = environment.value(variable).trimmed();
    if (value.isEmpty())
        return {};
    // Cleaning also drops a trailing slash, so "C:\Program Files\" becomes "C:/Program Files", the
    // form isWithin needs before it adds its own slash.
    const QString path = QDir::cleanPath(value.replace(QLatin1Char('\\'), QLatin1Char('/')));
    return path == QLatin1String(".") ? QString() : path;
}

bool isWithin(const QString &path, const QString &folder)
{
    // The added slash keeps the match to whole folder names: without it "C:/Program Files (x86)/x"
    // would count as within "C:/Program Files".
    return !folder.isEmpty() && (path.compare(folder, Qt::CaseInsensitive) == 0 ||
                                 path.startsWith(folder + QLatin1Char('/'), Qt::CaseInsensitive));
}

// The path without its drive ("Program Files (x86)/Diablo II/save"); empty for a network path.
QString withoutDrive(const QString &path)
{
    // Tested before cleanPath, which may fold the two leading slashes into one on some systems.
    if (path.startsWith(QStringLiteral("//")))
        return {};
    QString rest = QDir::cleanPath(path);
    if (rest.size() >= 2 && rest[0].isLetter() && rest[1] == QLatin1Char(':'))
        rest.remove(0, 2);
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    return rest;
}

// Empty means no override. It is handed out by reference so that the setter and the getter share
// the one object; no lock guards it.
std::optional<QProcessEnvironment> &chosenEnvironment()
{
    static std::optional<QProcessEnvironment> environment;
    return environment;
}

} // namespace

QList<ProgramFilesFolder> ProgramFilesFolders(const QProcessEnvironment &environment)
{
    // ProgramW6432 names the 64-bit folder also to a 32-bit program, whose ProgramFiles is
    // the (x86) one.
    const std::pair<const char *, const char *> variables[] = {
        {"ProgramFiles", "Program Files"},
        {"ProgramFiles(x86)", "Program Files (x86)"},
        {"ProgramW6432", "Program Files"}};
    QList<ProgramFilesFolder> folders;
    for (const auto &[variable, where] : variables) {
        const QString folder = folderOf(environment, QLatin1String(variable));
        // In a 64-bit program ProgramFiles and ProgramW6432 name the same folder; the first entry
        // stays and the later one is skipped.
        const bool known =
            std::any_of(folders.cbegin(), folders.cend(), [&](const ProgramFilesFolder &f) {
                return f.path.compare(folder, Qt::CaseInsensitive) == 0;
            });
        if (!folder.isEmpty() && !known)
            folders.append({folder, QLatin1String(where)});
    }
    return folders;
}

bool IsUnderProgramFiles(const QString &path, const QProcessEnvironment &environment)
{
    const QList<ProgramFilesFolder> folders = ProgramFilesFolders(environment);
    // Resolves ".." first, so "C:/Program Files/../Users" is compared as "C:/Users" and does not
    // match.
    const QString clean = QDir::cleanPath(path);
    return std::any_of(folders.cbegin(), folders.cend(),
                       [&](const ProgramFilesFolder &f) { return isWithin(clean, f.path); });
}

QString VirtualStoreTwin(const QString &path, const QProcessEnvironment &environment)
{
    const QString localAppData = folderOf(environment, QStringLiteral("LOCALAPPDATA"));
    if (localAppData.isEmpty() || !IsUnderProgramFiles(path, environment))
        return {};
    const QString relative = withoutDrive(path);
    if (relative.isEmpty())
        return {};
    // With LOCALAPPDATA "C:\Users\me\Local", "C:/Program Files/Diablo II/save" gives
    // "C:/Users/me/Local/VirtualStore/Program Files/Diablo II/save", whether or not that exists.
    return localAppData + QStringLiteral("/VirtualStore/") + relative;
}

std::optional<QString> GamesCopyOf(const QString &file, const QProcessEnvironment &environment)
{
    const QString twin = VirtualStoreTwin(file, environment);
    if (twin.isEmpty() || !QFileInfo(twin).isFile())
        return std::nullopt;
    return twin;
}

bool NeedsAdministratorRights(const QString &path, bool refused,
                              const QProcessEnvironment &environment)
{
    return refused && IsUnderProgramFiles(path, environment);
}

QProcessEnvironment ProgramFilesEnvironment()
{
    // An override that holds an empty environment still counts as chosen.
    if (chosenEnvironment())
        return *chosenEnvironment();
#ifdef Q_OS_WIN
    return QProcessEnvironment::systemEnvironment();
#else
    return {};
#endif
}

void SetProgramFilesEnvironment(std::optional<QProcessEnvironment> environment)
{
    chosenEnvironment() = std::move(environment);
}
