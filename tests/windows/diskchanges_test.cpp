// The game and the editor share the file: another program's change noticed before a save and
// when the program comes back, Reload, the backups kept before saves, and Restore Backup.

#include "support/characterfixture.h"
#include "support/fakedialogs.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "backups.h"
#include "filereader.h"
#include "savefile.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Drives a real frame and character window while the sandbox's fake dialogs stand in for the user:
// a test queues its answers, triggers a menu item, then checks the recorded questions. Most tests
// open the sample through openHero, edit the window with change, and let writeAsTheGame put other
// bytes under the same name. The outcome is judged by comparing whole files and whole characters
// as bytes. Answers have to be queued before the action that asks for them, and a question left
// without one is expected to end as the refusal.
const QString Caption = QStringLiteral("Quillmark");

// The whole text is built here because two tests compare it exactly: the first save over a foreign
// change, and the save that follows a No when coming back.
QString replaceQuestion(const QString &file)
{
    return Shown(file) +
           QStringLiteral(" was changed by another program after Quillmark read it. The "
                          "game saves a character when a game is left.\n\nReplace it "
                          "with the character in this window?");
}

// Another program's save: the same layout with another level, written a while later.
QByteArray writeAsTheGame(const QString &path, std::uint8_t level)
{
    CharacterData data;
    // QVERIFY leaves its function with a plain return, which a function returning bytes cannot
    // compile, hence the lambda. A failure ends the lambda alone: the test is marked as failed but
    // the lines after it still run.
    [&] { QVERIFY(ReadCharacterFile(path, data)); }();
    data.VitalsBlock[Vitals::CharLevel] = level;
    const QByteArray bytes = CharacterFileBytes(data);
    [&] { QVERIFY(WriteAsAnotherProgram(path, bytes)); }();
    return bytes;
}

} // namespace

// QObject has to be the first base for moc; the fixture is a private base and supplies the sandbox
// and the frame. Each function ending in _data fills the rows for the test of the same name.
class DiskChangesTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row as well as before each test, so rows share neither a
    // frame nor recorded dialogs from an earlier window.
    void init() { StartFrame({1000, 800}); }
    void cleanup() { FinishWindows(); }

    void everySaveAsksBeforeReplacingAnotherProgramsChange_data();
    void everySaveAsksBeforeReplacingAnotherProgramsChange();
    void replaceKeepsTheGamesBytesInABackupThatRestoreBringsBack();
    void aSecondSaveInARunKeepsNoSecondBackup();
    void theBackupIsTheOldFileItselfOrACopy_data();
    void theBackupIsTheOldFileItselfOrACopy();
    void aBackupThatCannotBeKeptAsks_data();
    void aBackupThatCannotBeKeptAsks();
    void reloadIsOneUndoStepAndAsksBeforeDroppingChanges();
    void comingBackAsksOnceAboutEachChange_data();
    void comingBackAsksOnceAboutEachChange();
    void aTouchedFileWithTheSameBytesIsNoChange();
    void aBackupThatCannotBeReadChangesNothing();
    void aBackupOfAnotherFormatAsksAsAnOpenDoes();

private:
    QString mFile;
    // The file's bytes before any window opened it: what a first backup has to hold, and what must
    // still be on the disk after a refused save.
    QByteArray mOriginal;

    // Sets mFile and mOriginal, so a test calls it before using either. The result may be null
    // when the open fails, which is why the callers verify it first.
    CharacterWindow *openHero()
    {
        mFile = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 3, 3);
        mOriginal = ReadBytes(mFile);
        return OpenCharacter(mFile);
    }
    // Edits the data directly instead of typing into a field, then records the edit as one step.
    // The amount 4321 appears again in the difference text expected when coming back to a modified
    // window.
    void change(CharacterWindow *child)
    {
        child->Document().Data().Gold = 4321;
        child->Document().Data().HasGold = true;
        child->Document().RecordStep();
    }
};

// The strings select a branch in the test's lambda: anything but "save" and "save as" takes the
// closing branch, and there anything but "close" closes the whole frame.
void DiskChangesTest::everySaveAsksBeforeReplacingAnotherProgramsChange_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("File > Save") << "save";
    QTest::newRow("File > Save As onto its own file") << "save as";
    QTest::newRow("closing, answered Save") << "close";
    QTest::newRow("exit, answered Save") << "exit";
}

