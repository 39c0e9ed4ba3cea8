// Opening files in the frame: File > New and Open, files of later formats and failed reads, the
// command line's captions, drops, and the recent files.

#include "support/characterfixture.h"
#include "support/fakedialogs.h"
#include "support/madeuphome.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "childwindows.h"
#include "filereader.h"
#include "itemeditorwindow.h"
#include "recentfiles.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// The reason the box gives for a path with no file behind it. Other failures, such as a read that
// breaks off, show the path without a reason.
const QString NoSuchFile = QStringLiteral("There is no such file.");

// The box of a file that could not be opened: the path, with the reason under it when the
// program knows one.
RecordedMessage failedToOpen(const QString &path, const QString &reason = QString())
{
    // The box shows the path in the platform's own form, with backslashes on Windows. For a
    // missing file the result is the path, a line break and NoSuchFile; with no reason there is no
    // trailing line break either.
    QString informative = QDir::toNativeSeparators(path);
    if (!reason.isEmpty())
        informative += QLatin1Char('\n') + reason;
    return {QStringLiteral("Failed to open file"), QStringLiteral("Error"), informative};
}

} // namespace

class FrameWindowOpenTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newTwiceGivesTwoJohnDoes();
    void openReadsTheFileIntoAWindowCaptionedWithItsPath();
    void cancelledOpenCreatesNothing();
    void failedOpenLeavesNoWindow();
    void laterFormatsAreAskedAbout_data();
    void laterFormatsAreAskedAbout();
    void theQuestionsComeBeforeAnyWindow();
    void failedReadLeavesNoWindow_data();
    void failedReadLeavesNoWindow();
    void sameFileTwiceBringsItsWindowToTheFront_data();
    void sameFileTwiceBringsItsWindowToTheFront();
    void openFilesCaptionsWithAbsolutePaths();
    void handedFilesOpenInTheFrameBroughtBack();
    void dropsOfFilesOpenThem_data();
    void dropsOfFilesOpenThem();
    void recentFilesNewestFirst();
    void recentFileThatCannotBeOpenedIsDropped();
    void recentFilesAndLastFolderSurviveARestart();
    void dialogsStartInTheUsersFolderUntilThereIsALastOne();
    void openDialogListsTheFoundSaveFolders_data();
    void openDialogListsTheFoundSaveFolders();
};

// Called before each test and each data row, so the recent files and the recorded dialogs of one
// row do not reach the next.
void FrameWindowOpenTest::init()
{
    StartFrame();
}

void FrameWindowOpenTest::cleanup()
{
    FinishWindows();
}

void FrameWindowOpenTest::newTwiceGivesTwoJohnDoes()
{
    mFrame->FileNewItem->trigger();
    mFrame->FileNewItem->trigger();
    // CharacterWindows() lists the windows in the order they were opened, which tests below rely
    // on when they use an index.
    const QList<CharacterWindow *> windows = CharacterWindows(*mFrame);
    QCOMPARE(windows.size(), 2);
    QVERIFY(windows[0] && windows[1] && windows[0] != windows[1]);
    for (CharacterWindow *window : windows) {
        QCOMPARE(window->windowTitle(), QStringLiteral("JohnDoe"));
        // The parent is the sub-window that frames the character in the client area. It has a
        // title of its own, so both have to be kept the same.
        QCOMPARE(window->parentWidget()->windowTitle(), QStringLiteral("JohnDoe"));
        // An empty file name marks a character that has never been stored; the caption JohnDoe is
        // not a file name.
        QVERIFY(window->Document().FileName().isEmpty());
    }
}

void FrameWindowOpenTest::openReadsTheFileIntoAWindowCaptionedWithItsPath()
{
    // The two numbers are set apart on purpose: 3 is the item count stored in the character, 5 the
    // number of item records that follow. The caption must show the stored 3 while the document
    // still holds the 5 records it read.
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 3, 5);
    CharacterWindow *window = OpenCharacter(file);
    QVERIFY(window);
    QCOMPARE(mSandbox->Dialogs->OpenRequests, QList<FileDialogSpec>{mFrame->OpenCharacterDialog});
    QCOMPARE(window->windowTitle(), Shown(file));
    QCOMPARE(window->Document().FileName(), file);
    QCOMPARE(window->ItemCountCaption->text(), QStringLiteral("Number of items: 3"));
    QCOMPARE(window->Document().Data().Items.size(), std::size_t(5));
    QVERIFY(CommandEnabled(*mFrame, QStringLiteral("FileSaveItem")));

    // The tool button runs the same command.
    mSandbox->Dialogs->OpenAnswers.push_back(
        mSandbox->WriteSample(QStringLiteral("other.d2s"), 1, 1));
    // The click uses up the answer queued above. Without one the dialog would count as cancelled
    // and the number of windows would stay at 1.
    QTest::mouseClick(mFrame->OpenBtn, Qt::LeftButton);
    QCOMPARE(CharacterWindows(*mFrame).size(), 2);
}

// With no answer queued the dialog returns as if it had been cancelled: it was shown once, and no
// window may come of it.
void FrameWindowOpenTest::cancelledOpenCreatesNothing()
{
    mFrame->FileOpenItem->trigger();
    QCOMPARE(mSandbox->Dialogs->OpenRequests.size(), 1);
    QVERIFY(mFrame->ClientArea->subWindowList().isEmpty());
}

