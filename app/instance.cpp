#include "instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <climits>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString LockName = QStringLiteral("instance.lock");
const QString InboxName = QStringLiteral("inbox");
const QString RequestSuffix = QStringLiteral(".request");
const QString FilesKey = QStringLiteral("files");
// The watcher can miss a change (a folder on a network share, a full inotify table).
constexpr int PollMilliseconds = 1000;
constexpr int HandOverPollMilliseconds = 25;
// Bounds of a request: no real one comes near them.
constexpr qint64 MaxRequestSize = 1024 * 1024;
#ifdef Q_OS_WIN
constexpr qsizetype MaxRequestPathLength = 32767; // the longest path Windows knows
#else
constexpr qsizetype MaxRequestPathLength = PATH_MAX;
#endif

// The platforms that show the frame on the session's display.
bool ShowsOnSessionDisplay(const QString &platform)
{
    // "xcb:option=value": the platform's name is before its options.
    const QString name = platform.section(QLatin1Char(':'), 0, 0).trimmed();
    static const QStringList Shared = {QStringLiteral("xcb"),         QStringLiteral("wayland"),
                                       QStringLiteral("wayland-egl"), QStringLiteral("windows"),
                                       QStringLiteral("direct2d"),    QStringLiteral("cocoa")};
    return name.isEmpty() || Shared.contains(name);
}

// What tells one session of the user from another.
QString SessionKey()
{
#ifdef Q_OS_WIN
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    return QStringLiteral("session %1").arg(session);
#else
    return QStringLiteral("x %1 wayland %2")
        .arg(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"));
#endif
}

QString InboxOf(const QString &folder)
{
    return folder + QLatin1Char('/') + InboxName;
}

// Makes the folder where it is missing, and says whether it is the user's own and private: a
// folder (no link) of this user that nobody else may enter. A folder another user made under
// that name (the runtime folder is the user's, the temporary folder on Windows is per user,
// but a shared base is not) is never used.
bool MakePrivateFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#ifdef Q_OS_UNIX
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
#else
    return true;
#endif
}

// A request's content: the user's own regular file, of a request's size, opened without
// waiting (a pipe of that name would block). Nothing for anything else.
std::optional<QByteArray> ReadRequest(const QString &path)
{
#ifdef Q_OS_UNIX
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    QFile file;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        st.st_size > MaxRequestSize ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
#else
    QFile file(path);
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() > MaxRequestSize ||
        !file.open(QIODevice::ReadOnly))
        return std::nullopt;
#endif
    return file.read(MaxRequestSize);
}

} // namespace

