#include "support/characterfixture.h"
#include "support/fakedialogs.h"
#include "support/focus.h"
#include "support/sandbox.h"
#include "support/testmain.h"

#include "ChildWin.h"
#include "Main.h"
#include "byteorder.h"
#include "exitevents.h"
#include "filereader.h"
#include "hints.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <system_error>

namespace {

const QStringList FourteenCommands = {
    "FileCloseItem",     "FileSaveItem",      "FileSaveAsItem",    "CutItem",
    "CopyItem",          "PasteItem",         "SaveBtn",           "CutBtn",
    "CopyBtn",           "PasteBtn",          "WindowCascadeItem", "WindowTileItem",
    "WindowArrangeItem", "WindowMinimizeItem"};
const QStringList AlwaysEnabled = {"FileNewItem",   "FileOpenItem", "FileExitItem",
                                   "HelpAboutItem", "OpenBtn",      "ExitBtn"};

bool enabledByName(const TMainForm &form, const QString &name)
{
    if (auto *item = form.findChild<QAction *>(name))
        return item->isEnabled();
    if (auto *button = form.findChild<QToolButton *>(name))
        return button->isEnabled();
    qFatal("no command %s", qPrintable(name));
}

QList<TMDIChild *> characterWindows(const TMainForm &form)
{
    QList<TMDIChild *> windows;
    for (QMdiSubWindow *child : form.ClientArea->subWindowList())
        windows.append(qobject_cast<TMDIChild *>(child->widget()));
    return windows;
}

TMDIChild *currentCharacterWindow(const TMainForm &form)
{
    QMdiSubWindow *current = form.ClientArea->currentSubWindow();
    return current ? qobject_cast<TMDIChild *>(current->widget()) : nullptr;
}

} // namespace

class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void frameDesign();
    void menuItems_data();
    void menuItems();
    void menusAndNoShortcuts();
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
    void sameFileTwiceGivesTwoIndependentWindows();
    void saveWritesTheCurrentWindow();
    void saveAsAsksForAPathAndAdoptsIt();
    void saveAsReachesTheRealFile_data();
    void saveAsReachesTheRealFile();
    void cancelledSaveAsSavesNothing();
    void saveCommandsWithoutWindowDoNothing();
    void saveOfNeverSavedCharacterReportsTheFailure();
    void saveCommitsTheFieldBeingEdited_data();
    void saveCommitsTheFieldBeingEdited();
    void closeClosesOnlyTheCurrentWindow();

    void cascadeAndTile();
    void minimizeAllAndArrangeIcons();
    void windowMenuListsTheChildWindows();
    void statusLineFollowsTheHint();
    void editCommandsDoNothing();
    void exitClosesTheFrameWithoutClosingTheWindows();

private:
    std::unique_ptr<TestSandbox> mSandbox;
    std::unique_ptr<TMainForm> mForm;

    TMDIChild *open(const QString &file)
    {
        mSandbox->Dialogs->OpenAnswers.push_back(file);
        mForm->FileOpenItem->trigger();
        return currentCharacterWindow(*mForm);
    }
};

void MainFormTest::init()
{
    mSandbox = std::make_unique<TestSandbox>();
    QVERIFY(mSandbox->Folder.isValid());
    mForm = std::make_unique<TMainForm>();
    mForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(mForm.get()));
}

void MainFormTest::cleanup()
{
    mForm.reset();
    mSandbox.reset();
}

void MainFormTest::frameDesign()
{
    QCOMPARE(mForm->objectName(), QStringLiteral("MainForm"));
    QCOMPARE(mForm->windowTitle(), QStringLiteral("Quillmark"));
    QCOMPARE(mForm->size(), QSize(516, 478));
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
    const auto row = [](const char *menu, const char *name, const char *caption, const char *hint) {
        QTest::newRow(name) << QString::fromLatin1(menu) << QString::fromLatin1(name)
                            << QString::fromLatin1(caption) << QString::fromLatin1(hint);
    };
    row("File1", "FileNewItem", "&New", "Create a new file");
    row("File1", "FileOpenItem", "&Open", "Open an existing file");
    row("File1", "FileCloseItem", "&Close", "Close current file");
    row("File1", "FileSaveItem", "&Save", "Save current file");
    row("File1", "FileSaveAsItem", "Save &As...", "Save current file as...");
    row("File1", "FileExitItem", "E&xit", "Exit the application");
    row("Edit1", "CutItem", "Cu&t", "Cut to clipboard");
    row("Edit1", "CopyItem", "&Copy", "Copy to clipboard");
    row("Edit1", "PasteItem", "&Paste", "Paste from clipboard");
    row("Window1", "WindowCascadeItem", "&Cascade", "Arrange windows to overlap");
    row("Window1", "WindowTileItem", "&Tile", "Arrange windows without overlap");
    row("Window1", "WindowArrangeItem", "&Arrange Icons",
        "Arrange window icons at bottom of main window");
    row("Window1", "WindowMinimizeItem", "&Minimize All", "Minimize all windows");
    row("Help1", "HelpAboutItem", "&About", "");
}

