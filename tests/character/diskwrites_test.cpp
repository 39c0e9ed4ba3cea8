#include "support/characterfixture.h"

#include "backups.h"
#include "characterdocument.h"
#include "savefile.h"
#include "savepolicy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

// What another program writes while Quillmark has the file open is never lost: asked about
// before a save, kept as a backup when it lands during one, or still the file.

namespace {

struct Character {
    QTemporaryDir folder;
    QString path = QDir(folder.path()).filePath(QStringLiteral("hero.d2s"));
    CharacterBackups backups{QDir(folder.path()).filePath(QStringLiteral("backups"))};
    CharacterBackupKeeper keeper{backups};
    CharacterDocument document;

    Character()
    {
        EXPECT_TRUE(WriteBytes(path, CharacterFileBytes(SampleCharacter(3, 3))));
        EXPECT_TRUE(document.Read(path));
    }

    // Whether some backup holds exactly these bytes.
    [[nodiscard]] bool BackedUp(const QByteArray &bytes) const
    {
        for (const CharacterBackups::Entry &entry : backups.List(path)) {
            if (ReadBytes(entry.path) == bytes)
                return true;
        }
        return false;
    }

    CharacterSaveOutcome Save()
    {
        ++document.Data().CharacterHeader[Header::CharName + 2];
        document.RecordStep();
        return document.Save(QString(), &keeper);
    }
};

// Another program's file, as the game writes one: put in place by a rename, or the same file
// written again.
enum class Write { RenameIntoPlace, RewriteInPlace };

void writeAsAnotherProgram(const QString &path, const QByteArray &bytes, Write how)
{
    if (how == Write::RewriteInPlace) {
        EXPECT_TRUE(WriteBytes(path, bytes));
        return;
    }
    const QString beside = path + QStringLiteral(".new");
    EXPECT_TRUE(WriteBytes(beside, bytes));
#ifdef Q_OS_WIN
    EXPECT_TRUE(::MoveFileExW(QDir::toNativeSeparators(beside).toStdWString().c_str(),
                              QDir::toNativeSeparators(path).toStdWString().c_str(),
                              MOVEFILE_REPLACE_EXISTING));
#else
    EXPECT_EQ(
        std::rename(QFile::encodeName(beside).constData(), QFile::encodeName(path).constData()), 0);
#endif
}

QByteArray gameVersion(int n)
{
    CharacterData data = SampleCharacter(3, 3);
    data.CharacterHeader[Header::CharName + 3] = std::uint8_t('a' + n % 26);
    data.CharacterHeader[Header::CharName + 4] = std::uint8_t('a' + n / 26 % 26);
    return CharacterFileBytes(data);
}

} // namespace

