#include "savefile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The temporary is written without a name where the file system allows it (O_TMPFILE), so a
// save that is killed while writing leaves nothing behind. It needs a name only for the
// instant between linking it into the folder and renaming it over the target; that name is
// hidden (it starts with a dot), unlike QSaveFile's "name.XXXXXX", which a kill at that
// instant leaves visible beside the file. Without O_TMPFILE the temporary is a hidden named
// file from the start and is removed on every failure.

namespace {

WriteFaultHook &faultHook()
{
    static WriteFaultHook hook;
    return hook;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A link stays a link: the file it points to is the one replaced.
QString resolveLinks(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

QByteArray hiddenTemporaryName(const QFileInfo &target)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 rng(std::random_device{}());
    QByteArray suffix(6, 'x');
    for (char &c : suffix)
        c = letters[rng() % (sizeof letters - 1)];
    return QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QLatin1Char('.')) +
           suffix;
}

class Temporary {
public:
    ~Temporary()
    {
        if (mFd >= 0)
            ::close(mFd);
        if (!mName.isEmpty())
            ::unlink(mName.constData());
    }

    // The error number when no temporary could be made.
    int open(const QFileInfo &target, mode_t mode)
    {
#ifdef O_TMPFILE
        mFd = ::open(QFile::encodeName(target.absolutePath()).constData(),
                     O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (mFd >= 0)
            return 0;
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return errno;
#endif
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = hiddenTemporaryName(target);
            mFd = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
            if (mFd >= 0) {
                mName = name;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    [[nodiscard]] int fd() const
    {
        return mFd;
    }

    // Puts the written content in the target's place in one rename; the error number or 0.
    int replace(const QFileInfo &target)
    {
        const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
        if (mName.isEmpty()) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(mFd);
            // A new file can take the name at once.
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, targetName.constData(),
                         AT_SYMLINK_FOLLOW) == 0)
                return closeFile();
            if (errno != EEXIST)
                return errno;
            for (int attempt = 0; mName.isEmpty(); ++attempt) {
                const QByteArray name = hiddenTemporaryName(target);
                if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(),
                             AT_SYMLINK_FOLLOW) == 0)
                    mName = name;
                else if (errno != EEXIST || attempt == 100)
                    return errno;
            }
        }
        if (const int error = closeFile())
            return error;
        if (::rename(mName.constData(), targetName.constData()) != 0)
            return errno;
        mName.clear();
        return 0;
    }

private:
    int closeFile()
    {
        const int result = ::close(std::exchange(mFd, -1));
        return result == 0 ? 0 : errno;
    }

    int mFd = -1;
    QByteArray mName; // set while the temporary has a name in the folder
};

// Every write is looped and checked: a short count is not an error by itself, but no
// progress is. `done` is how many of the bytes the file took.
bool writeAll(int fd, const char *data, std::int64_t length, std::int64_t offset,
              std::int64_t &done, int &error)
{
    done = 0;
    if (faultHook() && !faultHook()(offset, length)) {
        error = ENOSPC;
        return false;
    }
    while (done < length) {
        const ssize_t w = ::write(fd, data + done, std::size_t(length - done));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            error = w < 0 ? errno : ENOSPC;
            return false;
        }
        done += w;
    }
    return true;
}

// The producer's pieces, gathered into one buffer that is written whenever it is full.
class BufferedSink final : public ContentSink {
public:
    explicit BufferedSink(int fd) : mFd(fd), mBuffer(new char[SaveBufferSize]) {}

    bool Append(const void *data, std::int64_t length) override
    {
        const auto *bytes = static_cast<const char *>(data);
        while (length > 0 && mError == 0) {
            const std::int64_t n = std::min(length, SaveBufferSize - mFilled);
            std::memcpy(mBuffer.get() + mFilled, bytes, std::size_t(n));
            mFilled += n;
            bytes += n;
            length -= n;
            if (mFilled == SaveBufferSize)
                flush();
        }
        return mError == 0;
    }

    // Writes what the buffer still holds; the error number or 0.
    int finish()
    {
        if (mError == 0 && mFilled > 0)
            flush();
        return mError;
    }

    [[nodiscard]] std::int64_t written() const { return mWritten; }

private:
    void flush()
    {
        std::int64_t done = 0;
        if (!writeAll(mFd, mBuffer.get(), mFilled, mWritten, done, mError))
            mWritten += done;
        else
            mWritten += mFilled;
        mFilled = 0;
    }

    int mFd;
    std::unique_ptr<char[]> mBuffer;
    std::int64_t mFilled = 0;
    std::int64_t mWritten = 0;
    int mError = 0;
};

} // namespace

void SetWriteFaultHook(WriteFaultHook hook)
{
    faultHook() = std::move(hook);
}

ReplaceResult ReplaceFileContents(const QString &path, const ContentProducer &produce)
{
    ReplaceResult result;
    const auto fail = [&result](ReplaceResult::Stage stage, const QString &error) {
        result.stage = stage;
        result.systemError = error;
        return result;
    };
    if (path.isEmpty())
        return fail(ReplaceResult::Stage::OpenFailed, QStringLiteral("No file name"));
    const QFileInfo target(resolveLinks(path));
    if (target.isDir())
        return fail(ReplaceResult::Stage::OpenFailed, QStringLiteral("Is a directory"));

    // The new file keeps the old one's permissions; a file the user may not write to is not
    // replaced behind his back.
    struct stat old {};
    const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    if (exists && ::access(targetName.constData(), W_OK) != 0)
        return fail(ReplaceResult::Stage::OpenFailed, systemError(errno));
    // A device or a pipe in the file's place would be replaced by a plain file.
    if (exists && !S_ISREG(old.st_mode))
        return fail(ReplaceResult::Stage::OpenFailed, QStringLiteral("Not a regular file"));

    Temporary temporary;
    if (const int error = temporary.open(target, exists ? 0600 : 0666))
        return fail(ReplaceResult::Stage::OpenFailed, systemError(error));
    if (exists && ::fchmod(temporary.fd(), old.st_mode & 0777) != 0)
        return fail(ReplaceResult::Stage::OpenFailed, systemError(errno));

    BufferedSink sink(temporary.fd());
    produce(sink);
    const int writeError = sink.finish();
    result.written = sink.written();
    if (writeError != 0)
        return fail(ReplaceResult::Stage::WriteFailed, systemError(writeError));
    if (::fdatasync(temporary.fd()) != 0)
        return fail(ReplaceResult::Stage::CommitFailed, systemError(errno));
    if (const int error = temporary.replace(target))
        return fail(ReplaceResult::Stage::CommitFailed, systemError(error));
    return result;
}

ReplaceResult ReplaceFileContents(const QString &path, const QByteArray &content)
{
    return ReplaceFileContents(
        path, [&content](ContentSink &sink) { sink.Append(content.constData(), content.size()); });
}
