/*
 * Drives a character window through creation, loading, saving, failed saving and closing. A
 * typical test writes a sample file into the sandbox, opens it with OpenWindow, changes the
 * document's data directly and calls SaveCharacterData. It then compares four things that must
 * agree: the bytes on disk, the document's file name, the caption with its modified mark, and the
 * messages recorded in mSandbox->Dialogs. Failures are injected through SetWriteFaultHook and
 * SetStepFaultHook, which are set after the sample is written and backups are paused, so that they
 * hit the save under test.
 */
#include "support/characterfixture.h"
#include "support/fakedialogs.h"
#include "support/focus.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "characterfile.h"
#include "characterwindow.h"
#include "childwindows.h"
#include "exitevents.h"
#include "itemeditorwindow.h"
#include "savefile.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <sys/stat.h>
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <memory>
#include <stdexcept>

namespace {

// Caption of the box for a save that failed. A failed load uses "Error" and a save that was done
// but not confirmed uses "Quillmark", so the caption tells the outcomes apart.
const QString SaveError = QStringLiteral("Error saving the character");

// Gives nullptr for an empty area, for two or more children and for a child of another type.
// Comparing the result with a window therefore checks both that it is in the area and that it is
// alone there.
CharacterWindow *onlyCharacterWindow(QMdiArea &area)
{
    const QList<QMdiSubWindow *> children = area.subWindowList();
    return children.size() == 1 ? qobject_cast<CharacterWindow *>(children[0]->widget()) : nullptr;
}

} // namespace

// QObject has to stay the first base, as moc requires. A slot whose name ends in _data fills the
// rows for the test of the same name, so the two must be renamed together.
class CharacterWindowTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after each test function, and for a test with rows
    // around each row. cleanup() also runs after a failed check, which returns early from the
    // test.
    void init();
    void cleanup();

    void newCharacterIsEmptyAndCalledJohnDoe();
    void windowDesign();
    void loadShowsTheCountTheFileStates_data();
    void loadShowsTheCountTheFileStates();
    void unreadableFileLeavesNoWindow_data();
    void unreadableFileLeavesNoWindow();
    void saveWritesToFileName();
    void saveToPathAdoptsThePath();
    void newCharacterSavedAsIsAsMade();
    void saveOfNeverSavedCharacterFails();
    void saveFailureKeepsNameCaptionAndFile_data();
    void saveFailureKeepsNameCaptionAndFile();
    void saveThatCouldNotBeConfirmedCountsAsDone_data();
    void saveThatCouldNotBeConfirmedCountsAsDone();
    void failedRewriteInPlaceThatCouldNotRestoreSaysKeepTheBackup();
    void errorWhileCommittingStopsTheSave_data();
    void errorWhileCommittingStopsTheSave();
    void saveOfAnotherChildWindowCommitsNothing();
    void closeReleasesItemsAndDestroysTheWindow();
    void editItemsOpensOneItemEditor();

private:
};

void CharacterWindowTest::init()
{
    StartClientArea();
}

void CharacterWindowTest::cleanup()
{
    FinishWindows();
}

void CharacterWindowTest::newCharacterIsEmptyAndCalledJohnDoe()
{
    auto *child = new CharacterWindow(mArea.get());
    // The constructor itself puts the window into the area: nothing here calls addSubWindow, yet
    // the window is found as the only child.
    QCOMPARE(onlyCharacterWindow(*mArea), child);
    QCOMPARE(child->windowTitle(), QStringLiteral("JohnDoe"));
    QVERIFY(child->Document().FileName().isEmpty());
    // Comparing the serialized bytes covers whatever is written to a file, without a check for
    // each field.
    QCOMPARE(CharacterFileBytes(child->Document().Data()), NewCharacterFileBytes());
    QVERIFY(child->Document().Data().Items.empty());
    QCOMPARE(child->ItemEditor(), nullptr);
    QVERIFY(!child->IsUpdatingActs());
    QVERIFY(!child->IsUpdatingQuest());
    // Before a load the caption ends without a number and spells "Items" with a capital; after one
    // it reads, for example, "Number of items: 3". Both spellings are compared exactly.
    QCOMPARE(child->ItemCountCaption->text(), QStringLiteral("Number of Items: "));
    QVERIFY(!child->IsClosing());
    QVERIFY(child->isVisible());
    QCOMPARE(child->Owner(), mArea.get());
}