void FrameWindowOpenTest::failedOpenLeavesNoWindow()
{
    // Calls the function directly, without a dialog before it. Null tells the caller that no
    // window exists; the user has been told already by the message compared next.
    QCOMPARE(mFrame->CreateCharacterWindow(mSandbox->Path(QStringLiteral("missing.d2s"))), nullptr);
    QCOMPARE(mSandbox->Dialogs->Messages,
             QList<RecordedMessage>{
                 failedToOpen(mSandbox->Path(QStringLiteral("missing.d2s")), NoSuchFile)});
    QVERIFY(mFrame->ClientArea->subWindowList().isEmpty());
    // A window that failed to open must not count as open, or Close would be enabled with nothing
    // to close.
    QVERIFY(!CommandEnabled(*mFrame, QStringLiteral("FileCloseItem")));
    // A window given up half way might never have reached the client area and would then be a
    // top-level widget, which subWindowList() does not show. The lambda is called again on each
    // try, so a deletion still waiting for the event loop gets its time.
    QTRY_VERIFY(![] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<CharacterWindow *>(w))
                return true;
        }
        return false;
    }());
}

namespace {

const QString FormatCaption = QStringLiteral("Not an early-format save");

// A sample character with only the signature and version in its header overwritten, both
// little-endian. The rest stays a proper save, so what the open does differently comes from those
// two values alone.
QByteArray characterWithStart(std::uint32_t magic, std::uint32_t version)
{
    CharacterData data = SampleCharacter(3, 4);
    le::write32(data.CharacterHeader.data() + Signature::Magic, magic);
    le::write32(data.CharacterHeader.data() + Signature::Version, version);
    return CharacterFileBytes(data);
}

// The exact text expected, since the recorded question is compared as a whole; only the number
// changes, so version 92 gives "(file version 92)".
QString laterVersionQuestion(int version)
{
    return QStringLiteral("This file was saved by a later version of the game (file version %1). "
                          "Quillmark edits only the early format (file version 71): the values "
                          "shown will be wrong, and saving will damage the file.\n\nOpen it "
                          "anyway?")
        .arg(version);
}

} // namespace

void FrameWindowOpenTest::laterFormatsAreAskedAbout_data()
{
    const QString noSignature = QStringLiteral(
        "This file does not begin like a character save. Quillmark reads it by the early layout: "
        "the values shown may be wrong, and saving may damage it.\n\nOpen it anyway?");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("question"); // empty: none is asked
    QTest::addColumn<bool>("yes");
    // The early format itself: no question is expected. The queued answer is No, so the window
    // that opens shows that the answer was not consulted.
    QTest::newRow("version 71") << characterWithStart(0xAA55AA55, 71) << QString() << false;
    QTest::newRow("version 92, yes")
        << characterWithStart(0xAA55AA55, 92) << laterVersionQuestion(92) << true;
    QTest::newRow("version 92, no")
        << characterWithStart(0xAA55AA55, 92) << laterVersionQuestion(92) << false;
    QTest::newRow("version 87, yes")
        << characterWithStart(0xAA55AA55, 87) << laterVersionQuestion(87) << true;
    // Without the signature the version is not mentioned: the question is the other one, though
    // version 0 is not 71 either.
    QTest::newRow("no signature, yes") << characterWithStart(0, 0) << noSignature << true;
    QTest::newRow("no signature, no") << characterWithStart(0, 0) << noSignature << false;
    // Eight bytes are the shortest content that is asked about. This row and the next stand on the
    // two sides of that limit.
    QTest::newRow("eight bytes, no signature") << QByteArray("12345678") << noSignature << false;
    // One byte short of the limit, so it opens without a question although it has no signature.
    // The queued No must have no effect here either.
    QTest::newRow("seven bytes") << characterWithStart(0, 92).left(7) << QString() << false;
}

