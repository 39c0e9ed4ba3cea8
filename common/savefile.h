#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

// Saving a file without hurting the one already there.
//
// The path is followed as the system follows it: through linked folders and links to links,
// to the file it names (or, for a dangling link, the file it would create). That file is
// saved in one of two ways:
// - Replaced, atomically: the new content goes to a temporary in the file's folder, every
//   write is checked, the data is flushed to the disk, and one rename puts it in the file's
//   place; the folder is flushed after it. The new file gets the old one's owner, group,
//   mode bits and extended attributes (ACLs among them). On any failure, and after a kill
//   at any instant, the folder holds the old file or the new one, whole; a temporary that a
//   killed save left is removed by the next save or open of the same file.
// - Rewritten in place, when replacing would lose something: the file has a second name (a
//   hard link), its folder may not be written, or the new file could not be given the old
//   one's owner, group, mode or attributes (another user's file that the user may write).
//   The file is opened without being created, the new bytes are written and flushed, and
//   the length is set. This is not atomic: on a failure the old bytes, read into memory
//   beforehand, are written back.
//
// The new content is never held whole: a producer hands it over in pieces of any size, and
// the pieces reach the file through one buffer of SaveBufferSize bytes, written whenever it
// is full and once more at the end.
struct ReplaceResult {
    enum class Stage {
        Done, // the target now holds the new content
        // The file cannot be saved: a missing folder, no rights to write the file (or, for a
        // new file, its folder), a directory or no regular file at all in its place.
        OpenFailed,
        WriteFailed,
        CommitFailed, // flushing, setting the length or the rename failed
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
[[nodiscard]] inline ReplaceResult ReplaceFileContents(const QString &path,
                                                       const QByteArray &content)
{
    return ReplaceFileContents(
        path, [&content](ContentSink &sink) { sink.Append(content.constData(), content.size()); });
}

// Removes what a killed save of the file at path left beside it. Saves do this themselves;
// readers call it when they open a file, so that a leftover goes at the next open too.
void RemoveSaveLeftovers(const QString &path);

// Test seam: when set, called before each write of the buffer with the offset of those bytes
// in the content and their length; returning false makes that write fail as a full disk
// would.
using WriteFaultHook = std::function<bool(std::int64_t offset, std::int64_t length)>;
void SetWriteFaultHook(WriteFaultHook hook);

// Test seam: with false, saves make their temporary as on a file system that cannot make a
// file without a name (it has a hidden name from the start).
void SetUnnamedTemporariesAllowed(bool allowed);