void DiskChangesTest::everySaveAsksBeforeReplacingAnotherProgramsChange()
{
    QFETCH(QString, path);
    CharacterWindow *child = openHero();
    QVERIFY(child);
    change(child);
    // Taken now because the second run closes the window in two of the rows, and the child pointer
    // can't be used after that.
    const QByteArray mine = CharacterFileBytes(child->Document().Data());
    const QByteArray theirs = writeAsTheGame(mFile, 12);

    // Cancel, the default: nothing is written, and a closing or an exit stops.
    const auto run = [&] {
        // Runs twice, so each run queues its own file name or Save answer. When closing, the
        // question about unsaved changes comes first and the one about replacing follows from its
        // Save.
        if (path == QStringLiteral("save")) {
            mFrame->FileSaveItem->trigger();
        } else if (path == QStringLiteral("save as")) {
            mSandbox->Dialogs->SaveAnswers.push_back(mFile);
            mFrame->FileSaveAsItem->trigger();
        } else {
            mSandbox->Dialogs->SaveChangesAnswers.push_back(SaveChangesAnswer::Save);
            if (path == QStringLiteral("close"))
                mFrame->FileCloseItem->trigger();
            else
                mFrame->close();
        }
    };
    // No button answer is queued for this run. The checks below expect that to count as Cancel:
    // the other program's bytes stay, the window stays open and its changes stay unsaved.
    run();
    QCOMPARE(mSandbox->Dialogs->ButtonQuestions.size(), 1);
    const QuestionSpec asked = mSandbox->Dialogs->ButtonQuestions.constFirst();
    QCOMPARE(asked.text, replaceQuestion(mFile));
    QCOMPARE(asked.caption, Caption);
    QCOMPARE(asked.buttons, (QStringList{"&Replace", "Cancel"}));
    // Buttons are numbered from 0, so 1 is Cancel for both Enter and Escape, and a hasty key press
    // does not overwrite the game's save.
    QCOMPARE(asked.defaultButton, 1);
    QCOMPARE(asked.escapeButton, 1);
    QCOMPARE(ReadBytes(mFile), theirs);
    QCOMPARE(CharacterWindows(*mFrame).size(), 1);
    QVERIFY(mFrame->isVisible());
    QVERIFY(child->IsModified());

    // Replace writes the window's character (and a closing or an exit goes on).
    mSandbox->Dialogs->ButtonAnswers.push_back(0);
    run();
    // Compared with the bytes saved earlier, not with the child, which may be gone by now.
    QCOMPARE(ReadBytes(mFile), mine);
}