void MainFormTest::menuItems()
{
    QFETCH(QString, menu);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    auto *item = mForm->findChild<QAction *>(name);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->statusTip(), hint);
    QVERIFY(item->shortcut().isEmpty());
    auto *owner = mForm->findChild<QMenu *>(menu);
    QVERIFY(owner);
    QVERIFY(owner->actions().contains(item));
}

void MainFormTest::menusAndNoShortcuts()
{
    const QList<QAction *> bar = mForm->MainMenu1->actions();
    QCOMPARE(bar.size(), 4);
    const QStringList names{"File1", "Edit1", "Window1", "Help1"};
    const QStringList captions{"&File", "&Edit", "&Window", "&Help"};
    const QStringList hints{"File related commands", "",
                            "Window related commands such as Tile and Cascade", "Help topics"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(bar[i]->menu()->objectName(), names[i]);
        QCOMPARE(bar[i]->text(), captions[i]);
        QCOMPARE(bar[i]->statusTip(), hints[i]);
    }
    // File: New, Open, Close, Save, Save As, the separator N1, Exit.
    const QList<QAction *> file = mForm->File1->actions();
    QCOMPARE(file.size(), 7);
    QCOMPARE(file[5], mForm->N1);
    QVERIFY(mForm->N1->isSeparator());
    QCOMPARE(mForm->N1->objectName(), QStringLiteral("N1"));
    for (QAction *item : mForm->findChildren<QAction *>())
        QVERIFY2(item->shortcut().isEmpty(), qPrintable(item->objectName()));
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

void MainFormTest::speedButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, tip);
    auto *button = mForm->SpeedPanel->findChild<QToolButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->size(), QSize(25, 25));
    QCOMPARE(HintOf(button), tip + QLatin1Char('|'));
    QCOMPARE(button->toolTip(), tip);
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    const QIcon icon = button->icon();
    const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(16, 16, QIcon::Disabled).toImage();
    QVERIFY(!normal.isNull());
    QVERIFY(normal != disabled);
}

void MainFormTest::fileDialogDesigns()
{
    const QString filter = QStringLiteral("Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*");
    QCOMPARE(mForm->OpenDialog,
             (FileDialogSpec{QStringLiteral("OpenDialog"),
                             QStringLiteral("Select character save file to open"), filter,
                             QStringLiteral("d2s"), true, false}));
    QCOMPARE(mForm->SaveDialog1,
             (FileDialogSpec{QStringLiteral("SaveDialog1"), QStringLiteral("Save character as..."),
                             filter, QStringLiteral("d2s"), false, true}));
    // The buttons stand in three groups: Open and Save; Cut, Copy and Paste; Exit.
    const auto left = [this](QToolButton *b) { return b->geometry().left(); };
    QCOMPARE(left(mForm->SaveBtn) - left(mForm->OpenBtn), 25);
    QVERIFY(left(mForm->CutBtn) - left(mForm->SaveBtn) > 25);
    QCOMPARE(left(mForm->CopyBtn) - left(mForm->CutBtn), 25);
    QCOMPARE(left(mForm->PasteBtn) - left(mForm->CopyBtn), 25);
    QVERIFY(left(mForm->ExitBtn) - left(mForm->PasteBtn) > 25);
}

void MainFormTest::commandsFollowWhetherAChildWindowIsOpen()
{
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
    QTRY_VERIFY(mForm->ClientArea->subWindowList().isEmpty());
    check(false);
}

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
        QVERIFY(window->FileName.isEmpty());
    }
}

