// The frame's design, its menus, shortcuts and tool buttons, the edit commands, the
// status line, the about boxes and Exit.

#include "support/fakedialogs.h"
#include "support/focus.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "controls.h"

#include "hints.h"
#include "quillmarkversion.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// Names of menu items and tool buttons mixed in one list.
// commandsFollowWhetherAChildWindowIsOpen() expects them disabled while no child window is open
// and enabled as soon as one is. A command added to the frame is not checked until its object name
// is put here or in AlwaysEnabled; FileReloadItem and DeleteItem, for example, are in neither.
const QStringList FourteenCommands = {
    "FileCloseItem",     "FileSaveItem",      "FileSaveAsItem",    "CutItem",
    "CopyItem",          "PasteItem",         "SaveBtn",           "CutBtn",
    "CopyBtn",           "PasteBtn",          "WindowCascadeItem", "WindowTileItem",
    "WindowArrangeItem", "WindowMinimizeItem"};
// Commands that need no document: the same test expects them enabled both with and without a child
// window.
const QStringList AlwaysEnabled = {"FileNewItem",   "FileOpenItem", "FileExitItem",
                                   "HelpAboutItem", "OpenBtn",      "ExitBtn"};

} // namespace

// Qt Test runs the private slots as tests in the order they are declared. A slot whose name ends
// in _data is not a test itself but fills the table for the slot named before the suffix. QObject
// has to stay the first base class, as moc requires; the fixture brings mFrame and mSandbox.
class FrameWindowMenusTest : public QObject, private WindowFixture {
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
    void statusLineFollowsTheHint();
    void editCommandsActOnTheFocusedField_data();
    void editCommandsActOnTheFocusedField();
    void editCommandsWithoutAFocusedFieldDoNothing();
    void aboutBoxes();
    void exitClosesTheFrameWithoutClosingTheWindows();
};

// Qt Test calls this before each test and before each row of a data-driven one, so no row sees
// windows, messages or recorded dialogs left by the row before it.
void FrameWindowMenusTest::init()
{
    StartFrame();
}

// Runs after each test or row, also after one that failed half way, so it cannot count on the
// state a test would have reached at its end.
void FrameWindowMenusTest::cleanup()
{
    FinishWindows();
}

void FrameWindowMenusTest::frameDesign()
{
    QCOMPARE(mFrame->objectName(), QStringLiteral("MainForm"));
    QCOMPARE(mFrame->windowTitle(), QStringLiteral("Quillmark"));
    // QFont::pixelSize() gives -1 for a font sized in points, so this holds both the size and that
    // it is set in pixels.
    QCOMPARE(mFrame->font().pixelSize(), 11);
    QCOMPARE(mFrame->centralWidget(), mFrame->ClientArea);
    // Compares pointers, not looks: QMainWindow::menuBar() makes an empty bar when none was set,
    // so a frame that forgot to install its own would still return one, but a different one.
    // statusBar() below behaves the same way.
    QCOMPARE(mFrame->menuBar(), mFrame->MenuBar);
    QCOMPARE(mFrame->MenuBar->objectName(), QStringLiteral("MainMenu1"));
    QCOMPARE(mFrame->SpeedPanel->objectName(), QStringLiteral("SpeedPanel"));
    QCOMPARE(mFrame->SpeedPanel->height(), 30);
    QVERIFY(!mFrame->SpeedPanel->isMovable());
    QCOMPARE(mFrame->statusBar(), mFrame->StatusBar);
    QCOMPARE(mFrame->StatusBar->objectName(), QStringLiteral("StatusBar"));
    QCOMPARE(mFrame->StatusBar->height(), 19);
}

