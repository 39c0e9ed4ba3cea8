/*
 * Drives the application's main frame as a user would, through menu items, tool buttons,
 * shortcuts, drops and the window menu, and checks the files, captions, focus and child windows
 * that result. A fresh sandbox and frame are built around each test. The sandbox supplies a
 * temporary folder and fake dialogs: answers are queued before a command runs, and the recorded
 * requests and messages are compared afterwards. A file dialog with no queued answer counts as
 * cancelled. Many tests change a document in memory and then compare the saved file with the bytes
 * built from that same document.
 */
#include "support/characterfixture.h"
#include "support/fakedialogs.h"
#include "support/focus.h"
#include "support/sandbox.h"
#include "support/testmain.h"

#include "ChildWin.h"
#include "Main.h"
#include "byteorder.h"
#include "controls.h"
#include "exitevents.h"
#include "filereader.h"
#include "hints.h"
#include "itemedit.h"
#include "quillmarkversion.h"
#include "recentfiles.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <system_error>

namespace {

// Ten menu items and four tool buttons that make sense only with a child window open;
// commandsFollowWhetherAChildWindowIsOpen expects all of them to switch together. They are object
// names, resolved at run time by enabledByName.
const QStringList FourteenCommands = {
    "FileCloseItem",     "FileSaveItem",      "FileSaveAsItem",    "CutItem",
    "CopyItem",          "PasteItem",         "SaveBtn",           "CutBtn",
    "CopyBtn",           "PasteBtn",          "WindowCascadeItem", "WindowTileItem",
    "WindowArrangeItem", "WindowMinimizeItem"};
// Open and Exit stand here twice, as menu item and as tool button, because the two are separate
// objects with an enabled state of their own.
const QStringList AlwaysEnabled = {"FileNewItem",   "FileOpenItem", "FileExitItem",
                                   "HelpAboutItem", "OpenBtn",      "ExitBtn"};

// Menu items and tool buttons share one lookup: the name is tried as an action first and as a
// button second. A name that fits neither ends the program through qFatal, so a renamed command
// cannot slip through as merely disabled.
bool enabledByName(const TMainForm &form, const QString &name)
{
    if (auto *item = form.findChild<QAction *>(name))
        return item->isEnabled();
    if (auto *button = form.findChild<QToolButton *>(name))
        return button->isEnabled();
    qFatal("no command %s", qPrintable(name));
}

// One entry per child window, in the order the windows were created, which is the default order of
// subWindowList. Tests index into the result on that ground: entry 0 is the oldest window.
QList<TMDIChild *> characterWindows(const TMainForm &form)
{
    QList<TMDIChild *> windows;
    // A child that holds something other than a character window, such as an item editor, gives a
    // null entry instead of being skipped. The size is therefore the number of all child windows,
    // and an entry must not be used unchecked where an item editor may be open.
    for (QMdiSubWindow *child : form.ClientArea->subWindowList())
        windows.append(qobject_cast<TMDIChild *>(child->widget()));
    return windows;
}

const QString NoSuchFile = QStringLiteral("There is no such file.");

// The box of a file that could not be opened: the path, with the reason under it when the
// program knows one.
RecordedMessage failedToOpen(const QString &path, const QString &reason = QString())
{
    // The path is compared in the platform's own spelling, with backslashes on Windows, while the
    // tests build their paths with forward slashes.
    QString informative = QDir::toNativeSeparators(path);
    // Without a reason the text is the path alone, with no line break after it. With one it reads,
    // for example, "<folder>/missing.d2s", a line break, and "There is no such file."
    if (!reason.isEmpty())
        informative += QLatin1Char('\n') + reason;
    return {QStringLiteral("Failed to open file"), QStringLiteral("Error"), informative};
}

// Null in two cases: no child window is current, or the current one is not a character window.
// Tests that have just opened an item editor must therefore keep an earlier pointer instead of
// asking here again.
TMDIChild *currentCharacterWindow(const TMainForm &form)
{
    QMdiSubWindow *current = form.ClientArea->currentSubWindow();
    return current ? qobject_cast<TMDIChild *>(current->widget()) : nullptr;
}

} // namespace

// Qt Test runs the private slots as test functions in the order of their declaration, with init
// before and cleanup after each one, and once per row for a function that has a partner ending in
// _data. A test can therefore count windows, requests and messages from zero. QVERIFY and QCOMPARE
// return from the function they stand in when they fail, so whatever must be undone has to be
// undone before the next check.
class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void frameDesign();
    void menuItems_data();
    void menuItems();
    void menusAndDistinctShortcuts();
    void shortcutsRunTheirCommands();
    void speedButtons_data();
    void speedButtons();
    void fileDialogDesigns();

    void commandsFollowWhetherAChildWindowIsOpen();
    void newTwiceGivesTwoJohnDoes();
    void openReadsTheFileIntoAWindowCaptionedWithItsPath();
    void cancelledOpenCreatesNothing();
    void failedOpenLeavesNoWindow();
    void laterFormatsAreAskedAbout_data();
    void laterFormatsAreAskedAbout();
    void failedReadLeavesNoWindow_data();
    void failedReadLeavesNoWindow();
    void sameFileTwiceBringsItsWindowToTheFront_data();
    void sameFileTwiceBringsItsWindowToTheFront();
    void saveWritesTheCurrentWindow();
    void saveAsAsksForAPathAndAdoptsIt();
    void saveAsReachesTheRealFile_data();
    void saveAsReachesTheRealFile();
    void cancelledSaveAsSavesNothing();
    void saveCommandsWithoutWindowDoNothing();
    void saveOfNeverSavedCharacterAsksForAPath();
    void newCharacterSavesTheEarlyFormatAndTheNameItShows();
    void saveCommitsTheFieldBeingEdited_data();
    void saveCommitsTheFieldBeingEdited();
    void tabAfterSaveStaysInTheSavedWindow_data();
    void tabAfterSaveStaysInTheSavedWindow();
    void saveStoppedByARejectedTextSaysWhy();
    void closeClosesOnlyTheCurrentWindow();

    void cascadeAndTile();
    void clientAreaScrollsToAChildReachingPastIt();
    void newChildWindowsAreStaggered();
    void tileStacksTheChildWindows_data();
    void tileStacksTheChildWindows();
    void windowMenuNamesTheCharacterOfEachItemEditor();
    void minimizeAllAndArrangeIcons();
    void windowMenuListsTheChildWindows();
    void statusLineFollowsTheHint();
    void editCommandsActOnTheFocusedField_data();
    void editCommandsActOnTheFocusedField();
    void editCommandsWithoutAFocusedFieldDoNothing();
    void aboutBoxes();
    void openFilesCaptionsWithAbsolutePaths();
    void dropsOfFilesOpenThem_data();
    void dropsOfFilesOpenThem();
    void recentFilesNewestFirst();
    void recentFileThatCannotBeOpenedIsDropped();
    void recentFilesAndLastFolderSurviveARestart();
    void dialogsStartInTheUsersFolderUntilThereIsALastOne();
    void aFirstRunFitsOneCharacterWindow();
    void theFrameComesBackAsItWasClosed();
    void exitClosesTheFrameWithoutClosingTheWindows();

private:
    // Declared before the frame, so that the frame is destroyed first if both are still there when
    // the test object goes: the frame's commands reach the sandbox's dialogs.
    std::unique_ptr<TestSandbox> mSandbox;
    std::unique_ptr<TMainForm> mForm;

    // Opens a file the way File > Open does: the answer is queued first, because the dialog is
    // asked for while trigger() runs. The result is whatever character window is current
    // afterwards. After a failed or refused open that is null if no window was there, but with
    // another character window open it would be that one.
    TMDIChild *open(const QString &file)
    {
        mSandbox->Dialogs->OpenAnswers.push_back(file);
        mForm->FileOpenItem->trigger();
        return currentCharacterWindow(*mForm);
    }
    QString saveWith(const QString &command, const QString &file);
};

// The sandbox comes first, so that the frame is constructed with the sandbox's settings and
// dialogs in force and finds no recent files or layout from a user or from the test before.
// Waiting for exposure matters to the tests that follow with focus, geometry and scroll bars,
// which are settled only once the window is shown.
void MainFormTest::init()
{
    mSandbox = std::make_unique<TestSandbox>();
    QVERIFY(mSandbox->Folder.isValid());
    mForm = std::make_unique<TMainForm>();
    mForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(mForm.get()));
}

// The reverse of init: the frame goes while the sandbox still exists. Both pointers are emptied
// here and not left to the next init, whose assignment to mSandbox would otherwise replace the
// sandbox under a living frame.
void MainFormTest::cleanup()
{
    mForm.reset();
    mSandbox.reset();
}

// Object names are compared along with the sizes because other tests, and Qt's own saved tool bar
// state, find these objects by name. The menu bar, the status bar and the client area must also be
// the ones installed in the main window, not just members that exist.
void MainFormTest::frameDesign()
{
    QCOMPARE(mForm->objectName(), QStringLiteral("MainForm"));
    QCOMPARE(mForm->windowTitle(), QStringLiteral("Quillmark"));
    QCOMPARE(mForm->font().pixelSize(), 11);
    QCOMPARE(mForm->centralWidget(), mForm->ClientArea);
    QCOMPARE(mForm->menuBar(), mForm->MainMenu1);
    QCOMPARE(mForm->MainMenu1->objectName(), QStringLiteral("MainMenu1"));
    QCOMPARE(mForm->SpeedPanel->objectName(), QStringLiteral("SpeedPanel"));
    QCOMPARE(mForm->SpeedPanel->height(), 30);
    QVERIFY(!mForm->SpeedPanel->isMovable());
    QCOMPARE(mForm->statusBar(), mForm->StatusBar);
    QCOMPARE(mForm->StatusBar->objectName(), QStringLiteral("StatusBar"));
    QCOMPARE(mForm->StatusBar->height(), 19);
}