// Before a window is made for a file that is no early-format save, the user is asked: No
// leaves no window and nothing else, Yes opens it exactly as before, and a save without edits
// gives the file back byte for byte. A file shorter than eight bytes opens without a question.
void FrameWindowOpenTest::laterFormatsAreAskedAbout()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, question);
    QFETCH(bool, yes);
    const QString file = mSandbox->Path(QStringLiteral("hero.d2s"));
    QVERIFY(WriteBytes(file, bytes));
    // An answer is queued for each row, also where no question is expected; there it simply stays
    // unused.
    mSandbox->Dialogs->QuestionAnswers.push_back(yes);

    CharacterWindow *window = OpenCharacter(file);
    // The box names the file's full path under its text.
    const QList<RecordedMessage> asked =
        question.isEmpty()
            ? QList<RecordedMessage>{}
            : QList<RecordedMessage>{{question, FormatCaption, QDir::toNativeSeparators(file)}};
    QCOMPARE(mSandbox->Dialogs->Questions, asked);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
    // "version 92, no" has a question and the answer No, so nothing opens. "seven bytes" has no
    // question and opens, whatever the answer.
    const bool opens = question.isEmpty() || yes;
    QCOMPARE(CharacterWindows(*mFrame).size(), opens ? 1 : 0);
    // Opening or refusing must leave the file as it was; only the save further down may write it.
    QCOMPARE(ReadBytes(file), bytes);
    if (!opens) {
        // As after a failed open, a refused window must not linger as a top-level widget outside
        // the client area.
        QTRY_VERIFY(![] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (qobject_cast<CharacterWindow *>(w))
                    return true;
            }
            return false;
        }());
        // A refused file ends the test here, as what follows needs the window.
        return;
    }
    QVERIFY(window);
    // A file that ends early opens modified: its save adds the missing bytes.
    const bool whole = bytes.size() >= 645;
    // The row with 7 bytes is below 645, so its window counts as modified from the start and its
    // title carries the [*] marker. The marker has to be gone after the save, which the compare
    // below checks.
    QCOMPARE(window->windowTitle(), whole ? Shown(file) : Shown(file) + QStringLiteral("[*]"));
    mFrame->FileSaveItem->trigger();
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
    QCOMPARE(window->windowTitle(), Shown(file));
    // A whole file comes back byte for byte. A short one grows, so only its original 7 bytes are
    // compared with the start of the saved file.
    if (bytes.size() >= 645)
        QCOMPARE(ReadBytes(file), bytes);
    else
        QCOMPARE(ReadBytes(file).left(bytes.size()), bytes);
    // Opening it again asks again. (A short file saved is a whole one, without a signature.)
    // Closed first: an open file's window would only come to the front.
    if (!asked.isEmpty()) {
        mFrame->FileCloseItem->trigger();
        QTRY_VERIFY(mFrame->ClientArea->subWindowList().isEmpty());
        // No second answer was queued, so this question counts as answered No: it is recorded a
        // second time and no window opens.
        OpenCharacter(file);
        QCOMPARE(mSandbox->Dialogs->Questions, asked + asked);
        QVERIFY(CharacterWindows(*mFrame).isEmpty());
    }
}

// The open's questions come before any window of the character exists: nothing of it is in
// the frame while one is up, and the window comes once it is answered.
void FrameWindowOpenTest::theQuestionsComeBeforeAnyWindow()
{
    const QString file = mSandbox->Path(QStringLiteral("hero.d2s"));
    QVERIFY(WriteBytes(file, characterWithStart(0xAA55AA55, 92)));
    mSandbox->Dialogs->QuestionAnswers.push_back(true);
    // Starts at -1, so a hook that never ran cannot be mistaken for one that ran and counted 0
    // windows.
    int windowsWhileAsked = -1;
    // Called while the question is up, the only moment at which a window made too early could be
    // seen. It holds a reference to a local variable and is therefore removed right after the
    // open.
    mSandbox->Dialogs->WhileQuestionAsked = [this, &windowsWhileAsked](const RecordedMessage &) {
        windowsWhileAsked = int(mFrame->ClientArea->subWindowList().size());
    };
    CharacterWindow *window = OpenCharacter(file);
    mSandbox->Dialogs->WhileQuestionAsked = nullptr;
    QCOMPARE(mSandbox->Dialogs->Questions.size(), 1);
    QCOMPARE(windowsWhileAsked, 0);
    QVERIFY(window && window->isVisible());
    QCOMPARE(CharacterWindows(*mFrame), QList<CharacterWindow *>{window});
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void FrameWindowOpenTest::failedReadLeavesNoWindow_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Read 0 looks at the signature and version, and the reading of the character begins with read
    // 1. The numbers 7 and 8 depend on how the reader splits its work; a change there moves them,
    // and the row names then no longer fit.
    QTest::addColumn<int>("failingRead"); // counted from the format check's read, 0
    QTest::newRow("the format check's read") << characterWithStart(0xAA55AA55, 71) << 0;
    QTest::newRow("the header") << characterWithStart(0xAA55AA55, 71) << 1;
    QTest::newRow("the item records") << characterWithStart(0xAA55AA55, 71) << 7;
    QTest::newRow("the read that finds the end") << characterWithStart(0xAA55AA55, 71) << 8;
    // Here the question about version 92 is answered Yes first, so the failure comes after the
    // user has agreed. It must end in the same way as the others.
    QTest::newRow("the item records, after the question")
        << characterWithStart(0xAA55AA55, 92) << 7;
}

// A read that fails while a file is opened (a bad sector, a dropped network share) fails the
// open: the message, no window, and the file is not touched.
void FrameWindowOpenTest::failedReadLeavesNoWindow()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, failingRead);
    const QString file = mSandbox->Path(QStringLiteral("hero.d2s"));
    QVERIFY(WriteBytes(file, bytes));
    // Needed by the version 92 row only; version 71 asks nothing.
    mSandbox->Dialogs->QuestionAnswers.push_back(true);
    int reads = 0;
    // The hook is called for each read, and returning false makes that read fail. With failingRead
    // 1, the first call returns true, the second false and later ones true again, so exactly one
    // read breaks.
    SetReadFaultHook([&](std::int64_t, std::int64_t) { return reads++ != failingRead; });
    CharacterWindow *window = OpenCharacter(file);
    // The hook captures locals by reference and would outlive them, so it is taken away as soon as
    // the open returns.
    SetReadFaultHook({});
    // Shows that the chosen read was really reached. If the reader made fewer reads, none would
    // have failed and the row would test nothing.
    QVERIFY(reads > failingRead);
    QCOMPARE(window, nullptr);
    // The file opened: only the path is known, not why a read failed.
    QCOMPARE(mSandbox->Dialogs->Messages, QList<RecordedMessage>{failedToOpen(file)});
    QVERIFY(mFrame->ClientArea->subWindowList().isEmpty());
    // The file must still hold its old bytes: a failed open must not write anything back.
    QCOMPARE(ReadBytes(file), bytes);
}