QString SessionInstanceFolder(const QString &platform)
{
    if (!ShowsOnSessionDisplay(platform))
        return {};
#ifdef Q_OS_WIN
    const QString base = QDir::tempPath();
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
    if (base.isEmpty())
        return {};
    const QByteArray key =
        QCryptographicHash::hash(SessionKey().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return base + QStringLiteral("/quillmark-") + QString::fromLatin1(key);
}

ProgramInstance::ProgramInstance(const QString &folder, bool separate) : mFolder(folder)
{
    if (separate || folder.isEmpty() || !MakePrivateFolder(folder))
        return;
    mClaimed = QDateTime::currentMSecsSinceEpoch();
    mLock = std::make_unique<QLockFile>(folder + QLatin1Char('/') + LockName);
    // Never stale while its program runs, however long that is: only a lock whose program
    // is gone is taken over.
    mLock->setStaleLockTime(0);
    bool locked = mLock->tryLock(0);
    // The last program of the session may have taken the folder with it just now.
    if (!locked && mLock->error() != QLockFile::LockFailedError && MakePrivateFolder(folder))
        locked = mLock->tryLock(0);
    if (locked) {
        mRole = InstanceRole::First;
    } else if (mLock->error() == QLockFile::LockFailedError) {
        mRole = InstanceRole::Second;
    }
}

ProgramInstance::~ProgramInstance()
{
    // The last program of the session leaves nothing behind: whichever program holds the lock
    // at its end, or can take it then, removes the inbox and the folder. Each goes only while
    // empty, so a request or a lock that came meanwhile keeps them.
    if (!mLock || (!mLock->isLocked() && !mLock->tryLock(0)))
        return;
    // Windows removes no folder that is being watched.
    delete mWatcher;
    mWatcher = nullptr;
    QDir().rmdir(InboxOf(mFolder));
    mLock->unlock();
    QDir().rmdir(mFolder);
}

bool ProgramInstance::HandOver(const QStringList &paths, std::chrono::milliseconds patience)
{
    if (mRole != InstanceRole::Second)
        return false;
    mRole = InstanceRole::Separate;
    const QString inbox = InboxOf(mFolder);
    if (!MakePrivateFolder(inbox))
        return false;
#ifdef Q_OS_WIN
    // Windows lets the running program come to the front only with the leave of the one in
    // front, which this one is.
    qint64 running = 0;
    QString host, application;
    if (mLock->getLockInfo(&running, &host, &application))
        AllowSetForegroundWindow(DWORD(running));
#endif
    // Named so that requests sort in the order they came. This is a message between two
    // programs, not a save: nothing is lost when a crash takes it, so it is not flushed.
    const QString name = QStringLiteral("%1-%2")
                             .arg(QDateTime::currentMSecsSinceEpoch(), 16, 10, QLatin1Char('0'))
                             .arg(QCoreApplication::applicationPid());
    const QString partial = inbox + QStringLiteral("/.") + name;
    const QString request = inbox + QLatin1Char('/') + name + RequestSuffix;
    {
        QFile file(partial);
        const QByteArray content =
            QJsonDocument(QJsonObject{{FilesKey, QJsonArray::fromStringList(paths)}}).toJson();
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            file.remove();
            return false;
        }
    }
    if (!QFile::rename(partial, request)) {
        QFile::remove(partial);
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        if (!QFileInfo::exists(request))
            return true;
        QThread::msleep(HandOverPollMilliseconds);
    }
    // Withdrawn; a request that cannot be removed any more was taken at the last moment.
    return !QFile::remove(request) && !QFileInfo::exists(request);
}

void ProgramInstance::Listen()
{
    if (mRole != InstanceRole::First || mWatcher)
        return;
    const QString inbox = InboxOf(mFolder);
    MakePrivateFolder(inbox);
    mWatcher = new QFileSystemWatcher(QStringList{inbox}, this);
    connect(mWatcher, &QFileSystemWatcher::directoryChanged, this, [this] { TakeRequests(); });
    mPoll = new QTimer(this);
    connect(mPoll, &QTimer::timeout, this, [this] { TakeRequests(); });
    mPoll->start(PollMilliseconds);
    QTimer::singleShot(0, this, [this] { TakeRequests(); });
}

void ProgramInstance::TakeRequests()
{
    // A handler of Requested may run an event loop (a message box) that comes back here.
    if (mTaking)
        return;
    mTaking = true;
    QList<QStringList> taken;
    const QDir inbox(InboxOf(mFolder));
    // Pipes and the like too (System), so that they go as well.
    const QFileInfoList requests = inbox.entryInfoList({QLatin1Char('*') + RequestSuffix},
                                                       QDir::Files | QDir::System, QDir::Name);
    for (const QFileInfo &request : requests) {
        // A program that is closing takes nothing: its sender waits, withdraws the request
        // and opens a frame of its own.
        if (mReady && !mReady())
            break;
        const bool old = request.lastModified().toMSecsSinceEpoch() < mClaimed;
        const std::optional<QByteArray> content = ReadRequest(request.filePath());
        // Taken: its sender sees it gone and ends. What is no request goes too.
        if (!QFile::remove(request.filePath()) || old || !content)
            continue;
        QStringList paths;
        for (const QJsonValue &value : QJsonDocument::fromJson(*content)[FilesKey].toArray()) {
            const QString path = value.toString();
            if (!path.isEmpty() && path.size() <= MaxRequestPathLength)
                paths.append(path);
        }
        taken.append(paths);
    }
    mTaking = false;
    for (const QStringList &paths : taken)
        emit Requested(paths);
}