void MainFormTest::menuItems_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QList<QKeySequence>>("shortcuts");
    // Takes plain literals and converts them once, so that a row stays readable. The item's object
    // name serves as the row name too, which makes it the name printed when the row fails, and for
    // that reason it has to be unique.
    const auto row = [](const char *menu, const char *name, const char *caption, const char *hint,
                        const QList<QKeySequence> &shortcuts) {
        QTest::newRow(name) << QString::fromLatin1(menu) << QString::fromLatin1(name)
                            << QString::fromLatin1(caption) << QString::fromLatin1(hint)
                            << shortcuts;
    };
    // The platform's standard keys, whatever they are on the platform the test runs on.
    const auto keys = [](QKeySequence::StandardKey key) { return QKeySequence::keyBindings(key); };
    row("File1", "FileNewItem", "&New", "Create a new file", keys(QKeySequence::New));
    row("File1", "FileOpenItem", "&Open", "Open an existing file", keys(QKeySequence::Open));
    // Close and Exit have a key also where the key scheme gives them none (Exit on Windows).
    row("File1", "FileCloseItem", "&Close", "Close current file",
        StandardKeysOr(QKeySequence::Close, QKeySequence(QStringLiteral("Ctrl+W"))));
    row("File1", "FileSaveItem", "&Save", "Save current file", keys(QKeySequence::Save));
    row("File1", "FileSaveAsItem", "Save &As...", "Save current file as...",
        keys(QKeySequence::SaveAs));
    row("File1", "FileExitItem", "E&xit", "Exit the application",
        StandardKeysOr(QKeySequence::Quit, QKeySequence(QStringLiteral("Ctrl+Q"))));
    row("Edit1", "CutItem", "Cu&t", "Cut to clipboard", keys(QKeySequence::Cut));
    row("Edit1", "CopyItem", "&Copy", "Copy to clipboard", keys(QKeySequence::Copy));
    row("Edit1", "PasteItem", "&Paste", "Paste from clipboard", keys(QKeySequence::Paste));
    row("Window1", "WindowCascadeItem", "&Cascade", "Arrange windows to overlap", {});
    row("Window1", "WindowTileItem", "&Tile", "Arrange windows without overlap", {});
    row("Window1", "WindowArrangeItem", "&Arrange Icons",
        "Arrange window icons at bottom of main window", {});
    row("Window1", "WindowMinimizeItem", "&Minimize All", "Minimize all windows", {});
    row("Help1", "HelpAboutItem", "&About", "", {QKeySequence(Qt::Key_F1)});
    row("Help1", "HelpAboutQtItem", "About &Qt", "", {});
}

// The whole shortcut list is compared, not just the first key, since a platform may bind several
// keys to one command. The last check ties the item to its menu: findChild searches the entire
// frame and would also find an action that no menu shows.
void MainFormTest::menuItems()
{
    QFETCH(QString, menu);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QList<QKeySequence>, shortcuts);
    auto *item = mForm->findChild<QAction *>(name);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->statusTip(), hint);
    QCOMPARE(item->shortcuts(), shortcuts);
    auto *owner = mForm->findChild<QMenu *>(menu);
    QVERIFY(owner);
    QVERIFY(owner->actions().contains(item));
}

void MainFormTest::menusAndDistinctShortcuts()
{
    const QList<QAction *> bar = mForm->MainMenu1->actions();
    QCOMPARE(bar.size(), 5);
    const QStringList names{"File1", "Edit1", "Tools1", "Window1", "Help1"};
    const QStringList captions{"&File", "&Edit", "&Tools", "&Window", "&Help"};
    const QStringList hints{"File related commands", "", "",
                            "Window related commands such as Tile and Cascade", "Help topics"};
    // The five menus are compared by position, so their order on the bar is part of the check. The
    // hint belongs to the menu's own action, the one that the bar shows, and is empty for Edit and
    // Tools.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(bar[i]->menu()->objectName(), names[i]);
        QCOMPARE(bar[i]->text(), captions[i]);
        QCOMPARE(bar[i]->statusTip(), hints[i]);
    }
    // File: New, Open, Open Recent, Close, Save, Save As, the separator N1, Exit.
    const QList<QAction *> file = mForm->File1->actions();
    QCOMPARE(file.size(), 8);
    QCOMPARE(file[2], mForm->FileRecentMenu->menuAction());
    QCOMPARE(mForm->FileRecentMenu->objectName(), QStringLiteral("FileRecentMenu"));
    QCOMPARE(mForm->FileRecentMenu->title(), QStringLiteral("Open &Recent"));
    QCOMPARE(file[6], mForm->N1);
    QVERIFY(mForm->N1->isSeparator());
    QCOMPARE(mForm->N1->objectName(), QStringLiteral("N1"));
    QCOMPARE(mForm->Help1->actions(),
             (QList<QAction *>{mForm->HelpAboutItem, mForm->HelpAboutQtItem}));
    // Two commands on one key would leave Qt to run neither: none of the frame's, nor those
    // Qt gives the child windows (a character window and an item editor here).
    TMDIChild *window = open(mSandbox->WriteSample(QStringLiteral("hero.d2s"), 1, 1));
    QVERIFY(window);
    window->ItemEditButton->click();
    QCOMPARE(mForm->ClientArea->subWindowList().size(), 2);
    // Maps each key to the text of the first action that claimed it, so that a clash can be
    // reported with the key and both texts.
    QHash<QKeySequence, QString> owners;
    QSet<QAction *> seen;
    for (QWidget *widget : QApplication::allWidgets()) {
        for (QAction *item : widget->actions()) {
            // One action can be attached to several widgets and so turn up more than once in the
            // walk over all widgets. Without this test it would be reported as clashing with
            // itself.
            if (seen.contains(item))
                continue;
            seen.insert(item);
            for (const QKeySequence &key : item->shortcuts()) {
                QVERIFY2(!owners.contains(key),
                         qPrintable(key.toString() + QLatin1Char(' ') + owners.value(key) +
                                    QLatin1Char(' ') + item->text()));
                owners.insert(key, item->text());
            }
        }
    }
    // Guards against an empty pass: had the walk met no shortcut at all, the loop above would have
    // compared nothing and still succeeded.
    QVERIFY(!owners.isEmpty());
}

// Keys are sent as real key events, so this covers the path through Qt's shortcut handling that
// trigger() in the other tests leaves out. The frame is made active again after the first window
// has closed, because a shortcut is matched only against the active window. Open has no queued
// answer here: a recorded request is proof enough that the command ran.
void MainFormTest::shortcutsRunTheirCommands()
{
    QVERIFY(FocusInActiveWindow(mForm.get()));
    QTest::keySequence(mForm.get(), QKeySequence(QKeySequence::New));
    QCOMPARE(characterWindows(*mForm).size(), 1);
    mForm->FileCloseItem->trigger();
    QTRY_VERIFY(mForm->ClientArea->subWindowList().isEmpty());
    QVERIFY(FocusInActiveWindow(mForm.get()));
    QTest::keySequence(mForm.get(), QKeySequence(QKeySequence::Open));
    QCOMPARE(mSandbox->Dialogs->OpenRequests.size(), 1);
    QTest::keyClick(mForm.get(), Qt::Key_F1);
    QCOMPARE(mSandbox->Dialogs->Abouts.size(), 1);
    // Every Close key, with the focus in a field of the child window.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Ambiguous shortcut")));
    // Each key bound to Close needs a window of its own, since the key before it has closed the
    // last one. The focus is put in a field because a child window may have a Close key as well as
    // the frame; if both answered, Qt would report an ambiguous shortcut and run neither, and the
    // warning set up above turns that into a failure.
    for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::Close)) {
        mForm->FileNewItem->trigger();
        TMDIChild *child = currentCharacterWindow(*mForm);
        QVERIFY(FocusInActiveWindow(child->StrengthEdit));
        QTest::keySequence(QApplication::focusWidget(), key);
        QTRY_VERIFY2(mForm->ClientArea->subWindowList().isEmpty(), qPrintable(key.toString()));
    }
}

void MainFormTest::speedButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    QTest::newRow("OpenBtn") << "OpenBtn"
                             << "Open";
    QTest::newRow("SaveBtn") << "SaveBtn"
                             << "Save";
    QTest::newRow("CutBtn") << "CutBtn"
                            << "Cut";
    QTest::newRow("CopyBtn") << "CopyBtn"
                             << "Copy";
    QTest::newRow("PasteBtn") << "PasteBtn"
                              << "Paste";
    QTest::newRow("ExitBtn") << "ExitBtn"
                             << "Exit";
}

// A hint has a short part for the tool tip and a long part for the status line, divided by a bar.
// "Open|" therefore gives the tip "Open" and an empty long part, which statusLineFollowsTheHint
// relies on.
void MainFormTest::speedButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, tip);
    auto *button = mForm->SpeedPanel->findChild<QToolButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->size(), QSize(25, 25));
    QCOMPARE(HintOf(button), tip + QLatin1Char('|'));
    QCOMPARE(button->toolTip(), tip);
    // The buttons must not take the focus on a click. Cut, Copy and Paste act on the focused
    // field, so a button that took the focus would take away the very field that it is meant to
    // act on.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    const QIcon icon = button->icon();
    const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(16, 16, QIcon::Disabled).toImage();
    QVERIFY(!normal.isNull());
    // The disabled picture has to differ from the normal one, or a button without a child window
    // to act on would look as if it could be pressed.
    QVERIFY(normal != disabled);
}

void MainFormTest::fileDialogDesigns()
{
    const QString filter = QStringLiteral("Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*");
    QCOMPARE(mForm->OpenDialog,
             (FileDialogSpec{QStringLiteral("OpenDialog"),
                             QStringLiteral("Select character save file to open"), filter,
                             QStringLiteral("d2s"), true, false, QString()}));
    QCOMPARE(mForm->SaveDialog1,
             (FileDialogSpec{QStringLiteral("SaveDialog1"), QStringLiteral("Save character as..."),
                             filter, QStringLiteral("d2s"), false, true, QString()}));
    // The buttons stand in three groups: Open and Save; Cut, Copy and Paste; Exit.
    const auto left = [this](QToolButton *b) { return b->geometry().left(); };
    // The buttons are 25 wide, so a distance of exactly 25 between left edges means that they
    // touch, and anything more means a gap. The five comparisons together fix the order Open,
    // Save, Cut, Copy, Paste, Exit.
    QCOMPARE(left(mForm->SaveBtn) - left(mForm->OpenBtn), 25);
    QVERIFY(left(mForm->CutBtn) - left(mForm->SaveBtn) > 25);
    QCOMPARE(left(mForm->CopyBtn) - left(mForm->CutBtn), 25);
    QCOMPARE(left(mForm->PasteBtn) - left(mForm->CopyBtn), 25);
    QVERIFY(left(mForm->ExitBtn) - left(mForm->PasteBtn) > 25);
}

void MainFormTest::commandsFollowWhetherAChildWindowIsOpen()
{
    // One check for both states: the fourteen commands must equal the given state, while the
    // others must be enabled whatever it is. QVERIFY2 leaves only the lambda when it fails; the
    // test is marked failed all the same, and the later calls still run.
    const auto check = [this](bool open) {
        for (const QString &name : FourteenCommands)
            QVERIFY2(enabledByName(*mForm, name) == open, qPrintable(name));
        for (const QString &name : AlwaysEnabled)
            QVERIFY2(enabledByName(*mForm, name), qPrintable(name));
    };
    check(false);
    mForm->FileNewItem->trigger();
    check(true);
    mForm->FileCloseItem->trigger();
    // The child window is removed through the event loop after the command returns, hence the
    // retrying check. The disabled state is looked at only once the list is empty.
    QTRY_VERIFY(mForm->ClientArea->subWindowList().isEmpty());
    check(false);
}