void FrameWindowOpenTest::sameFileTwiceBringsItsWindowToTheFront_data()
{
    // The first column is the way the file is opened the second time, the second how its path is
    // written. The plain path is tried in all four ways, the other spellings in one way each.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("spelling");
    for (const char *how : {"dialog", "recent", "command line", "drop"})
        QTest::newRow(how) << QString::fromLatin1(how) << QStringLiteral("as it is");
    QTest::newRow("relative") << QStringLiteral("command line") << QStringLiteral("relative");
#ifdef Q_OS_WIN
    // Windows' names are not case-sensitive, and either slash separates them.
    QTest::newRow("other case") << QStringLiteral("dialog") << QStringLiteral("upper case");
    QTest::newRow("other slash") << QStringLiteral("command line") << QStringLiteral("backslashes");
#else
    // A symbolic link has a different path but leads to the same file, so comparing the path texts
    // alone would open a second window.
    QTest::newRow("through a link") << QStringLiteral("dialog") << QStringLiteral("link");
#endif
}

// One window per file: opened again in any way, the file's window comes to the front with its
// edits, and no second editor of the same file appears.
void FrameWindowOpenTest::sameFileTwiceBringsItsWindowToTheFront()
{
    QFETCH(QString, how);
    QFETCH(QString, spelling);
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 1, 1);
    CharacterWindow *first = OpenCharacter(file);
    QVERIFY(first);
    // A mark made straight in the document. The sample was written with 1, so if the file were
    // read again, the 42 would be lost.
    first->Document().Data().ItemCount = 42;
    CharacterWindow *other =
        OpenCharacter(mSandbox->WriteSample(QStringLiteral("other.d2s"), 1, 1));
    QVERIFY(other && other != first);
    // The other window must be in front first; otherwise finding the first one there at the end
    // would say nothing.
    QCOMPARE(CurrentCharacterWindow(*mFrame), other);

    QString again = file;
    if (spelling == QStringLiteral("upper case"))
        again = file.toUpper();
    else if (spelling == QStringLiteral("backslashes"))
        again = QDir::toNativeSeparators(file);
    else if (spelling == QStringLiteral("link")) {
        again = mSandbox->Path(QStringLiteral("link.d2s"));
        QVERIFY(QFile::link(file, again));
    }
    // The working directory belongs to the whole process, so it is put back after the open.
    const QString before = QDir::currentPath();
    if (spelling == QStringLiteral("relative")) {
        QVERIFY(QDir::setCurrent(mSandbox->Folder.path()));
        again = QStringLiteral("./hero.d2s");
    }
    if (how == QStringLiteral("dialog")) {
        QCOMPARE(OpenCharacter(again), first);
    } else if (how == QStringLiteral("recent")) {
        // The menu is filled when it is about to show, so the signal is sent by hand. other.d2s
        // was opened last and is entry 0, which puts hero.d2s at entry 1.
        emit mFrame->FileRecentMenu->aboutToShow();
        QAction *entry = mFrame->FileRecentMenu->actions()[1];
        QCOMPARE(entry->statusTip(), Shown(file));
        entry->trigger();
    } else if (how == QStringLiteral("command line")) {
        mFrame->OpenFiles({again});
    } else {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(again)});
        // The client area's geometry is given in the frame's coordinates, which fits, as the
        // events go to the frame.
        const QPoint where = mFrame->ClientArea->geometry().center();
        QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mFrame.get(), &enter);
        QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mFrame.get(), &drop);
        QVERIFY(drop.isAccepted());
    }
    QVERIFY(QDir::setCurrent(before));
    // Opening by a drop may finish after the event has returned, so the front window is waited for
    // and not just compared once.
    QTRY_COMPARE(CurrentCharacterWindow(*mFrame), first);
    QCOMPARE(CharacterWindows(*mFrame).size(), 2);
    // Still 42: the same document came back with its unsaved change, not a fresh copy from the
    // disk.
    QCOMPARE(first->Document().Data().ItemCount, 42);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
    QVERIFY(mSandbox->Dialogs->Questions.isEmpty());
}

void FrameWindowOpenTest::handedFilesOpenInTheFrameBroughtBack()
{
    // What a later start of the program hands over: the frame minimized meanwhile comes back
    // and opens the files; one already open is brought to the front, not opened twice.
    const QString first = mSandbox->WriteSample(QStringLiteral("First.d2s"), 0, 0);
    const QString second = mSandbox->WriteSample(QStringLiteral("Second.d2s"), 0, 0);
    mFrame->OpenHandedFiles({first});
    mFrame->showMinimized();
    // The frame must really be minimized before the files are handed over, or its coming back
    // could not be seen.
    QTRY_VERIFY(mFrame->isMinimized());
    // The new file comes first and the open one last. Second.d2s gets a window, then First.d2s
    // only has its own brought to the front, so there are two windows and the older one is
    // current.
    mFrame->OpenHandedFiles({second, first});
    QTRY_VERIFY(!mFrame->isMinimized());
    QVERIFY(mFrame->isVisible());
    const QList<CharacterWindow *> windows = CharacterWindows(*mFrame);
    QCOMPARE(windows.size(), 2);
    QCOMPARE(windows[0]->windowTitle(), Shown(first));
    QCOMPARE(windows[1]->windowTitle(), Shown(second));
    QCOMPARE(CurrentCharacterWindow(*mFrame), windows[0]);
}

