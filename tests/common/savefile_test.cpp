#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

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

TEST(ReplaceFileContents, ReportsHowFarAFailedWriteGot)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("t.bin");
    const QByteArray content(200000, 'x');
    SetWriteFaultHook([](std::int64_t offset, std::int64_t) { return offset < 100; });
    const ReplaceResult r = ReplaceFileContents(target, content, 100);
    SetWriteFaultHook({});
    EXPECT_EQ(r.stage, ReplaceResult::Stage::WriteFailed);
    EXPECT_EQ(r.written, 100);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(ReplaceFileContents, EmptyContentMakesAnEmptyFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("empty");
    ASSERT_TRUE(ReplaceFileContents(target, QByteArray()).ok());
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_EQ(QFileInfo(target).size(), 0);
}
