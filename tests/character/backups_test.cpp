/*
 * Checks how dated copies of a character file are kept, listed and thinned out. A copy is made
 * either by Keep, which copies the file as it stands, or by KeepReplaced, which a save calls
 * through ReplaceOptions with the file it has just replaced; both feed the same list and the same
 * limit. The tests work in temporary folders, pass in the time that names the copy, then compare
 * what List returns, newest first, with the bytes on disk. The read fault hook reaches Keep
 * without being passed to it, so the test that sets it has to clear it again.
 */
#include "support/characterfixture.h"

#include "backups.h"
#include "characterfile.h"
#include "filereader.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace {

// Passed in instead of the current time, so the names of the copies can be compared as exact text.
const QDateTime Noon(QDate(2027, 1, 2), QTime(12, 0, 0));

// The order of the members matters: games and backups take their paths from temporary, so it must
// be built first, and it is destroyed last, removing the whole tree.
struct Folders {
    QTemporaryDir temporary;
    QString games = QDir(temporary.path()).filePath(QStringLiteral("games"));
    CharacterBackups backups{QDir(temporary.path()).filePath(QStringLiteral("backups"))};

    // Writes the bytes under one fixed file name in a folder per game, so two games give equal
    // names with different full paths. The checks are EXPECT because ASSERT returns without a
    // value and cannot be used in a function that returns a string.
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
    // Keep returns nothing on success and the reason as text on failure.
    ASSERT_EQ(f.backups.Keep(file, Noon), std::nullopt);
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
    // As plain text the suffixed name sorts before the other, a space being lower than a full
    // stop, so newest first cannot come from simply comparing names backwards.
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
    // The two originals share their name and time, so a copy filed by name alone would show up in
    // both lists.
    EXPECT_EQ(f.backups.List(one).size(), 1u);
    EXPECT_EQ(f.backups.List(two).size(), 0u);
}

TEST(CharacterBackups, TheNewestTwentyAreKept)
{
    Folders f;
    const QString file = f.character(QStringLiteral("one"), QByteArrayLiteral("x"));
    // The contents are the round's number, 0 to 20, each a second later than the last. With 21
    // copies made and 20 kept, the one holding 0 must go, leaving 20 at the front and 1 at the
    // back.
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
    // A missing file counts as success, not failure, so a first save under a new name is not
    // reported as a problem.
    EXPECT_EQ(f.backups.Keep(missing, Noon), std::nullopt);
    EXPECT_TRUE(f.backups.List(missing).empty());
}

TEST(CharacterBackups, AnUnwritableFolderSaysWhy)
{
    Folders f;
    const QString file = f.character(QStringLiteral("one"), QByteArrayLiteral("x"));
    // A file where the backups' folder should be.
    ASSERT_TRUE(WriteBytes(f.backups.Root(), QByteArrayLiteral("in the way")));
    // No folder can be made below a plain file, so Keep has to come back with a reason.
    const auto reason = f.backups.Keep(file, Noon);
    ASSERT_TRUE(reason.has_value());
    EXPECT_FALSE(reason->isEmpty());
    EXPECT_TRUE(f.backups.List(file).empty());
}

TEST(CharacterBackups, AFileThatFailsToReadLeavesNoCopy)
{
    Folders f;
    // More than one piece of the copy, and the second read fails as a bad sector would.
    const QString file = f.character(QStringLiteral("one"), QByteArray(600 * 1024, 'x'));
    int reads = 0;
    // Lets the first read through (1 < 2) and fails from the second on, so part of the copy may
    // already be written when the error comes.
    SetReadFaultHook([&reads](std::int64_t, std::int64_t) { return ++reads < 2; });
    const auto reason = f.backups.Keep(file, Noon);
    // Cleared before the first ASSERT, which could leave the test early while the hook still
    // refers to the local counter. The whole copy further down needs it gone too.
    SetReadFaultHook(nullptr);
    ASSERT_TRUE(reason.has_value());
    EXPECT_EQ(*reason, QStringLiteral("the file cannot be read"));
    EXPECT_TRUE(f.backups.List(file).empty());
    // The folder itself is looked at as well, since List might pass over a partial file left under
    // another name.
    EXPECT_TRUE(QDir(f.backups.FolderOf(file)).isEmpty());

    // Whole, a large file is copied byte for byte.
    ASSERT_EQ(f.backups.Keep(file, Noon), std::nullopt);
    ASSERT_EQ(f.backups.List(file).size(), 1u);
    EXPECT_EQ(ReadBytes(f.backups.List(file).front().path), QByteArray(600 * 1024, 'x'));
}