void FrameWindowOpenTest::openFilesCaptionsWithAbsolutePaths()
{
    const QString first = mSandbox->WriteSample(QStringLiteral("first.d2s"), 1, 1);
    const QString second = mSandbox->WriteSample(QStringLiteral("second one.d2s"), 2, 2);
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(mSandbox->Folder.path()));
    // The missing file stands in the middle to show that its failure does not keep the third from
    // opening. The relative names must be resolved against the working directory set above.
    mFrame->OpenFiles({QStringLiteral("first.d2s"), QStringLiteral("missing.d2s"),
                       QStringLiteral("./second one.d2s")});
    // Put back before the compares, because a failing one leaves the function at once and the next
    // tests would run in the wrong folder.
    QVERIFY(QDir::setCurrent(before));
    QStringList captions;
    for (CharacterWindow *window : CharacterWindows(*mFrame))
        captions.append(window->windowTitle());
    // Absolute paths, with the "./" gone and in the order given. The missing file has no caption
    // between them.
    QCOMPARE(captions, (QStringList{Shown(first), Shown(second)}));
    // The box names the file it is about among the three.
    QCOMPARE(mSandbox->Dialogs->Messages,
             QList<RecordedMessage>{
                 failedToOpen(mSandbox->Path(QStringLiteral("missing.d2s")), NoSuchFile)});
}

void FrameWindowOpenTest::dropsOfFilesOpenThem_data()
{
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::DropActions>("offered");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("windows");
    // What a file manager commonly offers. The frame must choose to copy, since after a move the
    // source may delete its file.
    const Qt::DropActions copyOrMove = Qt::CopyAction | Qt::MoveAction;
    QTest::newRow("two files") << QStringList{"hero.d2s", "other.d2s"} << QString() << copyOrMove
                               << true << 2;
    // One local file among the addresses is enough for the drop to be accepted; the web page is
    // passed over, which leaves one window.
    QTest::newRow("a file and a web page") << QStringList{"hero.d2s", "https://example.org/x.d2s"}
                                           << QString() << copyOrMove << true << 1;
    // Text that looks like a file name is not a file: without an address the drop is refused.
    QTest::newRow("text") << QStringList() << QStringLiteral("hero.d2s") << copyOrMove << false
                          << 0;
    QTest::newRow("a web page") << QStringList{"https://example.org/x.d2s"} << QString()
                                << copyOrMove << false << 0;
    // A drop that can only move would have the file manager delete the file.
    QTest::newRow("move only") << QStringList{"hero.d2s"} << QString()
                               << Qt::DropActions(Qt::MoveAction) << false << 0;
}