void CharacterWindowTest::windowDesign()
{
    auto *child = new CharacterWindow(mArea.get());
    QCOMPARE(child->objectName(), QStringLiteral("MDIChild"));
    QCOMPARE(child->size(), QSize(678, 462));
    QCOMPARE(child->font().pixelSize(), 11);
    QCOMPARE(child->font().family(), QStringLiteral("Arial"));
    // The lookup by object name must give the very widget the public member points to, so neither
    // can be changed without the other.
    QCOMPARE(child->findChild<QLabel *>(QStringLiteral("ItemCountCaption")),
             child->ItemCountCaption);
    auto *button = child->findChild<QPushButton *>(QStringLiteral("ItemEditButton"));
    QCOMPARE(button, child->ItemEditButton);
    QCOMPARE(button->text(), QStringLiteral("Edit Items"));
    // Bottom left, the count to the left of the button.
    const QRect label = child->ItemCountCaption->geometry();
    QVERIFY(label.top() >= 375 && label.bottom() <= 405);
    QVERIFY(button->geometry().top() >= 375 && button->geometry().bottom() <= 405);
    // QRect::right() is the last pixel column inside the rectangle, so a label ending at column 99
    // beside a button starting at 100 passes, and a shared column fails.
    QVERIFY(label.right() < button->geometry().left());
    QVERIFY(button->geometry().right() <= 335);
}

void CharacterWindowTest::loadShowsTheCountTheFileStates_data()
{
    QTest::addColumn<int>("itemCount");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("caption");
    // The stated count and the number of records are separate columns because a file may disagree
    // with itself: here it states 3 and holds 5, the caption shows 3 and Items still gets all 5.
    QTest::newRow("fewer than the records") << 3 << 5 << QStringLiteral("Number of items: 3");
    // 65535 is the largest value of the 16-bit count; read as a signed number it would show as -1.
    QTest::newRow("largest count") << 65535 << 1 << QStringLiteral("Number of items: 65535");
    QTest::newRow("none") << 0 << 0 << QStringLiteral("Number of items: 0");
}

void CharacterWindowTest::loadShowsTheCountTheFileStates()
{
    QFETCH(int, itemCount);
    QFETCH(int, records);
    QFETCH(QString, caption);
    const QString file =
        mSandbox->WriteSample(QStringLiteral("hero.d2s"), std::uint16_t(itemCount), records);
    auto *child = OpenWindow(mArea.get(), file);
    QCOMPARE(onlyCharacterWindow(*mArea), child);
    QCOMPARE(child->Document().FileName(), file);
    QCOMPARE(child->ItemCountCaption->text(), caption);
    QCOMPARE(child->Document().Data().ItemCount, itemCount);
    QCOMPARE(child->Document().Data().Items.size(), std::size_t(records));
    // Writing the loaded data out again must give the file's own bytes, so loading may not correct
    // a count that differs from the records.
    QCOMPARE(CharacterFileBytes(child->Document().Data()), ReadBytes(file));
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void CharacterWindowTest::unreadableFileLeavesNoWindow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("informative");
    // Under the file's path, so that a box among several says which file it is about.
    QTest::newRow("missing") << QStringLiteral("missing")
                             << QStringLiteral("There is no such file.");
    QTest::newRow("directory") << QStringLiteral("directory")
                               << QStringLiteral("It is a folder, not a file.");
    QTest::newRow("larger than 64 MiB")
        << QStringLiteral("huge")
        << QStringLiteral("The file is larger than 64 MiB, more than any character.");
#ifndef Q_OS_WIN // Windows keeps no pipes in folders, and its names are no bytes.
    QTest::newRow("pipe") << QStringLiteral("pipe") << QStringLiteral("It is not a regular file.");
    QTest::newRow("name not UTF-8")
        << QStringLiteral("latin1")
        << QStringLiteral("The file's name is not valid UTF-8 (it holds a byte of another "
                          "encoding, such as Latin-1), and Quillmark cannot carry such a name: "
                          "rename the file to open it.");
#endif
}