void DiskChangesTest::replaceKeepsTheGamesBytesInABackupThatRestoreBringsBack()
{
    CharacterWindow *child = openHero();
    QVERIFY(child);
    change(child);
    // The first save keeps the file as it was opened.
    mFrame->FileSaveItem->trigger();
    const CharacterBackups &backups = CharacterBackups::Program();
    QCOMPARE(backups.List(mFile).size(), std::size_t(1));
    QCOMPARE(ReadBytes(backups.List(mFile).front().path), mOriginal);
    const QByteArray mine = ReadBytes(mFile);

    // Built from the file just saved, so it holds the window's gold with level 20. A restore that
    // brought back the wrong bytes would show in the level.
    const QByteArray theirs = writeAsTheGame(mFile, 20);
    mSandbox->Dialogs->ButtonAnswers.push_back(0);
    mFrame->FileSaveItem->trigger();
    QCOMPARE(ReadBytes(mFile), mine);
    const auto kept = backups.List(mFile);
    // The second save adds a backup because the file held another program's bytes. The list runs
    // newest first: those bytes are in front, the file as it was opened comes after them.
    QCOMPARE(kept.size(), std::size_t(2));
    QCOMPARE(ReadBytes(kept.front().path), theirs);

    // Restore Backup lists them newest first and brings the chosen one back as one step.
    mFrame->UpdateFileItems();
    QVERIFY(mFrame->FileRestoreBackupItem->isEnabled());
    // Row 0 is the newest backup, the one with the game's bytes.
    mSandbox->Dialogs->ListAnswers.push_back(0);
    mFrame->FileRestoreBackupItem->trigger();
    QCOMPARE(mSandbox->Dialogs->ListChoices.size(), 1);
    const ListChoiceSpec &choice = mSandbox->Dialogs->ListChoices.constFirst();
    QCOMPARE(choice.objectName, QStringLiteral("BackupDialog"));
    QCOMPARE(choice.title, QStringLiteral("Restore backup"));
    QCOMPARE(choice.listName, QStringLiteral("BackupList"));
    QCOMPARE(choice.chooseName, QStringLiteral("RestoreButton"));
    QCOMPARE(choice.chooseCaption, QStringLiteral("&Restore"));
    QCOMPARE(choice.lines.size(), 2);
    // The line is the backup's time, two spaces and its size in bytes, so the size of the game's
    // file has to match as well as the time.
    QCOMPARE(choice.lines[0], kept.front().time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                                  QStringLiteral("  %1 bytes").arg(theirs.size()));
    QCOMPARE(CharacterFileBytes(child->Document().Data()), theirs);
    // Modified, because the window now holds level 20 while the file still holds what was saved
    // before.
    QVERIFY(child->IsModified());
    QCOMPARE(ReadBytes(mFile), mine); // nothing on the disk changes until Save
    QCOMPARE(child->LevelEdit->text(), QStringLiteral("20"));
    mFrame->EditUndoItem->trigger();
    QCOMPARE(CharacterFileBytes(child->Document().Data()), mine);
    // One undo is enough to reach the saved state again, which shows that the restore was recorded
    // as a single step.
    QVERIFY(!child->IsModified());
}

void DiskChangesTest::aSecondSaveInARunKeepsNoSecondBackup()
{
    CharacterWindow *child = openHero();
    QVERIFY(child);
    change(child);
    mFrame->FileSaveItem->trigger();
    child->Document().Data().Gold = 1;
    child->Document().RecordStep();
    mFrame->FileSaveItem->trigger();
    // Before the second save the file held what this window had written itself, so the count stays
    // at 1. Compare the test above, where foreign bytes in between make it 2.
    QCOMPARE(CharacterBackups::Program().List(mFile).size(), std::size_t(1));
    QVERIFY(mSandbox->Dialogs->ButtonQuestions.isEmpty());

    // A new file has nothing to keep.
    const QString copy = mSandbox->Path(QStringLiteral("copy.d2s"));
    mSandbox->Dialogs->SaveAnswers.push_back(copy);
    mFrame->FileSaveAsItem->trigger();
    QCOMPARE(ReadBytes(copy), CharacterFileBytes(child->Document().Data()));
    // Backups are listed by the character's path, so the one kept for the first file does not
    // appear here.
    QVERIFY(CharacterBackups::Program().List(copy).empty());
}

void DiskChangesTest::theBackupIsTheOldFileItselfOrACopy_data()
{
    QTest::addColumn<bool>("secondNameRefused");
    QTest::newRow("the old file under a second name") << false;
    QTest::newRow("refused: a copy") << true;
}

// Where the backups lie on the character's file system, the save gives the old file a second
// name as it replaces it; when the system refuses that name, the old file is copied and saved
// over all the same, with no question.
void DiskChangesTest::theBackupIsTheOldFileItselfOrACopy()
{
    QFETCH(bool, secondNameRefused);
    CharacterWindow *child = openHero();
    QVERIFY(child);
    change(child);
    // Gives the file's inode number, or 0 when stat fails. Two names with the same number are one
    // file on the same file system.
    const auto inode = [](const QString &path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
    };
    // Read before the save, since afterwards the name leads to the new file. It is used on Linux
    // alone, hence the attribute.
    [[maybe_unused]] const auto before = inode(mFile);
    // The hook returns false to make a step fail. It does so for KeepOld in the refused row and
    // lets every other step pass, so the save itself can still succeed.
    SetStepFaultHook([secondNameRefused](SaveStep step) {
        return !(secondNameRefused && step == SaveStep::KeepOld);
    });
    mFrame->FileSaveItem->trigger();
    // Cleared before the checks: a failing QCOMPARE returns at once and would leave the hook set
    // for the tests that follow.
    SetStepFaultHook({});
    QCOMPARE(ReadBytes(mFile), CharacterFileBytes(child->Document().Data()));
    QVERIFY(!child->IsModified());
    QVERIFY(mSandbox->Dialogs->Questions.isEmpty());
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
    const auto kept = CharacterBackups::Program().List(mFile);
    QCOMPARE(kept.size(), std::size_t(1));
    QCOMPARE(ReadBytes(kept.front().path), mOriginal);
#ifdef Q_OS_LINUX
    // With the second name allowed the inode must be the old file's; when it is refused the right
    // side is false, so the backup must be a different file, a copy.
    QCOMPARE(inode(kept.front().path) == before, !secondNameRefused);
#endif
}