void FrameWindowOpenTest::dropsOfFilesOpenThem()
{
    QFETCH(QStringList, urls);
    QFETCH(QString, text);
    QFETCH(Qt::DropActions, offered);
    QFETCH(bool, accepted);
    QFETCH(int, windows);
    mSandbox->WriteSample(QStringLiteral("hero.d2s"), 1, 1);
    mSandbox->WriteSample(QStringLiteral("other.d2s"), 1, 1);
    QMimeData data;
    QList<QUrl> list;
    // A colon marks an entry as a full address, as in https:; a bare name such as hero.d2s becomes
    // the address of that file in the sandbox folder.
    for (const QString &url : urls)
        list.append(url.contains(QLatin1Char(':')) ? QUrl(url)
                                                   : QUrl::fromLocalFile(mSandbox->Path(url)));
    // Set only when there is something to set, so that the text row carries text alone and no
    // empty list of addresses.
    if (!list.isEmpty())
        data.setUrls(list);
    if (!text.isEmpty())
        data.setText(text);
    QVERIFY(mFrame->acceptDrops());
    const QPoint where = mFrame->ClientArea->geometry().center();
    QDragEnterEvent enter(where, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mFrame.get(), &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    // Accepting is not enough: with copy and move both offered, the action reported back has to be
    // copy. This is checked on entering and again on the drop.
    if (accepted)
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
    // Sent even where entering was refused, as the drop handler has to refuse for itself.
    QDropEvent drop(QPointF(where), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mFrame.get(), &drop);
    QCOMPARE(drop.isAccepted(), accepted);
    if (accepted)
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
    QTRY_COMPARE(CharacterWindows(*mFrame).size(), windows);
    // The wait above ends as soon as the count fits, which for 0 windows is at once. This pause
    // gives a window that should not come the time to appear before the count is taken again.
    QTest::qWait(20);
    QCOMPARE(CharacterWindows(*mFrame).size(), windows);
    if (windows > 0)
        QCOMPARE(CharacterWindows(*mFrame)[0]->windowTitle(),
                 Shown(mSandbox->Path(QStringLiteral("hero.d2s"))));
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void FrameWindowOpenTest::recentFilesNewestFirst()
{
    // With no recent files there is nothing to choose, so the submenu's own entry is disabled.
    QVERIFY(!mFrame->FileRecentMenu->menuAction()->isEnabled());
    // Nine files opened, the first one again, and one saved under a new name.
    QStringList files;
    // The list starts at 0 and the names at 1, so files[5] is "hero 6.d2s" and files[8] is "hero
    // 9.d2s".
    for (int i = 1; i <= 9; ++i)
        files.append(mSandbox->WriteSample(QStringLiteral("hero %1.d2s").arg(i), 0, 0));
    const QString ampersand = mSandbox->WriteSample(QStringLiteral("a&b.d2s"), 0, 0);
    for (const QString &file : files)
        QVERIFY(OpenCharacter(file));
    QVERIFY(OpenCharacter(ampersand));
    // Its window is still open, so this only brings it to the front, but it must move the file up
    // in the recent list all the same.
    QVERIFY(OpenCharacter(files[5]));
    mFrame->FileNewItem->trigger();
    const QString saved = mSandbox->Path(QStringLiteral("saved.d2s"));
    // A file saved under a new name enters the list like an opened one, and as the last thing done
    // it comes first.
    mSandbox->Dialogs->SaveAnswers.push_back(saved);
    mFrame->FileSaveAsItem->trigger();
    QVERIFY(mFrame->FileRecentMenu->menuAction()->isEnabled());

    emit mFrame->FileRecentMenu->aboutToShow();
    const QList<QAction *> items = mFrame->FileRecentMenu->actions();
    // Eleven different files were used, and eight are kept. Newest first these are saved, hero 6
    // (opened again), a&b, hero 9, 8, 7, 5 and 4; hero 6 appears once only, and hero 3, 2 and 1
    // have dropped out.
    const QStringList expected = {saved,    files[5], ampersand, files[8],
                                  files[7], files[6], files[4],  files[3]};
    // Eight files, the separator and Clear Menu.
    QCOMPARE(items.size(), 10);
    // An ampersand in a file name is doubled, because a menu would take a single one as the mark
    // of an access key and not show it.
    const QStringList names = {"saved.d2s",  "hero 6.d2s", "a&&b.d2s",   "hero 9.d2s",
                               "hero 8.d2s", "hero 7.d2s", "hero 5.d2s", "hero 4.d2s"};
    for (int i = 0; i < 8; ++i) {
        // The digit in front is the access key, so the first entry reads "&1 saved.d2s" and the 1
        // key chooses it.
        QCOMPARE(items[i]->text(), QStringLiteral("&%1 ").arg(i + 1) + names[i]);
        QCOMPARE(items[i]->statusTip(), Shown(expected[i]));
    }
    QVERIFY(items[8]->isSeparator());
    QCOMPARE(items[9], mFrame->FileRecentClearItem);
    QCOMPARE(items[9]->text(), QStringLiteral("&Clear Menu"));

    // Choosing an entry opens that file and moves it to the front; the menu is made anew
    // each time it opens.
    items[3]->trigger();
    QCOMPARE(CurrentCharacterWindow(*mFrame)->windowTitle(), Shown(files[8]));
    // The entries are read from the menu again here, because the earlier list belongs to the menu
    // as it was before it was refilled.
    emit mFrame->FileRecentMenu->aboutToShow();
    QCOMPARE(mFrame->FileRecentMenu->actions()[0]->statusTip(), Shown(files[8]));
    // hero 9 went from the fourth place to the first, and the saved file moved down by one.
    QCOMPARE(mFrame->FileRecentMenu->actions()[1]->statusTip(), Shown(saved));

    mFrame->FileRecentClearItem->trigger();
    QVERIFY(!mFrame->FileRecentMenu->menuAction()->isEnabled());
    emit mFrame->FileRecentMenu->aboutToShow();
    // From ten actions to two: the eight file entries are gone.
    QCOMPARE(mFrame->FileRecentMenu->actions().size(), 2);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void FrameWindowOpenTest::recentFileThatCannotBeOpenedIsDropped()
{
    const QString kept = mSandbox->WriteSample(QStringLiteral("kept.d2s"), 0, 0);
    const QString gone = mSandbox->WriteSample(QStringLiteral("gone.d2s"), 0, 0);
    QVERIFY(OpenCharacter(kept));
    QVERIFY(OpenCharacter(gone));
    // Removed on the disk only; the recent list does not know about it yet and still offers the
    // file.
    QVERIFY(QFile::remove(gone));
    // Its window closed: with the window open, the entry would only bring it to the front.
    mFrame->FileCloseItem->trigger();
    QTRY_COMPARE(CharacterWindows(*mFrame).size(), 1);
    emit mFrame->FileRecentMenu->aboutToShow();
    const int windows = CharacterWindows(*mFrame).size();
    // gone.d2s was opened last, so it is the first entry. Choosing it brings the message and must
    // leave the number of windows as it was.
    mFrame->FileRecentMenu->actions()[0]->trigger();
    QCOMPARE(mSandbox->Dialogs->Messages, QList<RecordedMessage>{failedToOpen(gone, NoSuchFile)});
    QTRY_COMPARE(CharacterWindows(*mFrame).size(), windows);
    emit mFrame->FileRecentMenu->aboutToShow();
    const QList<QAction *> items = mFrame->FileRecentMenu->actions();
    // The kept file, the separator and Clear Menu. The remaining file moves up and its access key
    // changes from 2 to 1.
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0]->statusTip(), Shown(kept));
    QCOMPARE(items[0]->text(), QStringLiteral("&1 kept.d2s"));
}

void FrameWindowOpenTest::recentFilesAndLastFolderSurviveARestart()
{
    QDir folder(mSandbox->Folder.path());
    QVERIFY(folder.mkdir(QStringLiteral("saves")) && folder.mkdir(QStringLiteral("copies")));
    const QString file = mSandbox->WriteSample(QStringLiteral("saves/hero.d2s"), 0, 0);
    // Nothing is remembered before the first file is opened, so a folder found later comes from
    // this test's own steps.
    QCOMPARE(mFrame->OpenCharacterDialog.startFolder, QString());
#ifdef Q_OS_WIN
    // The file's ending differs by platform; the path below the settings folder is otherwise the
    // same.
    const QString settingsFile = QStringLiteral("/Quillmark/Quillmark.ini");
#else
    const QString settingsFile = QStringLiteral("/Quillmark/Quillmark.conf");
#endif
    // The wait below builds a new QSettings on each try, so it reads what is stored and not only
    // what the frame holds in memory.
    QVERIFY(OpenCharacter(file));
    // The window opens first; the settings file is written a moment later.
    QTRY_COMPARE(QSettings(mSandbox->Settings.Path() + settingsFile, QSettings::IniFormat)
                     .value(QStringLiteral("RecentFiles"))
                     .toStringList(),
                 QStringList{file});
    mFrame->FileOpenItem->trigger();
    // This open was cancelled for want of an answer, but its request shows the folder of the file
    // opened before.
    QCOMPARE(mSandbox->Dialogs->OpenRequests.constLast().startFolder, folder.filePath("saves"));
    // The save dialog starts where the open dialog was left, and the other way round.
    const QString copy = folder.filePath(QStringLiteral("copies/copy.d2s"));
    mSandbox->Dialogs->SaveAnswers.push_back(copy);
    mFrame->FileSaveAsItem->trigger();
    // The request still starts in "saves"; only the answer, a file in "copies", makes that the
    // folder for the next dialog.
    QCOMPARE(mSandbox->Dialogs->SaveRequests.constLast().startFolder, folder.filePath("saves"));

    // The next run: a new frame reads what the last one stored on the disk.
    mFrame.reset();
    QVERIFY(QFile::exists(mSandbox->Settings.Path() + settingsFile));
    mFrame = std::make_unique<FrameWindow>();
    mFrame->show();
    QVERIFY(mFrame->FileRecentMenu->menuAction()->isEnabled());
    emit mFrame->FileRecentMenu->aboutToShow();
    const QList<QAction *> items = mFrame->FileRecentMenu->actions();
    // Two files, the separator and Clear Menu. The copy comes first because it was saved last.
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[0]->statusTip(), Shown(copy));
    QCOMPARE(items[1]->statusTip(), Shown(file));
    mFrame->FileOpenItem->trigger();
    QCOMPARE(mSandbox->Dialogs->OpenRequests.constLast().startFolder, folder.filePath("copies"));
    items[1]->trigger();
    QCOMPARE(CurrentCharacterWindow(*mFrame)->windowTitle(), Shown(file));
}