void CharacterWindowTest::unreadableFileLeavesNoWindow()
{
    QFETCH(QString, kind);
    QFETCH(QString, informative);
    // This path is never created, which is all the "missing" row needs; the other rows put their
    // own path in its place.
    QString file = mSandbox->Path(QStringLiteral("nothing.d2s"));
    if (kind == QStringLiteral("directory")) {
        file = mSandbox->Path(QStringLiteral("folder.d2s"));
        QVERIFY(QDir().mkpath(file));
    }
    if (kind == QStringLiteral("huge")) {
        file = mSandbox->Path(QStringLiteral("huge.d2s"));
        QFile huge(file);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // One byte past the limit, so the check fails if the limit is off by one in the lenient
        // direction.
        QVERIFY(huge.resize(MaxCharacterFileSize + 1)); // sparse: takes no disk space
    }
#ifndef Q_OS_WIN
    if (kind == QStringLiteral("pipe")) {
        file = mSandbox->Path(QStringLiteral("pipe.d2s"));
        // Opening a pipe for reading normally waits for a writer, and there is none here: a load
        // that did so would hang instead of reporting the error.
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    }
    // "h\xe9ros.d2s", as the command line or a dialog hands it over: the byte E9 as U+FFFD.
    const QByteArray latin1 = QFile::encodeName(mSandbox->Folder.path()) + "/h\xe9ros.d2s";
    if (kind == QStringLiteral("latin1")) {
        // Made with POSIX calls on the raw bytes, since a QString path cannot carry the lone byte
        // E9.
        const int fd = ::open(latin1.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, CharacterFileBytes(SampleCharacter(0, 0)).constData(), 645), 645);
        ::close(fd);
        // Decoding loses the byte, so from here on the path no longer leads to the file on disk.
        file = QFile::decodeName(latin1);
    }
    // Runs on every way out, including a failed check. It uses the raw bytes because the decoded
    // name would not find the file; in the other rows there is nothing to remove and the failure
    // of unlink is ignored.
    const auto removeLatin1 = qScopeGuard([&] { ::unlink(latin1.constData()); });
#endif
    QCOMPARE(OpenWindow(mArea.get(), file), nullptr);
    // The whole list is compared, so a second box would fail the test as well as a wrong text.
    QCOMPARE(mSandbox->Dialogs->Messages,
             (QList<RecordedMessage>{
                 {QStringLiteral("Failed to open file"), QStringLiteral("Error"),
                  QDir::toNativeSeparators(file) + QLatin1Char('\n') + informative}}));
    QVERIFY(mArea->subWindowList().isEmpty());
}

void CharacterWindowTest::saveWritesToFileName()
{
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 2, 2);
    auto *child = OpenWindow(mArea.get(), file);
    // The new count makes the expected bytes differ from those on disk, so a save that wrote
    // nothing would be noticed.
    child->Document().Data().ItemCount = 7;
    // An empty path means the document's own file name.
    QVERIFY(child->SaveCharacterData(QString()));
    QCOMPARE(ReadBytes(file), CharacterFileBytes(child->Document().Data()));
    QCOMPARE(child->Document().FileName(), file);
    QCOMPARE(child->windowTitle(), Shown(file));
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void CharacterWindowTest::saveToPathAdoptsThePath()
{
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 2, 2);
    // Read before the save, to show later that saving under another name leaves the first file
    // alone.
    const QByteArray original = ReadBytes(file);
    auto *child = OpenWindow(mArea.get(), file);
    child->Document().Data().ItemCount = 1;
    const QString copy = mSandbox->Path(QStringLiteral("copy.d2s"));
    QVERIFY(child->SaveCharacterData(copy));
    QCOMPARE(ReadBytes(copy), CharacterFileBytes(child->Document().Data()));
    QCOMPARE(ReadBytes(file), original);
    QCOMPARE(child->Document().FileName(), copy);
    QCOMPARE(child->windowTitle(), Shown(copy));
}

void CharacterWindowTest::newCharacterSavedAsIsAsMade()
{
    auto *child = new CharacterWindow(mArea.get());
    const QString file = mSandbox->Path(QStringLiteral("new.d2s"));
    QVERIFY(child->SaveCharacterData(file));
    QCOMPARE(ReadBytes(file), NewCharacterFileBytes());
    QCOMPARE(child->windowTitle(), Shown(file));
}

void CharacterWindowTest::saveOfNeverSavedCharacterFails()
{
    auto *child = new CharacterWindow(mArea.get());
    // Neither the argument nor the document gives a path, so there is nowhere to write and the
    // save must fail without adopting a name.
    QVERIFY(!child->SaveCharacterData(QString()));
    QCOMPARE(mSandbox->Dialogs->Messages.size(), 1);
    QCOMPARE(mSandbox->Dialogs->Messages[0].text,
             QStringLiteral("Could not write to the specified path"));
    QCOMPARE(mSandbox->Dialogs->Messages[0].caption, SaveError);
    QCOMPARE(child->windowTitle(), QStringLiteral("JohnDoe"));
    QVERIFY(child->Document().FileName().isEmpty());
}