// Both windows carry the same caption and no path, so a new character is not treated as an already
// open file: the second New must make a window instead of bringing the first to the front. The
// caption is compared on the character window and on the sub-window around it, since the latter is
// what the title bar shows.
void MainFormTest::newTwiceGivesTwoJohnDoes()
{
    mForm->FileNewItem->trigger();
    mForm->FileNewItem->trigger();
    const QList<TMDIChild *> windows = characterWindows(*mForm);
    QCOMPARE(windows.size(), 2);
    QVERIFY(windows[0] && windows[1] && windows[0] != windows[1]);
    for (TMDIChild *window : windows) {
        QCOMPARE(window->windowTitle(), QStringLiteral("JohnDoe"));
        QCOMPARE(window->parentWidget()->windowTitle(), QStringLiteral("JohnDoe"));
        QVERIFY(window->Document().FileName().isEmpty());
    }
}

// The sample is written with an item count of 3 but 5 item records, so the two numbers can be told
// apart: the caption shows the count stored in the file, while the document holds every record
// that was read.
void MainFormTest::openReadsTheFileIntoAWindowCaptionedWithItsPath()
{
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 3, 5);
    TMDIChild *window = open(file);
    QVERIFY(window);
    QCOMPARE(mSandbox->Dialogs->OpenRequests, QList<FileDialogSpec>{mForm->OpenDialog});
    QCOMPARE(window->windowTitle(), file);
    QCOMPARE(window->Document().FileName(), file);
    QCOMPARE(window->ItemCountCaption->text(), QStringLiteral("Number of items: 3"));
    QCOMPARE(window->Document().Data().Items.size(), std::size_t(5));
    QVERIFY(enabledByName(*mForm, QStringLiteral("FileSaveItem")));

    // The tool button runs the same command.
    mSandbox->Dialogs->OpenAnswers.push_back(
        mSandbox->WriteSample(QStringLiteral("other.d2s"), 1, 1));
    QTest::mouseClick(mForm->OpenBtn, Qt::LeftButton);
    QCOMPARE(characterWindows(*mForm).size(), 2);
}

void MainFormTest::cancelledOpenCreatesNothing()
{
    mForm->FileOpenItem->trigger();
    QCOMPARE(mSandbox->Dialogs->OpenRequests.size(), 1);
    QVERIFY(mForm->ClientArea->subWindowList().isEmpty());
}

// CreateCharacterWindow is called directly, without the dialog, to see its null result. The
// commands must stay disabled as after a cancelled open.
void MainFormTest::failedOpenLeavesNoWindow()
{
    QCOMPARE(mForm->CreateCharacterWindow(mSandbox->Path(QStringLiteral("missing.d2s"))), nullptr);
    QCOMPARE(mSandbox->Dialogs->Messages,
             QList<RecordedMessage>{
                 failedToOpen(mSandbox->Path(QStringLiteral("missing.d2s")), NoSuchFile)});
    QVERIFY(mForm->ClientArea->subWindowList().isEmpty());
    QVERIFY(!enabledByName(*mForm, QStringLiteral("FileCloseItem")));
    // A window made for the file and then given up would not be in the client area and could
    // linger as a top-level widget, so the application's top-level widgets are searched as well.
    // The check retries because such a window may be deleted only when control is back in the
    // event loop.
    QTRY_VERIFY(![] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<TMDIChild *>(w))
                return true;
        }
        return false;
    }());
}

namespace {

const QString FormatCaption = QStringLiteral("Not an early-format save");

// Bytes of a valid sample character with only the two 32-bit fields at its start replaced, both
// stored least significant byte first. Everything behind them stays as the early format has it, so
// that the format check alone decides how such a file is treated.
QByteArray characterWithStart(std::uint32_t magic, std::uint32_t version)
{
    CharacterData data = SampleCharacter(3, 4);
    le::write32(data.CharacterHeader.data() + Signature::Magic, magic);
    le::write32(data.CharacterHeader.data() + Signature::Version, version);
    return CharacterFileBytes(data);
}

// The full wording of the question for one file version; only the number varies, so rows for 92
// and 87 show that the version is read from the file.
QString laterVersionQuestion(int version)
{
    return QStringLiteral("This file was saved by a later version of the game (file version %1). "
                          "Quillmark edits only the early format (file version 71): the values "
                          "shown will be wrong, and saving will damage the file.\n\nOpen it "
                          "anyway?")
        .arg(version);
}

} // namespace

// The length decides at the edge: eight bytes are enough to hold both fields and be found without
// a signature, while seven bytes lead to no question, although their start is just as foreign. In
// the rows without a question the answer is no, so a question asked by mistake would also be seen
// in the missing window.
void MainFormTest::laterFormatsAreAskedAbout_data()
{
    const QString noSignature = QStringLiteral(
        "This file does not begin like a character save. Quillmark reads it by the early layout: "
        "the values shown may be wrong, and saving may damage it.\n\nOpen it anyway?");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("question"); // empty: none is asked
    QTest::addColumn<bool>("yes");
    QTest::newRow("version 71") << characterWithStart(0xAA55AA55, 71) << QString() << false;
    QTest::newRow("version 92, yes")
        << characterWithStart(0xAA55AA55, 92) << laterVersionQuestion(92) << true;
    QTest::newRow("version 92, no")
        << characterWithStart(0xAA55AA55, 92) << laterVersionQuestion(92) << false;
    QTest::newRow("version 87, yes")
        << characterWithStart(0xAA55AA55, 87) << laterVersionQuestion(87) << true;
    QTest::newRow("no signature, yes") << characterWithStart(0, 0) << noSignature << true;
    QTest::newRow("no signature, no") << characterWithStart(0, 0) << noSignature << false;
    QTest::newRow("eight bytes, no signature") << QByteArray("12345678") << noSignature << false;
    QTest::newRow("seven bytes") << characterWithStart(0, 92).left(7) << QString() << false;
}

// Before a window is made for a file that is no early-format save, the user is asked: No
// leaves no window and nothing else, Yes opens it exactly as before, and a save without edits
// gives the file back byte for byte. A file shorter than eight bytes opens without a question.
void MainFormTest::laterFormatsAreAskedAbout()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, question);
    QFETCH(bool, yes);
    const QString file = mSandbox->Path(QStringLiteral("hero.d2s"));
    QVERIFY(WriteBytes(file, bytes));
    mSandbox->Dialogs->QuestionAnswers.push_back(yes);

    TMDIChild *window = open(file);
    const QList<RecordedMessage> asked = question.isEmpty()
                                             ? QList<RecordedMessage>{}
                                             : QList<RecordedMessage>{{question, FormatCaption}};
    QCOMPARE(mSandbox->Dialogs->Questions, asked);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
    // A window is expected when nothing was asked or when the answer was yes. For version 71
    // nothing is asked, so the queued no is never used and the window opens.
    const bool opens = question.isEmpty() || yes;
    QCOMPARE(characterWindows(*mForm).size(), opens ? 1 : 0);
    QCOMPARE(ReadBytes(file), bytes);
    if (!opens) {
        QTRY_VERIFY(![] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (qobject_cast<TMDIChild *>(w))
                    return true;
            }
            return false;
        }());
        return;
    }
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), file);
    mForm->FileSaveItem->trigger();
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
    // A complete file is at least 645 bytes long and must come back unchanged. A shorter one is
    // filled up to a complete file by the save, so only its own bytes can be compared: for the
    // seven-byte row, the first seven.
    if (bytes.size() >= 645)
        QCOMPARE(ReadBytes(file), bytes);
    else
        QCOMPARE(ReadBytes(file).left(bytes.size()), bytes);
    // Opening it again asks again. (A short file saved is a whole one, without a signature.)
    // Closed first: an open file's window would only come to the front.
    if (!asked.isEmpty()) {
        mForm->FileCloseItem->trigger();
        QTRY_VERIFY(mForm->ClientArea->subWindowList().isEmpty());
        // No answer is queued for this second question, and the fake then answers no, which is why
        // no window is expected. The recorded list must hold the same question twice, which shows
        // that an earlier yes is not remembered for the file.
        open(file);
        QCOMPARE(mSandbox->Dialogs->Questions, asked + asked);
        QVERIFY(characterWindows(*mForm).isEmpty());
    }
}

// The numbers pick out one read in the sequence made while a file is opened, so they depend on how
// the reader divides the file. If that division changes, these numbers have to follow, or a row
// will fail a different read than its name says.
void MainFormTest::failedReadLeavesNoWindow_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("failingRead"); // counted from the format check's read, 0
    QTest::newRow("the format check's read") << characterWithStart(0xAA55AA55, 71) << 0;
    QTest::newRow("the header") << characterWithStart(0xAA55AA55, 71) << 1;
    QTest::newRow("the item records") << characterWithStart(0xAA55AA55, 71) << 7;
    QTest::newRow("the read that finds the end") << characterWithStart(0xAA55AA55, 71) << 8;
    QTest::newRow("the item records, after the question")
        << characterWithStart(0xAA55AA55, 92) << 7;
}

// A read that fails while a file is opened (a bad sector, a dropped network share) fails the
// open: the message, no window, and the file is not touched.
void MainFormTest::failedReadLeavesNoWindow()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, failingRead);
    const QString file = mSandbox->Path(QStringLiteral("hero.d2s"));
    QVERIFY(WriteBytes(file, bytes));
    mSandbox->Dialogs->QuestionAnswers.push_back(true);
    int reads = 0;
    // The hook is asked before each read, and false makes that read fail. With failingRead 1, the
    // calls return true, false, and true for any read after that, so exactly one read fails and
    // the rest of the disk appears healthy.
    SetReadFaultHook([&](std::int64_t, std::int64_t) { return reads++ != failingRead; });
    TMDIChild *window = open(file);
    // The hook refers to local variables and must be gone before the first check, because a
    // failing check returns from the function at once and would leave it installed for the next
    // test with those variables destroyed.
    SetReadFaultHook({});
    // Shows that the chosen read took place. Without it, a file that failed to open for another
    // reason could pass for a detected read error.
    QVERIFY(reads > failingRead);
    QCOMPARE(window, nullptr);
    // The file opened: only the path is known, not why a read failed.
    QCOMPARE(mSandbox->Dialogs->Messages, QList<RecordedMessage>{failedToOpen(file)});
    QVERIFY(mForm->ClientArea->subWindowList().isEmpty());
    QCOMPARE(ReadBytes(file), bytes);
}

void MainFormTest::sameFileTwiceBringsItsWindowToTheFront_data()
{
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
    QTest::newRow("through a link") << QStringLiteral("dialog") << QStringLiteral("link");
#endif
}