void DiskChangesTest::aBackupThatCannotBeKeptAsks_data()
{
    QTest::addColumn<bool>("saveAnyway");
    QTest::newRow("No: nothing is written") << false;
    QTest::newRow("Yes: saved without a backup") << true;
}

void DiskChangesTest::aBackupThatCannotBeKeptAsks()
{
    QFETCH(bool, saveAnyway);
    CharacterWindow *child = openHero();
    QVERIFY(child);
    change(child);
    // A file where the backups' folder of this character should be.
    const QString folder = CharacterBackups::Program().FolderOf(mFile);
    // Creates the parent folder and no more, leaving the folder's own name free for the plain file
    // that blocks it.
    QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
    QVERIFY(WriteBytes(folder, QByteArrayLiteral("in the way")));

    mSandbox->Dialogs->QuestionAnswers.push_back(saveAnyway);
    mFrame->FileSaveItem->trigger();
    QCOMPARE(mSandbox->Dialogs->Questions.size(), 1);
    const RecordedMessage asked = mSandbox->Dialogs->Questions.constFirst();
    QVERIFY2(asked.text.startsWith(QStringLiteral("Quillmark could not keep a backup of ") +
                                   Shown(mFile) + QStringLiteral(": ")),
             qPrintable(asked.text));
    QVERIFY(asked.text.endsWith(QStringLiteral("\n\nSave anyway?")));
    QCOMPARE(asked.caption, Caption);
    // No must leave the opened bytes untouched; Yes must write the window's character although no
    // backup could be made.
    QCOMPARE(ReadBytes(mFile),
             saveAnyway ? CharacterFileBytes(child->Document().Data()) : mOriginal);
    QCOMPARE(child->IsModified(), !saveAnyway);
    // Removal fails if the file is missing, so this also checks that the save did not clear it out
    // of the way.
    QVERIFY(QFile::remove(folder));
}

void DiskChangesTest::reloadIsOneUndoStepAndAsksBeforeDroppingChanges()
{
    CharacterWindow *child = openHero();
    QVERIFY(child);
    QVERIFY(mFrame->FileReloadItem->isEnabled());
    QCOMPARE(mFrame->FileReloadItem->shortcuts(), QKeySequence::keyBindings(QKeySequence::Refresh));
    change(child);
    const QByteArray mine = CharacterFileBytes(child->Document().Data());
    const QByteArray theirs = writeAsTheGame(mFile, 33);

    // With changes it asks; No keeps them.
    mFrame->FileReloadItem->trigger();
    QCOMPARE(mSandbox->Dialogs->Questions.size(), 1);
    QCOMPARE(mSandbox->Dialogs->Questions.constFirst(),
             RecordedMessage(QStringLiteral("Drop the changes in this window and read ") +
                                 Shown(mFile) + QStringLiteral(" again?"),
                             Caption));
    // No answer was queued for the first question, and the window is expected to keep its gold as
    // after a No.
    QCOMPARE(CharacterFileBytes(child->Document().Data()), mine);

    mSandbox->Dialogs->QuestionAnswers.push_back(true);
    mFrame->FileReloadItem->trigger();
    QCOMPARE(CharacterFileBytes(child->Document().Data()), theirs);
    QCOMPARE(child->LevelEdit->text(), QStringLiteral("33"));
    // Reading the file again leaves window and disk equal, so the window counts as unmodified even
    // though a step was recorded.
    QVERIFY(!child->IsModified());
    QCOMPARE(child->windowTitle(), Shown(mFile));

    // Undo gives back the window's own state; no question on the next save of what it read.
    mFrame->EditUndoItem->trigger();
    QCOMPARE(CharacterFileBytes(child->Document().Data()), mine);
    // Undo brings back the gold and the old level, while the disk holds level 33, so there is
    // something to save again.
    QVERIFY(child->IsModified());
    mFrame->FileSaveItem->trigger();
    QVERIFY(mSandbox->Dialogs->ButtonQuestions.isEmpty());
    QCOMPARE(ReadBytes(mFile), mine);

    // A new character has no file to read again.
    mFrame->FileNewItem->trigger();
    mFrame->UpdateMenuItems();
    QVERIFY(!mFrame->FileReloadItem->isEnabled());
}

