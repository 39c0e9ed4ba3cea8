#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

// A digest of a file's bytes, fed in pieces of any size: four lanes of 64-bit multiply and
// rotate over 32-byte blocks, as fast as memory is read. It tells a change made by another
// program from none; it is no defence against one made on purpose to look the same.
class ByteDigest {
public:
    void Add(const void *bytes, std::size_t length);
    [[nodiscard]] std::uint64_t Value() const;
    [[nodiscard]] std::uint64_t Length() const { return mLength; }

private:
    void Block(const std::uint8_t *bytes);

    std::uint64_t mLanes[4] = {0x9E3779B185EBCA87ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                               0x85EBCA77C2B2AE63ull};
    std::uint8_t mPending[32] = {};
    std::size_t mPendingLength = 0;
    std::uint64_t mLength = 0;
};

// A file as a quick look sees it: whether it is there, its size, the time it was last written
// and the file system's identity of it. Two equal stamps mean the file was not rewritten;
// different ones mean only that it may have been.
struct FileStamp {
    bool exists = false;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::uint64_t device = 0;
    std::uint64_t identity = 0;

    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

[[nodiscard]] FileStamp StampOf(const QString &path);
#ifdef Q_OS_UNIX
// The stamp of the file open as fd: the file itself, whatever its path holds by now.
[[nodiscard]] FileStamp StampOfOpenFile(int fd);
#endif

// The digest of the file's bytes, or nothing when it cannot be read whole.
[[nodiscard]] std::optional<std::uint64_t> DigestOfFile(const QString &path, std::int64_t maxSize);