void MainFormTest::openReadsTheFileIntoAWindowCaptionedWithItsPath()
{
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 3, 5);
    TMDIChild *window = open(file);
    QVERIFY(window);
    QCOMPARE(mSandbox->Dialogs->OpenRequests, QList<FileDialogSpec>{mForm->OpenDialog});
    QCOMPARE(window->windowTitle(), file);
    QCOMPARE(window->FileName, file);
    QCOMPARE(window->ItemCountCaption->text(), QStringLiteral("Number of items: 3"));
    QCOMPARE(window->Data.Items.size(), std::size_t(5));
    QVERIFY(enabledByName(*mForm, QStringLiteral("FileSaveItem")));

    // The tool button runs the same command.
    mSandbox->Dialogs->OpenAnswers.push_back(file);
    QTest::mouseClick(mForm->OpenBtn, Qt::LeftButton);
    QCOMPARE(characterWindows(*mForm).size(), 2);
}

void MainFormTest::cancelledOpenCreatesNothing()
{
    mForm->FileOpenItem->trigger();
    QCOMPARE(mSandbox->Dialogs->OpenRequests.size(), 1);
    QVERIFY(mForm->ClientArea->subWindowList().isEmpty());
}

void MainFormTest::failedOpenLeavesNoWindow()
{
    QCOMPARE(mForm->CreateCharacterWindow(mSandbox->Path(QStringLiteral("missing.d2s"))), nullptr);
    QCOMPARE(
        mSandbox->Dialogs->Messages,
        (QList<RecordedMessage>{{QStringLiteral("Failed to open file"), QStringLiteral("Error")}}));
    QVERIFY(mForm->ClientArea->subWindowList().isEmpty());
    QVERIFY(!enabledByName(*mForm, QStringLiteral("FileCloseItem")));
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

QByteArray characterWithStart(std::uint32_t magic, std::uint32_t version)
{
    CharacterData data = SampleCharacter(3, 4);
    le::write32(data.CharacterHeader.data() + Signature::Magic, magic);
    le::write32(data.CharacterHeader.data() + Signature::Version, version);
    return CharacterFileBytes(data);
}

QString laterVersionQuestion(int version)
{
    return QStringLiteral("This file was saved by a later version of the game (file version %1). "
                          "Quillmark edits only the early format (file version 71): the values "
                          "shown will be wrong, and saving will damage the file.\n\nOpen it "
                          "anyway?")
        .arg(version);
}

} // namespace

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
    if (bytes.size() >= 645)
        QCOMPARE(ReadBytes(file), bytes);
    else
        QCOMPARE(ReadBytes(file).left(bytes.size()), bytes);
    // Opening it again asks again. (A short file saved is a whole one, without a signature.)
    if (!asked.isEmpty()) {
        open(file);
        QCOMPARE(mSandbox->Dialogs->Questions, asked + asked);
        QCOMPARE(characterWindows(*mForm).size(), 1);
    }
}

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
    SetReadFaultHook([&](std::int64_t, std::int64_t) { return reads++ != failingRead; });
    TMDIChild *window = open(file);
    SetReadFaultHook({});
    QVERIFY(reads > failingRead);
    QCOMPARE(window, nullptr);
    QCOMPARE(
        mSandbox->Dialogs->Messages,
        (QList<RecordedMessage>{{QStringLiteral("Failed to open file"), QStringLiteral("Error")}}));
    QVERIFY(mForm->ClientArea->subWindowList().isEmpty());
    QCOMPARE(ReadBytes(file), bytes);
}

void MainFormTest::sameFileTwiceGivesTwoIndependentWindows()
{
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 1, 1);
    TMDIChild *first = open(file);
    TMDIChild *second = open(file);
    QVERIFY(first && second && first != second);
    second->Data.ItemCount = 42;
    QCOMPARE(first->Data.ItemCount, 1);
    QVERIFY(first->Data.Items[0].get() != second->Data.Items[0].get());
}

