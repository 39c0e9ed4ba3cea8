#pragma once

#include "filestamp.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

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
//   killed save left is removed by the next save or open of any file in that folder. The
//   new file gets its mode after its last write, since a write clears the set-user-ID and
//   set-group-ID bits. Once the rename is done the save is done: a failure after it (the
//   close, the flush of the folder) leaves it unconfirmed, not failed. Asked for (see
//   ReplaceOptions::replaced), the rename gets the replaced file back in the same step.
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
        // A new file was asked for (CreateFileContents) and something has its name already:
        // a file, a folder or a link, dangling or not. Nothing was written there.
        NameTaken,
    };
    // What the path holds once the save is over.
    enum class OnDisk {
        NewFile, // the new content: the save is done, confirmed or not
        // The file as it was: a failure before the rename, or a rewrite in place whose old
        // bytes were written back.
        OldFile,
        NoFile,        // no file: there was none before, or none could be reached
        PartlyWritten, // a rewrite in place failed, and so did writing the old bytes back
    };
    Stage stage = Stage::Done;
    OnDisk onDisk = OnDisk::NewFile;
    // Bytes of the content that the file had taken when a write failed; all of them on
    // success. A caller tells a failure inside a leading block from a later one by this.
    std::int64_t written = 0;
    // What the system said, for logs and messages that want detail.
    QString systemError;
    // With a failure: the system refused the access, for want of the rights to write the
    // file or its folder; on Windows not for a file marked read-only, and on neither system
    // for a file that another program holds.
    bool refused = false;
    // A save that is done, but whose last steps failed: the new file had taken the old one's
    // place when the close of the file or the flush of its folder failed, so the system could
    // not confirm that the new file reached the disk. What the system said then; empty when
    // the save was confirmed.
    QString unconfirmed;
    // Once done: the stamp of the file written, taken from the file itself as it took its
    // place (never by a second look at the path, which another program may have filled since).
    FileStamp stamp;

    [[nodiscard]] bool ok() const { return stage == Stage::Done; }
};

inline constexpr std::int64_t SaveBufferSize = 256 * 1024;

// What a producer writes the new content into, in file order.
class ContentSink {
public:
    // Appends the bytes. Returns false once a write has failed: the save has failed then, and
    // whatever is appended afterwards is dropped, so the producer may stop or go on.
    virtual bool Append(const void *data, std::int64_t length) = 0;
    // The producer could not make its content (a copy whose source failed to read): the save
    // fails as a failed write does, and nothing appended afterwards is written.
    virtual void Abandon() = 0;

protected:
    ~ContentSink() = default;
};

// Hands the whole new content to the sink; called once per save.
using ContentProducer = std::function<void(ContentSink &)>;

// The file that a save replaced, as it was at the instant the new content took its place:
// got back in the same step (Linux: renameat2 with RENAME_EXCHANGE; Windows: ReplaceFileW with
// a backup name), so that nothing another program wrote just before is lost unseen. Where the
// file system cannot exchange two names, the file is opened immediately before the rename and
// that open file is the one got back: a file renamed into place between the two is lost.
class ReplacedFile {
public:
    enum class Kept {
        Yes,
        NameTaken, // something has that name: try another
        Failed,
    };
    // The digest of its bytes (see ByteDigest), or nothing when they could not be read whole.
    [[nodiscard]] virtual std::optional<std::uint64_t> Digest() const = 0;
    [[nodiscard]] virtual std::int64_t Size() const = 0;
    // Keeps it under path as a new file, flushed to the disk: never over another file and never
    // through a link. Moved where it can be, copied otherwise. What the system said in error
    // when it failed.
    virtual Kept KeepAs(const QString &path, QString &error) = 0;

protected:
    ~ReplacedFile() = default;
};

struct ReplaceOptions {
    // When set and a file is there: the save gets the file it replaced back (see ReplacedFile)
    // and hands it to this before it returns. What it does not keep goes then.
    std::function<void(ReplacedFile &)> replaced;
};

[[nodiscard]] ReplaceResult ReplaceFileContents(const QString &path, const ContentProducer &produce,
                                                const ReplaceOptions &options = {});
// The same for content that is already in memory.
[[nodiscard]] inline ReplaceResult ReplaceFileContents(const QString &path,
                                                       const QByteArray &content)
{
    return ReplaceFileContents(
        path, [&content](ContentSink &sink) { sink.Append(content.constData(), content.size()); });
}

// Writes a new file at path, flushed to the disk, as a save writes one: whole or not at all.
// Never over anything that has the name, and never through a link: Stage::NameTaken then.
[[nodiscard]] ReplaceResult CreateFileContents(const QString &path, const ContentProducer &produce);

// Removes what killed saves left in the folder of the file at path: their temporaries, of
// that file or of any other (a killed save to a new name leaves one of a file that never
// came to exist), but never one that a running save holds. Saves do this themselves; readers
// call it when they open a file, so that a leftover goes at the next open too.
void RemoveSaveLeftovers(const QString &path);

// Test seam: when set, called before each write of the buffer with the offset of those bytes
// in the content and their length; returning false makes that write fail as a full disk
// would.
using WriteFaultHook = std::function<bool(std::int64_t offset, std::int64_t length)>;
void SetWriteFaultHook(WriteFaultHook hook);

// The steps of a save besides the writes of the content, for the test seam below.
enum class SaveStep {
    SyncFile,   // flushing the new content to the disk
    Rename,     // putting the new file in the old one's place (or a new file's name)
    Close,      // closing the new file once it has taken its place
    SyncFolder, // flushing the folder after the rename
    Exchange,   // putting the new file in the old one's place and getting the old one back
    KeepOld,    // moving the file a save replaced to where it is kept (see ReplacedFile::KeepAs)
    Restore,    // writing the old bytes back after a rewrite in place failed
};

// Test seam: when set, called before each of those steps; returning false makes that step
// fail as a failing disk would (an input/output error).
using StepFaultHook = std::function<bool(SaveStep step)>;
void SetStepFaultHook(StepFaultHook hook);

// Test seam: when set, called with the path of each save before anything is opened;
// returning false makes the system refuse the save, as it refuses a user without the rights
// to write there.
using RefusalHook = std::function<bool(const QString &path)>;
void SetRefusalHook(RefusalHook hook);

// Test seam: with false, saves make their temporary as on a file system that cannot make a
// file without a name (it has a hidden name from the start).
void SetUnnamedTemporariesAllowed(bool allowed);
