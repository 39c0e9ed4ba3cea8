/*
 * Drives SaveDocument through its decisions about the old file: keep it, copy it first, ask, or
 * decline. A scene writes real character files into a temporary folder and reads one into a
 * document. Fake backups and fake questions stand in for the program's and the window's parts,
 * returning preset answers and recording what was asked of them. The table test compares those
 * records with the report, the bytes on disk and the document's modified state. ReportOfWrite is
 * tested apart from this, on outcomes built by hand, for the texts it hands to the window.
 */
#include "support/characterfixture.h"

#include "characterdocument.h"
#include "savefile.h"
#include "savepolicy.h"
#include "virtualstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// The program's backups as a test sets them up; it counts what the save asked of them, and
// keeps what a save replaced under one name.
class FakeBackups final : public BackupKeeper {
public:
    // Picks the route of a save that has to keep the old file: true leads to KeepReplaced, false
    // to KeepCopy before the write.
    bool canKeepReplaced = true;
    bool copyFails = false;
    bool keepingReplacedFails = false;
    // Where KeepReplaced puts the replaced file. A test that lets the keeping succeed has to set
    // it first.
    QString keptName;

    // Both counters count attempts, not successes: they go up before the outcome is decided.
    int copies = 0;
    int keptReplaced = 0;

    [[nodiscard]] bool CanKeepReplaced(const QString &) override { return canKeepReplaced; }
    std::optional<QString> KeepCopy(const QString &) override
    {
        ++copies;
        if (copyFails)
            return QStringLiteral("the folder cannot be made");
        return std::nullopt;
    }
    std::optional<QString> KeepReplaced(const QString &, ReplacedFile &replaced) override
    {
        ++keptReplaced;
        QString error;
        // With keepingReplacedFails set, the short circuit skips KeepAs, so no file appears under
        // keptName although the attempt was counted.
        if (keepingReplacedFails || replaced.KeepAs(keptName, error) != ReplacedFile::Kept::Yes)
            return QStringLiteral("the folder cannot be made");
        return std::nullopt;
    }
};

// Answers both questions from preset flags and logs a short word for each in the order they come,
// so a test can check which were asked and in what sequence.
class FakeQuestions final : public SaveQuestions {
public:
    bool replace = true;
    bool saveAnyway = true;
    QStringList asked;

    [[nodiscard]] bool ReplaceChangedFile(const QString &question, const QString &details) override
    {
        asked << QStringLiteral("replace");
        lastQuestion = question;
        lastDetails = details;
        return replace;
    }
    [[nodiscard]] bool SaveWithoutBackup(const QString &question) override
    {
        asked << QStringLiteral("without backup");
        lastQuestion = question;
        return saveAnyway;
    }

    // Overwritten by whichever question came last, while lastDetails is set by the replace
    // question alone and so outlives a later question about the backup.
    QString lastQuestion;
    QString lastDetails;
};

// A character file read into a document and changed, and the names around it.
struct SaveScene {
    // Must stay the first member: the paths below are built from it in their initializers, and
    // members are initialized in declaration order.
    QTemporaryDir folder;
    QString path = QDir(folder.path()).filePath(QStringLiteral("hero.d2s"));
    QString copyPath = QDir(folder.path()).filePath(QStringLiteral("copy.d2s"));
    QString keptName = QDir(folder.path()).filePath(QStringLiteral("kept.d2s"));
    QString takenName = QDir(folder.path()).filePath(QStringLiteral("taken.d2s"));
    QByteArray original = CharacterFileBytes(SampleCharacter(3, 3));
    // What the other program writes in changeOnDisk. The constructor fills it, but the file does
    // not hold it until that call.
    QByteArray theirs;
    CharacterDocument document;

    SaveScene()
    {
        EXPECT_TRUE(WriteBytes(path, original));
        EXPECT_TRUE(WriteBytes(takenName, QByteArrayLiteral("another file")));
        EXPECT_TRUE(WriteBytes(copyPath, CharacterFileBytes(SampleCharacter(1, 1))));
        EXPECT_TRUE(document.Read(path));
        // Makes the document differ from the file it was read from, so there is something to save.
        // The 4321 turns up again in the details of the replace question.
        document.Data().Gold = 4321;
        document.Data().HasGold = true;
        CharacterData other = SampleCharacter(3, 3);
        other.StashGold = 42;
        other.HasStashGold = true;
        theirs = CharacterFileBytes(other);
    }