// One window per file: opened again in any way, the file's window comes to the front with its
// edits, and no second editor of the same file appears.
void MainFormTest::sameFileTwiceBringsItsWindowToTheFront()
{
    QFETCH(QString, how);
    QFETCH(QString, spelling);
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 1, 1);
    TMDIChild *first = open(file);
    QVERIFY(first);
    // Changed only in memory, where the file still says 1. If the file were read again into this
    // window the 42 would be lost, so the value shows at the end that the window was merely
    // brought to the front. The second file is opened so that the first window is not current
    // already.
    first->Document().Data().ItemCount = 42;
    TMDIChild *other = open(mSandbox->WriteSample(QStringLiteral("other.d2s"), 1, 1));
    QVERIFY(other && other != first);
    QCOMPARE(currentCharacterWindow(*mForm), other);

    QString again = file;
    // Every spelling names the same file, by a different string. A comparison of the plain path
    // texts would miss it and open a second editor, with two sets of edits competing for one file.
    if (spelling == QStringLiteral("upper case"))
        again = file.toUpper();
    else if (spelling == QStringLiteral("backslashes"))
        again = QDir::toNativeSeparators(file);
    else if (spelling == QStringLiteral("link")) {
        again = mSandbox->Path(QStringLiteral("link.d2s"));
        QVERIFY(QFile::link(file, again));
    }
    const QString before = QDir::currentPath();
    if (spelling == QStringLiteral("relative")) {
        // A relative name has a meaning only together with the working directory, so that is moved
        // to the sandbox folder while the file is opened and put back afterwards, for it belongs
        // to the whole process and not to this test.
        QVERIFY(QDir::setCurrent(mSandbox->Folder.path()));
        again = QStringLiteral("./hero.d2s");
    }
    if (how == QStringLiteral("dialog")) {
        QCOMPARE(open(again), first);
    } else if (how == QStringLiteral("recent")) {
        emit mForm->FileRecentMenu->aboutToShow();
        // Entry 0 is other.d2s, opened last, and entry 1 is the file wanted. The list is filled
        // when the menu is about to show, so the signal has to be sent by hand before the entries
        // can be read.
        QAction *entry = mForm->FileRecentMenu->actions()[1];
        QCOMPARE(entry->statusTip(), file);
        entry->trigger();
    } else if (how == QStringLiteral("command line")) {
        mForm->OpenFiles({again});
    } else {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(again)});
        const QPoint where = mForm->ClientArea->geometry().center();
        QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mForm.get(), &enter);
        QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mForm.get(), &drop);
        QVERIFY(drop.isAccepted());
    }
    QVERIFY(QDir::setCurrent(before));
    QTRY_COMPARE(currentCharacterWindow(*mForm), first);
    QCOMPARE(characterWindows(*mForm).size(), 2);
    QCOMPARE(first->Document().Data().ItemCount, 42);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
    QVERIFY(mSandbox->Dialogs->Questions.isEmpty());
}

// Of two windows with unsaved changes, only the one opened last is current. Save must write 12
// into hero.d2s and leave other.d2s with its 2, even though its window holds 11. The third value,
// 13, sends the tool button through the same path and shows that a second save works after the
// first.
void MainFormTest::saveWritesTheCurrentWindow()
{
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 2, 2);
    const QString other = mSandbox->WriteSample(QStringLiteral("other.d2s"), 2, 2);
    TMDIChild *first = open(other);
    TMDIChild *window = open(file);
    first->Document().Data().ItemCount = 11;
    window->Document().Data().ItemCount = 12;
    mForm->FileSaveItem->trigger();
    QCOMPARE(ReadBytes(file), CharacterFileBytes(window->Document().Data()));
    QCOMPARE(ReadBytes(other), CharacterFileBytes(SampleCharacter(2, 2)));
    window->Document().Data().ItemCount = 13;
    QTest::mouseClick(mForm->SaveBtn, Qt::LeftButton);
    QCOMPARE(ReadBytes(file), CharacterFileBytes(window->Document().Data()));
    QCOMPARE(window->windowTitle(), file);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
    QVERIFY(mSandbox->Dialogs->SaveRequests.isEmpty());
}

// Three things must move to the new path together: the bytes, the caption and the document's file
// name. The original file is compared after both saves, because a window that had changed its
// caption but not its file name would write the second save there.
void MainFormTest::saveAsAsksForAPathAndAdoptsIt()
{
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 2, 2);
    const QByteArray original = ReadBytes(file);
    TMDIChild *window = open(file);
    window->Document().Data().ItemCount = 5;
    const QString copy = mSandbox->Path(QStringLiteral("copy.d2s"));
    mSandbox->Dialogs->SaveAnswers.push_back(copy);
    mForm->FileSaveAsItem->trigger();
    QCOMPARE(mSandbox->Dialogs->SaveRequests, QList<FileDialogSpec>{mForm->SaveDialog1});
    QCOMPARE(ReadBytes(copy), CharacterFileBytes(window->Document().Data()));
    QCOMPARE(ReadBytes(file), original);
    QCOMPARE(window->windowTitle(), copy);
    QCOMPARE(window->Document().FileName(), copy);
    // Save now goes to the new path.
    window->Document().Data().ItemCount = 6;
    mForm->FileSaveItem->trigger();
    QCOMPARE(ReadBytes(copy), CharacterFileBytes(window->Document().Data()));
    QCOMPARE(ReadBytes(file), original);
}

void MainFormTest::saveAsReachesTheRealFile_data()
{
    QTest::addColumn<QString>("chosen");   // the path the Save As dialog answers, in the folder
    QTest::addColumn<QString>("real");     // the file that must get the character
    QTest::addColumn<QStringList>("same"); // other names that must show the same bytes
    // On Windows QFile::link makes shortcuts, not symbolic links: no link rows there.
#ifndef Q_OS_WIN
    QTest::newRow("through a linked folder and a link to ../")
        << QStringLiteral("alias/c.d2s") << QStringLiteral("real/data/c.d2s") << QStringList();
#endif
    // 251 letters and the four characters of ".d2s" make 255, the longest name common file systems
    // accept. A save that first wrote to a neighbouring file with something added to this name
    // would find no room for it.
    QTest::newRow("a 255-byte name")
        << QString(251, u'n') + QStringLiteral(".d2s")
        << QString(251, u'n') + QStringLiteral(".d2s") << QStringList();
    QTest::newRow("a file with a second name")
        << QStringLiteral("real/data/c.d2s") << QStringLiteral("real/data/c.d2s")
        << QStringList{QStringLiteral("second.d2s")};
}

// Save As through the window: a link is followed as the system follows it, a name as long as
// the system allows is saved, and a file with a second name shows the new bytes under both;
// nothing else appears.
void MainFormTest::saveAsReachesTheRealFile()
{
    QFETCH(QString, chosen);
    QFETCH(QString, real);
    QFETCH(QStringList, same);
    const QDir folder(mSandbox->Folder.path());
    QVERIFY(folder.mkpath(QStringLiteral("real/sub")) &&
            folder.mkpath(QStringLiteral("real/data")));
    QVERIFY(WriteBytes(folder.filePath(QStringLiteral("real/data/c.d2s")), "old"));
#ifndef Q_OS_WIN
    // The chosen path alias/c.d2s leads to real/sub/c.d2s, itself a link to ../data/c.d2s. Seen
    // from real/sub, where that link lies, the target is real/data/c.d2s. Resolved against the
    // text "alias" instead, it would be data/c.d2s in the sandbox folder, a place that does not
    // exist.
    QVERIFY(QFile::link(QStringLiteral("real/sub"), folder.filePath(QStringLiteral("alias"))));
    QVERIFY(QFile::link(QStringLiteral("../data/c.d2s"),
                        folder.filePath(QStringLiteral("real/sub/c.d2s"))));
#endif
    std::error_code linked;
    // A second directory entry for the same file, not a copy. Replacing c.d2s by a newly made file
    // would leave this name with the old bytes, so the row for it passes only if the save writes
    // into the existing file. The error code overload reports a failure without throwing.
    std::filesystem::create_hard_link(
        QFile::encodeName(folder.filePath(QStringLiteral("real/data/c.d2s"))).toStdString(),
        QFile::encodeName(folder.filePath(QStringLiteral("second.d2s"))).toStdString(), linked);
    QVERIFY(!linked);
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 2, 2);
    TMDIChild *window = open(file);
    QVERIFY(window);
    // Listed after everything above has been created and with hidden entries included, so that a
    // temporary or backup file left behind by the save shows up as a difference.
    const QStringList before =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    mSandbox->Dialogs->SaveAnswers.push_back(folder.filePath(chosen));
    mForm->FileSaveAsItem->trigger();
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
    QCOMPARE(window->Document().FileName(), folder.filePath(chosen));
    const QByteArray bytes = CharacterFileBytes(window->Document().Data());
    QCOMPARE(ReadBytes(folder.filePath(real)), bytes);
    for (const QString &name : same)
        QCOMPARE(ReadBytes(folder.filePath(name)), bytes);
#ifndef Q_OS_WIN
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("alias"))).isSymLink());
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("real/sub/c.d2s"))).isSymLink());
#endif
    // Only a name directly in the folder that was not there before adds an entry, which is the
    // 255-byte name. The other rows write to a path with a slash in it, to a file that exists, and
    // must leave the listing as it was. Sorting puts the added name where entryList will report
    // it.
    QStringList after = before;
    if (!after.contains(chosen) && !chosen.contains(u'/')) {
        after.append(chosen);
        after.sort();
    }
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), after);
    QCOMPARE(QDir(folder.filePath(QStringLiteral("real/data")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("c.d2s")});
}