void FrameWindowOpenTest::openDialogListsTheFoundSaveFolders_data()
{
    // The two flags choose what has happened before the open that is checked: a folder stored from
    // earlier, or a first dialog that was cancelled. Neither set is the plain first open.
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<bool>("cancelledBefore");
    QTest::newRow("first open, no folder remembered: the newest saves") << false << false;
    QTest::newRow("a folder remembered: that folder") << true << false;
    QTest::newRow("after a first open was cancelled: where the dialog was left") << false << true;
}

// Builds a made-up home with two save folders and checks that the open dialog offers both and
// starts in the right one. The home, the variables and the stored folder are set after init() has
// started the frame, so the frame has to look them up when the dialog opens.
void FrameWindowOpenTest::openDialogListsTheFoundSaveFolders()
{
    QFETCH(bool, remembered);
    QFETCH(bool, cancelledBefore);
    // Two places of the game with saves, the second with the newer one.
    const MadeUpHome home;
#ifdef Q_OS_WIN
    const QString older = home.Path(QStringLiteral("Program Files/Diablo II/save"));
    // The virtual store repeats the full path without its drive, so the first two characters are
    // cut off: "C:/a/save" becomes "/a/save" below Local/VirtualStore.
    const QString newer =
        home.Path(QStringLiteral("Local/VirtualStore")) + QString(older).remove(0, 2);
    const FileDialogPlace newerPlace{newer, QStringLiteral("Diablo II saves (VirtualStore)")};
    const FileDialogPlace olderPlace{older, QStringLiteral("Diablo II saves (Program Files)")};
    const ScopedVariable programFiles("ProgramFiles", home.Path(QStringLiteral("Program Files")));
    const ScopedVariable localAppData("LOCALAPPDATA", home.Path(QStringLiteral("Local")));
#else
    const QString older = home.Path(QStringLiteral(".wine/drive_c/Program Files/Diablo II/save"));
    // A Wine folder other than the default one. Its label names the folder that holds drive_c,
    // shortened with ~ for the home folder.
    const QString newer =
        home.Path(QStringLiteral("Games/diablo/drive_c/Program Files (x86)/Diablo II/save"));
    const FileDialogPlace newerPlace{newer,
                                     QStringLiteral("Diablo II saves (Wine: ~/Games/diablo)")};
    const FileDialogPlace olderPlace{older, QStringLiteral("Diablo II saves (Wine: ~/.wine)")};
#endif
    const ScopedVariable homeVariable("HOME", home.Path());
    // The file given 90 is the older one and the file given 5 the newer. The order of the places
    // rests on this, not on the order in which the files are written here.
    QVERIFY(home.Save(QDir(home.Path()).relativeFilePath(older) + QStringLiteral("/old.d2s"), 90));
    QVERIFY(home.Save(QDir(home.Path()).relativeFilePath(newer) + QStringLiteral("/new.d2s"), 5));
    const QString elsewhere = mSandbox->Folder.path();
    if (remembered)
        StoreLastFolder(elsewhere);
    if (cancelledBefore) {
        // An explicit cancel: the dialog was shown, but no file and so no folder came of it.
        mSandbox->Dialogs->OpenAnswers.push_back(std::nullopt);
        mFrame->FileOpenItem->trigger();
    }

    mFrame->FileOpenItem->trigger();
    const FileDialogSpec asked = mSandbox->Dialogs->OpenRequests.constLast();
    // The places are the same in all three rows, the one with the newest save first, whichever
    // folder the dialog starts in.
    QCOMPARE(asked.places, (QList<FileDialogPlace>{newerPlace, olderPlace}));
    // A remembered folder wins. After a cancelled first open the start folder is empty, which
    // leaves the choice to the dialog; otherwise it is the folder with the newest save.
    QCOMPARE(asked.startFolder, remembered ? elsewhere : cancelledBefore ? QString() : newer);

    // The item editor's Load item dialog lists them too.
    CharacterWindow *character =
        OpenCharacter(mSandbox->WriteSample(QStringLiteral("hero.d2s"), 1, 1));
    QVERIFY(character);
    QTest::mouseClick(character->ItemEditButton, Qt::LeftButton);
    QVERIFY(character->ItemEditor());
    character->ItemEditor()->LoadButton->click();
    // The object name tells the item editor's dialog from the frame's, so the places compared next
    // are known to belong to the editor.
    QCOMPARE(mSandbox->Dialogs->OpenRequests.constLast().objectName, QStringLiteral("OpenDialog1"));
    QCOMPARE(mSandbox->Dialogs->OpenRequests.constLast().places,
             (QList<FileDialogPlace>{newerPlace, olderPlace}));
}

