/*
 * Keeps dated copies of a character file in a folder of its own, and lists and thins them out
 * again. A copy comes about in two ways: Keep reads the file and writes a new one, while
 * KeepReplaced takes over the file that a save has replaced. Both try the names from NameOfCopy in
 * turn until one is free, and both call Prune after a success. The time of a copy is read back
 * from its name, so timeOfName must be able to read what NameOfCopy writes.
 */
#include "backups.h"

#include "characterfile.h"
#include "filereader.h"
#include "savefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif

namespace {

const QString TimeFormat = QStringLiteral("yyyy-MM-dd HH.mm.ss");
const QString Suffix = QStringLiteral(".d2s");
// Names of one second that are taken (by copies, or by anything planted there) before a copy
// gives up.
constexpr int MaxClashes = 1000;

// The time a copy's name holds: "2027-01-02 18.30.05.d2s", or with " (2)" on a clash.
std::optional<QDateTime> timeOfName(const QString &name)
{
    // The times written have as many characters as the format, 19, so the first 19 characters of a
    // name are its time. What stands between them and the suffix is not looked at, which lets a
    // name with " (2)" pass.
    if (!name.endsWith(Suffix) || name.size() < TimeFormat.size())
        return std::nullopt;
    const QDateTime time = QDateTime::fromString(name.left(TimeFormat.size()), TimeFormat);
    return time.isValid() ? std::optional(time) : std::nullopt;
}

// The copies in a folder, newest first; of one second, the later suffix first.
std::vector<CharacterBackups::Entry> entriesIn(const QString &folder)
{
    std::vector<CharacterBackups::Entry> entries;
    // Links are left out, so a link in the folder is neither listed nor counted or removed by
    // Prune.
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*") + Suffix}, QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo &info : files) {
        if (const auto time = timeOfName(info.fileName()))
            entries.push_back({info.absoluteFilePath(), *time, info.size()});
    }
    std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
        if (a.time != b.time)
            return a.time > b.time;
        // Length goes before text because by text alone " (2)" would rank above " (10)".
        if (a.path.size() != b.path.size())
            return a.path.size() > b.path.size();
        return a.path > b.path;
    });
    return entries;
}

} // namespace

CharacterBackups::CharacterBackups(QString root) : mRoot(std::move(root)) {}

CharacterBackups &CharacterBackups::Program()
{
    static CharacterBackups backups{QString()};
    return backups;
}

QString CharacterBackups::Root() const
{
    if (!mRoot.isEmpty())
        return mRoot;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("backups"));
}

QString CharacterBackups::KeyOf(const QString &file)
{
    const QFileInfo info(file);
    // The canonical path is empty for a file that does not exist. For one that does, links are
    // resolved, so a file opened through a link shares its folder of copies with the same file
    // opened directly.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString CharacterBackups::FolderOf(const QString &file) const
{
    const QString key = KeyOf(file);
    const QByteArray digest =
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    // The name of the file is only there to be recognised: cut at a character's boundary so
    // that with the digest it stays within the 255 bytes (UTF-8) or characters (UTF-16) that
    // file systems allow a name.
    QString name = QFileInfo(key).fileName();
    // Nine characters go to the hyphen and the eight hex digits of the digest. A name never has
    // fewer UTF-8 bytes than UTF-16 units, so measuring the bytes serves both limits.
    constexpr qsizetype Room = 255 - 9;
    while (name.toUtf8().size() > Room) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    return QDir(Root()).filePath(name + QLatin1Char('-') + QString::fromLatin1(digest));
}

std::optional<QString> CharacterBackups::Keep(const QString &file, const QDateTime &now)
{
    if (mPaused)
        return std::nullopt;
    if (!QFileInfo::exists(file))
        return std::nullopt;
    const QString folder = FolderOf(file);
    if (!QDir().mkpath(folder))
        return QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder));
    // Copied in pieces, so that a backup of a large character holds no copy of it in memory.
    bool unreadable = false;
    // Reading 0 bytes is the normal end. When Append fails, the reader has not failed, so
    // unreadable stays false and the reason is taken from the result below; a failed read sets it
    // and abandons the sink.
    const auto copy = [&file, &unreadable](ContentSink &sink) {
        FileReader reader(file, MaxCharacterFileSize);
        const auto pieceSize = static_cast<std::size_t>(SaveBufferSize);
        std::vector<char> piece(pieceSize);
        for (std::int64_t n = 0; reader.isOpen();) {
            n = reader.read(piece.data(), std::int64_t(piece.size()));
            if (n == 0)
                return;
            if (n < 0 || !sink.Append(piece.data(), n))
                break;
        }
        unreadable = !reader.isOpen() || reader.failed();
        if (unreadable)
            sink.Abandon();
    };
    ReplaceResult result;
    for (int n = 1; n <= MaxClashes; ++n) {
        result = CreateFileContents(NameOfCopy(folder, now, n), copy);
        if (result.stage != ReplaceResult::Stage::NameTaken)
            break;
    }
    if (unreadable)
        return QStringLiteral("the file cannot be read");
    if (!result.ok()) {
        return result.systemError.isEmpty() ? QStringLiteral("the copy cannot be written")
                                            : result.systemError;
    }
    Prune(folder);
    return std::nullopt;
}