// No answer is queued, so the dialog is asked for once and returns nothing. That is not an error
// and must give no message; the folder must stay empty and the window must keep its caption.
void MainFormTest::cancelledSaveAsSavesNothing()
{
    mForm->FileNewItem->trigger();
    mForm->FileSaveAsItem->trigger();
    QCOMPARE(mSandbox->Dialogs->SaveRequests.size(), 1);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
    QCOMPARE(QDir(mSandbox->Folder.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(currentCharacterWindow(*mForm)->windowTitle(), QStringLiteral("JohnDoe"));
}

// The handlers are called directly because their menu items are disabled without a window, and a
// disabled action ignores trigger(). Each handler must cope by itself with there being no current
// window.
void MainFormTest::saveCommandsWithoutWindowDoNothing()
{
    mForm->FileSaveItemClick();
    mForm->FileSaveAsItemClick();
    mForm->FileCloseItemClick();
    QVERIFY(mSandbox->Dialogs->SaveRequests.isEmpty());
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

// The number of dialog requests tells the three saves apart: the cancelled one makes it 1, the
// answered one 2, and the last leaves it at 2 because the document has a path by then.
void MainFormTest::saveOfNeverSavedCharacterAsksForAPath()
{
    // Save of a character without a path runs the Save As dialog; cancelled, nothing is saved
    // and nothing reported.
    mForm->FileNewItem->trigger();
    mForm->FileSaveItem->trigger();
    FileDialogSpec saveDialog = mForm->SaveDialog1;
    saveDialog.startFolder = DialogStartFolder();
    QCOMPARE(mSandbox->Dialogs->SaveRequests, QList<FileDialogSpec>{saveDialog});
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
    QCOMPARE(currentCharacterWindow(*mForm)->windowTitle(), QStringLiteral("JohnDoe"));

    // Answered, from the tool button too: the untouched new character is written as made.
    const QString file = mSandbox->Path(QStringLiteral("new.d2s"));
    mSandbox->Dialogs->SaveAnswers.push_back(file);
    QTest::mouseClick(mForm->SaveBtn, Qt::LeftButton);
    QCOMPARE(ReadBytes(file), NewCharacterFileBytes());
    QCOMPARE(currentCharacterWindow(*mForm)->windowTitle(), file);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());

    // From then on Save writes to that path without asking.
    mForm->FileSaveItem->trigger();
    QCOMPARE(mSandbox->Dialogs->SaveRequests.size(), 2);
}

void MainFormTest::newCharacterSavesTheEarlyFormatAndTheNameItShows()
{
    // A new character once saved as 645 zero bytes, which the program's own format question
    // then greeted; it begins like a save of the early format and holds the name it showed.
    mForm->FileNewItem->trigger();
    TMDIChild *made = currentCharacterWindow(*mForm);
    QVERIFY(made);
    QVERIFY(!made->IsModified());
    const QString file = mSandbox->Path(QStringLiteral("new.d2s"));
    mSandbox->Dialogs->SaveAnswers.push_back(file);
    mForm->FileSaveItem->trigger();
    const QByteArray bytes = ReadBytes(file);
    QCOMPARE(bytes, NewCharacterFileBytes());
    // The format is judged by the program's own check, the one that decides whether a question is
    // asked on opening. Reopening the file below then confirms the same through the user's path,
    // with no question recorded.
    QCOMPARE(CharacterFileFormat(file), (SaveFormat{SaveFormat::Kind::Early, 71}));

    mForm->FileCloseItem->trigger();
    QTRY_VERIFY(mForm->ClientArea->subWindowList().isEmpty());
    TMDIChild *reopened = open(file);
    QVERIFY(reopened);
    QVERIFY(mSandbox->Dialogs->Questions.isEmpty());
    QCOMPARE(reopened->CharNameEdit->text(), QStringLiteral("JohnDoe"));
    QCOMPARE(CharacterFileBytes(reopened->Document().Data()), bytes);
}

void MainFormTest::saveCommitsTheFieldBeingEdited_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("menu") << QStringLiteral("FileSaveItem");
    QTest::newRow("button") << QStringLiteral("SaveBtn");
    QTest::newRow("save as") << QStringLiteral("FileSaveAsItem");
}

// Neither triggering an action nor clicking a tool button moves the focus, so the field's exit
// would not come about by itself. The save has to commit the focused field before it writes;
// otherwise the file would hold the strength from before the typing.
void MainFormTest::saveCommitsTheFieldBeingEdited()
{
    QFETCH(QString, command);
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 0, 0);
    TMDIChild *window = open(file);
    // A committing field as the character sheet has them: its exit stores the typed strength.
    auto *strength = new QLineEdit(window);
    strength->setGeometry(8, 8, 60, 20);
    strength->show();
    window->Exits().OnExit(strength, [window, strength] {
        const int value = strength->text().toInt();
        auto *bytes = window->Document().Data().CharacterHeader.data() + Header::Strength;
        // Stores the value least significant byte first, as the file has it: 75 becomes 75, 0, 0,
        // 0, and 300 would become 44, 1, 0, 0. The check at the end reads only the first byte,
        // which is enough for a value below 256.
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<std::uint8_t>(std::uint32_t(value) >> (8 * i));
    });
    QVERIFY(FocusInActiveWindow(strength));
    QTest::keyClicks(strength, QStringLiteral("75"));

    const QString target = saveWith(command, file);
    CharacterData saved;
    QVERIFY(ReadCharacterFile(target, saved));
    QCOMPARE(saved.CharacterHeader[Header::Strength], 75);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

// Saves the current character with the command named (File > Save, the Save button, or File >
// Save As to "as.d2s"); the path it was saved to.
QString MainFormTest::saveWith(const QString &command, const QString &file)
{
    // Only Save As asks for a path, so only here is an answer queued. One queued for the other
    // commands would stay in the queue and answer some later dialog of the same test.
    if (command == QStringLiteral("FileSaveAsItem")) {
        const QString target = mSandbox->Path(QStringLiteral("as.d2s"));
        mSandbox->Dialogs->SaveAnswers.push_back(target);
        mForm->FileSaveAsItem->trigger();
        return target;
    }
    if (command == QStringLiteral("SaveBtn"))
        QTest::mouseClick(mForm->SaveBtn, Qt::LeftButton);
    else
        mForm->FileSaveItem->trigger();
    return file;
}

void MainFormTest::tabAfterSaveStaysInTheSavedWindow_data()
{
    // The same three commands are tried, so the rows are taken over from the other test and a
    // command added there is covered here as well.
    saveCommitsTheFieldBeingEdited_data();
}

// Committing a field means leaving it, which could let the focus, and with it the current window,
// pass to the other character. The other file is opened first so that there is a window to slip
// to. If that happened, Tab would go on in the wrong window and the next Save As would write the
// wrong character.
void MainFormTest::tabAfterSaveStaysInTheSavedWindow()
{
    QFETCH(QString, command);
    TMDIChild *other = open(mSandbox->WriteSample(QStringLiteral("other.d2s"), 0, 0));
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 0, 0);
    TMDIChild *window = open(file);
    QVERIFY(other && window);
    QVERIFY(FocusInActiveWindow(window->StrengthEdit));
    window->StrengthEdit->selectAll();
    QTest::keyClicks(window->StrengthEdit, QStringLiteral("77"));

    const QString target = saveWith(command, file);
    // The committed field has the focus again; Tab goes on to the next field of this window.
    QTRY_COMPARE(QApplication::focusWidget(), window->StrengthEdit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->EnergyEdit);
    QCOMPARE(currentCharacterWindow(*mForm), window);

    // Save As now saves this character, not the other one.
    const QString copy = mSandbox->Path(QStringLiteral("copy.d2s"));
    mSandbox->Dialogs->SaveAnswers.push_back(copy);
    mForm->FileSaveAsItem->trigger();
    CharacterData saved;
    QVERIFY(ReadCharacterFile(copy, saved));
    QCOMPARE(saved.CharacterHeader[Header::Strength], 77);
    QCOMPARE(window->windowTitle(), copy);
    QCOMPARE(other->windowTitle(), mSandbox->Path(QStringLiteral("other.d2s")));
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

// The commit is not all or nothing: fields before the rejected one keep their new values in the
// document, although no file is written. So the strength of 10 is in memory and the caption
// carries Qt's "[*]" placeholder for unsaved changes, while the document still has no path. The
// focus goes to the field that has to be corrected.
void MainFormTest::saveStoppedByARejectedTextSaysWhy()
{
    // A new character: the ten-field commit stores Strength and stops at the empty Energy.
    mForm->FileNewItem->trigger();
    TMDIChild *window = currentCharacterWindow(*mForm);
    QVERIFY(FocusInActiveWindow(window->StrengthEdit));
    QTest::keyClicks(window->StrengthEdit, QStringLiteral("10"));
    const QString file = mSandbox->Path(QStringLiteral("new.d2s"));
    mSandbox->Dialogs->SaveAnswers.push_back(file);
    mForm->FileSaveAsItem->trigger();

    QCOMPARE(mSandbox->Dialogs->Messages,
             (QList<RecordedMessage>{{QStringLiteral("'' is not a valid integer value."),
                                      QStringLiteral("Error saving the character")}}));
    QVERIFY(!QFileInfo::exists(file));
    // The caption stays, with the marker of the Strength that was stored.
    QCOMPARE(window->windowTitle(), QStringLiteral("JohnDoe[*]"));
    QVERIFY(window->Document().FileName().isEmpty());
    QCOMPARE(window->Document().Data().CharacterHeader[Header::Strength], 10);
    QTRY_COMPARE(QApplication::focusWidget(), window->EnergyEdit);
    // The rejected text is the save's message, not an error box as well.
    QTest::qWait(10);
    QVERIFY(mSandbox->Dialogs->ErrorBoxes.isEmpty());
}

void MainFormTest::closeClosesOnlyTheCurrentWindow()
{
    mForm->FileNewItem->trigger();
    mForm->FileNewItem->trigger();
    // A QPointer becomes null when its object is deleted, so the test can see that closing really
    // destroys the second window and leaves the first alive. Plain pointers would show neither.
    QPointer<TMDIChild> first = characterWindows(*mForm)[0];
    QPointer<TMDIChild> second = characterWindows(*mForm)[1];
    QCOMPARE(currentCharacterWindow(*mForm), second.data());
    mForm->FileCloseItem->trigger();
    QTRY_VERIFY(second.isNull());
    QVERIFY(!first.isNull());
    QCOMPARE(characterWindows(*mForm), QList<TMDIChild *>{first.data()});
    QVERIFY(enabledByName(*mForm, QStringLiteral("FileSaveItem")));
}

void MainFormTest::cascadeAndTile()
{
    mForm->resize(1200, 900);
    for (int i = 0; i < 3; ++i)
        mForm->FileNewItem->trigger();
    const QList<QMdiSubWindow *> children = mForm->ClientArea->subWindowList();
    mForm->WindowTileItem->trigger();
    // Tiled windows must lie wholly inside the viewport and share no pixel. Each pair is compared
    // once, the inner loop starting behind the outer index: for three windows these are 0 with 1,
    // 0 with 2 and 1 with 2.
    for (int i = 0; i < children.size(); ++i) {
        QVERIFY(mForm->ClientArea->viewport()->rect().contains(children[i]->geometry()));
        for (int j = i + 1; j < children.size(); ++j)
            QVERIFY(!children[i]->geometry().intersects(children[j]->geometry()));
    }
    mForm->WindowCascadeItem->trigger();
    for (int i = 1; i < children.size(); ++i) {
        // Only the direction of the step is fixed, down and to the right, since its length depends
        // on the style's title bar.
        const QPoint step = children[i]->pos() - children[i - 1]->pos();
        QVERIFY(step.x() > 0 && step.y() > 0);
    }
    // Cascaded windows have their design size again.
    for (QMdiSubWindow *child : children)
        QCOMPARE(child->widget()->size(), QSize(678, 462));
}

void MainFormTest::clientAreaScrollsToAChildReachingPastIt()
{
    // The design's size of the frame, smaller than a character window.
    mForm->resize(516, 478);
    QMdiArea *area = mForm->ClientArea;
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QScrollBar *across = area->horizontalScrollBar();
    QScrollBar *down = area->verticalScrollBar();
    QVERIFY(!across->isVisible() && !down->isVisible());

    // At the frame's design size a character window reaches past the right and the bottom.
    mForm->FileNewItem->trigger();
    // The window is larger than the viewport in both directions; this is checked first, as the
    // scroll bars would otherwise have no reason to appear and the wait below would fail for an
    // unclear cause.
    QMdiSubWindow *child = area->subWindowList().constFirst();
    QVERIFY(child->width() > area->viewport()->width());
    QVERIFY(child->height() > area->viewport()->height());
    QTRY_VERIFY(across->isVisible() && down->isVisible());
    // Scrolled to the end, its bottom right corner (the acts group's) is in view.
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    const QRect inView = area->viewport()->rect();
    QVERIFY(inView.contains(child->geometry().bottomRight()));
    auto *window = qobject_cast<TMDIChild *>(child->widget());
    // The group box's position is translated into the viewport's coordinates, which already take
    // the scrolling into account, so it can be compared directly with the visible rectangle.
    const QRect acts(window->ActsGroupBox->mapTo(area->viewport(), QPoint(0, 0)),
                     window->ActsGroupBox->size());
    QVERIFY(inView.contains(acts.bottomRight()));

    // Cascade keeps the design size and with it the scroll bars; Tile fits the children in
    // and the bars go.
    // Both start from the top left of the whole client area, however it was scrolled.
    mForm->FileNewItem->trigger();
    mForm->WindowCascadeItem->trigger();
    QTRY_VERIFY(across->isVisible() && down->isVisible());
    QCOMPARE(child->pos(), QPoint(0, 0));
    QCOMPARE(across->value(), 0);
    QCOMPARE(down->value(), 0);
    QCOMPARE(child->widget()->size(), QSize(678, 462));
    // Scrolled to the far end again, so that Tile too is started from a moved client area. If it
    // placed the children without allowing for that, they would end up beside the viewport or the
    // bars would stay.
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    mForm->WindowTileItem->trigger();
    QTRY_VERIFY(!across->isVisible() && !down->isVisible());
    for (QMdiSubWindow *tiled : area->subWindowList())
        QVERIFY(area->viewport()->rect().contains(tiled->geometry()));
}

void MainFormTest::newChildWindowsAreStaggered()
{
    // Three new windows, each a title bar's height down and to the right of the one before.
    mForm->resize(1200, 900);
    QMdiArea *area = mForm->ClientArea;
    mForm->FileNewItem->trigger();
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 0, 0);
    QVERIFY(open(file));
    // The item editor is a new child window too.
    currentCharacterWindow(*mForm)->ItemEditButtonClick();
    const QList<QMdiSubWindow *> children = area->subWindowList();
    QCOMPARE(children.size(), 3);
    // The content begins below the title bar, so its y inside the sub-window is the step to
    // expect. It is measured because it depends on the style; the lower bound of 15 catches a
    // window without a title bar, for which every position would be 0, and lets the loop below
    // reach the edge.
    const int titleBar = children[0]->widget()->y();
    QVERIFY(titleBar >= 15);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(children[i]->pos(), QPoint(i * titleBar, i * titleBar));

    // In a small frame they start over at the top left once the next corner would lie
    // outside the client area.
    mForm->FileCloseItem->trigger();
    mForm->FileCloseItem->trigger();
    mForm->FileCloseItem->trigger();
    QTRY_VERIFY(area->subWindowList().isEmpty());
    mForm->resize(516, 478);
    // The next place goes on from the last one given, also after its window closed.
    QPoint expected(3 * titleBar, 3 * titleBar);
    bool startedOver = false;
    // Computes the same positions as the frame: go on by one step, and start again at 0, 0 when
    // the next corner would be on or past the edge. With a title bar of 20 and a client height of
    // 400, the places are 60, 80 and so on to 380, and then 0. At the least step of 15 the frame's
    // height of 478 is passed at the 30th window, so 40 rounds are enough.
    for (int i = 0; i < 40 && !startedOver; ++i) {
        // Read anew for each window, since scroll bars that appear with an earlier one make the
        // viewport smaller.
        const QSize client = area->viewport()->size();
        if (expected.x() >= client.width() || expected.y() >= client.height()) {
            expected = QPoint(0, 0);
            startedOver = true;
        }
        mForm->FileNewItem->trigger();
        QCOMPARE(area->subWindowList().constLast()->pos(), expected);
        expected += QPoint(titleBar, titleBar);
    }
    QVERIFY(startedOver);
}

