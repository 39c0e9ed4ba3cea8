#include "savebuffer.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

// A file that can't be opened gives the same empty array as an empty file, so absence has to be
// checked with QFile::exists.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

#ifndef _WIN32 // Unix modes and symbolic links; Windows has its own cases.
TEST(ReplaceFileContents, KeepsPermissionsAndReplacesTheFileBehindALink)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("target.d2s");
    {
        // The inner scope closes the file, which flushes "old" to disk before the save starts.
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // chmod isn't subject to the umask, so the starting mode is exactly 0640.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    const QString link = dir.filePath("link.d2s");
    ASSERT_TRUE(QFile::link(target, link));

    ASSERT_TRUE(ReplaceFileContents(link, "new content").ok());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(target), "new content");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}
#endif

TEST(ReplaceFileContents, ReportsHowFarAFailedWriteGot)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("t.bin");
    const QByteArray content(600000, 'x');
    // Only the write at offset 0 succeeds; the second one, at SaveBufferSize, is refused, so
    // exactly one buffer counts as written.
    SetWriteFaultHook([](std::int64_t offset, std::int64_t) { return offset == 0; });
    const ReplaceResult r = ReplaceFileContents(target, content);
    SetWriteFaultHook({});
    EXPECT_EQ(r.stage, ReplaceResult::Stage::WriteFailed);
    EXPECT_EQ(r.written, SaveBufferSize);
    EXPECT_FALSE(QFile::exists(target));
    // Hidden files are listed too, so a leftover temporary with a dot name would fail the test.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// Pieces of any size reach the file through one buffer: every write but the last is a full
// buffer, and the bytes arrive in the order they were handed over.
TEST(ReplaceFileContents, AProducersPiecesAreWrittenInFullBuffers)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("t.bin");
    QByteArray expected;
    const auto produce = [&expected](ContentSink &sink) {
        for (int i = 0; expected.size() < 600000; ++i) {
            // Sizes run 1, 28, 29, 1, 31 and so on, so pieces don't line up with the buffer's end.
            const QByteArray piece(i % 3 == 0 ? 1 : 27 + i % 5, char('a' + i % 26));
            EXPECT_TRUE(sink.Append(piece.constData(), piece.size()));
            expected += piece;
        }
        // An empty piece with a null pointer is accepted and adds no bytes.
        EXPECT_TRUE(sink.Append(nullptr, 0));
    };
    std::vector<std::pair<std::int64_t, std::int64_t>> writes;
    SetWriteFaultHook([&writes](std::int64_t offset, std::int64_t length) {
        writes.emplace_back(offset, length);
        return true;
    });
    const ReplaceResult r = ReplaceFileContents(target, produce);
    SetWriteFaultHook({});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.written, expected.size());
    EXPECT_EQ(readAll(target), expected);
    // The remainder after two full buffers; the total may pass 600000 by up to 30 bytes.
    const std::int64_t last = expected.size() - 2 * SaveBufferSize;
    EXPECT_EQ(writes,
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, SaveBufferSize},
                                                                  {SaveBufferSize, SaveBufferSize},
                                                                  {2 * SaveBufferSize, last}}));
}

// After a failed write the sink says so, takes nothing more, and the old file stays.
TEST(ReplaceFileContents, AFailedWriteStopsTheSink)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("t.bin");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // A block of exactly one buffer forces a write within the first Append, so that call already
    // returns false.
    const QByteArray block(SaveBufferSize, 'n');
    std::vector<bool> answers;
    SetWriteFaultHook([](std::int64_t, std::int64_t) { return false; });
    const ReplaceResult r = ReplaceFileContents(target, [&](ContentSink &sink) {
        for (int i = 0; i < 3; ++i)
            answers.push_back(sink.Append(block.constData(), block.size()));
    });
    SetWriteFaultHook({});
    EXPECT_EQ(r.stage, ReplaceResult::Stage::WriteFailed);
    EXPECT_EQ(r.written, 0);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(readAll(target), "old");
}

TEST(ReplaceFileContents, EmptyContentMakesAnEmptyFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("empty");
    ASSERT_TRUE(ReplaceFileContents(target, QByteArray()).ok());
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_EQ(QFileInfo(target).size(), 0);
}

