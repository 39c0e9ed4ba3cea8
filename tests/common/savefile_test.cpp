/*
 * Runs ReplaceFileContents on files in a fresh temporary folder and checks the returned stage and
 * byte count against what is then on disk. Content goes in either as one byte array or through a
 * producer that appends to a ContentSink. SetWriteFaultHook sees the offset and length of a write
 * and, by returning false, makes it fail. The hook outlives the call that uses it, so a test that
 * sets one clears it right after the save, before an ASSERT could return early.
 */
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