void MainFormTest::tileStacksTheChildWindows_data()
{
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("minimized");
    QTest::newRow("two") << 2 << -1;
    QTest::newRow("three") << 3 << -1;
    QTest::newRow("three, the second minimized") << 3 << 1;
}

void MainFormTest::tileStacksTheChildWindows()
{
    QFETCH(int, windows);
    QFETCH(int, minimized);
    // At the design size: the children reach past the client area and the scroll bars show.
    QMdiArea *area = mForm->ClientArea;
    for (int i = 0; i < windows; ++i)
        mForm->FileNewItem->trigger();
    QList<QMdiSubWindow *> children = area->subWindowList();
    // The minimized window is taken out of the list, so that what remains are exactly the windows
    // that share the area. An index of -1 means that no window is minimized.
    QMdiSubWindow *icon = minimized >= 0 ? children.takeAt(minimized) : nullptr;
    if (icon)
        icon->showMinimized();
    mForm->WindowTileItem->trigger();
    QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());

    const QSize client = area->viewport()->size();
    int height = client.height();
    if (icon) {
        // The minimized one stays at the bottom left; the others share the height above it.
        QCOMPARE(icon->geometry().bottomLeft(), QPoint(0, client.height() - 1));
        QVERIFY(icon->isMinimized());
        height = icon->y();
    }
    // One under the other, each the full width and an equal share of the height.
    const auto count = int(children.size());
    for (int i = 0; i < count; ++i) {
        // Both edges are computed from the total, not by adding up a rounded height, so no gap and
        // no rest remain. For a height of 100 and three windows the edges are 0, 33, 66 and 100,
        // and the last window is one pixel taller than the others.
        const int top = height * i / count;
        const int bottom = height * (i + 1) / count;
        QCOMPARE(children[i]->geometry(), QRect(0, top, client.width(), bottom - top));
    }
}

// Item editors all have the same long caption, so in the menu they could not be told apart. The
// entry therefore gets the character's name after a dash: the file name without its folder for a
// saved character, and JohnDoe for one that has no file yet.
void MainFormTest::windowMenuNamesTheCharacterOfEachItemEditor()
{
    const QString file = mSandbox->WriteSample(QStringLiteral("Isolde.d2s"), 0, 0);
    TMDIChild *saved = open(file);
    QVERIFY(saved);
    saved->ItemEditButtonClick();
    mForm->FileNewItem->trigger();
    currentCharacterWindow(*mForm)->ItemEditButtonClick();
    const QString caption = saved->ItemEditor()->windowTitle();
    QCOMPARE(caption, QStringLiteral("Warning: Item editing has a high chance of your character "
                                     "getting hosed.  BACKUP FIRST"));

    emit mForm->Window1->aboutToShow();
    QStringList entries;
    // Skips the four fixed commands and the separator behind them; what follows is one entry per
    // child window, in the order of creation.
    for (QAction *item : mForm->Window1->actions().mid(5))
        entries.append(item->text());
    const QString dash = QStringLiteral(" \u2014 ");
    QCOMPARE(entries, (QStringList{QStringLiteral("&1 ") + file,
                                   QStringLiteral("&2 ") + caption + dash + "Isolde.d2s",
                                   QStringLiteral("&3 JohnDoe"),
                                   QStringLiteral("&4 ") + caption + dash + "JohnDoe"}));
    // The captions themselves stay as designed.
    for (QMdiSubWindow *child : mForm->ClientArea->subWindowList()) {
        if (qobject_cast<TItemEditForm *>(child->widget()))
            QCOMPARE(child->windowTitle(), caption);
    }
}

void MainFormTest::minimizeAllAndArrangeIcons()
{
    mForm->resize(1200, 900);
    for (int i = 0; i < 3; ++i)
        mForm->FileNewItem->trigger();
    const QList<QMdiSubWindow *> children = mForm->ClientArea->subWindowList();
    mForm->WindowMinimizeItem->trigger();
    for (QMdiSubWindow *child : children)
        QVERIFY(child->isMinimized());
    // One icon dragged away; Arrange Icons lines them all up along the bottom again.
    children[1]->move(300, 100);
    mForm->WindowArrangeItem->trigger();
    const int bottom = mForm->ClientArea->viewport()->height();
    // The icons must stand side by side without gaps, so each one's left edge is the sum of the
    // widths before it. At a width of 160, for instance, these are 0, 160 and 320.
    int left = 0;
    for (QMdiSubWindow *child : children) {
        QCOMPARE(child->geometry().bottom() + 1, bottom);
        QCOMPARE(child->x(), left);
        left += child->width();
    }
}

void MainFormTest::windowMenuListsTheChildWindows()
{
    const QString file = mSandbox->WriteSample(QStringLiteral("a&b.d2s"), 0, 0);
    mForm->FileNewItem->trigger();
    TMDIChild *loaded = open(file);
    QVERIFY(loaded);
    const QList<QAction *> fixed = mForm->Window1->actions();
    QCOMPARE(fixed.size(), 4);
    // The second round shows that the list is replaced, not added to: four commands, a separator
    // and two windows make 7 both times, where a list that only grew would have more. The fixed
    // items must also remain the same objects.
    for (int round = 0; round < 2; ++round) {
        emit mForm->Window1->aboutToShow();
        const QList<QAction *> items = mForm->Window1->actions();
        QCOMPARE(items.size(), 7);
        QCOMPARE(items.mid(0, 4), fixed);
        QVERIFY(items[4]->isSeparator());
        QCOMPARE(items[5]->text(), QStringLiteral("&1 JohnDoe"));
        // An ampersand in a path has to be doubled, or the menu would swallow it and underline the
        // next letter. Only the "&" before the number is meant as a mnemonic.
        QCOMPARE(items[6]->text(), QStringLiteral("&2 ") + QString(file).replace("&", "&&"));
        QVERIFY(!items[5]->isChecked());
        QVERIFY(items[6]->isChecked());
    }
    emit mForm->Window1->aboutToShow();
    mForm->Window1->actions()[5]->trigger();
    QCOMPARE(currentCharacterWindow(*mForm)->windowTitle(), QStringLiteral("JohnDoe"));
    mForm->FileCloseItem->trigger();
    mForm->FileCloseItem->trigger();
    QTRY_VERIFY(mForm->ClientArea->subWindowList().isEmpty());
    emit mForm->Window1->aboutToShow();
    // With no child window left, the separator must be gone together with the entries.
    QCOMPARE(mForm->Window1->actions(), fixed);
}