// One row for each menu command: the menu that holds it, its object name, caption, status line
// hint and keys. An empty key list means that the command must have no shortcut at all.
void FrameWindowMenusTest::menuItems_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QList<QKeySequence>>("shortcuts");
    // The object name serves twice, as the row's tag and as the name to look up, so a failure
    // names the command at once. The first four columns share one type: values given in the wrong
    // order would not be noticed by Qt Test's type check, only by failing compares.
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
    row("File1", "FileReloadItem", "&Reload", "Read the file again from the disk",
        keys(QKeySequence::Refresh));
    row("File1", "FileRestoreBackupItem", "Restore &Backup...",
        "Bring back the character as it was before an earlier save", {});
    row("File1", "FileExitItem", "E&xit", "Exit the application",
        StandardKeysOr(QKeySequence::Quit, QKeySequence(QStringLiteral("Ctrl+Q"))));
    row("Edit1", "CutItem", "Cu&t", "Cut to clipboard", keys(QKeySequence::Cut));
    row("Edit1", "CopyItem", "&Copy", "Copy to clipboard", keys(QKeySequence::Copy));
    row("Edit1", "PasteItem", "&Paste", "Paste from clipboard", keys(QKeySequence::Paste));
    // Only the plain Delete key is expected here, not keyBindings(QKeySequence::Delete), which
    // holds a second key on some platforms.
    row("Edit1", "DeleteItem", "&Delete", "Delete the selection", {QKeySequence(Qt::Key_Delete)});
    row("Tools1", "ToolsCheckItem", "&Check Character...",
        "Check the character against the game's rules", {});
    row("Window1", "WindowCascadeItem", "&Cascade", "Arrange windows to overlap", {});
    row("Window1", "WindowTileItem", "&Tile", "Arrange windows without overlap", {});
    row("Window1", "WindowArrangeItem", "&Arrange Icons",
        "Arrange window icons at bottom of main window", {});
    row("Window1", "WindowMinimizeItem", "&Minimize All", "Minimize all windows", {});
    row("Help1", "HelpAboutItem", "&About", "", {QKeySequence(Qt::Key_F1)});
    row("Help1", "HelpAboutQtItem", "About &Qt", "", {});
}

void FrameWindowMenusTest::menuItems()
{
    QFETCH(QString, menu);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QList<QKeySequence>, shortcuts);
    // findChild() searches the frame's whole object tree and gives null when nothing has that
    // name. QVERIFY then leaves the test before the pointer is used.
    auto *item = mFrame->findChild<QAction *>(name);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->statusTip(), hint);
    // The lists must agree in order too: QAction treats the first key as the main one, which is
    // the one a menu shows beside the caption.
    QCOMPARE(item->shortcuts(), shortcuts);
    auto *owner = mFrame->findChild<QMenu *>(menu);
    QVERIFY(owner);
    // Being a child of the frame does not put an action in a menu, so the menu's own list is
    // asked.
    QVERIFY(owner->actions().contains(item));
}