void FrameWindowOpenTest::dialogsStartInTheUsersFolderUntilThereIsALastOne()
{
    // Not the working directory (the program's own folder from the Start menu): the home
    // folder, or on Windows the user's Documents.
#ifdef Q_OS_WIN
    const QString users = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#else
    const QString users = QDir::homePath();
#endif
    const QString before = QDir::currentPath();
    // The working directory is moved away from the expected folder, so a dialog that started there
    // would be noticed.
    QVERIFY(QDir::setCurrent(mSandbox->Folder.path()));
    mFrame->FileOpenItem->trigger();
    // Put back before the compare, which would leave the function on a failure.
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(mSandbox->Dialogs->OpenRequests.constLast().startFolder, users);

    // Then where a dialog was last left, the item editor's Load and Save among them.
    QVERIFY(QDir(mSandbox->Folder.path()).mkpath(QStringLiteral("saves/items")));
    const QString saves = mSandbox->Path(QStringLiteral("saves"));
    const QString items = mSandbox->Path(QStringLiteral("saves/items"));
    QVERIFY(
        WriteBytes(saves + QStringLiteral("/hero.d2s"), CharacterFileBytes(SampleCharacter(1, 1))));
    CharacterWindow *window = OpenCharacter(saves + QStringLiteral("/hero.d2s"));
    QVERIFY(window);
    window->ItemEditButton->click();
    ItemEditorWindow *editor = window->ItemEditor();
    QVERIFY(editor);
    editor->LoadButton->click();
    QCOMPARE(mSandbox->Dialogs->OpenRequests.constLast().objectName, QStringLiteral("OpenDialog1"));
    // The editor's dialog has not been used before, yet it starts in the folder of the character
    // just opened: the last folder is shared between the dialogs.
    QCOMPARE(mSandbox->Dialogs->OpenRequests.constLast().startFolder, saves);
    // No such file exists, so the load itself cannot succeed. The folder counts as the last one
    // from the choice alone, and the frame's next open starts there.
    mSandbox->Dialogs->OpenAnswers.push_back(items + QStringLiteral("/missing.item"));
    editor->LoadButton->click();
    mFrame->FileOpenItem->trigger();
    QCOMPARE(mSandbox->Dialogs->OpenRequests.constLast().startFolder, items);
}

QUILLMARK_TEST_MAIN(FrameWindowOpenTest)
#include "framewindow_open_test.moc"