// The two columns cover two different questions: an unmodified window gets one with named buttons,
// a modified one gets a warning that its changes will be dropped.
void DiskChangesTest::comingBackAsksOnceAboutEachChange_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("answer");
    QTest::newRow("unmodified, Yes") << false << true;
    QTest::newRow("unmodified, No") << false << false;
    QTest::newRow("modified, Yes") << true << true;
    QTest::newRow("modified, No") << true << false;
}

void DiskChangesTest::comingBackAsksOnceAboutEachChange()
{
    QFETCH(bool, modified);
    QFETCH(bool, answer);
    CharacterWindow *child = openHero();
    QVERIFY(child);
    if (modified)
        change(child);
    // Taken after the optional change, so in the modified rows it includes the gold that a No has
    // to preserve.
    const QByteArray before = CharacterFileBytes(child->Document().Data());
    const QByteArray theirs = writeAsTheGame(mFile, 44);

    // The two questions draw on separate answer queues: a bool for the warning, a button number
    // for the other, where Yes is 0 and No is 1.
    if (modified)
        mSandbox->Dialogs->QuestionAnswers.push_back(answer);
    else
        mSandbox->Dialogs->ButtonAnswers.push_back(answer ? 0 : 1);
    mFrame->NoticeDiskChanges();
    if (modified) {
        QCOMPARE(mSandbox->Dialogs->Questions.size(), 1);
        QCOMPARE(
            mSandbox->Dialogs->Questions.constFirst(),
            RecordedMessage(Shown(mFile) + QStringLiteral(" was changed by another program, and "
                                                          "this window has changes that are not "
                                                          "saved. Read it again and drop them?"),
                            Caption, QString(),
                            // From the window to the file: its gold is not on the disk.
                            QStringLiteral("Level: 0 → 44\nGold on person: 4321 → 0")));
    } else {
        QCOMPARE(mSandbox->Dialogs->ButtonQuestions.size(), 1);
        const QuestionSpec asked = mSandbox->Dialogs->ButtonQuestions.constFirst();
        QCOMPARE(asked.text,
                 Shown(mFile) + QStringLiteral(" was changed by another program. Read it again?"));
        QCOMPARE(asked.buttons, (QStringList{"&Yes", "&No"}));
        QCOMPARE(asked.defaultButton, 0);
        QCOMPARE(asked.detailed, QStringLiteral("Level: 0 → 44"));
    }
    QCOMPARE(CharacterFileBytes(child->Document().Data()), answer ? theirs : before);

    // The same change is not asked about again, neither when the program comes back nor when
    // the window becomes the active child.
    const qsizetype asked =
        mSandbox->Dialogs->Questions.size() + mSandbox->Dialogs->ButtonQuestions.size();
    // Both ways of noticing are tried, for the whole program and for one window. The sum of the
    // two lists is compared, so a repeat of either kind would be caught.
    mFrame->NoticeDiskChanges();
    mFrame->NoticeDiskChanges(child);
    QCOMPARE(mSandbox->Dialogs->Questions.size() + mSandbox->Dialogs->ButtonQuestions.size(),
             asked);
    // After Yes the window holds the file's own bytes, so the check on the next save applies to
    // the No rows.
    if (answer)
        return;
    // After No, the next save asks as before any save over another program's change.
    mFrame->FileSaveItem->trigger();
    // The last question is taken because an unmodified window has already recorded one in the same
    // list. Saving asks here even if the window itself has no changes.
    QCOMPARE(mSandbox->Dialogs->ButtonQuestions.constLast().text, replaceQuestion(mFile));
    QCOMPARE(ReadBytes(mFile), theirs);
}