void CharacterWindowTest::saveFailureKeepsNameCaptionAndFile_data()
{
    // "fault" picks the injected failure and "informative" is the closing sentence about the state
    // of the disk. That sentence is empty for the missing folder, where the target file never
    // existed.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informative");
    const QString untouched = QStringLiteral("The file on the disk was not changed.");
    QTest::newRow("no such folder")
        << QStringLiteral("folder") << QStringLiteral("Could not write to the specified path")
        << QString();
    QTest::newRow("header") << QStringLiteral("header")
                            << QStringLiteral(
                                   "Failed to write character header.  File may be corrupted")
                            << untouched;
    QTest::newRow("items") << QStringLiteral("items") << QStringLiteral("Error writing to file")
                           << untouched;
    QTest::newRow("file flush") << QStringLiteral("flush")
                                << QStringLiteral("Error writing to file") << untouched;
}

void CharacterWindowTest::saveFailureKeepsNameCaptionAndFile()
{
    QFETCH(QString, fault);
    QFETCH(QString, text);
    QFETCH(QString, informative);
    // A failure after the header needs a file of more than one buffer of writes.
    const int records = fault == QStringLiteral("items") ? 12000 : 2;
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 2, records);
    const QByteArray original = ReadBytes(file);
    auto *child = OpenWindow(mArea.get(), file);
    child->setWindowTitle(Shown(file));
    // Differs from the 2 in the file, so the document counts as modified and has something to
    // lose.
    child->Document().Data().ItemCount = 9;

    // The faults aim at the save, not at the copy kept before it.
    const ScopedBackupsPaused paused;
    // A hook returns false to make a write or step fail. "header" fails the write at offset 0;
    // "items" lets that one through and fails those after it, which is why it needs 12000 records:
    // with a single write the save would succeed. "flush" fails the SyncFile step alone, and
    // "folder" needs no hook because its path cannot be opened.
    QString target = file;
    if (fault == QStringLiteral("folder"))
        target = mSandbox->Path(QStringLiteral("no/such/folder/hero.d2s"));
    else if (fault == QStringLiteral("header"))
        SetWriteFaultHook([](std::int64_t offset, std::int64_t) { return offset != 0; });
    else if (fault == QStringLiteral("flush"))
        SetStepFaultHook([](SaveStep step) { return step != SaveStep::SyncFile; });
    else
        SetWriteFaultHook([](std::int64_t offset, std::int64_t) { return offset == 0; });

    QVERIFY(!child->SaveCharacterData(target));
    // The box names the file and the system's reason ("No such file or directory", "No space
    // left on device", "Input/output error"), then what is on the disk.
    QCOMPARE(mSandbox->Dialogs->Messages.size(), 1);
    const RecordedMessage &shown = mSandbox->Dialogs->Messages[0];
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.caption, SaveError);
    // The box names the path that was tried, which in the "folder" row is not the document's file.
    VerifyFileInformative(shown.informative, target, informative);
    // A failed save must not adopt its target: the next save without a path still goes to the old
    // file.
    QCOMPARE(child->Document().FileName(), file);
    // The changed count is still unsaved: the caption keeps the path, marked as modified.
    QCOMPARE(child->windowTitle(), Shown(file) + QStringLiteral("[*]"));
    QVERIFY(child->isWindowModified());
    QCOMPARE(ReadBytes(file), original);
    // "no" is the first folder of the missing path, so its absence shows that the save creates no
    // folders on the way.
    QVERIFY(!QFileInfo::exists(mSandbox->Path(QStringLiteral("no"))));
}

void CharacterWindowTest::saveThatCouldNotBeConfirmedCountsAsDone_data()
{
    // The step travels as an int, a column type Qt knows already, and the hook converts its own
    // argument to compare.
    QTest::addColumn<int>("step");
    QTest::newRow("folder flush") << int(SaveStep::SyncFolder);
    QTest::newRow("close") << int(SaveStep::Close);
}

