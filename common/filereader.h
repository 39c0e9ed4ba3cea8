#pragma once

#include <QFile>
#include <QString>

#include <cstdint>
#include <functional>

// Reads a file from its start and tells the end of the file from a read that failed (a bad
// sector, a dropped network share): fewer bytes than asked for only ever means the end.
class FileReader {
public:
    // Why a file was not opened.
    enum class Refusal {
        None,       // it is open
        Unreadable, // missing, no regular file, or the system refused to open it
        TooLarge,   // larger than the reader takes
        // Its name holds bytes that are not UTF-8: Qt gives such bytes in a name as U+FFFD,
        // and a name with U+FFFD in their place names no file (or another one).
        NameNotCarried,
    };

    // Opens path for reading when it is a regular file of at most maxSize bytes.
    FileReader(const QString &path, std::int64_t maxSize);

    [[nodiscard]] bool isOpen() const { return mOpen; }
    [[nodiscard]] Refusal refusal() const { return mRefusal; }
    // The size of the file when it was opened.
    [[nodiscard]] std::int64_t size() const { return mSize; }
    // True once a read has failed.
    [[nodiscard]] bool failed() const { return mFailed; }

    // Reads up to length bytes into target and returns how many came: fewer only at the end
    // of the file. -1 when the read failed; every later read fails too.
    std::int64_t read(void *target, std::int64_t length);

private:
    QFile mFile;
    bool mOpen = false;
    Refusal mRefusal = Refusal::Unreadable;
    bool mFailed = false;
    std::int64_t mSize = 0;
    std::int64_t mOffset = 0;
};

// Test seam: when set, called before each read from a file with the offset and the length
// asked for; returning false makes that read fail as a bad sector would.
using ReadFaultHook = std::function<bool(std::int64_t offset, std::int64_t length)>;
void SetReadFaultHook(ReadFaultHook hook);
