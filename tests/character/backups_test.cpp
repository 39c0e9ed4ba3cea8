#include "support/characterfixture.h"

#include "backups.h"
#include "characterfile.h"
#include "filereader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace {

const QDateTime Noon(QDate(2027, 1, 2), QTime(12, 0, 0));

struct Folders {
    QTemporaryDir temporary;
    QString games = QDir(temporary.path()).filePath(QStringLiteral("games"));
    CharacterBackups backups{QDir(temporary.path()).filePath(QStringLiteral("backups"))};

    QString character(const QString &game, const QByteArray &bytes)
    {
        const QString folder = QDir(games).filePath(game);
        EXPECT_TRUE(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(QStringLiteral("Sorceress.d2s"));
        EXPECT_TRUE(WriteBytes(path, bytes));
        return path;
    }
};

} // namespace

TEST(CharacterBackups, AKeptCopyHoldsTheBytesAndIsNamedByItsTime)
{
    Folders f;
    const QString file = f.character(QStringLiteral("one"), QByteArrayLiteral("first bytes"));
    EXPECT_FALSE(f.backups.KeptThisRun(file));
    ASSERT_EQ(f.backups.Keep(file, Noon), std::nullopt);
    EXPECT_TRUE(f.backups.KeptThisRun(file));
    const auto entries = f.backups.List(file);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(QFileInfo(entries[0].path).fileName(), QStringLiteral("2027-01-02 12.00.00.d2s"));
    EXPECT_EQ(entries[0].time, Noon);
    EXPECT_EQ(entries[0].size, 11);
    EXPECT_EQ(ReadBytes(entries[0].path), QByteArrayLiteral("first bytes"));
    EXPECT_TRUE(QFileInfo(entries[0].path).path().startsWith(f.backups.Root()));

    // A second copy in the same second gets a suffix and comes first.
    ASSERT_TRUE(WriteBytes(file, QByteArrayLiteral("second")));
    ASSERT_EQ(f.backups.Keep(file, Noon), std::nullopt);
    const auto both = f.backups.List(file);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(QFileInfo(both[0].path).fileName(), QStringLiteral("2027-01-02 12.00.00 (2).d2s"));
    EXPECT_EQ(ReadBytes(both[0].path), QByteArrayLiteral("second"));
}

TEST(CharacterBackups, TwoFilesOfOneNameInTwoFoldersStayApart)
{
    Folders f;
    const QString one = f.character(QStringLiteral("one"), QByteArrayLiteral("one"));
    const QString two = f.character(QStringLiteral("two"), QByteArrayLiteral("two"));
    EXPECT_NE(f.backups.FolderOf(one), f.backups.FolderOf(two));
    EXPECT_TRUE(
        QFileInfo(f.backups.FolderOf(one)).fileName().startsWith(QStringLiteral("Sorceress.d2s-")));
    ASSERT_EQ(f.backups.Keep(one, Noon), std::nullopt);
    EXPECT_TRUE(f.backups.KeptThisRun(one));
    EXPECT_FALSE(f.backups.KeptThisRun(two));
    EXPECT_EQ(f.backups.List(two).size(), 0u);
}

TEST(CharacterBackups, TheNewestTwentyAreKept)
{
    Folders f;
    const QString file = f.character(QStringLiteral("one"), QByteArrayLiteral("x"));
    for (int i = 0; i < 21; ++i) {
        ASSERT_TRUE(WriteBytes(file, QByteArray::number(i)));
        ASSERT_EQ(f.backups.Keep(file, Noon.addSecs(i)), std::nullopt);
    }
    const auto entries = f.backups.List(file);
    ASSERT_EQ(entries.size(), std::size_t(CharacterBackups::KeptPerFile));
    EXPECT_EQ(ReadBytes(entries.front().path), QByteArrayLiteral("20"));
    EXPECT_EQ(ReadBytes(entries.back().path), QByteArrayLiteral("1"));
}

TEST(CharacterBackups, AFileThatIsNotThereHasNothingToKeep)
{
    Folders f;
    const QString missing = QDir(f.games).filePath(QStringLiteral("new.d2s"));
    EXPECT_EQ(f.backups.Keep(missing, Noon), std::nullopt);
    EXPECT_TRUE(f.backups.KeptThisRun(missing));
    EXPECT_TRUE(f.backups.List(missing).empty());
}

