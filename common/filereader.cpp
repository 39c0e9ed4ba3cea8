#include "filereader.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

ReadFaultHook &faultHook()
{
    static ReadFaultHook hook;
    return hook;
}

} // namespace

FileReader::FileReader(const QString &path, std::int64_t maxSize) : mFile(path)
{
    const auto refuse = [this, &path] {
        if (path.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(path))
            mRefusal = Refusal::NameNotCarried;
    };
    if (path.isEmpty())
        return;
#ifdef Q_OS_UNIX
    // Opened without waiting (a pipe or a device in the file's place would block an open for
    // reading) and looked at through what was opened, so that what is read is what was looked
    // at.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        refuse();
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    if (st.st_size > maxSize) {
        ::close(fd);
        mRefusal = Refusal::TooLarge;
        return;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return;
    }
    // Unbuffered, so that a failing read reaches this reader as a failure and is never taken
    // for the end of a buffer.
    mOpen =
        mFile.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    if (!mOpen) {
        ::close(fd);
        return;
    }
    mSize = st.st_size;
#else
    const QFileInfo info(path);
    if (!info.isFile()) {
        refuse();
        return;
    }
    if (info.size() > maxSize) {
        mRefusal = Refusal::TooLarge;
        return;
    }
    mOpen = mFile.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    mSize = mOpen ? mFile.size() : 0;
    if (!mOpen)
        return;
#endif
    mRefusal = Refusal::None;
}

std::int64_t FileReader::read(void *target, std::int64_t length)
{
    if (!mOpen || mFailed)
        return -1;
    auto *bytes = static_cast<char *>(target);
    std::int64_t done = 0;
    while (done < length) {
        if (faultHook() && !faultHook()(mOffset, length - done)) {
            mFailed = true;
            return -1;
        }
        const qint64 n = mFile.read(bytes + done, length - done);
        if (n < 0) {
            mFailed = true;
            return -1;
        }
        if (n == 0)
            break;
        done += n;
        mOffset += n;
    }
    return done;
}

void SetReadFaultHook(ReadFaultHook hook)
{
    faultHook() = std::move(hook);
}
