#include "savebuffer.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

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
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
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
    SetWriteFaultHook([](std::int64_t offset, std::int64_t) { return offset == 0; });
    const ReplaceResult r = ReplaceFileContents(target, content);
    SetWriteFaultHook({});
    EXPECT_EQ(r.stage, ReplaceResult::Stage::WriteFailed);
    EXPECT_EQ(r.written, SaveBufferSize);
    EXPECT_FALSE(QFile::exists(target));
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
            const QByteArray piece(i % 3 == 0 ? 1 : 27 + i % 5, char('a' + i % 26));
            EXPECT_TRUE(sink.Append(piece.constData(), piece.size()));
            expected += piece;
        }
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

#ifndef _WIN32 // hard links; on Windows the save never keeps the old file itself.
// The old file kept under a second name as the new one takes its place: the same file, not a
// copy, and nothing left behind (a second name, a temporary) when it cannot be done.
TEST(ReplaceFileContents, KeepsTheOldFileUnderASecondName)
{
    enum class Setup { Plain, SecondName, NameTaken, NoFile };
    struct Case {
        const char *name;
        Setup setup;
        std::vector<SaveStep> failing;
        ReplaceResult::Stage stage;
    };
    using Stage = ReplaceResult::Stage;
    const Case cases[] = {
        {"a plain file", Setup::Plain, {}, Stage::Done},
        // Rewritten in place, the kept file would change with it: nothing is written.
        {"a file with a second name", Setup::SecondName, {}, Stage::KeepOldFailed},
        {"the name is taken", Setup::NameTaken, {}, Stage::KeepOldFailed},
        {"the system refuses the name", Setup::Plain, {SaveStep::KeepOld}, Stage::KeepOldFailed},
        // The old file keeps its one name.
        {"the rename fails after it", Setup::Plain, {SaveStep::Rename}, Stage::CommitFailed},
        {"no file to keep", Setup::NoFile, {}, Stage::Done},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("kept");
        const QString target = dir.filePath("target.d2s");
        const QString kept = dir.filePath("kept/old.d2s");
        struct stat before {};
        if (c.setup != Setup::NoFile) {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("old");
            f.close();
            ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &before), 0);
        }
        if (c.setup == Setup::SecondName) {
            ASSERT_EQ(::link(QFile::encodeName(target).constData(),
                             QFile::encodeName(dir.filePath("other.d2s")).constData()),
                      0);
        }
        if (c.setup == Setup::NameTaken) {
            QFile f(kept);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("taken");
        }
        SetStepFaultHook([&c](SaveStep step) {
            return std::find(c.failing.begin(), c.failing.end(), step) == c.failing.end();
        });
        const ReplaceResult r =
            ReplaceFileContents(target, [](ContentSink &sink) { sink.Append("new", 3); }, {kept});
        SetStepFaultHook({});

        EXPECT_EQ(r.stage, c.stage) << r.systemError.toStdString();
        const bool done = c.stage == Stage::Done;
        EXPECT_EQ(readAll(target), done                       ? QByteArray("new")
                                   : c.setup == Setup::NoFile ? QByteArray()
                                                              : QByteArray("old"));
        struct stat now {};
        if (c.setup == Setup::Plain && done) {
            ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &now), 0);
            EXPECT_EQ(now.st_ino, before.st_ino);
            EXPECT_EQ(now.st_nlink, 1u);
            EXPECT_EQ(readAll(kept), "old");
        } else if (c.setup == Setup::NameTaken) {
            EXPECT_EQ(readAll(kept), "taken");
        } else {
            EXPECT_FALSE(QFile::exists(kept));
        }
        if (c.setup == Setup::Plain && !done) {
            ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &now), 0);
            EXPECT_EQ(now.st_nlink, 1u);
        }
        // Only the files the case made: no temporary.
        const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(files.size(), c.setup == Setup::SecondName        ? 2
                                : c.setup == Setup::NoFile && !done ? 0
                                                                    : 1)
            << files.join(' ').toStdString();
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
