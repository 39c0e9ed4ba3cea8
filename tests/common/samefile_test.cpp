/*
 * Checks that IsSameFile tells whether two paths lead to one file, however they are spelled. Each
 * test starts with its own temporary folder holding two empty files and a subfolder. The tests on
 * letter case, slashes and links depend on the platform.
 */
#include "samefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SameFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes GoogleTest skip the test body.
        ASSERT_TRUE(mFolder.isValid());
        for (const char *name : {"hero.d2s", "other.d2s"}) {
            // Opening for writing creates the empty file, and the destructor closes it.
            QFile file(path(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // Has to exist so that "sub/../hero.d2s" can also be followed on the disk.
        ASSERT_TRUE(QDir(mFolder.path()).mkdir(QStringLiteral("sub")));
    }

    // Only joins the names: the file need not exist, and ".." stays in the path.
    [[nodiscard]] QString path(const char *name) const { return mFolder.filePath(name); }

    QTemporaryDir mFolder;
};

} // namespace

TEST_F(SameFile, NamesTheFileHoweverThePathIsWritten)
{
    const QString hero = path("hero.d2s");
    EXPECT_TRUE(IsSameFile(hero, hero));
    EXPECT_TRUE(IsSameFile(hero, path("sub/../hero.d2s")));
    EXPECT_TRUE(IsSameFile(hero, path("./hero.d2s")));
    EXPECT_FALSE(IsSameFile(hero, path("other.d2s")));
    EXPECT_FALSE(IsSameFile(hero, path("sub")));
}

TEST_F(SameFile, ARelativePathCountsFromTheWorkingFolder)
{
    // The working folder belongs to the whole process, so it is put back before the results are
    // checked and before the temporary folder is removed.
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(mFolder.path()));
    const bool same = IsSameFile(QStringLiteral("hero.d2s"), path("hero.d2s"));
    const bool other = IsSameFile(QStringLiteral("other.d2s"), path("hero.d2s"));
    QDir::setCurrent(working);
    EXPECT_TRUE(same);
    EXPECT_FALSE(other);
}

// A file not (or no longer) on the disk is compared by its absolute path alone.
TEST_F(SameFile, AMissingFileByItsPath)
{
    EXPECT_TRUE(IsSameFile(path("gone.d2s"), path("sub/../gone.d2s")));
    EXPECT_FALSE(IsSameFile(path("gone.d2s"), path("hero.d2s")));
}

#ifdef Q_OS_WIN
TEST_F(SameFile, OnWindowsInAnyLetterCaseAndWithEitherSlash)
{
    const QString hero = path("hero.d2s");
    // Raises the folders' names as well as the file's.
    EXPECT_TRUE(IsSameFile(hero, hero.toUpper()));
    EXPECT_TRUE(IsSameFile(hero, QDir::toNativeSeparators(hero)));
}
#else
TEST_F(SameFile, ALinkNamesTheFileItLeadsTo)
{
    ASSERT_TRUE(QFile::link(path("hero.d2s"), path("link.d2s")));
    EXPECT_TRUE(IsSameFile(path("link.d2s"), path("hero.d2s")));
    EXPECT_FALSE(IsSameFile(path("link.d2s"), path("other.d2s")));
}

// Linux names are case-sensitive: another case is another file, or none.
TEST_F(SameFile, ElsewhereTheLetterCaseCounts)
{
    EXPECT_FALSE(IsSameFile(path("hero.d2s"), path("HERO.d2s")));
}
#endif