// Checks the menu bar's order and the fixed places in the File menu, then opens a character window
// and an item editor and collects the shortcuts of the widgets alive at that moment to find a key
// used twice.
void FrameWindowMenusTest::menusAndDistinctShortcuts()
{
    const QList<QAction *> bar = mFrame->MenuBar->actions();
    // Stops the test here if a menu is missing, so the indexes 0 to 4 in the loop below stay
    // inside the list.
    QCOMPARE(bar.size(), 5);
    const QStringList names{"File1", "Edit1", "Tools1", "Window1", "Help1"};
    const QStringList captions{"&File", "&Edit", "&Tools", "&Window", "&Help"};
    const QStringList hints{"File related commands", "", "",
                            "Window related commands such as Tile and Cascade", "Help topics"};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(bar[i]->menu()->objectName(), names[i]);
        QCOMPARE(bar[i]->text(), captions[i]);
        QCOMPARE(bar[i]->statusTip(), hints[i]);
    }
    // File: New, Open, Open Recent, Close, Save, Save As, Reload, Restore Backup, the separator
    // FileExitSeparator, Exit.
    const QList<QAction *> file = mFrame->FileMenu->actions();
    // The places below count from 0, so Open Recent, the third entry, is file[2] and the separator
    // is file[8], which leaves file[9] for Exit. An entry added to the menu shifts the indexes
    // behind it.
    QCOMPARE(file.size(), 10);
    QCOMPARE(file[2], mFrame->FileRecentMenu->menuAction());
    QCOMPARE(mFrame->FileRecentMenu->objectName(), QStringLiteral("FileRecentMenu"));
    QCOMPARE(mFrame->FileRecentMenu->title(), QStringLiteral("Open &Recent"));
    QCOMPARE(file[6], mFrame->FileReloadItem);
    QCOMPARE(file[7], mFrame->FileRestoreBackupItem);
    QCOMPARE(file[8], mFrame->FileExitSeparator);
    QVERIFY(mFrame->FileExitSeparator->isSeparator());
    QCOMPARE(mFrame->FileExitSeparator->objectName(), QStringLiteral("N1"));
    QCOMPARE(mFrame->HelpMenu->actions(),
             (QList<QAction *>{mFrame->HelpAboutItem, mFrame->HelpAboutQtItem}));
    // Two commands on one key would leave Qt to run neither: none of the frame's, nor those
    // Qt gives the child windows (a character window and an item editor here).
    CharacterWindow *window =
        OpenCharacter(mSandbox->WriteSample(QStringLiteral("hero.d2s"), 1, 1));
    QVERIFY(window);
    window->ItemEditButton->click();
    // One sub-window for the character and one for its item editor. Both must exist before the
    // search, since allWidgets() knows only widgets already made.
    QCOMPARE(mFrame->ClientArea->subWindowList().size(), 2);
    QHash<QKeySequence, QString> owners;
    // An action may be attached to more than one widget, for example a menu and the frame. Without
    // this set its key would be met a second time and taken for a clash with itself.
    QSet<QAction *> seen;
    for (QWidget *widget : QApplication::allWidgets()) {
        for (QAction *item : widget->actions()) {
            if (seen.contains(item))
                continue;
            seen.insert(item);
            for (const QKeySequence &key : item->shortcuts()) {
                // With two actions on F1, the first enters the key with its caption; the second
                // then finds it there and the message gives the key, the first caption and the
                // second one.
                QVERIFY2(!owners.contains(key),
                         qPrintable(key.toString() + QLatin1Char(' ') + owners.value(key) +
                                    QLatin1Char(' ') + item->text()));
                owners.insert(key, item->text());
            }
        }
    }
    // Guards against an empty search: with no shortcut found at all, the loop above would pass
    // without having compared anything.
    QVERIFY(!owners.isEmpty());
}

// Sends real key presses instead of calling trigger(), so the way from the key through Qt's
// shortcut handling to the command is tested as well.
void FrameWindowMenusTest::shortcutsRunTheirCommands()
{
    // Qt matches a window's shortcuts only while that window is active, so the frame has to be
    // made active before keys are sent to it.
    QVERIFY(FocusInActiveWindow(mFrame.get()));
    QTest::keySequence(mFrame.get(), QKeySequence(QKeySequence::New));
    QCOMPARE(CharacterWindows(*mFrame).size(), 1);
    mFrame->FileCloseItem->trigger();
    // The sub-window may leave the list only once the event loop has run, so the check is repeated
    // until it holds or times out.
    QTRY_VERIFY(mFrame->ClientArea->subWindowList().isEmpty());
    QVERIFY(FocusInActiveWindow(mFrame.get()));
    QTest::keySequence(mFrame.get(), QKeySequence(QKeySequence::Open));
    // No answer was queued in OpenAnswers, so the dialog counts as cancelled: the request is
    // recorded and no window comes up to disturb the next key.
    QCOMPARE(mSandbox->Dialogs->OpenRequests.size(), 1);
    QTest::keyClick(mFrame.get(), Qt::Key_F1);
    QCOMPARE(mSandbox->Dialogs->Abouts.size(), 1);
    // Every Close key, with the focus in a field of the child window.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Ambiguous shortcut")));
    // A platform may bind several keys to Close, such as Ctrl+F4 and Ctrl+W on Windows. Each key
    // closes the window it is tried on, so each pass makes a new one and waits until it is gone.
    // The warning set up above turns a key that two actions share into a failure.
    for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::Close)) {
        mFrame->FileNewItem->trigger();
        CharacterWindow *child = CurrentCharacterWindow(*mFrame);
        QVERIFY(FocusInActiveWindow(child->StrengthEdit));
        // The key goes to the focused widget, not to the frame, because Qt offers a key to the
        // focused field first and the field could keep it for itself.
        QTest::keySequence(QApplication::focusWidget(), key);
        QTRY_VERIFY2(mFrame->ClientArea->subWindowList().isEmpty(), qPrintable(key.toString()));
    }
}

void FrameWindowMenusTest::speedButtons_data()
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