// What a save replaced, kept by moving it into the folder of copies where the file system
// allows (CanKeepReplaced), copied otherwise.
namespace {

// Options for a save that hands the replaced file to KeepReplaced. The path and time are copied
// into the callback but the backups are held by reference, so they must outlive the options. A
// callback that is never called fails nothing here; the tests notice by the missing entry in List.
ReplaceOptions keeping(CharacterBackups &backups, const QString &file, const QDateTime &when)
{
    ReplaceOptions options;
    options.replaced = [&backups, file, when](ReplacedFile &replaced) {
        EXPECT_EQ(backups.KeepReplaced(file, replaced, when), std::nullopt);
    };
    return options;
}

} // namespace

TEST(CharacterBackups, ASaveKeepsTheFileItReplaces)
{
    Folders f;
    const QString file = f.character(QStringLiteral("one"), QByteArrayLiteral("old bytes"));
#ifdef Q_OS_LINUX
    EXPECT_TRUE(f.backups.CanKeepReplaced(file));
#endif
    const CharacterSaveOutcome saved =
        SaveCharacterFile(file, NewCharacter(), keeping(f.backups, file, Noon));
    // The text after the check is evaluated only when it fails, so the reason is read only when
    // there is one.
    ASSERT_FALSE(saved.failure.has_value()) << saved.failure->toStdString();
    const auto entries = f.backups.List(file);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(QFileInfo(entries[0].path).fileName(), QStringLiteral("2027-01-02 12.00.00.d2s"));
    EXPECT_EQ(ReadBytes(entries[0].path), QByteArrayLiteral("old bytes"));
    EXPECT_EQ(ReadBytes(file), CharacterFileBytes(NewCharacter()));

    // Nothing to keep so: no file, a file with a second name, paused.
    const QString missing = QDir(f.games).filePath(QStringLiteral("new.d2s"));
    EXPECT_FALSE(f.backups.CanKeepReplaced(missing));
#ifdef Q_OS_LINUX
    const QString second = QDir(f.games).filePath(QStringLiteral("second name.d2s"));
    // The second name is given to a copy, so the original keeps its single name and the paused
    // check below does not get its answer from the link. A file with two names is unfit for
    // moving: a write in place through the other name would change the kept copy too.
    ASSERT_TRUE(QFile::copy(file, second));
    ASSERT_EQ(::link(QFile::encodeName(second).constData(),
                     QFile::encodeName(second + QStringLiteral(".link")).constData()),
              0);
    EXPECT_FALSE(f.backups.CanKeepReplaced(second));
#endif
    f.backups.SetPaused(true);
    EXPECT_FALSE(f.backups.CanKeepReplaced(file));
}

TEST(CharacterBackups, CopiesKeptBySavesCountTowardsTheNewestTwenty)
{
    Folders f;
    const QString file = f.character(QStringLiteral("one"), QByteArrayLiteral("x"));
    // Each round overwrites the character saved in the round before, so what the save replaces,
    // and what is kept, is the round's number.
    for (int i = 0; i < 21; ++i) {
        ASSERT_TRUE(WriteBytes(file, QByteArray::number(i)));
        ASSERT_FALSE(
            SaveCharacterFile(file, NewCharacter(), keeping(f.backups, file, Noon.addSecs(i)))
                .failure.has_value());
    }
    const auto entries = f.backups.List(file);
    ASSERT_EQ(entries.size(), std::size_t(CharacterBackups::KeptPerFile));
    EXPECT_EQ(ReadBytes(entries.front().path), QByteArrayLiteral("20"));
    EXPECT_EQ(ReadBytes(entries.back().path), QByteArrayLiteral("1"));
}