    // Another program writes the file, at a time the document did not see.
    void changeOnDisk()
    {
        ASSERT_TRUE(WriteBytes(path, theirs));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Five seconds ahead, so the modification time differs from the one at the read even if
        // both writes fall within one tick of the file system's clock.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                     QFileDevice::FileModificationTime));
    }
};

// One row of the table: the first fields set the scene, those from ending on are what is expected.
// The defaults describe a plain save that succeeds, so a row names just its departures from that,
// and designated initializers have to follow the declaration order.
struct SaveCase {
    const char *name;
    bool changedOnDisk = false;
    bool saveAs = false;
    bool replace = true;
    // The document saved its file once already: the bytes there are its own.
    bool savedBefore = false;
    bool canKeepReplaced = true;
    bool copyFails = false;
    bool keepingReplacedFails = false;
    bool saveAnyway = true;
    // What comes of it.
    SaveReport::Ending ending = SaveReport::Ending::Saved;
    QStringList asked = {};
    // Attempts at a copy, including one that fails.
    int copies = 0;
    // Whether the save kept the file it replaced.
    bool keptReplaced = false;
    // Whether the report must carry a notice that the replaced file was not kept.
    bool notKeptNotice = false;
};

// The table is a function-local static, built on the first call, so the reference stays valid
// after the return.
const std::vector<SaveCase> &saveCases()
{
    using E = SaveReport::Ending;
    const QString replace = QStringLiteral("replace");
    const QString withoutBackup = QStringLiteral("without backup");
    static const std::vector<SaveCase> cases{
        {.name = "the first save of a file read keeps the file it replaced", .keptReplaced = true},
        {.name = "a save over bytes it wrote itself keeps nothing", .savedBefore = true},
        {.name = "where the save cannot keep it the file is copied first",
         .canKeepReplaced = false,
         .copies = 1},
        {.name = "a copy that fails asks, and Yes saves",
         .canKeepReplaced = false,
         .copyFails = true,
         .asked = {withoutBackup},
         .copies = 1},
        {.name = "a copy that fails asks, and No writes nothing",
         .canKeepReplaced = false,
         .copyFails = true,
         .saveAnyway = false,
         .ending = E::Declined,
         .asked = {withoutBackup},
         .copies = 1},
        {.name = "a replaced file that cannot be kept is saved over and told",
         .keepingReplacedFails = true,
         .keptReplaced = true,
         .notKeptNotice = true},
        {.name = "a file another program changed asks; Replace keeps its bytes and saves",
         .changedOnDisk = true,
         .savedBefore = true,
         .asked = {replace},
         .keptReplaced = true},
        {.name = "a file another program changed asks; Cancel writes nothing and keeps nothing",
         .changedOnDisk = true,
         .replace = false,
         .ending = E::Declined,
         .asked = {replace}},
        {.name = "Save As over another file asks nothing of the own file's change, and keeps it",
         .changedOnDisk = true,
         .saveAs = true,
         .keptReplaced = true},
    };
    return cases;
}

} // namespace

