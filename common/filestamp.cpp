/*
 * Tells whether a file has changed, either by a quick stamp of its metadata or by a digest of its
 * bytes. DigestOfFile passes what a FileReader delivers to a ByteDigest, which mixes whole 32-byte
 * blocks into four lanes; Value then folds in the length and the leftover bytes. On Unix both
 * stamp functions share one conversion, so a path's stamp can be compared with an open file's.
 */
#include "filestamp.h"

#include "filereader.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

constexpr std::uint64_t Prime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t Prime2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t Prime3 = 0x165667B19E3779F9ull;

constexpr std::uint64_t rotl(std::uint64_t x, int r)
{
    // r must lie in 1 to 63: a shift by 64 is undefined.
    return (x << r) | (x >> (64 - r));
}

// The digest lives only in memory, compared on the machine that made it: the words are read
// in the machine's own byte order.
std::uint64_t word(const std::uint8_t *bytes)
{
    std::uint64_t w;
    // Copied, since the bytes may not be aligned for a 64-bit read.
    std::memcpy(&w, bytes, sizeof w);
    return w;
}

std::uint64_t mix(std::uint64_t lane, std::uint64_t input)
{
    return rotl(lane + input * Prime2, 31) * Prime1;
}

} // namespace

void ByteDigest::Block(const std::uint8_t *bytes)
{
    for (int lane = 0; lane < 4; ++lane)
        mLanes[lane] = mix(mLanes[lane], word(bytes + 8 * lane));
}

// On return fewer than 32 bytes are pending, so the digest does not depend on how the data was
// cut. Adding 40 bytes mixes one block and keeps 8; adding 30 more takes 24 to complete a second
// block and keeps 6.
void ByteDigest::Add(const void *data, std::size_t length)
{
    const auto *bytes = static_cast<const std::uint8_t *>(data);
    mLength += length;
    if (mPendingLength > 0) {
        const std::size_t take = std::min(length, sizeof mPending - mPendingLength);
        std::memcpy(mPending + mPendingLength, bytes, take);
        mPendingLength += take;
        bytes += take;
        length -= take;
        if (mPendingLength < sizeof mPending)
            return;
        Block(mPending);
        mPendingLength = 0;
    }
    for (; length >= sizeof mPending; bytes += sizeof mPending, length -= sizeof mPending)
        Block(bytes);
    std::memcpy(mPending, bytes, length);
    mPendingLength = length;
}

// Works on a copy of the state, so more bytes may be added afterwards.
std::uint64_t ByteDigest::Value() const
{
    std::uint64_t h = rotl(mLanes[0], 1) + rotl(mLanes[1], 7) + rotl(mLanes[2], 12) +
                      rotl(mLanes[3], 18) + mLength * Prime3;
    for (std::size_t i = 0; i < mPendingLength; ++i)
        h = rotl(h ^ (mPending[i] * Prime3), 11) * Prime1;
    h ^= h >> 33;
    h *= Prime2;
    h ^= h >> 29;
    h *= Prime3;
    h ^= h >> 32;
    return h;
}

#ifdef Q_OS_UNIX
namespace {

FileStamp stampOfStatus(const struct stat &st)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = st.st_size;
    stamp.modifiedNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.device = std::uint64_t(st.st_dev);
    stamp.identity = std::uint64_t(st.st_ino);
    return stamp;
}

} // namespace

FileStamp StampOfOpenFile(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? stampOfStatus(st) : FileStamp{};
}
#endif

// A path whose status cannot be read gives the default stamp, equal to that of a missing file.
FileStamp StampOf(const QString &path)
{
    FileStamp stamp;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        stamp = stampOfStatus(st);
#else
    const QFileInfo info(path);
    if (!info.exists())
        return stamp;
    stamp.exists = true;
    stamp.size = info.size();
    stamp.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
    // A file replaced by another keeps no birth time of its own.
    stamp.identity = std::uint64_t(info.birthTime().toMSecsSinceEpoch());
#endif
    return stamp;
}

std::optional<std::uint64_t> DigestOfFile(const QString &path, std::int64_t maxSize)
{
    FileReader file(path, maxSize);
    if (!file.isOpen())
        return std::nullopt;
    ByteDigest digest;
    std::vector<std::uint8_t> buffer(256 * 1024);
    for (;;) {
        const std::int64_t n = file.read(buffer.data(), std::int64_t(buffer.size()));
        // A failed read discards the partial digest; only a count of 0 ends the file.
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        digest.Add(buffer.data(), std::size_t(n));
    }
    return digest.Value();
}