void MainFormTest::saveWritesTheCurrentWindow()
{
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 2, 2);
    const QString other = mSandbox->WriteSample(QStringLiteral("other.d2s"), 2, 2);
    TMDIChild *first = open(other);
    TMDIChild *window = open(file);
    first->Data.ItemCount = 11;
    window->Data.ItemCount = 12;
    mForm->FileSaveItem->trigger();
    QCOMPARE(ReadBytes(file), CharacterFileBytes(window->Data));
    QCOMPARE(ReadBytes(other), CharacterFileBytes(SampleCharacter(2, 2)));
    window->Data.ItemCount = 13;
    QTest::mouseClick(mForm->SaveBtn, Qt::LeftButton);
    QCOMPARE(ReadBytes(file), CharacterFileBytes(window->Data));
    QCOMPARE(window->windowTitle(), file);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
    QVERIFY(mSandbox->Dialogs->SaveRequests.isEmpty());
}

void MainFormTest::saveAsAsksForAPathAndAdoptsIt()
{
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 2, 2);
    const QByteArray original = ReadBytes(file);
    TMDIChild *window = open(file);
    window->Data.ItemCount = 5;
    const QString copy = mSandbox->Path(QStringLiteral("copy.d2s"));
    mSandbox->Dialogs->SaveAnswers.push_back(copy);
    mForm->FileSaveAsItem->trigger();
    QCOMPARE(mSandbox->Dialogs->SaveRequests, QList<FileDialogSpec>{mForm->SaveDialog1});
    QCOMPARE(ReadBytes(copy), CharacterFileBytes(window->Data));
    QCOMPARE(ReadBytes(file), original);
    QCOMPARE(window->windowTitle(), copy);
    QCOMPARE(window->FileName, copy);
    // Save now goes to the new path.
    window->Data.ItemCount = 6;
    mForm->FileSaveItem->trigger();
    QCOMPARE(ReadBytes(copy), CharacterFileBytes(window->Data));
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
    QVERIFY(QFile::link(QStringLiteral("real/sub"), folder.filePath(QStringLiteral("alias"))));
    QVERIFY(QFile::link(QStringLiteral("../data/c.d2s"),
                        folder.filePath(QStringLiteral("real/sub/c.d2s"))));
#endif
    std::error_code linked;
    std::filesystem::create_hard_link(
        QFile::encodeName(folder.filePath(QStringLiteral("real/data/c.d2s"))).toStdString(),
        QFile::encodeName(folder.filePath(QStringLiteral("second.d2s"))).toStdString(), linked);
    QVERIFY(!linked);
    const QString file = mSandbox->WriteSample(QStringLiteral("hero.d2s"), 2, 2);
    TMDIChild *window = open(file);
    QVERIFY(window);
    const QStringList before =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    mSandbox->Dialogs->SaveAnswers.push_back(folder.filePath(chosen));
    mForm->FileSaveAsItem->trigger();
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
    QCOMPARE(window->FileName, folder.filePath(chosen));
    const QByteArray bytes = CharacterFileBytes(window->Data);
    QCOMPARE(ReadBytes(folder.filePath(real)), bytes);
    for (const QString &name : same)
        QCOMPARE(ReadBytes(folder.filePath(name)), bytes);
#ifndef Q_OS_WIN
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("alias"))).isSymLink());
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("real/sub/c.d2s"))).isSymLink());
#endif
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