// Each row gets a new scene and new fakes, so nothing carries over. The expectations hold for
// declined saves as well: there the target must keep its bytes and the document must stay
// modified.
TEST(SavePolicy, EachWayOfKeepingTheOldFileAndEachAnswer)
{
    for (const SaveCase &c : saveCases()) {
        SCOPED_TRACE(c.name);
        SaveScene scene;
        FakeBackups backups;
        backups.keptName = scene.keptName;
        FakeQuestions questions;
        // A first save under the fakes' default answers makes the bytes on disk the document's
        // own. The gold is then changed again to give the second save something to write, and the
        // kept file and the counters are cleared so that the checks see the second save alone. The
        // list of questions is not cleared, so this first save must ask nothing.
        if (c.savedBefore) {
            ASSERT_EQ(SaveDocument(scene.document, QString(), questions, {}, backups).ending,
                      SaveReport::Ending::Saved);
            scene.document.Data().Gold = 1234;
            QFile::remove(scene.keptName);
            backups.copies = 0;
            backups.keptReplaced = 0;
        }
        // The row's answers are set after the preparing save, which would otherwise meet the
        // failures meant for the save under test.
        backups.canKeepReplaced = c.canKeepReplaced;
        backups.copyFails = c.copyFails;
        backups.keepingReplacedFails = c.keepingReplacedFails;
        questions.replace = c.replace;
        questions.saveAnyway = c.saveAnyway;
        // Comes after the preparing save too, since that save would overwrite the other program's
        // bytes.
        if (c.changedOnDisk)
            scene.changeOnDisk();
        // The Save As target already exists and holds a different character, so there is a file to
        // replace there as well. An empty name, passed below, means the document's own file.
        const QString target = c.saveAs ? scene.copyPath : scene.path;
        // Read after the change on disk: where the user answers Replace, the kept file must hold
        // the other program's bytes, not those the document was read from.
        const QByteArray before = ReadBytes(target);
        int beforeWrite = 0;

        const SaveReport report = SaveDocument(
            scene.document, c.saveAs ? target : QString(), questions,
            [&beforeWrite] { ++beforeWrite; }, backups);

        EXPECT_EQ(report.ending, c.ending);
        EXPECT_EQ(report.target, target);
        EXPECT_EQ(questions.asked, c.asked);
        EXPECT_EQ(backups.copies, c.copies);
        EXPECT_EQ(backups.keptReplaced, c.keptReplaced ? 1 : 0);
        // A keeping that failed was counted as an attempt but must leave no file behind.
        const bool kept = c.keptReplaced && !c.keepingReplacedFails;
        EXPECT_EQ(QFile::exists(scene.keptName), kept);
        if (kept) {
            EXPECT_EQ(ReadBytes(scene.keptName), before);
        }
        EXPECT_EQ(report.replacedNotice.has_value(), c.notKeptNotice);
        const bool saved = c.ending == SaveReport::Ending::Saved;
        // The callback runs once for a save that goes through and not at all for a declined one.
        EXPECT_EQ(beforeWrite, saved ? 1 : 0);
        // Compared with the expected result rather than asserted true, so a declined save that
        // wrote the document anyway fails here.
        EXPECT_EQ(ReadBytes(target) == CharacterFileBytes(scene.document.Data()), saved);
        EXPECT_EQ(scene.document.IsModified(), !saved);
        EXPECT_EQ(ReadBytes(target) == before, !saved);
    }
}

// One save meets both obstacles. The replace answer stays at its default of true, which lets the
// save go on to the failing copy, and the second question is the one that is declined.
TEST(SavePolicy, TheQuestionsNameTheFileAndWhy)
{
    SaveScene scene;
    FakeBackups backups;
    backups.canKeepReplaced = false;
    backups.copyFails = true;
    FakeQuestions questions;
    questions.saveAnyway = false;
    scene.changeOnDisk();
    ASSERT_EQ(SaveDocument(scene.document, QString(), questions, {}, backups).ending,
              SaveReport::Ending::Declined);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    ASSERT_EQ(questions.asked,
              (QStringList{QStringLiteral("replace"), QStringLiteral("without backup")}));
    EXPECT_EQ(questions.lastQuestion,
              QStringLiteral("Quillmark could not keep a backup of %1: the folder cannot be "
                             "made\n\nSave anyway?")
                  .arg(QDir::toNativeSeparators(scene.path)));
    // The replace question says what the other program changed, from the document to the file
    // (whose stash gold it holds without its presence bit: the bytes after the header shift).
    EXPECT_TRUE(questions.lastDetails.startsWith(QStringLiteral("Gold on person: 4321 → 0\n")))
        << qPrintable(questions.lastDetails);
}

// An exception from the callback must leave SaveDocument unchanged in type and before the file is
// touched.
TEST(SavePolicy, WhatTheWindowDoesBeforeTheWriteCanStopIt)
{
    SaveScene scene;
    FakeBackups backups;
    FakeQuestions questions;
    const QByteArray before = ReadBytes(scene.path);
    EXPECT_THROW(static_cast<void>(SaveDocument(
                     scene.document, QString(), questions,
                     [] { throw std::runtime_error("not a number"); }, backups)),
                 std::runtime_error);
    EXPECT_EQ(ReadBytes(scene.path), before);
    EXPECT_FALSE(QFile::exists(scene.keptName));
}