// The new file has taken the old one's place when the close or the folder's flush fails: the
// save is done, the window is unmodified, and the box says what could not be confirmed.
void CharacterWindowTest::saveThatCouldNotBeConfirmedCountsAsDone()
{
#ifdef Q_OS_WIN
    QSKIP("Windows replaces the file in one flushed step: nothing fails after it");
#endif
    QFETCH(int, step);
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 2, 2);
    auto *child = OpenWindow(mArea.get(), file);
    child->setWindowTitle(Shown(file));
    child->Document().Data().ItemCount = 9;
    // Without this the checks for an unmodified window after the save would prove nothing.
    QVERIFY(child->IsModified());

    const ScopedBackupsPaused paused;
    SetStepFaultHook([step](SaveStep at) { return int(at) != step; });
    // Success is returned although a box is shown, so a message alone does not mean that the save
    // failed.
    QVERIFY(child->SaveCharacterData(QString()));
    QCOMPARE(mSandbox->Dialogs->Messages,
             (QList<RecordedMessage>{
                 {QStringLiteral("The character was saved, but the system could not confirm "
                                 "that it reached the disk (Input/output error). A power cut "
                                 "now could lose this save."),
                  QStringLiteral("Quillmark")}}));
    QCOMPARE(child->windowTitle(), Shown(file));
    QVERIFY(!child->isWindowModified());
    QVERIFY(!child->IsModified());
    QCOMPARE(ReadBytes(file), CharacterFileBytes(child->Document().Data()));
}

// A file with a second name is rewritten in place; when a write fails and so does putting the
// old bytes back, the box says that the file may be partly written.
void CharacterWindowTest::failedRewriteInPlaceThatCouldNotRestoreSaysKeepTheBackup()
{
#ifdef Q_OS_WIN
    QSKIP("the hard link is made with a POSIX call here");
#else
    // Enough records for more than one write, so that the first has already replaced old bytes
    // when a later one fails.
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 2, 12000);
    // Moving a new file into place would leave the second name on the old contents, hence the
    // rewrite in place.
    QCOMPARE(::link(QFile::encodeName(file).constData(),
                    QFile::encodeName(mSandbox->Path(QStringLiteral("second.d2s"))).constData()),
             0);
    auto *child = OpenWindow(mArea.get(), file);
    child->setWindowTitle(Shown(file));
    child->Document().Data().ItemCount = 9;
    const ScopedBackupsPaused paused;
    // Both faults are needed: this one breaks the rewrite after its first write, the next one
    // stops the old bytes from being put back.
    SetWriteFaultHook([](std::int64_t offset, std::int64_t) { return offset == 0; });
    SetStepFaultHook([](SaveStep step) { return step != SaveStep::Restore; });

    QVERIFY(!child->SaveCharacterData(QString()));
    QCOMPARE(mSandbox->Dialogs->Messages.size(), 1);
    QCOMPARE(mSandbox->Dialogs->Messages[0].text, QStringLiteral("Error writing to file"));
    QCOMPARE(mSandbox->Dialogs->Messages[0].caption, SaveError);
    // The bytes on disk are not compared here, since after a failed restore their state is
    // uncertain, as the message says.
    VerifyFileInformative(
        mSandbox->Dialogs->Messages[0].informative, file,
        QStringLiteral("The file on the disk may be partly written: keep the backup."));
    QCOMPARE(child->windowTitle(), Shown(file) + QStringLiteral("[*]"));
    QVERIFY(child->isWindowModified());
#endif
}

void CharacterWindowTest::errorWhileCommittingStopsTheSave_data()
{
    QTest::addColumn<bool>("rejectedText");
    QTest::addColumn<QString>("message");
    // The save commits the field being edited first; "12a" is no integer, and the box quotes the
    // text as typed.
    QTest::newRow("rejected text") << true << QStringLiteral("'12a' is not a valid integer value.");
    QTest::newRow("any other error") << false << QStringLiteral("An unknown error has occured");
}