// A write that lands just before the rename is in the file the save replaced: it goes into the
// backups and the save says so. One that lands just after is the file on the disk, and the
// document knows it for another program's (its stamp is that of the file Quillmark wrote).
TEST(DiskWritesDuringASave, AreKeptOrStayTheFileAndAreToldAsChanges)
{
    struct Case {
        const char *name;
        Write how;
        SaveStep moment; // the step of the save before which the other program writes
        bool exchange;   // whether the file system exchanges two names
    };
    const Case cases[] = {
        {"renamed into place before the rename", Write::RenameIntoPlace, SaveStep::Rename, true},
        {"rewritten before the rename", Write::RewriteInPlace, SaveStep::Rename, true},
#ifndef Q_OS_WIN // the save on Windows has no step after ReplaceFileW
        {"renamed into place after the rename", Write::RenameIntoPlace, SaveStep::Close, true},
        {"rewritten after the rename", Write::RewriteInPlace, SaveStep::Close, true},
#endif
        {"no exchange: renamed into place before the rename", Write::RenameIntoPlace,
         SaveStep::Rename, false},
        {"no exchange: rewritten before the rename", Write::RewriteInPlace, SaveStep::Rename,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Character character;
        // The first save of a read file keeps it anyway; the race is in a later one.
        ASSERT_FALSE(character.Save().failure);
        const QByteArray game = gameVersion(1);
        bool wrote = false;
        SetStepFaultHook([&](SaveStep step) {
            if (step == c.moment && !std::exchange(wrote, true))
                writeAsAnotherProgram(character.path, game, c.how);
            return step != SaveStep::Exchange || c.exchange;
        });
        const CharacterSaveOutcome outcome = character.Save();
        SetStepFaultHook({});
        ASSERT_FALSE(outcome.failure);
        ASSERT_TRUE(wrote);
        const bool before = c.moment == SaveStep::Rename;
        EXPECT_EQ(outcome.changedWhileSaving, before);
        EXPECT_EQ(outcome.replacedNotKept, QString());
        EXPECT_EQ(character.BackedUp(game), before);
        if (!before) {
            EXPECT_EQ(ReadBytes(character.path), game);
            EXPECT_TRUE(character.document.ChangedOnDisk());
        } else {
            EXPECT_FALSE(character.document.ChangedOnDisk());
        }
    }
}

// Before every save the bytes are looked at, whatever the stamp says; a file that cannot be
// digested counts as changed.
TEST(DiskWritesBeforeASave, AreSeenInTheBytes)
{
    enum class Change { None, SameSizeAndTime, TooLargeToDigest, Touched };
    const std::pair<Change, bool> cases[] = {
        {Change::None, false},
        {Change::SameSizeAndTime, true},
        {Change::TooLargeToDigest, true},
        {Change::Touched, false},
    };
    for (const auto &[change, changed] : cases) {
        SCOPED_TRACE(int(change));
        Character character;
        const QByteArray bytes = ReadBytes(character.path);
        if (change == Change::SameSizeAndTime) {
#ifdef Q_OS_UNIX
            struct stat before {};
            ASSERT_EQ(::stat(QFile::encodeName(character.path).constData(), &before), 0);
            QByteArray other = bytes;
            other[other.size() - 1] = char(other.back() ^ 1);
            ASSERT_TRUE(WriteBytes(character.path, other));
            const struct timespec times[2] = {before.st_atim, before.st_mtim};
            ASSERT_EQ(
                ::utimensat(AT_FDCWD, QFile::encodeName(character.path).constData(), times, 0), 0);
#else
            GTEST_SKIP() << "the modification time is put back with Unix calls";
#endif
        } else if (change == Change::TooLargeToDigest) {
            QFile file(character.path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.resize(MaxCharacterFileSize + 1));
        } else if (change == Change::Touched) {
            ASSERT_TRUE(WriteBytes(character.path, bytes));
        }
        EXPECT_EQ(character.document.BytesChangedOnDisk(), changed);
    }
}

// A save keeps a backup whenever it replaces bytes that Quillmark did not write itself: those
// it read, read again, or those of another program the user chose to replace; never those it
// wrote itself.
TEST(DiskWritesBeforeASave, BytesQuillmarkDidNotWriteAreKept)
{
    enum class Before { Read, SavedItself, ReadAgain, AskedAndReplaced, RestoredABackup };
    const std::pair<Before, bool> cases[] = {
        {Before::Read, true},
        {Before::SavedItself, false},
        {Before::ReadAgain, true},
        {Before::AskedAndReplaced, true},
        {Before::RestoredABackup, false},
    };
    for (const auto &[before, kept] : cases) {
        SCOPED_TRACE(int(before));
        Character character;
        if (before != Before::Read) {
            ASSERT_FALSE(character.Save().failure);
        }
        if (before == Before::ReadAgain || before == Before::AskedAndReplaced) {
            ASSERT_TRUE(WriteBytes(character.path, gameVersion(2)));
        }
        if (before == Before::ReadAgain) {
            ASSERT_TRUE(character.document.Reload());
        }
        if (before == Before::AskedAndReplaced) {
            ASSERT_TRUE(character.document.BytesChangedOnDisk());
            character.document.NoteDiskChangeAsked();
        }
        if (before == Before::RestoredABackup) {
            ASSERT_TRUE(character.document.ReadInstead(
                character.backups.List(character.path).front().path));
        }
        EXPECT_EQ(character.document.SaveKeepsReplaced(), kept);
        const QByteArray replaced = ReadBytes(character.path);
        const std::size_t backups = character.backups.List(character.path).size();
        const CharacterSaveOutcome outcome = character.Save();
        ASSERT_FALSE(outcome.failure);
        // Asked about, it is no change while saving.
        EXPECT_FALSE(outcome.changedWhileSaving);
        EXPECT_EQ(character.backups.List(character.path).size(), backups + (kept ? 1 : 0));
        EXPECT_EQ(character.BackedUp(replaced), kept);
    }
}

// A backup read instead of the file is read as an open reads one: one that ends early says so,
// and its save adds the missing bytes as zeros.
TEST(DiskWritesBeforeASave, ABackupThatEndsEarlyIsToldAsAFileThatDoes)
{
    for (const int size : {100, 0}) {
        SCOPED_TRACE(size);
        Character character;
        const QString backup = QDir(character.folder.path()).filePath(QStringLiteral("copy.d2s"));
        ASSERT_TRUE(WriteBytes(backup, ReadBytes(character.path).left(size)));
        ASSERT_TRUE(character.document.ReadInstead(backup));
        EXPECT_EQ(character.document.MissingBytes(),
                  CharacterFileSize(character.document.Data()) - size);
        EXPECT_FALSE(character.document.FileNotice().isEmpty());
        EXPECT_TRUE(character.document.IsModified());
    }
}
