#pragma once

// The save's one buffer, shared by the platforms' save files: the producer's pieces gathered
// into SaveBufferSize bytes and written whenever the buffer is full. The file is written in
// whole buffers, each at an offset that is a multiple of SaveBufferSize; the whole buffers
// that a large piece holds (the records of a character's items) are written from where the
// piece lies, not copied.

#include "filestamp.h"
#include "savefile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

// `write(data, length, offset, done, error)` writes one buffer that starts at `offset` of the
// file, sets `done` to the bytes the file took and returns false with the platform's error
// code in `error` when it failed. The first failure stops the sink: nothing more is written.
// `abandoned` is the error code a producer's Abandon leaves.
template <class Error, class Write> class BufferedSink final : public ContentSink {
public:
    BufferedSink(Write write, Error abandoned)
        : mWrite(std::move(write)), mBuffer(new char[SaveBufferSize]), mAbandoned(abandoned)
    {
    }

    void Abandon() override
    {
        if (mError == Error{})
            mError = mAbandoned;
    }

    bool Append(const void *data, std::int64_t length) override
    {
        const auto *bytes = static_cast<const char *>(data);
        while (length > 0 && mError == Error{}) {
            if (mFilled == 0 && length >= SaveBufferSize) {
                write(bytes, SaveBufferSize);
                bytes += SaveBufferSize;
                length -= SaveBufferSize;
                continue;
            }
            const std::int64_t n = std::min(length, SaveBufferSize - mFilled);
            std::memcpy(mBuffer.get() + mFilled, bytes, std::size_t(n));
            mFilled += n;
            bytes += n;
            length -= n;
            if (mFilled == SaveBufferSize)
                flush();
        }
        return mError == Error{};
    }

    // Writes what the buffer still holds; the error code, or no error.
    Error finish()
    {
        if (mError == Error{} && mFilled > 0)
            flush();
        return mError;
    }

    [[nodiscard]] std::int64_t written() const { return mWritten; }

private:
    void flush()
    {
        write(mBuffer.get(), mFilled);
        mFilled = 0;
    }

    void write(const char *data, std::int64_t length)
    {
        std::int64_t done = 0;
        mWrite(data, length, mWritten, done, mError);
        mWritten += done;
    }

    Write mWrite;
    std::unique_ptr<char[]> mBuffer;
    std::int64_t mFilled = 0;
    std::int64_t mWritten = 0;
    Error mAbandoned;
    Error mError{};
};

// The producer's content through a sink that writes with `write`; the error code (`abandoned`
// when the producer gave up), or no error.
template <class Error, class Write>
Error ProduceInto(const ContentProducer &produce, ReplaceResult &result, Error abandoned,
                  Write write)
{
    BufferedSink<Error, Write> sink(std::move(write), abandoned);
    produce(sink);
    const Error error = sink.finish();
    result.written = sink.written();
    return error;
}

// The file a rewrite in place replaced: its old bytes, read into memory before the first
// write. Kept as a new file written from them.
class ReplacedBytes final : public ReplacedFile {
public:
    explicit ReplacedBytes(const std::string &bytes) : mBytes(bytes)
    {
        ByteDigest digest;
        digest.Add(mBytes.data(), mBytes.size());
        mDigest = digest.Value();
    }

    [[nodiscard]] std::optional<std::uint64_t> Digest() const override { return mDigest; }
    [[nodiscard]] std::int64_t Size() const override { return std::int64_t(mBytes.size()); }
    Kept KeepAs(const QString &path, QString &error) override
    {
        const ReplaceResult kept = CreateFileContents(path, [this](ContentSink &sink) {
            sink.Append(mBytes.data(), std::int64_t(mBytes.size()));
        });
        error = kept.systemError;
        if (kept.stage == ReplaceResult::Stage::NameTaken)
            return Kept::NameTaken;
        return kept.ok() ? Kept::Yes : Kept::Failed;
    }

private:
    const std::string &mBytes;
    std::uint64_t mDigest = 0;
};