// A menu hint appears when an item becomes the active one, so the menus are opened and their items
// activated directly, without the mouse. The About item has no hint and must clear the line;
// otherwise the hint of the item before it would stay.
void MainFormTest::statusLineFollowsTheHint()
{
    QVERIFY(FocusInActiveWindow(mForm.get()));
    mForm->File1->popup(mForm->mapToGlobal(QPoint(0, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(mForm->File1));
    mForm->File1->setActiveAction(mForm->FileOpenItem);
    QCOMPARE(mForm->StatusBar->currentMessage(), QStringLiteral("Open an existing file"));
    mForm->File1->setActiveAction(mForm->FileExitItem);
    QCOMPARE(mForm->StatusBar->currentMessage(), QStringLiteral("Exit the application"));
    mForm->File1->hide();
    mForm->Help1->popup(mForm->mapToGlobal(QPoint(0, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(mForm->Help1));
    mForm->Help1->setActiveAction(mForm->HelpAboutItem);
    QCOMPARE(mForm->StatusBar->currentMessage(), QString());
    mForm->Help1->hide();

    // Resting on a tool button: its long hint is empty, so the line is emptied.
    mForm->FileSaveItem->showStatusText(mForm.get());
    QCOMPARE(mForm->StatusBar->currentMessage(), QStringLiteral("Save current file"));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(mForm->OpenBtn, &enter);
    QTRY_COMPARE(mForm->StatusBar->currentMessage(), QString());
}

void MainFormTest::editCommandsActOnTheFocusedField_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("clipboardAfter");
    QTest::addColumn<QString>("fieldAfter");
    // The strength field lets the user type 10 characters; it holds "1234567890" with "234"
    // selected.
    const auto row = [](const char *name, const char *command, const char *clipboard,
                        const char *clipboardAfter, const char *fieldAfter) {
        QTest::newRow(name) << QString::fromLatin1(command) << QString::fromLatin1(clipboard)
                            << QString::fromLatin1(clipboardAfter)
                            << QString::fromLatin1(fieldAfter);
    };
    row("cut", "CutItem", "x", "234", "1567890");
    row("cut button", "CutBtn", "x", "234", "1567890");
    row("copy", "CopyItem", "x", "234", "1234567890");
    row("copy button", "CopyBtn", "x", "234", "1234567890");
    row("paste", "PasteItem", "9", "9", "19567890");
    row("paste button", "PasteBtn", "9", "9", "19567890");
    // A paste gets only the room the typed-length limit leaves.
    row("paste over the limit", "PasteItem", "6789", "6789", "1678567890");
}

void MainFormTest::editCommandsActOnTheFocusedField()
{
    QFETCH(QString, command);
    QFETCH(QString, clipboard);
    QFETCH(QString, clipboardAfter);
    QFETCH(QString, fieldAfter);
    mForm->FileNewItem->trigger();
    TMDIChild *window = currentCharacterWindow(*mForm);
    QLineEdit *edit = window->StrengthEdit;
    edit->setText(QStringLiteral("1234567890"));
    QVERIFY(FocusInActiveWindow(edit));
    // Position 1 and length 3 select "234". The selection is made after the focus has been taken,
    // since gaining the focus may change what is selected.
    edit->setSelection(1, 3);
    QApplication::clipboard()->setText(clipboard);
    // The command is looked up as a menu item and, failing that, clicked as a tool button, so that
    // one table serves both. The button click also shows that the field keeps its focus and
    // selection.
    if (auto *item = mForm->findChild<QAction *>(command))
        item->trigger();
    else
        QTest::mouseClick(mForm->findChild<QToolButton *>(command), Qt::LeftButton);
    QCOMPARE(edit->text(), fieldAfter);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void MainFormTest::editCommandsWithoutAFocusedFieldDoNothing()
{
    mForm->FileNewItem->trigger();
    TMDIChild *window = currentCharacterWindow(*mForm);
    // The whole character is kept as file bytes, so that any change to the document would be
    // noticed, not only one in the two controls used here.
    const QByteArray before = CharacterFileBytes(window->Document().Data());
    QApplication::clipboard()->setText(QStringLiteral("Clip"));
    // The focus on a drop-down list, then on a read-only field: nothing is cut or pasted.
    QVERIFY(FocusInActiveWindow(window->ClassComboBox));
    for (QAction *item : {mForm->CutItem, mForm->CopyItem, mForm->PasteItem})
        item->trigger();
    QTest::mouseClick(mForm->CutBtn, Qt::LeftButton);
    QTest::mouseClick(mForm->PasteBtn, Qt::LeftButton);
    QLineEdit *name = window->CharNameEdit;
    const QString shown = name->text();
    // The name is read-only but has the focus and is fully selected, so Cut would have something
    // to take if it did not respect that state. The clipboard must still hold "Clip" at the end,
    // and the name must not have been replaced by it.
    name->setReadOnly(true);
    QVERIFY(FocusInActiveWindow(name));
    name->selectAll();
    mForm->CutItem->trigger();
    mForm->PasteItem->trigger();
    QCOMPARE(name->text(), shown);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Clip"));
    QCOMPARE(CharacterFileBytes(window->Document().Data()), before);
    QCOMPARE(characterWindows(*mForm).size(), 1);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void MainFormTest::aboutBoxes()
{
    mForm->HelpAboutItem->trigger();
    QCOMPARE(mSandbox->Dialogs->Abouts.size(), 1);
    const RecordedMessage about = mSandbox->Dialogs->Abouts.constFirst();
    QCOMPARE(about.caption, QStringLiteral("About Quillmark"));
    // The text is split at its blank lines, and the paragraphs are version, purpose, licence and
    // Qt. The version must have three numbers with dots between them, such as 1.2.3; qVersion()
    // names the Qt library the program is running with, not the one it was built against.
    const QStringList paragraphs = about.text.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 4);
    QCOMPARE(paragraphs[0], QStringLiteral("Quillmark ") + QLatin1String(QuillmarkVersion));
    QVERIFY(
        QString::fromLatin1(QuillmarkVersion).contains(QRegularExpression("^\\d+\\.\\d+\\.\\d+$")));
    QVERIFY(paragraphs[1].contains(QStringLiteral("Diablo II character save files")));
    QVERIFY(
        paragraphs[2].contains(QStringLiteral("GNU General Public License, version 3 or later")));
    QCOMPARE(paragraphs[3], QStringLiteral("Qt ") + QLatin1String(qVersion()));
    mForm->HelpAboutQtItem->trigger();
    QCOMPARE(mSandbox->Dialogs->AboutQtBoxes, 1);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void MainFormTest::openFilesCaptionsWithAbsolutePaths()
{
    const QString first = mSandbox->WriteSample(QStringLiteral("first.d2s"), 1, 1);
    const QString second = mSandbox->WriteSample(QStringLiteral("second one.d2s"), 2, 2);
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(mSandbox->Folder.path()));
    // The missing file stands between two good ones to show that a failure does not end the list.
    // Relative names are turned into full paths during the call, so the working directory can be
    // restored straight after it.
    mForm->OpenFiles({QStringLiteral("first.d2s"), QStringLiteral("missing.d2s"),
                      QStringLiteral("./second one.d2s")});
    QVERIFY(QDir::setCurrent(before));
    QStringList captions;
    for (TMDIChild *window : characterWindows(*mForm))
        captions.append(window->windowTitle());
    QCOMPARE(captions, (QStringList{first, second}));
    // The box names the file it is about among the three.
    QCOMPARE(mSandbox->Dialogs->Messages,
             QList<RecordedMessage>{
                 failedToOpen(mSandbox->Path(QStringLiteral("missing.d2s")), NoSuchFile)});
}

void MainFormTest::dropsOfFilesOpenThem_data()
{
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::DropActions>("offered");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("windows");
    const Qt::DropActions copyOrMove = Qt::CopyAction | Qt::MoveAction;
    QTest::newRow("two files") << QStringList{"hero.d2s", "other.d2s"} << QString() << copyOrMove
                               << true << 2;
    QTest::newRow("a file and a web page") << QStringList{"hero.d2s", "https://example.org/x.d2s"}
                                           << QString() << copyOrMove << true << 1;
    QTest::newRow("text") << QStringList() << QStringLiteral("hero.d2s") << copyOrMove << false
                          << 0;
    QTest::newRow("a web page") << QStringList{"https://example.org/x.d2s"} << QString()
                                << copyOrMove << false << 0;
    // A drop that can only move would have the file manager delete the file.
    QTest::newRow("move only") << QStringList{"hero.d2s"} << QString()
                               << Qt::DropActions(Qt::MoveAction) << false << 0;
}

void MainFormTest::dropsOfFilesOpenThem()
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
    // A colon marks an entry as a complete address; any other is a file name in the sandbox. This
    // works because the row texts, not the finished paths, are examined, as a Windows path would
    // contain a colon as well.
    for (const QString &url : urls)
        list.append(url.contains(QLatin1Char(':')) ? QUrl(url)
                                                   : QUrl::fromLocalFile(mSandbox->Path(url)));
    if (!list.isEmpty())
        data.setUrls(list);
    if (!text.isEmpty())
        data.setText(text);
    QVERIFY(mForm->acceptDrops());
    const QPoint where = mForm->ClientArea->geometry().center();
    // Entering and dropping are sent as two separate events and judged separately. A real drag
    // would not drop after a refused entry, but here the drop is sent anyway, so that its own
    // refusal is checked too.
    QDragEnterEvent enter(where, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mForm.get(), &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    if (accepted)
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPointF(where), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mForm.get(), &drop);
    QCOMPARE(drop.isAccepted(), accepted);
    if (accepted)
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
    QTRY_COMPARE(characterWindows(*mForm).size(), windows);
    // The wait above is over as soon as the number fits, which for the refused rows is at once. A
    // window that is opened late would show up only after this pause, hence the second comparison.
    QTest::qWait(20);
    QCOMPARE(characterWindows(*mForm).size(), windows);
    if (windows > 0)
        QCOMPARE(characterWindows(*mForm)[0]->windowTitle(),
                 mSandbox->Path(QStringLiteral("hero.d2s")));
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void MainFormTest::recentFilesNewestFirst()
{
    QVERIFY(!mForm->FileRecentMenu->menuAction()->isEnabled());
    // Nine files opened, the first one again, and one saved under a new name.
    QStringList files;
    for (int i = 1; i <= 9; ++i)
        files.append(mSandbox->WriteSample(QStringLiteral("hero %1.d2s").arg(i), 0, 0));
    const QString ampersand = mSandbox->WriteSample(QStringLiteral("a&b.d2s"), 0, 0);
    for (const QString &file : files)
        QVERIFY(open(file));
    QVERIFY(open(ampersand));
    // Opens "hero 6.d2s" a second time. Its window is still open and only comes to the front, yet
    // the file must move up in the list and must not be entered twice.
    QVERIFY(open(files[5]));
    mForm->FileNewItem->trigger();
    const QString saved = mSandbox->Path(QStringLiteral("saved.d2s"));
    mSandbox->Dialogs->SaveAnswers.push_back(saved);
    mForm->FileSaveAsItem->trigger();
    QVERIFY(mForm->FileRecentMenu->menuAction()->isEnabled());

    emit mForm->FileRecentMenu->aboutToShow();
    const QList<QAction *> items = mForm->FileRecentMenu->actions();
    // Eleven different files were used, and the list keeps eight. Newest first they are the saved
    // one, hero 6, a&b, then 9, 8, 7, 5 and 4: hero 6 is missing from the descending row because
    // it has moved up, and 3, 2 and 1 have dropped off the end.
    const QStringList expected = {saved,    files[5], ampersand, files[8],
                                  files[7], files[6], files[4],  files[3]};
    // Eight files, the separator and Clear Menu.
    QCOMPARE(items.size(), 10);
    const QStringList names = {"saved.d2s",  "hero 6.d2s", "a&&b.d2s",   "hero 9.d2s",
                               "hero 8.d2s", "hero 7.d2s", "hero 5.d2s", "hero 4.d2s"};
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(items[i]->text(), QStringLiteral("&%1 ").arg(i + 1) + names[i]);
        QCOMPARE(items[i]->statusTip(), expected[i]);
    }
    QVERIFY(items[8]->isSeparator());
    QCOMPARE(items[9], mForm->FileRecentClearItem);
    QCOMPARE(items[9]->text(), QStringLiteral("&Clear Menu"));

    // Choosing an entry opens that file and moves it to the front; the menu is made anew
    // each time it opens.
    items[3]->trigger();
    QCOMPARE(currentCharacterWindow(*mForm)->windowTitle(), files[8]);
    emit mForm->FileRecentMenu->aboutToShow();
    QCOMPARE(mForm->FileRecentMenu->actions()[0]->statusTip(), files[8]);
    QCOMPARE(mForm->FileRecentMenu->actions()[1]->statusTip(), saved);

    mForm->FileRecentClearItem->trigger();
    QVERIFY(!mForm->FileRecentMenu->menuAction()->isEnabled());
    emit mForm->FileRecentMenu->aboutToShow();
    // Only the separator and Clear Menu are left, while the menu itself is disabled in File.
    QCOMPARE(mForm->FileRecentMenu->actions().size(), 2);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void MainFormTest::recentFileThatCannotBeOpenedIsDropped()
{
    const QString kept = mSandbox->WriteSample(QStringLiteral("kept.d2s"), 0, 0);
    const QString gone = mSandbox->WriteSample(QStringLiteral("gone.d2s"), 0, 0);
    QVERIFY(open(kept));
    QVERIFY(open(gone));
    QVERIFY(QFile::remove(gone));
    // Its window closed: with the window open, the entry would only bring it to the front.
    mForm->FileCloseItem->trigger();
    QTRY_COMPARE(characterWindows(*mForm).size(), 1);
    emit mForm->FileRecentMenu->aboutToShow();
    const int windows = characterWindows(*mForm).size();
    // The newest entry, index 0, is the deleted file. The failed open must give the usual message
    // and take the entry out of the list, so that the remaining file moves up to number 1; kept,
    // separator and Clear Menu make the three items.
    mForm->FileRecentMenu->actions()[0]->trigger();
    QCOMPARE(mSandbox->Dialogs->Messages, QList<RecordedMessage>{failedToOpen(gone, NoSuchFile)});
    QTRY_COMPARE(characterWindows(*mForm).size(), windows);
    emit mForm->FileRecentMenu->aboutToShow();
    const QList<QAction *> items = mForm->FileRecentMenu->actions();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0]->statusTip(), kept);
    QCOMPARE(items[0]->text(), QStringLiteral("&1 kept.d2s"));
}

void MainFormTest::recentFilesAndLastFolderSurviveARestart()
{
    QDir folder(mSandbox->Folder.path());
    QVERIFY(folder.mkdir(QStringLiteral("saves")) && folder.mkdir(QStringLiteral("copies")));
    const QString file = mSandbox->WriteSample(QStringLiteral("saves/hero.d2s"), 0, 0);
    QCOMPARE(mForm->OpenDialog.startFolder, QString());
    QVERIFY(open(file));
    // No answer is queued: this cancelled dialog serves only to record the folder in which it
    // would have started.
    mForm->FileOpenItem->trigger();
    QCOMPARE(mSandbox->Dialogs->OpenRequests.constLast().startFolder, folder.filePath("saves"));
    // The save dialog starts where the open dialog was left, and the other way round.
    const QString copy = folder.filePath(QStringLiteral("copies/copy.d2s"));
    mSandbox->Dialogs->SaveAnswers.push_back(copy);
    mForm->FileSaveAsItem->trigger();
    QCOMPARE(mSandbox->Dialogs->SaveRequests.constLast().startFolder, folder.filePath("saves"));

    // The next run: a new frame reads what the last one stored on the disk.
    mForm.reset();
#ifdef Q_OS_WIN
    const QString settingsFile = QStringLiteral("/Quillmark/Quillmark.ini");
#else
    const QString settingsFile = QStringLiteral("/Quillmark/Quillmark.conf");
#endif
    QVERIFY(QFile::exists(mSandbox->Settings.Path() + settingsFile));
    mForm = std::make_unique<TMainForm>();
    mForm->show();
    QVERIFY(mForm->FileRecentMenu->menuAction()->isEnabled());
    emit mForm->FileRecentMenu->aboutToShow();
    const QList<QAction *> items = mForm->FileRecentMenu->actions();
    // Two files, the separator and Clear Menu. The copy comes first because Save As entered it
    // last, and for the same reason its folder is where the next dialog starts.
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[0]->statusTip(), copy);
    QCOMPARE(items[1]->statusTip(), file);
    mForm->FileOpenItem->trigger();
    QCOMPARE(mSandbox->Dialogs->OpenRequests.constLast().startFolder, folder.filePath("copies"));
    items[1]->trigger();
    QCOMPARE(currentCharacterWindow(*mForm)->windowTitle(), file);
}

void MainFormTest::aFirstRunFitsOneCharacterWindow()
{
    // The design's 516 x 478 gave the first character window scroll bars.
    TMDIChild *window = open(mSandbox->WriteSample(QStringLiteral("hero.d2s"), 1, 1));
    QVERIFY(window);
    // Both halves are needed: the window must have its full design size, not one shrunk to fit,
    // and must still lie entirely within the client area without scroll bars. The sandbox holds no
    // stored layout, so this is the size the frame gives itself.
    QCOMPARE(window->size(), TMDIChild::DesignSize);
    const QMdiSubWindow *frame = mForm->ClientArea->currentSubWindow();
    QVERIFY(mForm->ClientArea->viewport()->rect().contains(frame->geometry()));
    QVERIFY(!mForm->ClientArea->horizontalScrollBar()->isVisible());
    QVERIFY(!mForm->ClientArea->verticalScrollBar()->isVisible());
}

void MainFormTest::theFrameComesBackAsItWasClosed()
{
    const QSize first = mForm->size();
    // An odd difference in both directions, so that the restored size cannot be mistaken for the
    // size of a first run.
    mForm->resize(first + QSize(57, 31));
    mForm->move(40, 30);
    const QRect closed = mForm->geometry();
    // The layout has to be stored by the closing itself. In the next line the new frame is
    // constructed before the assignment destroys the old one, so anything stored only on
    // destruction would come too late to be read.
    QVERIFY(mForm->close());
    mForm = std::make_unique<TMainForm>();
    mForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(mForm.get()));
    QCOMPARE(mForm->geometry(), closed);
    QCOMPARE(mForm->saveState(), LoadFrameState());

    // The settings are all there is: without them the frame starts as on the first run.
    StoreFrameLayout({}, {});
    mForm = std::make_unique<TMainForm>();
    QCOMPARE(mForm->size(), first);
}