#ifndef _WIN32 // exchanged names, hard links and dangling links; Windows has its own cases.
// The file a save replaced comes back as it was at the instant the new content took its
// place: a write by another program just before the rename is in it, whether the file system
// exchanges names or the file is opened just before the rename. Kept, it is a new file under
// the name asked for (the same file, moved, where it can be); never over a name that is taken
// or through a link; what is not kept leaves nothing behind.
TEST(ReplaceFileContents, GetsTheReplacedFileBackAndKeepsItOnlyAsANewFile)
{
    enum class Setup { Plain, NoExchange, SecondName, NameTaken, DanglingLink, NotKept, NoFile };
    enum class Writer { None, RenamesIntoPlace, RewritesInPlace };
    struct Case {
        const char *name;
        Setup setup;
        Writer writer;
        ReplacedFile::Kept kept;
        QByteArray replaced; // what the replaced file holds; empty: not handed over
    };
    using Kept = ReplacedFile::Kept;
    const Case cases[] = {
        {"a plain file", Setup::Plain, Writer::None, Kept::Yes, "old"},
        {"a file renamed into place just before", Setup::Plain, Writer::RenamesIntoPlace, Kept::Yes,
         "game"},
        {"a file rewritten just before", Setup::Plain, Writer::RewritesInPlace, Kept::Yes, "game"},
        {"no exchange", Setup::NoExchange, Writer::None, Kept::Yes, "old"},
        {"no exchange, a file renamed into place just before", Setup::NoExchange,
         Writer::RenamesIntoPlace, Kept::Yes, "game"},
        {"a file with a second name", Setup::SecondName, Writer::None, Kept::Yes, "old"},
        {"the name is taken", Setup::NameTaken, Writer::None, Kept::NameTaken, "old"},
        {"a dangling link has the name", Setup::DanglingLink, Writer::None, Kept::NameTaken, "old"},
        {"not kept", Setup::NotKept, Writer::None, Kept::Yes, "old"},
        {"no file to replace", Setup::NoFile, Writer::None, Kept::Yes, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("kept");
        const QString target = dir.filePath("target.d2s");
        const QString kept = dir.filePath("kept/old.d2s");
        const QString outside = dir.filePath("outside.d2s");
        const auto write = [](const QString &path, const QByteArray &bytes) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        struct stat before {};
        if (c.setup != Setup::NoFile) {
            write(target, "old");
            ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &before), 0);
        }
        if (c.setup == Setup::SecondName) {
            ASSERT_EQ(::link(QFile::encodeName(target).constData(),
                             QFile::encodeName(dir.filePath("other.d2s")).constData()),
                      0);
        }
        if (c.setup == Setup::NameTaken)
            write(kept, "taken");
        if (c.setup == Setup::DanglingLink) {
            ASSERT_TRUE(QFile::link(outside, kept));
        }
        bool wrote = false; // once: a copy kept makes its own rename
        SetStepFaultHook([&](SaveStep step) {
            if (step == SaveStep::Rename && std::exchange(wrote, true))
                return true;
            if (step == SaveStep::Rename && c.writer == Writer::RenamesIntoPlace) {
                write(dir.filePath("game.tmp"), "game");
                EXPECT_EQ(::rename(QFile::encodeName(dir.filePath("game.tmp")).constData(),
                                   QFile::encodeName(target).constData()),
                          0);
            } else if (step == SaveStep::Rename && c.writer == Writer::RewritesInPlace) {
                write(target, "game");
            }
            return step != SaveStep::Exchange || c.setup != Setup::NoExchange;
        });
        QByteArray handed;
        std::optional<Kept> outcome;
        ReplaceOptions options;
        options.replaced = [&](ReplacedFile &replaced) {
            ByteDigest digest;
            handed = c.replaced; // checked by its digest and size
            digest.Add(handed.constData(), std::size_t(handed.size()));
            EXPECT_EQ(replaced.Digest(), digest.Value());
            EXPECT_EQ(replaced.Size(), handed.size());
            QString error;
            if (c.setup != Setup::NotKept)
                outcome = replaced.KeepAs(kept, error);
        };
        const ReplaceResult r = ReplaceFileContents(
            target, [](ContentSink &sink) { sink.Append("new", 3); }, options);
        SetStepFaultHook({});

        ASSERT_TRUE(r.ok()) << r.systemError.toStdString();
        EXPECT_EQ(readAll(target), "new");
        EXPECT_EQ(handed, c.replaced);
        if (c.setup == Setup::NotKept || c.setup == Setup::NoFile) {
            EXPECT_EQ(outcome, std::nullopt);
            EXPECT_FALSE(QFileInfo::exists(kept));
        } else {
            EXPECT_EQ(outcome, c.kept);
        }
        if (c.kept == Kept::Yes && outcome) {
            EXPECT_EQ(readAll(kept), c.replaced);
        }
        if (c.setup == Setup::Plain && c.writer == Writer::None) {
            struct stat now {};
            ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &now), 0);
            EXPECT_EQ(now.st_ino, before.st_ino); // moved, not copied
        }
        if (c.setup == Setup::NameTaken) {
            EXPECT_EQ(readAll(kept), "taken");
        }
        EXPECT_FALSE(QFileInfo::exists(outside));
        // No temporary, no replaced file under a hidden name.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  c.setup == Setup::SecondName ? QStringList({"other.d2s", "target.d2s"})
                                               : QStringList({"target.d2s"}));
    }
}

