#include "recentfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <chrono>
#include <optional>
#include <utility>

namespace {

const QString RecentFilesKey = QStringLiteral("RecentFiles");
const QString LastFolderKey = QStringLiteral("LastFolder");
const QString FrameGeometryKey = QStringLiteral("FrameGeometry");
const QString FrameStateKey = QStringLiteral("FrameState");

// Named outright rather than from the application object, so that every program and test that
// links the windows reads the same settings.
QSettings settings()
{
#ifdef Q_OS_WIN
    // An INI file in the user's application data (%APPDATA%\Quillmark\Quillmark.ini) rather
    // than the registry: one file to find, copy or delete, as on Linux.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                     QStringLiteral("Quillmark"));
#else
    return QSettings(QStringLiteral("Quillmark"), QStringLiteral("Quillmark"));
#endif
}

QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

// A list noted with StoreRecentFilesSoon is written this long after the first note: the
// window that was opened is on the screen by then, and the files of one command line or drop
// are written at once.
constexpr std::chrono::milliseconds RecentFilesDelay{1000};

// A list noted with StoreRecentFilesSoon and not yet written.
std::optional<QStringList> &pendingRecentFiles()
{
    static std::optional<QStringList> pending;
    return pending;
}

void writeRecentFiles(const QStringList &files)
{
    QSettings stored = settings();
    if (files.isEmpty())
        stored.remove(RecentFilesKey);
    else
        stored.setValue(RecentFilesKey, files);
}

} // namespace

QStringList WithRecentFile(QStringList files, const QString &path)
{
    files = WithoutRecentFile(std::move(files), path);
    files.prepend(absolute(path));
    while (files.size() > RecentFileCount)
        files.removeLast();
    return files;
}

QStringList WithoutRecentFile(QStringList files, const QString &path)
{
    const QString file = absolute(path);
    files.removeIf([&file](const QString &entry) { return absolute(entry) == file; });
    return files;
}

QStringList LoadRecentFiles()
{
    if (const auto &pending = pendingRecentFiles())
        return *pending;
    QStringList files;
    // A hand-edited settings file may hold empty or repeated entries, or too many.
    const QStringList stored = settings().value(RecentFilesKey).toStringList();
    for (auto entry = stored.crbegin(); entry != stored.crend(); ++entry) {
        if (!entry->isEmpty())
            files = WithRecentFile(files, *entry);
    }
    return files;
}

void StoreRecentFiles(const QStringList &files)
{
    pendingRecentFiles().reset();
    writeRecentFiles(files);
}

void StoreRecentFilesSoon(const QStringList &files)
{
    std::optional<QStringList> &pending = pendingRecentFiles();
    const bool posted = pending.has_value();
    pending = files;
    if (!posted)
        QTimer::singleShot(RecentFilesDelay, [] { FlushRecentFiles(); });
}

void FlushRecentFiles()
{
    std::optional<QStringList> &pending = pendingRecentFiles();
    if (!pending)
        return;
    const QStringList files = std::move(*pending);
    pending.reset();
    writeRecentFiles(files);
}

QString DialogStartFolder()
{
    const QString last = LoadLastFolder();
    if (!last.isEmpty())
        return last;
#ifdef Q_OS_WIN
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty())
        return documents;
#endif
    return QDir::homePath();
}

QString LoadLastFolder()
{
    return settings().value(LastFolderKey).toString();
}

void StoreLastFolder(const QString &folder)
{
    settings().setValue(LastFolderKey, folder);
}

QByteArray LoadFrameGeometry()
{
    return settings().value(FrameGeometryKey).toByteArray();
}

QByteArray LoadFrameState()
{
    return settings().value(FrameStateKey).toByteArray();
}

void StoreFrameLayout(const QByteArray &geometry, const QByteArray &state)
{
    QSettings stored = settings();
    stored.setValue(FrameGeometryKey, geometry);
    stored.setValue(FrameStateKey, state);
}

QString RecentFileCaption(int index, const QString &path)
{
    QString name = QFileInfo(path).fileName();
    name.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QStringLiteral("&%1 ").arg(index + 1) + name;
}
