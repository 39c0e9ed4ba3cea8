#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

// Replace-on-success writing: the new content goes to an unnamed temporary file in the
// target's folder, every write is checked, the data is flushed to the disk, and only then
// does one rename replace the target. On any failure the file already there is untouched
// and no temporary is left behind.
//
// The content is never held whole: a producer hands it over in pieces of any size, and the
// pieces reach the file through one buffer of SaveBufferSize bytes, written whenever it is
// full and once more at the end.
struct ReplaceResult {
    enum class Stage {
        Done, // the target now holds the new content
        // No temporary could be made beside the target (missing folder, no rights), or the
        // target is a directory, a file the user may not write, or no regular file at all.
        OpenFailed,
        WriteFailed,
        CommitFailed, // flush or rename failed
    };
    Stage stage = Stage::Done;
    // Bytes of the content that the file had taken when a write failed; all of them on
    // success. A caller tells a failure inside a leading block from a later one by this.
    std::int64_t written = 0;
    // What the system said, for logs and messages that want detail.
    QString systemError;

    [[nodiscard]] bool ok() const { return stage == Stage::Done; }
};

inline constexpr std::int64_t SaveBufferSize = 256 * 1024;

// What a producer writes the new content into, in file order.
class ContentSink {
public:
    // Appends the bytes. Returns false once a write has failed: the save has failed then, and
    // whatever is appended afterwards is dropped, so the producer may stop or go on.
    virtual bool Append(const void *data, std::int64_t length) = 0;

protected:
    ~ContentSink() = default;
};

// Hands the whole new content to the sink; called once per save.
using ContentProducer = std::function<void(ContentSink &)>;

[[nodiscard]] ReplaceResult ReplaceFileContents(const QString &path,
                                                const ContentProducer &produce);
// The same for content that is already in memory.
[[nodiscard]] ReplaceResult ReplaceFileContents(const QString &path, const QByteArray &content);

// Test seam: when set, called before each write of the buffer with the offset of those bytes
// in the content and their length; returning false makes that write fail as a full disk
// would.
using WriteFaultHook = std::function<bool(std::int64_t offset, std::int64_t length)>;
void SetWriteFaultHook(WriteFaultHook hook);