void MainFormTest::cancelledSaveAsSavesNothing()
{
    mForm->FileNewItem->trigger();
    mForm->FileSaveAsItem->trigger();
    QCOMPARE(mSandbox->Dialogs->SaveRequests.size(), 1);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
    QCOMPARE(QDir(mSandbox->Folder.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(currentCharacterWindow(*mForm)->windowTitle(), QStringLiteral("JohnDoe"));
}

void MainFormTest::saveCommandsWithoutWindowDoNothing()
{
    mForm->FileSaveItemClick();
    mForm->FileSaveAsItemClick();
    mForm->FileCloseItemClick();
    QVERIFY(mSandbox->Dialogs->SaveRequests.isEmpty());
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void MainFormTest::saveOfNeverSavedCharacterReportsTheFailure()
{
    mForm->FileNewItem->trigger();
    mForm->FileSaveItem->trigger();
    QCOMPARE(mSandbox->Dialogs->Messages,
             (QList<RecordedMessage>{{QStringLiteral("Could not write to the specified path"),
                                      QStringLiteral("Error saving the character")}}));
    QCOMPARE(currentCharacterWindow(*mForm)->windowTitle(), QStringLiteral("JohnDoe"));

    // Save As of the untouched new character writes an all-zero file.
    const QString file = mSandbox->Path(QStringLiteral("new.d2s"));
    mSandbox->Dialogs->SaveAnswers.push_back(file);
    mForm->FileSaveAsItem->trigger();
    QCOMPARE(ReadBytes(file), QByteArray(645, '\0'));
    QCOMPARE(currentCharacterWindow(*mForm)->windowTitle(), file);
}

void MainFormTest::saveCommitsTheFieldBeingEdited_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("menu") << QStringLiteral("FileSaveItem");
    QTest::newRow("button") << QStringLiteral("SaveBtn");
    QTest::newRow("save as") << QStringLiteral("FileSaveAsItem");
}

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
        auto *bytes = window->Data.CharacterHeader.data() + Header::Strength;
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<std::uint8_t>(std::uint32_t(value) >> (8 * i));
    });
    QVERIFY(FocusInActiveWindow(strength));
    QTest::keyClicks(strength, QStringLiteral("75"));

    QString target = file;
    if (command == QStringLiteral("FileSaveAsItem")) {
        target = mSandbox->Path(QStringLiteral("as.d2s"));
        mSandbox->Dialogs->SaveAnswers.push_back(target);
        mForm->FileSaveAsItem->trigger();
    } else if (command == QStringLiteral("SaveBtn")) {
        QTest::mouseClick(mForm->SaveBtn, Qt::LeftButton);
    } else {
        mForm->FileSaveItem->trigger();
    }
    CharacterData saved;
    QVERIFY(ReadCharacterFile(target, saved));
    QCOMPARE(saved.CharacterHeader[Header::Strength], 75);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void MainFormTest::closeClosesOnlyTheCurrentWindow()
{
    mForm->FileNewItem->trigger();
    mForm->FileNewItem->trigger();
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
    for (int i = 0; i < children.size(); ++i) {
        QVERIFY(mForm->ClientArea->viewport()->rect().contains(children[i]->geometry()));
        for (int j = i + 1; j < children.size(); ++j)
            QVERIFY(!children[i]->geometry().intersects(children[j]->geometry()));
    }
    mForm->WindowCascadeItem->trigger();
    for (int i = 1; i < children.size(); ++i) {
        const QPoint step = children[i]->pos() - children[i - 1]->pos();
        QVERIFY(step.x() > 0 && step.y() > 0);
    }
    // Cascaded windows have their design size again.
    for (QMdiSubWindow *child : children)
        QCOMPARE(child->widget()->size(), QSize(678, 410));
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
    for (int round = 0; round < 2; ++round) {
        emit mForm->Window1->aboutToShow();
        const QList<QAction *> items = mForm->Window1->actions();
        QCOMPARE(items.size(), 7);
        QCOMPARE(items.mid(0, 4), fixed);
        QVERIFY(items[4]->isSeparator());
        QCOMPARE(items[5]->text(), QStringLiteral("&1 JohnDoe"));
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
    QCOMPARE(mForm->Window1->actions(), fixed);
}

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

void MainFormTest::editCommandsDoNothing()
{
    mForm->FileNewItem->trigger();
    TMDIChild *window = currentCharacterWindow(*mForm);
    const QByteArray before = CharacterFileBytes(window->Data);
    mForm->CutItem->trigger();
    mForm->CopyItem->trigger();
    mForm->PasteItem->trigger();
    QTest::mouseClick(mForm->CutBtn, Qt::LeftButton);
    QCOMPARE(CharacterFileBytes(window->Data), before);
    QCOMPARE(characterWindows(*mForm).size(), 1);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void MainFormTest::exitClosesTheFrameWithoutClosingTheWindows()
{
    mForm->FileNewItem->trigger();
    mForm->FileNewItem->trigger();
    const QList<TMDIChild *> windows = characterWindows(*mForm);
    QTest::mouseClick(mForm->ExitBtn, Qt::LeftButton);
    QVERIFY(!mForm->isVisible());
    for (TMDIChild *window : windows)
        QVERIFY(!window->IsClosing());
    QPointer<TMDIChild> survivor = windows[0];
    mForm.reset();
    QVERIFY(survivor.isNull());
}

QUILLMARK_TEST_MAIN(MainFormTest)
#include "mainform_test.moc"