// The stamp of a save is that of the file it wrote, even when another program has put its
// own file in its place by the time the save returns.
TEST(ReplaceFileContents, TheStampIsThatOfTheFileWritten)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("target.d2s");
    QFile(target).open(QIODevice::WriteOnly);
    struct stat written {};
    SetStepFaultHook([&](SaveStep step) {
        if (step == SaveStep::Close) {
            EXPECT_EQ(::stat(QFile::encodeName(target).constData(), &written), 0);
            QFile f(dir.filePath("game.tmp"));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("game");
            f.close();
            EXPECT_TRUE(QFile::rename(dir.filePath("game.tmp"), target) ||
                        (QFile::remove(target) && QFile::rename(dir.filePath("game.tmp"), target)));
        }
        return true;
    });
    const ReplaceResult r = ReplaceFileContents(target, QByteArray("new"));
    SetStepFaultHook({});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.stamp.identity, std::uint64_t(written.st_ino));
    EXPECT_EQ(r.stamp.size, 3);
    EXPECT_NE(r.stamp, StampOf(target));
}

// A new file is made whole under its name, never over anything that has it and never through
// a link.
TEST(CreateFileContents, MakesANewFileOnlyWhereNothingHasTheName)
{
    enum class There { Nothing, File, DanglingLink, Folder };
    const std::pair<There, ReplaceResult::Stage> cases[] = {
        {There::Nothing, ReplaceResult::Stage::Done},
        {There::File, ReplaceResult::Stage::NameTaken},
        {There::DanglingLink, ReplaceResult::Stage::NameTaken},
        {There::Folder, ReplaceResult::Stage::NameTaken},
    };
    for (const auto &[there, stage] : cases) {
        SCOPED_TRACE(int(there));
        QTemporaryDir dir;
        const QString path = dir.filePath("new.d2s");
        const QString outside = dir.filePath("outside.d2s");
        if (there == There::File) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("there");
        } else if (there == There::DanglingLink) {
            ASSERT_TRUE(QFile::link(outside, path));
        } else if (there == There::Folder) {
            ASSERT_TRUE(QDir(dir.path()).mkdir("new.d2s"));
        }
        const ReplaceResult r =
            CreateFileContents(path, [](ContentSink &sink) { sink.Append("new", 3); });
        EXPECT_EQ(r.stage, stage);
        EXPECT_FALSE(QFileInfo::exists(outside));
        if (there == There::Nothing) {
            EXPECT_EQ(readAll(path), "new");
        }
        if (there == There::File) {
            EXPECT_EQ(readAll(path), "there");
        }
        EXPECT_TRUE(QDir(dir.path()).entryList({".*.qm-*"}, QDir::Files | QDir::Hidden).isEmpty());
    }
}
#endif

// The save's buffer writes whole buffers at multiples of its size; those that a large piece
// holds go to the file from the piece itself, not through the buffer.
TEST(SaveBuffer, WholeBuffersOfALargePieceAreWrittenFromThePiece)
{
    struct Write {
        const char *data;
        std::int64_t offset, length;
    };
    std::vector<Write> writes;
    QByteArray file;
    const auto write = [&](const char *data, std::int64_t length, std::int64_t offset,
                           std::int64_t &done, int &) {
        writes.push_back({data, offset, length});
        file.append(data, qsizetype(length));
        done = length;
        return true;
    };
    const QByteArray head(100, 'h');
    QByteArray items(3 * SaveBufferSize + 7, 'i');
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i] = char(i * 7);
    const QByteArray tail(3, 't');
    ReplaceResult result;
    EXPECT_EQ(ProduceInto<int>(
                  [&](ContentSink &sink) {
                      sink.Append(head.constData(), head.size());
                      sink.Append(items.constData(), items.size());
                      sink.Append(tail.constData(), tail.size());
                  },
                  result, EIO, write),
              0);
    EXPECT_EQ(file, head + items + tail);
    EXPECT_EQ(result.written, file.size());
    // The first buffer holds the head and the start of the items; the next two lie inside the
    // items; the last buffer holds their end and the tail.
    ASSERT_EQ(writes.size(), 4u);
    const char *inside = items.constData() + (SaveBufferSize - head.size());
    for (std::size_t i = 0; i < writes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(writes[i].offset, std::int64_t(i) * SaveBufferSize);
        EXPECT_EQ(writes[i].length, i < 3 ? SaveBufferSize : head.size() + 7 + tail.size());
        const bool fromThePiece = writes[i].data >= items.constData() &&
                                  writes[i].data < items.constData() + items.size();
        EXPECT_EQ(fromThePiece, i == 1 || i == 2);
        if (fromThePiece) {
            EXPECT_EQ(writes[i].data, inside + std::int64_t(i - 1) * SaveBufferSize);
        }
    }
}
