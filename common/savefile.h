#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

// Replace-on-success writing: the new content goes to an unnamed temporary file in the
// target's folder, every write is checked, the data is flushed to the disk, and only then
// does one rename replace the target. On any failure the file already there is untouched
// and no temporary is left behind.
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
    // Bytes of the content that were written before a write failed.
    std::int64_t written = 0;
    // What the system said, for logs and messages that want detail.
    QString systemError;

    [[nodiscard]] bool ok() const { return stage == Stage::Done; }
};

// The content is written in pieces: first `firstPiece` bytes (0: no separate first piece),
// then the rest in chunks, so that a caller can tell a failure inside a leading block from a
// later one by `written`.
[[nodiscard]] ReplaceResult ReplaceFileContents(const QString &path, const QByteArray &content,
                                                std::int64_t firstPiece = 0);

// Test seam: when set, called before each piece is written with the offset of that piece and
// its length; returning false makes that write fail as a full disk would.
using WriteFaultHook = std::function<bool(std::int64_t offset, std::int64_t length)>;
void SetWriteFaultHook(WriteFaultHook hook);