// A copy is a new file whatever was planted in the folder of copies under its name: a link
// (dangling or not) or a file is left alone and the next name taken, so nothing lands outside
// the folder and Restore lists every copy. Copied or kept by a save alike.
TEST(CharacterBackups, ACopyNeverGoesThroughWhatHasItsName)
{
    enum class Planted { DanglingLink, LinkToAFile, File };
    for (const Planted planted : {Planted::DanglingLink, Planted::LinkToAFile, Planted::File}) {
        for (const bool bySave : {false, true}) {
            // Numbers the six cases 0 to 5 in a failure message: a planted file (2) with a save
            // (1) gives 5.
            SCOPED_TRACE(int(planted) * 2 + int(bySave));
            Folders f;
            const QString file = f.character(QStringLiteral("one"), QByteArrayLiteral("old"));
            // The folder's path is known before anything is kept; the test makes the folder itself
            // so it can plant something there first.
            const QString folder = f.backups.FolderOf(file);
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString name = QDir(folder).filePath(QStringLiteral("2027-01-02 12.00.00.d2s"));
            const QString outside = QDir(f.temporary.path()).filePath(QStringLiteral("outside"));
            if (planted == Planted::LinkToAFile) {
                ASSERT_TRUE(WriteBytes(outside, QByteArrayLiteral("someone's")));
            }
            if (planted == Planted::File) {
                ASSERT_TRUE(WriteBytes(name, QByteArrayLiteral("planted")));
            } else {
                ASSERT_TRUE(QFile::link(outside, name));
            }
            if (bySave) {
                ASSERT_FALSE(SaveCharacterFile(file, NewCharacter(), keeping(f.backups, file, Noon))
                                 .failure.has_value());
            } else {
                ASSERT_EQ(f.backups.Keep(file, Noon), std::nullopt);
            }
            EXPECT_EQ(
                ReadBytes(QDir(folder).filePath(QStringLiteral("2027-01-02 12.00.00 (2).d2s"))),
                QByteArrayLiteral("old"));
            // With the dangling link, a write that followed it would create the outside file, so
            // its mere existence would show the fault.
            EXPECT_EQ(QFileInfo::exists(outside), planted == Planted::LinkToAFile);
            if (planted == Planted::LinkToAFile) {
                EXPECT_EQ(ReadBytes(outside), QByteArrayLiteral("someone's"));
            }
            const auto entries = f.backups.List(file);
            ASSERT_FALSE(entries.empty());
            // The list may also hold what was planted, so only the newest entry is compared and
            // not the count.
            EXPECT_EQ(ReadBytes(entries.front().path), QByteArrayLiteral("old"));
        }
    }
}

// The folder of a file's copies has a name that fits whatever the file's name is: the name is
// cut (at a character), the digest of the full path keeps files apart.
TEST(CharacterBackups, AFileOfAnyNameLengthGetsItsCopies)
{
    // Letters of one, two and four bytes in UTF-8; the last is also two QChars, so a cut by QChar
    // could split it.
    const QString letters[] = {QStringLiteral("a"), QString::fromUtf8("\xC3\xA9"),
                               QString::fromUtf8("\xF0\x9F\x98\x80")};
    for (const QString &letter : letters) {
        SCOPED_TRACE(letter.toStdString());
        Folders f;
        // As long as the file system allows: 255 bytes with ".d2s".
        QString name;
        // The 4 is the length of the ending. One-byte letters fill all 255 bytes (251 + 4),
        // two-byte ones reach 254 (250 + 4) and four-byte ones 252 (248 + 4).
        while ((name + letter).toUtf8().size() + 4 <= 255)
            name += letter;
        name += QStringLiteral(".d2s");
        ASSERT_TRUE(QDir().mkpath(f.games));
        const QString file = QDir(f.games).filePath(name);
        ASSERT_TRUE(WriteBytes(file, QByteArrayLiteral("bytes"))) << name.toUtf8().size();
        ASSERT_EQ(f.backups.Keep(file, Noon), std::nullopt);
        ASSERT_EQ(f.backups.List(file).size(), 1u);
        const QString folder = QFileInfo(f.backups.FolderOf(file)).fileName();
        // The file's name already takes up nearly all the room, so the digest fits only if the
        // name is cut.
        EXPECT_LE(folder.toUtf8().size(), 255);
        EXPECT_TRUE(folder.startsWith(name.left(10)));
        // Another file whose name differs only at its end has a folder of its own.
        const QString other = QDir(f.games).filePath(name.chopped(5) + QStringLiteral("x.d2s"));
        EXPECT_NE(f.backups.FolderOf(other), f.backups.FolderOf(file));
    }
}