void DiskChangesTest::aTouchedFileWithTheSameBytesIsNoChange()
{
    CharacterWindow *child = openHero();
    QVERIFY(child);
    QVERIFY(WriteBytes(mFile, mOriginal));
    QFile file(mFile);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The time is set a minute ahead so that it differs from the one seen at opening however
    // coarse the file system's clock is. setFileTime needs the file open.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                             QFileDevice::FileModificationTime));
    file.close();
    mFrame->NoticeDiskChanges();
    change(child);
    // The save makes its own check for a foreign change, so it is tried as well as coming back; a
    // newer time over equal bytes must raise no question in either.
    mFrame->FileSaveItem->trigger();
    QVERIFY(mSandbox->Dialogs->Questions.isEmpty());
    QVERIFY(mSandbox->Dialogs->ButtonQuestions.isEmpty());
    QCOMPARE(ReadBytes(mFile), CharacterFileBytes(child->Document().Data()));
}

void DiskChangesTest::aBackupThatCannotBeReadChangesNothing()
{
    CharacterWindow *child = openHero();
    QVERIFY(child);
    change(child);
    mFrame->FileSaveItem->trigger();
    // Taken after the save, so the window starts out unmodified and any effect of the failed
    // restore would show in the bytes or in that state.
    const QByteArray mine = CharacterFileBytes(child->Document().Data());
    QCOMPARE(CharacterBackups::Program().List(mFile).size(), std::size_t(1));
    // Every read fails, as on a bad sector.
    SetReadFaultHook([](std::int64_t, std::int64_t) { return false; });
    mSandbox->Dialogs->ListAnswers.push_back(0);
    // The item's state is refreshed first, because an action that is disabled ignores trigger().
    mFrame->UpdateFileItems();
    mFrame->FileRestoreBackupItem->trigger();
    // Reads have to work again before the checks, which may return early and would otherwise pass
    // the fault on to later tests.
    SetReadFaultHook(nullptr);
    QCOMPARE(mSandbox->Dialogs->Messages.size(), 1);
    QCOMPARE(mSandbox->Dialogs->Messages.constLast().text, QStringLiteral("Failed to open file"));
    QCOMPARE(CharacterFileBytes(child->Document().Data()), mine);
    QVERIFY(!child->IsModified());
}

// Restore reads a backup as an open reads a file: one of a later version asks the open's
// question first, and No leaves the window as it was.
void DiskChangesTest::aBackupOfAnotherFormatAsksAsAnOpenDoes()
{
    CharacterWindow *child = openHero();
    QVERIFY(child);
    change(child);
    mFrame->FileSaveItem->trigger();
    const QByteArray mine = CharacterFileBytes(child->Document().Data());
    const auto kept = CharacterBackups::Program().List(mFile);
    QCOMPARE(kept.size(), std::size_t(1));
    // The backup is rewritten under its own path with one byte changed, so it stays in the list as
    // the newest entry.
    QByteArray later = ReadBytes(kept.front().path);
    later[4] = char(96); // the file version
    QVERIFY(WriteBytes(kept.front().path, later));
    // Drops whatever was recorded so far, so that the count of 1 below belongs to the restore.
    mSandbox->Dialogs->Questions.clear();
    mSandbox->Dialogs->ListAnswers.push_back(0);
    mFrame->UpdateFileItems();
    mFrame->FileRestoreBackupItem->trigger();
    QCOMPARE(mSandbox->Dialogs->Questions.size(), 1);
    QVERIFY(mSandbox->Dialogs->Questions.constFirst().text.contains(
        QStringLiteral("saved by a later version of the game (file version 96)")));
    QCOMPARE(CharacterFileBytes(child->Document().Data()), mine);
    QVERIFY(!child->IsModified());
}

// Supplies the program's main. The generated moc code is included after it because the class with
// Q_OBJECT is declared in a source file, not in a header.
QUILLMARK_TEST_MAIN(DiskChangesTest)
#include "diskchanges_test.moc"
