#include "filereader.h"

#include <QFileInfo>

namespace {

ReadFaultHook &faultHook()
{
    static ReadFaultHook hook;
    return hook;
}

} // namespace

FileReader::FileReader(const QString &path, std::int64_t maxSize) : mFile(path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        if (path.contains(QChar::ReplacementCharacter) && !info.exists())
            mRefusal = Refusal::NameNotCarried;
        return;
    }
    if (info.size() > maxSize) {
        mRefusal = Refusal::TooLarge;
        return;
    }
    // Unbuffered, so that a failing read reaches this reader as a failure and is never taken
    // for the end of a buffer.
    mOpen = mFile.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    mSize = mOpen ? mFile.size() : 0;
    if (mOpen)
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