TEST(CharacterBackups, AnUnwritableFolderSaysWhy)
{
    Folders f;
    const QString file = f.character(QStringLiteral("one"), QByteArrayLiteral("x"));
    // A file where the backups' folder should be.
    ASSERT_TRUE(WriteBytes(f.backups.Root(), QByteArrayLiteral("in the way")));
    const auto reason = f.backups.Keep(file, Noon);
    ASSERT_TRUE(reason.has_value());
    EXPECT_FALSE(reason->isEmpty());
    EXPECT_FALSE(f.backups.KeptThisRun(file));
}

TEST(CharacterBackups, AFileThatFailsToReadLeavesNoCopy)
{
    Folders f;
    // More than one piece of the copy, and the second read fails as a bad sector would.
    const QString file = f.character(QStringLiteral("one"), QByteArray(600 * 1024, 'x'));
    int reads = 0;
    SetReadFaultHook([&reads](std::int64_t, std::int64_t) { return ++reads < 2; });
    const auto reason = f.backups.Keep(file, Noon);
    SetReadFaultHook(nullptr);
    ASSERT_TRUE(reason.has_value());
    EXPECT_EQ(*reason, QStringLiteral("the file cannot be read"));
    EXPECT_TRUE(f.backups.List(file).empty());
    EXPECT_FALSE(f.backups.KeptThisRun(file));
    EXPECT_TRUE(QDir(f.backups.FolderOf(file)).isEmpty());

    // Whole, a large file is copied byte for byte.
    ASSERT_EQ(f.backups.Keep(file, Noon), std::nullopt);
    ASSERT_EQ(f.backups.List(file).size(), 1u);
    EXPECT_EQ(ReadBytes(f.backups.List(file).front().path), QByteArray(600 * 1024, 'x'));
}

#ifdef Q_OS_LINUX
// A save keeps the old file itself where it can give it a second name in the folder of
// copies; what it cannot keep so is copied (NameToKeepOld gives no name then).
TEST(CharacterBackups, ASaveKeepsTheOldFileUnderANewNameWhereItCan)
{
    Folders f;
    const QString file = f.character(QStringLiteral("one"), QByteArrayLiteral("old bytes"));
    const auto name = f.backups.NameToKeepOld(file, Noon);
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(QFileInfo(*name).fileName(), QStringLiteral("2027-01-02 12.00.00.d2s"));
    EXPECT_EQ(QFileInfo(*name).path(), f.backups.FolderOf(file));
    EXPECT_FALSE(QFileInfo::exists(*name));
    EXPECT_FALSE(f.backups.KeptThisRun(file));

    const CharacterSaveOutcome saved = SaveCharacterFile(file, NewCharacter(), *name);
    ASSERT_FALSE(saved.failure.has_value()) << saved.failure->toStdString();
    f.backups.NoteKeptOld(file);
    EXPECT_TRUE(f.backups.KeptThisRun(file));
    const auto entries = f.backups.List(file);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(ReadBytes(entries[0].path), QByteArrayLiteral("old bytes"));
    EXPECT_EQ(ReadBytes(file), CharacterFileBytes(NewCharacter()));

    // No name where a copy is needed or nothing is to be kept.
    const QString missing = QDir(f.games).filePath(QStringLiteral("new.d2s"));
    EXPECT_EQ(f.backups.NameToKeepOld(missing, Noon), std::nullopt);
    const QString second = QDir(f.games).filePath(QStringLiteral("second name.d2s"));
    ASSERT_TRUE(QFile::copy(file, second));
    ASSERT_EQ(::link(QFile::encodeName(second).constData(),
                     QFile::encodeName(second + QStringLiteral(".link")).constData()),
              0);
    EXPECT_EQ(f.backups.NameToKeepOld(second, Noon), std::nullopt);
    f.backups.SetPaused(true);
    EXPECT_EQ(f.backups.NameToKeepOld(file, Noon), std::nullopt);
}

TEST(CharacterBackups, CopiesKeptBySavesCountTowardsTheNewestTwenty)
{
    Folders f;
    const QString file = f.character(QStringLiteral("one"), QByteArrayLiteral("x"));
    for (int i = 0; i < 21; ++i) {
        ASSERT_TRUE(WriteBytes(file, QByteArray::number(i)));
        const auto name = f.backups.NameToKeepOld(file, Noon.addSecs(i));
        ASSERT_TRUE(name.has_value());
        ASSERT_FALSE(SaveCharacterFile(file, NewCharacter(), *name).failure.has_value());
        f.backups.NoteKeptOld(file);
    }
    const auto entries = f.backups.List(file);
    ASSERT_EQ(entries.size(), std::size_t(CharacterBackups::KeptPerFile));
    EXPECT_EQ(ReadBytes(entries.front().path), QByteArrayLiteral("20"));
    EXPECT_EQ(ReadBytes(entries.back().path), QByteArrayLiteral("1"));
}
#endif