// Checks each button's size, hint, focus and icon. The search starts at SpeedPanel, so a button of
// the right name elsewhere in the frame does not count.
void FrameWindowMenusTest::speedButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, tip);
    auto *button = mFrame->SpeedPanel->findChild<QToolButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->size(), QSize(25, 25));
    // A hint is written as the short text, a bar and the long text. These buttons have no long
    // text, so Open gives "Open|"; the tool tip shows the short part alone.
    QCOMPARE(HintOf(button), tip + QLatin1Char('|'));
    QCOMPARE(button->toolTip(), tip);
    // A click must not take the keyboard focus, because Cut, Copy and Paste act on the field that
    // has it. With another policy the buttons would lose their target at the moment they are
    // pressed.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    const QIcon icon = button->icon();
    const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(16, 16, QIcon::Disabled).toImage();
    QVERIFY(!normal.isNull());
    // Pixels are compared because the button has to look different when it is disabled; an icon
    // that ignored its mode would give two equal images.
    QVERIFY(normal != disabled);
}

void FrameWindowMenusTest::fileDialogDesigns()
{
    // Description and pattern take turns between the bars: "Diablo II save files (*.d2s)" goes
    // with *.d2s, and "All files (*.*)" with *.*. Both dialogs share this filter.
    const QString filter = QStringLiteral("Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*");
    QCOMPARE(mFrame->OpenCharacterDialog,
             (FileDialogSpec{QStringLiteral("OpenDialog"),
                             QStringLiteral("Select character save file to open"),
                             filter,
                             QStringLiteral("d2s"),
                             true,
                             false,
                             QString(),
                             {}}));
    QCOMPARE(mFrame->SaveCharacterDialog, (FileDialogSpec{QStringLiteral("SaveDialog1"),
                                                          QStringLiteral("Save character as..."),
                                                          filter,
                                                          QStringLiteral("d2s"),
                                                          false,
                                                          true,
                                                          QString(),
                                                          {}}));
    // The buttons stand in three groups: Open and Save; Cut, Copy and Paste; Exit.
    const auto left = [this](QToolButton *b) { return b->geometry().left(); };
    // The buttons are 25 pixels wide, so left edges 25 apart mean that two buttons touch, and a
    // larger distance means a gap between groups. With Open at x, Save is at x + 25 and Cut lies
    // somewhere beyond x + 50.
    QCOMPARE(left(mFrame->SaveBtn) - left(mFrame->OpenBtn), 25);
    QVERIFY(left(mFrame->CutBtn) - left(mFrame->SaveBtn) > 25);
    QCOMPARE(left(mFrame->CopyBtn) - left(mFrame->CutBtn), 25);
    QCOMPARE(left(mFrame->PasteBtn) - left(mFrame->CopyBtn), 25);
    QVERIFY(left(mFrame->ExitBtn) - left(mFrame->PasteBtn) > 25);
}

void FrameWindowMenusTest::commandsFollowWhetherAChildWindowIsOpen()
{
    // A failing QVERIFY2 inside a lambda returns from the lambda only. The failure is recorded,
    // but the test goes on with its next step, so one run may report more than one state.
    const auto check = [this](bool open) {
        for (const QString &name : FourteenCommands)
            QVERIFY2(CommandEnabled(*mFrame, name) == open, qPrintable(name));
        for (const QString &name : AlwaysEnabled)
            QVERIFY2(CommandEnabled(*mFrame, name), qPrintable(name));
    };
    check(false);
    mFrame->FileNewItem->trigger();
    check(true);
    mFrame->FileCloseItem->trigger();
    // The commands are compared only after the window has really gone; asked too early, they could
    // still be enabled for the window being closed.
    QTRY_VERIFY(mFrame->ClientArea->subWindowList().isEmpty());
    check(false);
}