namespace {

// A made-up outcome of a write and the report expected from it; no file is written.
struct WriteCase {
    const char *name;
    CharacterSaveOutcome outcome;
    QString target;
    SaveReport::Ending ending;
    // The box's text, when it is not the outcome's own failure.
    std::optional<QString> failure;
};

// The two variants differ in refused alone, so a difference between their reports comes from that
// flag or from the target's folder.
CharacterSaveOutcome failed(bool refused)
{
    CharacterSaveOutcome outcome;
    outcome.failure = WriteFailure::CouldNotWrite;
    outcome.reason = QStringLiteral("Permission denied");
    outcome.untouched = true;
    outcome.refused = refused;
    return outcome;
}

// Leaves failure unset: the write counts as saved, with a notice that it could not be confirmed.
CharacterSaveOutcome unconfirmed()
{
    CharacterSaveOutcome outcome;
    outcome.unconfirmed = QStringLiteral("Input/output error");
    return outcome;
}

} // namespace

TEST(SavePolicy, TheReportOfAWriteCarriesTheTextsTheWindowShows)
{
    QProcessEnvironment windows;
    windows.insert(QStringLiteral("ProgramFiles"), QStringLiteral("C:\\Program Files"));
    windows.insert(QStringLiteral("LOCALAPPDATA"), QStringLiteral("C:\\Users\\me\\AppData\\Local"));
    // Replaces the environment for the whole process, so the rows give the same result whatever
    // folders the machine has. The checks up to the reset are EXPECTs: an ASSERT would return
    // early and leave the setting in place for later tests.
    SetProgramFilesEnvironment(windows);
    const QString underProgramFiles = QStringLiteral("C:/Program Files/Diablo II/save/hero.d2s");
    const QString elsewhere = QStringLiteral("C:/Users/me/hero.d2s");
    using E = SaveReport::Ending;
    const std::vector<WriteCase> cases{
        {"a save that is done", {}, elsewhere, E::Saved, std::nullopt},
        {"a save the system could not confirm", unconfirmed(), elsewhere, E::Saved, std::nullopt},
        {"a refused save elsewhere", failed(true), elsewhere, E::Failed, std::nullopt},
        {"a failed save under Program Files that was not refused", failed(false), underProgramFiles,
         E::Failed, std::nullopt},
        {"a refused save under Program Files", failed(true), underProgramFiles, E::Failed,
         SaveFailure::AdministratorRightsNeeded},
    };
    for (const WriteCase &c : cases) {
        SCOPED_TRACE(c.name);
        const SaveReport report = ReportOfWrite(c.target, c.outcome);
        EXPECT_EQ(report.ending, c.ending);
        EXPECT_EQ(report.target, c.target);
        EXPECT_EQ(report.unconfirmedNotice, c.outcome.UnconfirmedNotice());
        if (c.ending == E::Saved) {
            EXPECT_TRUE(report.failure.isEmpty());
            continue;
        }
        // The argument of value_or is evaluated even when the row has its own text, so the outcome
        // of each failed row must have its failure set.
        EXPECT_EQ(report.failure, c.failure.value_or(*c.outcome.failure));
        EXPECT_EQ(report.reason, c.outcome.reason);
        EXPECT_EQ(report.detail, c.outcome.FailureDetail());
    }
    SetProgramFilesEnvironment(std::nullopt);

    // What the save's box says of the file it replaced.
    CharacterSaveOutcome changed;
    changed.changedWhileSaving = true;
    EXPECT_EQ(ReportOfWrite(elsewhere, changed).replacedNotice,
              QStringLiteral("%1 was changed by another program while Quillmark saved it: its "
                             "version is kept as a backup.")
                  .arg(QDir::toNativeSeparators(elsewhere)));
    // The same outcome with a reason for not keeping the file: this text takes the place of the
    // one above, since no backup exists to point to.
    changed.replacedNotKept = QStringLiteral("No space left on device");
    EXPECT_EQ(ReportOfWrite(elsewhere, changed).replacedNotice,
              QStringLiteral("Quillmark could not keep a backup of %1: No space left on device")
                  .arg(QDir::toNativeSeparators(elsewhere)));
    EXPECT_EQ(ReportOfWrite(elsewhere, {}).replacedNotice, std::nullopt);
}