void MainFormTest::dialogsStartInTheUsersFolderUntilThereIsALastOne()
{
    // Not the working directory (the program's own folder from the Start menu): the home
    // folder, or on Windows the user's Documents.
#ifdef Q_OS_WIN
    const QString users = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#else
    const QString users = QDir::homePath();
#endif
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(mSandbox->Folder.path()));
    mForm->FileOpenItem->trigger();
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(mSandbox->Dialogs->OpenRequests.constLast().startFolder, users);

    // Then where a dialog was last left, the item editor's Load and Save among them.
    QVERIFY(QDir(mSandbox->Folder.path()).mkpath(QStringLiteral("saves/items")));
    const QString saves = mSandbox->Path(QStringLiteral("saves"));
    const QString items = mSandbox->Path(QStringLiteral("saves/items"));
    QVERIFY(
        WriteBytes(saves + QStringLiteral("/hero.d2s"), CharacterFileBytes(SampleCharacter(1, 1))));
    TMDIChild *window = open(saves + QStringLiteral("/hero.d2s"));
    QVERIFY(window);
    window->ItemEditButton->click();
    TItemEditForm *editor = window->ItemEditor();
    QVERIFY(editor);
    editor->LoadButton->click();
    // The editor's dialog has a name of its own, which shows that the request came from the item
    // editor and not from the frame. It must start in the folder of the character opened just
    // before: the last folder is shared by all these dialogs.
    QCOMPARE(mSandbox->Dialogs->OpenRequests.constLast().objectName, QStringLiteral("OpenDialog1"));
    QCOMPARE(mSandbox->Dialogs->OpenRequests.constLast().startFolder, saves);
    // This file does not exist. The folder counts as soon as a path has been chosen, whether or
    // not the file can then be loaded, so the frame's next dialog starts in it.
    mSandbox->Dialogs->OpenAnswers.push_back(items + QStringLiteral("/missing.item"));
    editor->LoadButton->click();
    mForm->FileOpenItem->trigger();
    QCOMPARE(mSandbox->Dialogs->OpenRequests.constLast().startFolder, items);
}

void MainFormTest::exitClosesTheFrameWithoutClosingTheWindows()
{
    mForm->FileNewItem->trigger();
    mForm->FileNewItem->trigger();
    const QList<TMDIChild *> windows = characterWindows(*mForm);
    QTest::mouseClick(mForm->ExitBtn, Qt::LeftButton);
    QVERIFY(!mForm->isVisible());
    // Leaving the program must not run the closing steps of each character window. Hiding the
    // frame does not delete the children, so the pointers are still valid here; they go only with
    // the frame, as the QPointer shows after the reset.
    for (TMDIChild *window : windows)
        QVERIFY(!window->IsClosing());
    QPointer<TMDIChild> survivor = windows[0];
    mForm.reset();
    QVERIFY(survivor.isNull());
}

// The class with Q_OBJECT stands in a source file, so its generated moc code has to be included at
// the end, behind the class definition. Without it the test slots would not be known to Qt Test
// and the program would not link.
QUILLMARK_TEST_MAIN(MainFormTest)
#include "mainform_test.moc"