void FrameWindowMenusTest::statusLineFollowsTheHint()
{
    QVERIFY(FocusInActiveWindow(mFrame.get()));
    // popup() returns at once, where exec() would block the test until the menu closed. Setting
    // the active action then stands in for moving the mouse over the entries.
    mFrame->FileMenu->popup(mFrame->mapToGlobal(QPoint(0, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(mFrame->FileMenu));
    mFrame->FileMenu->setActiveAction(mFrame->FileOpenItem);
    QCOMPARE(mFrame->StatusBar->currentMessage(), QStringLiteral("Open an existing file"));
    mFrame->FileMenu->setActiveAction(mFrame->FileExitItem);
    QCOMPARE(mFrame->StatusBar->currentMessage(), QStringLiteral("Exit the application"));
    mFrame->FileMenu->hide();
    mFrame->HelpMenu->popup(mFrame->mapToGlobal(QPoint(0, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(mFrame->HelpMenu));
    mFrame->HelpMenu->setActiveAction(mFrame->HelpAboutItem);
    // About has an empty hint, so the line must show nothing rather than the text of an entry
    // highlighted earlier.
    QCOMPARE(mFrame->StatusBar->currentMessage(), QString());
    mFrame->HelpMenu->hide();

    // Resting on a tool button: its long hint is empty, so the line is emptied.
    mFrame->FileSaveItem->showStatusText(mFrame.get());
    // The line must hold a text first, or finding it empty after the Enter event would prove
    // nothing.
    QCOMPARE(mFrame->StatusBar->currentMessage(), QStringLiteral("Save current file"));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(mFrame->OpenBtn, &enter);
    QTRY_COMPARE(mFrame->StatusBar->currentMessage(), QString());
}

void FrameWindowMenusTest::editCommandsActOnTheFocusedField_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("clipboardAfter");
    QTest::addColumn<QString>("fieldAfter");
    // The strength field lets the user type 10 characters; it holds "1234567890" with "234"
    // selected.
    const auto row = [](const char *name, const char *command, const char *clipboard,
                        const char *clipboardAfter, const char *fieldAfter) {
        // For cut and copy the clipboard starts as "x", so "234" afterwards can only come from the
        // command. For paste it starts with the text to insert and must come out unchanged.
        QTest::newRow(name) << QString::fromLatin1(command) << QString::fromLatin1(clipboard)
                            << QString::fromLatin1(clipboardAfter)
                            << QString::fromLatin1(fieldAfter);
    };
    // Taking "234" out of "1234567890" leaves "1" and "567890", so a cut gives "1567890". A paste
    // of "9" into the same gap gives "19567890".
    row("cut", "CutItem", "x", "234", "1567890");
    row("cut button", "CutBtn", "x", "234", "1567890");
    row("copy", "CopyItem", "x", "234", "1234567890");
    row("copy button", "CopyBtn", "x", "234", "1234567890");
    row("paste", "PasteItem", "9", "9", "19567890");
    row("paste button", "PasteBtn", "9", "9", "19567890");
    // A paste gets only the room the typed-length limit leaves.
    row("paste over the limit", "PasteItem", "6789", "6789", "1678567890");
}

// Runs one edit command, by menu item or by tool button, on a field of a new character and
// compares the field and the clipboard with the row.
void FrameWindowMenusTest::editCommandsActOnTheFocusedField()
{
    QFETCH(QString, command);
    QFETCH(QString, clipboard);
    QFETCH(QString, clipboardAfter);
    QFETCH(QString, fieldAfter);
    mFrame->FileNewItem->trigger();
    CharacterWindow *window = CurrentCharacterWindow(*mFrame);
    QLineEdit *edit = window->StrengthEdit;
    edit->setText(QStringLiteral("1234567890"));
    QVERIFY(FocusInActiveWindow(edit));
    // The selection comes after the text and the focus, since setText() drops a selection and
    // gaining the focus can change it. Start 1 and length 3 cover the second to fourth characters,
    // "234".
    edit->setSelection(1, 3);
    QApplication::clipboard()->setText(clipboard);
    // The row does not say which kind of command it names: a name that belongs to no action gives
    // null here and is then taken for a tool button, which gets a real mouse click.
    if (auto *item = mFrame->findChild<QAction *>(command))
        item->trigger();
    else
        QTest::mouseClick(mFrame->findChild<QToolButton *>(command), Qt::LeftButton);
    // In the row over the limit, removing "234" leaves 7 of 10 characters, so only "678" of "6789"
    // fits and the field becomes "1678567890".
    QCOMPARE(edit->text(), fieldAfter);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void FrameWindowMenusTest::editCommandsWithoutAFocusedFieldDoNothing()
{
    mFrame->FileNewItem->trigger();
    CharacterWindow *window = CurrentCharacterWindow(*mFrame);
    // The character as file bytes, compared again at the end, so a change to a value that no field
    // here shows would be noticed too.
    const QByteArray before = CharacterFileBytes(window->Document().Data());
    // A known text on the clipboard: a cut or copy that took anything would replace it, and a
    // paste that went through would bring it into the character.
    QApplication::clipboard()->setText(QStringLiteral("Clip"));
    // The focus on a drop-down list, then on a read-only field: nothing is cut or pasted.
    QVERIFY(FocusInActiveWindow(window->ClassComboBox));
    for (QAction *item : {mFrame->CutItem, mFrame->CopyItem, mFrame->PasteItem})
        item->trigger();
    QTest::mouseClick(mFrame->CutBtn, Qt::LeftButton);
    QTest::mouseClick(mFrame->PasteBtn, Qt::LeftButton);
    QLineEdit *name = window->CharNameEdit;
    const QString shown = name->text();
    name->setReadOnly(true);
    QVERIFY(FocusInActiveWindow(name));
    // Something must be selected, or Cut would have nothing to take and the check would pass for
    // the wrong reason. Copy is not run on this field, as a read-only QLineEdit still copies its
    // selection.
    name->selectAll();
    mFrame->CutItem->trigger();
    mFrame->PasteItem->trigger();
    QCOMPARE(name->text(), shown);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Clip"));
    QCOMPARE(CharacterFileBytes(window->Document().Data()), before);
    QCOMPARE(CharacterWindows(*mFrame).size(), 1);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void FrameWindowMenusTest::aboutBoxes()
{
    mFrame->HelpAboutItem->trigger();
    QCOMPARE(mSandbox->Dialogs->Abouts.size(), 1);
    const RecordedMessage about = mSandbox->Dialogs->Abouts.constFirst();
    QCOMPARE(about.caption, QStringLiteral("About Quillmark"));
    const QStringList paragraphs = about.text.split(QStringLiteral("\n\n"));
    // Blank lines part the text into four paragraphs: name and version, purpose, licence and Qt
    // version. The count is checked before the indexes are used.
    QCOMPARE(paragraphs.size(), 4);
    QCOMPARE(paragraphs[0], QStringLiteral("Quillmark ") + QLatin1String(QuillmarkVersion));
    // Three numbers joined by dots and nothing around them: "1.2.3" would match, "1.2" or
    // "1.2.3-beta" would not.
    QVERIFY(
        QString::fromLatin1(QuillmarkVersion).contains(QRegularExpression("^\\d+\\.\\d+\\.\\d+$")));
    QVERIFY(paragraphs[1].contains(QStringLiteral("Diablo II character save files")));
    QVERIFY(
        paragraphs[2].contains(QStringLiteral("GNU General Public License, version 3 or later")));
    // qVersion() is the version of the Qt library in use at run time, which can differ from the
    // one the program was built with.
    QCOMPARE(paragraphs[3], QStringLiteral("Qt ") + QLatin1String(qVersion()));
    mFrame->HelpAboutQtItem->trigger();
    QCOMPARE(mSandbox->Dialogs->AboutQtBoxes, 1);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void FrameWindowMenusTest::exitClosesTheFrameWithoutClosingTheWindows()
{
    mFrame->FileNewItem->trigger();
    mFrame->FileNewItem->trigger();
    const QList<CharacterWindow *> windows = CharacterWindows(*mFrame);
    // Exit hides the frame but does not send its child windows through their own closing, which
    // IsClosing() would show. They live on until the frame itself is destroyed.
    QTest::mouseClick(mFrame->ExitBtn, Qt::LeftButton);
    QVERIFY(!mFrame->isVisible());
    for (CharacterWindow *window : windows)
        QVERIFY(!window->IsClosing());
    // A QPointer turns null when its object is deleted, so it can be asked after the reset, while
    // the plain pointers in windows are then dangling. cleanup() still follows, with mFrame empty.
    QPointer<CharacterWindow> survivor = windows[0];
    mFrame.reset();
    QVERIFY(survivor.isNull());
}

// The class stands in a .cpp file, so the moc output has to be included below it; without that its
// slots and meta-object would be missing at link time.
QUILLMARK_TEST_MAIN(FrameWindowMenusTest)
#include "framewindow_menus_test.moc"