QString CharacterBackups::NameOfCopy(const QString &folder, const QDateTime &now, int n)
{
    const QString stem = now.toString(TimeFormat);
    return QDir(folder).filePath(n == 1 ? stem + Suffix
                                        : stem + QStringLiteral(" (%1)").arg(n) + Suffix);
}

bool CharacterBackups::CanKeepReplaced(const QString &file)
{
#ifdef Q_OS_LINUX
    if (mPaused)
        return false;
    struct stat old {};
    // A file with a second hard link is refused, because a later write through the other name
    // would change the kept copy too.
    if (::stat(QFile::encodeName(file).constData(), &old) != 0 || !S_ISREG(old.st_mode) ||
        old.st_nlink != 1)
        return false;
    const QString folder = FolderOf(file);
    struct stat copies {};
    // The folder has to exist before its device can be asked for. A rename cannot cross file
    // systems, hence the comparison of the device numbers.
    return QDir().mkpath(folder) && ::stat(QFile::encodeName(folder).constData(), &copies) == 0 &&
           copies.st_dev == old.st_dev;
#else
    Q_UNUSED(file);
    return false;
#endif
}

std::optional<QString> CharacterBackups::KeepReplaced(const QString &file, ReplacedFile &replaced,
                                                      const QDateTime &now)
{
    if (mPaused)
        return std::nullopt;
    const QString folder = FolderOf(file);
    if (!QDir().mkpath(folder))
        return QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder));
    QString error;
    for (int n = 1; n <= MaxClashes; ++n) {
        // A taken name goes on with the next n, while the other two results return. The line after
        // the loop is thus reached when all 1000 names were taken.
        switch (replaced.KeepAs(NameOfCopy(folder, now, n), error)) {
        case ReplacedFile::Kept::Yes:
            Prune(folder);
            return std::nullopt;
        case ReplacedFile::Kept::NameTaken:
            continue;
        case ReplacedFile::Kept::Failed:
            return error.isEmpty() ? QStringLiteral("the copy cannot be written") : error;
        }
    }
    return QStringLiteral("every name for the copy is taken");
}

std::vector<CharacterBackups::Entry> CharacterBackups::List(const QString &file) const
{
    return entriesIn(FolderOf(file));
}

void CharacterBackups::Prune(const QString &folder) const
{
    const std::vector<Entry> entries = entriesIn(folder);
    // The newest come first, so of 21 copies the one at index 20, the oldest, goes. A copy that
    // cannot be removed is no error; the next Prune lists it again.
    for (std::size_t i = KeptPerFile; i < entries.size(); ++i)
        QFile::remove(entries[i].path);
}