void CharacterWindowTest::errorWhileCommittingStopsTheSave()
{
    QFETCH(bool, rejectedText);
    QFETCH(QString, message);
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 0, 0);
    const QByteArray original = ReadBytes(file);
    auto *child = OpenWindow(mArea.get(), file);
    child->setWindowTitle(Shown(file));
    QLineEdit *gold = child->GoldPersonEdit;
    // An exception of another kind must give the general message: its own text, "out of luck",
    // does not reach the box.
    if (!rejectedText)
        child->Exits().OnExit(gold, [] { throw std::runtime_error("out of luck"); });
    // The field must have the focus, both to receive the keys and to be the control whose text the
    // save commits.
    QVERIFY(FocusInActiveWindow(gold));
    // Typing replaces the selection; without it "12a" would be added to the amount already there
    // and the quoted text would differ.
    gold->selectAll();
    QTest::keyClicks(gold, QStringLiteral("12a"));

    QVERIFY(!child->SaveCharacterData(mSandbox->Path(QStringLiteral("other.d2s"))));
    QCOMPARE(mSandbox->Dialogs->Messages, (QList<RecordedMessage>{{message, SaveError}}));
    // Lets pending events run, so that an error box raised late would be recorded before the next
    // check.
    QTest::qWait(10);
    QVERIFY(mSandbox->Dialogs->ErrorBoxes.isEmpty());
    // The commit comes before any writing, so its failure leaves no trace of the target file.
    QVERIFY(!QFileInfo::exists(mSandbox->Path(QStringLiteral("other.d2s"))));
    QCOMPARE(ReadBytes(file), original);
    QCOMPARE(child->Document().FileName(), file);
    // The rejected text is still typed in the field: the caption keeps the path, marked.
    QCOMPARE(child->windowTitle(), Shown(file) + QStringLiteral("[*]"));
    QVERIFY(child->isWindowModified());
}

void CharacterWindowTest::saveOfAnotherChildWindowCommitsNothing()
{
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 0, 0);
    auto *first = OpenWindow(mArea.get(), file);
    // Kept to show that the typed 500 does not reach the document.
    const std::uint32_t before = first->Document().Data().Gold;
    QLineEdit *gold = first->GoldPersonEdit;
    QVERIFY(FocusInActiveWindow(gold));
    gold->selectAll();
    QTest::keyClicks(gold, QStringLiteral("500"));
    // Another child window becomes the current one, as the item editor does.
    auto *second = new CharacterWindow(mArea.get());
    // The test rests on this: a save commits pending text only while its own window is the current
    // one, and the new window has just taken that place.
    QCOMPARE(mArea->currentSubWindow()->widget(), second);

    QVERIFY(first->SaveCharacterData(QString()));
    QCOMPARE(first->Document().Data().Gold, before);
    // The typed amount is still pending and is committed once the user leaves the field.
    QCOMPARE(first->Exits().ActiveControl(), gold);
}

void CharacterWindowTest::closeReleasesItemsAndDestroysTheWindow()
{
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 5, 5);
    // A QPointer turns null when the window is destroyed, so the checks after closing never touch
    // a dead object.
    QPointer<CharacterWindow> child = OpenWindow(mArea.get(), file);
    QCOMPARE(child->Document().Data().Items.size(), std::size_t(5));
    mArea->subWindowList().constFirst()->close();
    // Destruction may be immediate or deferred, and both are accepted. If the window is still
    // there, its items must already be released and it must report that it is closing.
    QVERIFY(child.isNull() || child->Document().Data().Items.empty());
    QVERIFY(child.isNull() || child->IsClosing());
    // Keeps processing events until the window is gone, which a deferred deletion needs.
    QTRY_VERIFY(child.isNull());
    QVERIFY(mArea->subWindowList().isEmpty());
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void CharacterWindowTest::editItemsOpensOneItemEditor()
{
    auto *child = new CharacterWindow(mArea.get());
    // A real click checks that the button is connected; the direct call further down then asks for
    // the editor a second time.
    QTest::mouseClick(child->ItemEditButton, Qt::LeftButton);
    QPointer<ItemEditorWindow> editor = child->ItemEditor();
    QVERIFY(editor);
    child->ItemEditButtonClick();
    // The character window and one editor: the second request must reuse the open editor.
    QCOMPARE(mArea->subWindowList().size(), 2);
    QCOMPARE(child->ItemEditor(), editor.data());
    CloseChildWindow(editor);
    // The window must forget its editor as soon as that is closed; the object itself may be
    // destroyed a little later, which the next line waits for.
    QCOMPARE(child->ItemEditor(), nullptr);
    QTRY_VERIFY(!editor);
    QCOMPARE(mArea->subWindowList().size(), 1);
}

// The moc output is included after this because the Q_OBJECT class is defined in a source file;
// without it the meta-object that Qt Test uses to find the slots would be missing.
QUILLMARK_TEST_MAIN(CharacterWindowTest)
#include "characterwindow_test.moc"
