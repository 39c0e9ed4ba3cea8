/*
 * Drives the real frame, character windows and item editors through failing disks and through
 * random runs of opening, editing, saving and closing. The two fault tests wrap one user action in
 * a callback: it queues a target path with the sandbox's dialogs, triggers the action and returns
 * the message text shown, or nothing if none appeared. A faultmatrix::Runner takes that callback
 * with the expected bytes and messages, and its tally is checked. The third test replaces the
 * sandbox's dialogs with its own seam, answered from one seeded generator, and must put the
 * sandbox's fake back before that seam is destroyed.
 */
#include "support/characterfixture.h"
#include "support/fakedialogs.h"
#include "support/faultfolders.h"
#include "support/faultmatrix.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "characterwindow.h"
#include "childwindows.h"
#include "framewindow.h"
#include "itemeditorwindow.h"
#include "itemfile.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <random>
#include <string>

namespace {

// Made before the application starts any thread, so that the small disks of the fault tests
// can be mounted where only this process sees them.
const bool PrivateMounts = faultfolders::privateMounts();

const QString SaveError = QStringLiteral("Error saving the character");

// The list is a snapshot of bare pointers: it owns nothing and goes stale once a window is freed,
// so callers ask again after anything that may close one.
QList<CharacterWindow *> characterWindows(const FrameWindow &form)
{
    QList<CharacterWindow *> windows;
    // A subwindow without a widget gives null here, and qobject_cast passes null on as null, so it
    // is skipped like a window of another kind.
    for (QMdiSubWindow *child : form.ClientArea->subWindowList())
        if (auto *character = qobject_cast<CharacterWindow *>(child->widget()))
            windows.append(character);
    return windows;
}

QList<ItemEditorWindow *> itemEditors(const FrameWindow &form)
{
    QList<ItemEditorWindow *> editors;
    for (QMdiSubWindow *child : form.ClientArea->subWindowList())
        if (auto *editor = qobject_cast<ItemEditorWindow *>(child->widget()))
            editors.append(editor);
    return editors;
}

// The order matters: handling events may post deferred deletions, and the second call then carries
// them out. processEvents alone can leave deleteLater objects alive when no event loop returns in
// between.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Answers every dialog at once from the test's choices and, while a dialog or a message
// would be up, may run something more: the stress test closes windows there.
class StressDialogs final : public DialogSeam {
public:
    std::function<std::optional<QString>()> OpenAnswer;
    std::function<std::optional<QString>()> SaveAnswer;
    std::function<void()> WhileUp;
    // Counts file dialogs, questions and plain messages alike, since each override goes through
    // up().
    int Shown = 0;

    std::optional<QString> OpenPath(QWidget *, const FileDialogSpec &) override
    {
        // up() runs before the answer is made, so the caller may get a path back after its own
        // window has been told to close.
        up();
        return OpenAnswer();
    }
    std::optional<QString> SavePath(QWidget *, const FileDialogSpec &) override
    {
        up();
        return SaveAnswer();
    }
    void Message(QWidget *, const QString &, const QString &, const QString &) override { up(); }
    void ErrorBox(QWidget *, const QString &, const QString &) override { up(); }
    SaveChangesAnswer SaveChangesQuestion(QWidget *, const QString &, const QString &,
                                          const QString &) override
    {
        up();
        return SaveChangesAnswer::Discard;
    }
    bool YesNoQuestion(QWidget *, const QString &, const QString &, const QString &,
                       const QString &) override
    {
        up();
        return true;
    }
    int Question(QWidget *, const QuestionSpec &question) override
    {
        up();
        // Takes whatever button the question names as its default, so no random number is drawn
        // for the answer itself.
        return question.defaultButton;
    }
    std::optional<int> ListChoice(QWidget *, const ListChoiceSpec &) override
    {
        up();
        return std::nullopt;
    }

private:
    void up()
    {
        ++Shown;
        // An empty std::function throws when called, so WhileUp is optional only through this
        // test. OpenAnswer and SaveAnswer have no such test and must be set before the seam is
        // installed.
        if (WhileUp)
            WhileUp();
    }
};

} // namespace

class ReliabilityTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test finds init and cleanup by name and runs them around each test slot.
    void init();
    void cleanup();

    void failedSavesShowTheirMessageAndKeepTheFile();
    void failedExportsShowTheirMessageAndKeepTheFile();
    void windowsCloseInAnyOrder();

private:
    // Lives from init() to cleanup(), so a test answers only for the modal windows closed during
    // its own run.
    std::unique_ptr<ModalWatchdog> mWatchdog;
};

void ReliabilityTest::init()
{
    StartSandbox();
    mWatchdog = std::make_unique<ModalWatchdog>();
}

void ReliabilityTest::cleanup()
{
    // The list is copied because the watchdog is destroyed next. The check comes last because a
    // failing QVERIFY2 returns at once, which would leave the windows unfinished for the next
    // test.
    const QStringList closed = mWatchdog->Closed;
    mWatchdog.reset();
    FinishWindows();
    QVERIFY2(closed.isEmpty(), qPrintable(closed.join(u',')));
}

// Save As from the frame into every kind of failing place: the character window shows the
// failure under its caption, keeps its file name and caption, and the file already there
// stays as it was, with nothing left beside it.
void ReliabilityTest::failedSavesShowTheirMessageAndKeepTheFile()
{
    FrameWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QString file = mSandbox->Path(QStringLiteral("hero.d2s"));
    const CharacterData sample = SampleCharacter(36000, 36000); // many writes per save
    QVERIFY(WriteBytes(file, CharacterFileBytes(sample)));
    // The answer is queued before the action is triggered, because the open dialog takes it while
    // trigger() is still running.
    mSandbox->Dialogs->OpenAnswers.push_back(file);
    form.FileOpenItem->trigger();
    // Also guards constFirst() below, which must not be called on an empty list.
    QCOMPARE(characterWindows(form).size(), 1);
    CharacterWindow *child = characterWindows(form).constFirst();

    std::vector<std::string> windowProblems;
    // Returns nothing for a save without a message, otherwise the text to compare. Several
    // messages or a wrong caption become a description that equals none of the expected texts, so
    // they show up as a mismatch.
    const faultmatrix::Save save = [&](const QString &target) -> std::optional<QString> {
        // Without clearing, messages of earlier saves would be counted with this one's.
        mSandbox->Dialogs->Messages.clear();
        mSandbox->Dialogs->SaveAnswers.push_back(target);
        form.FileSaveAsItem->trigger();
        // Checked before the messages are read, so a save that silently took over the new name is
        // noted too. Problems are collected because QVERIFY returns without a value, which this
        // lambda cannot do.
        if (child->Document().FileName() != file || child->windowTitle() != Shown(file))
            windowProblems.push_back("saving to " + target.toStdString() +
                                     " changed the window's file name or caption");
        const QList<RecordedMessage> shown = mSandbox->Dialogs->Messages;
        if (shown.isEmpty())
            return std::nullopt;
        if (shown.size() != 1 || shown.constFirst().caption != SaveError)
            return QStringLiteral("%1 messages, the first under \"%2\"")
                .arg(shown.size())
                .arg(shown.constFirst().caption);
        return shown.constFirst().text;
    };
    // The first text is for a target that cannot be opened; the function gives the text for a
    // write failing at a byte offset. A failure at Header::Size - 1 still names the header, one at
    // Header::Size gives the general message.
    const faultmatrix::Expected expected{
        QStringLiteral("Could not write to the specified path"), [](std::int64_t offset) {
            return offset < Header::Size
                       ? QStringLiteral("Failed to write character header.  File may be corrupted")
                       : QStringLiteral("Error writing to file");
        }};
    // The faults aim at the save, not at the copy kept before it.
    const ScopedBackupsPaused paused;
    faultmatrix::Runner runner(save, CharacterFileBytes(child->Document().Data()), expected);
    const faultmatrix::Tally tally = runner.run();
    faultmatrix::report("character window save", tally);
    // Printed before the checks, since the first failing check ends the test and would hide the
    // details.
    for (const std::string &p : windowProblems)
        qWarning("%s", p.c_str());
    QVERIFY(tally.problems.empty());
    QVERIFY(windowProblems.empty());
    QCOMPARE(tally.intact, tally.injected);
    // Guards against an empty run: with no fault injected, the comparison above would hold as 0 ==
    // 0.
    QVERIFY(tally.injected >= 10);
    QCOMPARE(ReadBytes(file), CharacterFileBytes(sample));
}

// "Save selected item" into every kind of failing place: the item editor shows the failure,
// the item file already there stays as it was, and nothing is left beside it.
void ReliabilityTest::failedExportsShowTheirMessageAndKeepTheFile()
{
    FrameWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QString file = mSandbox->Path(QStringLiteral("hero.d2s"));
    QVERIFY(WriteBytes(file, CharacterFileBytes(SampleCharacter(3, 3))));
    mSandbox->Dialogs->OpenAnswers.push_back(file);
    form.FileOpenItem->trigger();
    QCOMPARE(characterWindows(form).size(), 1);
    CharacterWindow *child = characterWindows(form).constFirst();
    child->ItemEditButton->click();
    ItemEditorWindow *editor = child->ItemEditor();
    QVERIFY(editor);
    // Every record of the sample lies in the first inventory cell.
    editor->SelectGridCell(ItemLocation::Inventory, 0, 0);
    // The pointer is kept for the whole test: the loop below changes this same item between runs,
    // and the editor exports it as its selection.
    DiabloItem *item = editor->SelectedItem();
    QVERIFY(item);
    const faultmatrix::Save save = [&](const QString &target) -> std::optional<QString> {
        mSandbox->Dialogs->Messages.clear();
        mSandbox->Dialogs->SaveAnswers.push_back(target);
        editor->SaveButtonClick();
        const QList<RecordedMessage> shown = mSandbox->Dialogs->Messages;
        if (shown.isEmpty())
            return std::nullopt;
        if (shown.size() != 1 || shown.constFirst().caption != QStringLiteral("Error"))
            return QStringLiteral("%1 messages, the first under \"%2\"")
                .arg(shown.size())
                .arg(shown.constFirst().caption);
        return shown.constFirst().text;
    };
    // Unlike the character save, the write message is the same at every offset.
    const faultmatrix::Expected expected{QStringLiteral("Failed to open file"), [](std::int64_t) {
                                             return QStringLiteral("Failed to write file");
                                         }};
    // The second length is 307200 bytes, so that faults can also strike far into a large file.
    for (const qsizetype length : {qsizetype(15), qsizetype(300 * 1024)}) {
        item->SetDescription(QByteArray(length, 'd'));
        // The expected bytes are built after SetDescription, so each runner compares with the item
        // as it is in this pass.
        faultmatrix::Runner runner(save, ItemFileBytes(*item), expected);
        const faultmatrix::Tally tally = runner.run();
        faultmatrix::report(
            length > 15 ? "item editor export, long description" : "item editor export", tally);
        QVERIFY(tally.problems.empty());
        QCOMPARE(tally.intact, tally.injected);
    }
}

// Character windows and item editors opened, changed, saved and closed in random orders: the
// editor first, the character window first, one by one through the frame or by their own
// close, while a dialog is up, and with the frame closing while both are open. Under the
// sanitizer build a window or item touched after it was freed stops the test.
void ReliabilityTest::windowsCloseInAnyOrder()
{
    const QString small = mSandbox->Path(QStringLiteral("small.d2s"));
    const QString large = mSandbox->Path(QStringLiteral("large.d2s"));
    QVERIFY(WriteBytes(small, CharacterFileBytes(SampleCharacter(3, 5))));
    // Items spread over every container, several in one place, some nowhere.
    std::mt19937 rng(20261222);
    // The loop below adds as many items as the first argument says, so the two 300s have to change
    // together.
    CharacterData spread = SampleCharacter(300, 0);
    for (int i = 0; i < 300; ++i) {
        DiabloItem item(ItemRecord{});
        // The random bytes go in first; filling them after the next steps would undo the cleared
        // bits.
        for (auto &b : item.RawBytes)
            b = static_cast<std::uint8_t>(rng());
        // Clears bits 5 and 6 and keeps the rest: 0xFF becomes 0x9F, and 0x60 becomes 0.
        item.RawBytes[6] &= 0x9F; // not gemmed, so that it can be moved and removed
        const auto kind = static_cast<ItemLocation>(1 + rng() % 5);
        // Values in a braced list are evaluated left to right, so the draws come in a fixed order
        // and the seed gives the same items each time.
        item.SetLocation({kind, int(rng() % 4), int(rng() % 10), int(1 + rng() % 10)});
        spread.Items.emplace_back(item.RawBytes);
    }
    QVERIFY(WriteBytes(large, CharacterFileBytes(spread)));
    const QString itemFile = mSandbox->Path(QStringLiteral("one.item"));
    const QString shortItemFile = mSandbox->Path(QStringLiteral("short.item"));
    // WriteItemFile returns an error, so an empty result is the success.
    QVERIFY(!WriteItemFile(itemFile, *spread.Items[7]).has_value());
    // The length is given because the second byte is zero; without it the array would end after
    // one byte.
    QVERIFY(WriteBytes(shortItemFile, QByteArray("\x10\x00\x80", 3)));
    // The large file is listed twice, so half of the picks from this list open it and a quarter
    // name a file that does not exist.
    const QStringList characterFiles{small, large, large,
                                     mSandbox->Path(QStringLiteral("missing.d2s"))};
    const QStringList itemFiles{itemFile, shortItemFile,
                                mSandbox->Path(QStringLiteral("missing.item"))};

    // Gives 0 to n - 1. n must not be zero, so lists that can be empty are tested before a pick.
    // It shares the generator with the item loop above, so one more draw anywhere shifts every
    // later choice.
    const auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    // Opening and saving are counted as attempts: a cancelled dialog or a missing file adds one as
    // well.
    int opened = 0;
    int closedOneByOne = 0;
    int editorsOpened = 0;
    int editorsClosedFirst = 0;
    int charactersClosedWithEditor = 0;
    int closedWhileADialogWasUp = 0;
    int itemChanges = 0;
    int saves = 0;
    int framesClosedWithBoth = 0;

    std::unique_ptr<FrameWindow> form;
    StressDialogs dialogs;
    dialogs.OpenAnswer = [&]() -> std::optional<QString> {
        // One answer in six is a cancelled dialog.
        if (pick(6) == 0)
            return std::nullopt;
        // Both file dialogs of the program: the frame's for characters, the editor's for items.
        return pick(2) ? characterFiles[pick(characterFiles.size())]
                       : itemFiles[pick(itemFiles.size())];
    };
    dialogs.SaveAnswer = [&]() -> std::optional<QString> {
        if (pick(6) == 0)
            return std::nullopt;
        // A third of the paths lie in a folder that was not made. The others are out0 to out2, so
        // later saves meet files written by earlier ones.
        return mSandbox->Path(pick(3) == 0 ? QStringLiteral("no/folder/x")
                                           : QStringLiteral("out%1").arg(pick(3)));
    };
    dialogs.WhileUp = [&] {
        // The frame pointer is null while a frame is being built for the first time and while
        // reset() destroys one, so dialogs shown then close nothing. Otherwise about one dialog in
        // eight closes a window.
        if (!form || pick(8) != 0)
            return;
        const QList<QMdiSubWindow *> children = form->ClientArea->subWindowList();
        if (!children.isEmpty()) {
            // The pick may be the very window whose dialog is up. Closing it can show another
            // dialog and enter this function again, so nothing from the list is read afterwards.
            CloseChildWindow(children[pick(children.size())]->widget());
            ++closedWhileADialogWasUp;
        }
    };
    SetDialogSeam(&dialogs);

    for (int round = 0; round < 10; ++round) {
        form = std::make_unique<FrameWindow>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        for (int step = 0; step < 120; ++step) {
            // Both lists are taken anew at each step, since the step before may have freed
            // windows.
            const QList<CharacterWindow *> windows = characterWindows(*form);
            const QList<ItemEditorWindow *> editors = itemEditors(*form);
            CharacterWindow *some = windows.isEmpty() ? nullptr : windows[pick(windows.size())];
            // Picked independently of the character window, so the editor often belongs to a
            // different one.
            ItemEditorWindow *editor = editors.isEmpty() ? nullptr : editors[pick(editors.size())];
            switch (pick(14)) {
            case 0:
                form->FileNewItem->trigger();
                ++opened;
                break;
            case 1:
            case 2:
                form->FileOpenItem->trigger();
                ++opened;
                break;
            case 3:
                if (some) {
                    // Counted before the click, which itself gives the window an editor. The
                    // comparison adds 1 or 0.
                    editorsOpened += some->ItemEditor() == nullptr;
                    some->ItemEditButton->click();
                }
                break;
            case 4:
                if (some) {
                    charactersClosedWithEditor += some->ItemEditor() != nullptr;
                    if (pick(2)) {
                        // The menu item closes the child in front, so the chosen window has to be
                        // there first.
                        BringChildWindowToFront(some);
                        form->FileCloseItem->trigger();
                    } else {
                        CloseChildWindow(some);
                    }
                    ++closedOneByOne;
                }
                break;
            case 5:
                if (editor) {
                    CloseChildWindow(editor);
                    ++editorsClosedFirst;
                }
                break;
            case 6:
            case 7:
                if (editor) {
                    // The selection made here is what later loads, removals, quantity changes and
                    // exports work on. Cells are picked blindly, so one without an item can be
                    // chosen too.
                    const int kind = pick(5);
                    if (kind == 0)
                        editor->SelectGridCell(ItemLocation::Stash, pick(6), pick(4));
                    else if (kind == 1)
                        editor->SelectGridCell(ItemLocation::Inventory, pick(10), pick(4));
                    else if (kind == 2)
                        editor->SelectGridCell(ItemLocation::Belt, pick(4), pick(4));
                    else if (kind == 3)
                        editor->SelectGridCell(ItemLocation::Cube, pick(3), pick(4));
                    else
                        editor->SelectEquipSlot(1);
                }
                break;
            case 8:
                if (editor) {
                    if (pick(2))
                        editor->LoadButtonClick();
                    else
                        editor->RemoveButtonClick();
                    ++itemChanges;
                }
                break;
            case 9:
                if (editor) {
                    // setText does not end the editing as a user leaving the field would, so the
                    // exit handler is called by hand. The values run from 0 to 299, past what one
                    // byte holds.
                    editor->QuantityEdit->setText(QString::number(pick(300)));
                    editor->QuantityEditExit();
                    editor->SaveButtonClick();
                    ++itemChanges;
                }
                break;
            case 10:
                if (some) {
                    // The path is passed straight in, so this save does not ask the seam for one;
                    // a third of the time its folder is missing.
                    some->SaveCharacterData(pick(3) == 0
                                                ? mSandbox->Path(QStringLiteral("no/folder/x.d2s"))
                                                : mSandbox->Path(QStringLiteral("saved.d2s")));
                    ++saves;
                }
                break;
            case 11:
                if (editor || some) {
                    // Save from the frame, with the editor or the character window in front.
                    BringChildWindowToFront(editor ? static_cast<QWidget *>(editor) : some);
                    if (pick(2))
                        form->FileSaveItem->trigger();
                    else
                        form->FileSaveAsItem->trigger();
                    ++saves;
                }
                break;
            case 12:
                if (pick(2))
                    form->WindowCascadeItem->trigger();
                else
                    form->WindowTileItem->trigger();
                break;
            case 13:
                settle();
                break;
            }
            // Half of the steps skip this, so the next action can meet windows that are closed but
            // not yet deleted.
            if (pick(2))
                settle();
            // Each open character window's item editor views its document, and no other
            // editor does.
            for (CharacterWindow *character : characterWindows(*form)) {
                // A closing window can still be in the list while it waits for deletion, and its
                // editor is then not held to the rule.
                if (!character->IsClosing() && character->ItemEditor())
                    QCOMPARE(character->ItemEditor()->ViewedDocument(), &character->Document());
            }
            // The reverse direction: it would catch a second editor left on a document whose
            // window already points to another one.
            for (ItemEditorWindow *open : itemEditors(*form)) {
                for (CharacterWindow *character : characterWindows(*form)) {
                    if (open->ViewedDocument() == &character->Document())
                        QCOMPARE(character->ItemEditor(), open);
                }
            }
        }
        // Often the frame closes with an item editor open beside its character window.
        const QList<CharacterWindow *> left = characterWindows(*form);
        if (!left.isEmpty() && pick(2)) {
            CharacterWindow *last = left[pick(left.size())];
            editorsOpened += last->ItemEditor() == nullptr;
            last->ItemEditButton->click();
        }
        // Counted before the frame goes, while both lists can still be read.
        framesClosedWithBoth += !characterWindows(*form).isEmpty() && !itemEditors(*form).isEmpty();
        if (pick(2)) {
            form->FileExitItem->trigger();
            settle();
        }
        // In the other half of the rounds the frame is destroyed directly, without its exit
        // action, with whatever child windows are still open.
        form.reset();
        settle();
    }
    // The seam is a local object, so the sandbox's fake must be back before this function ends and
    // cleanup() finishes the windows.
    SetDialogSeam(&mSandbox->Dialogs.Fake);
    qInfo("figures: %d character windows opened, %d closed one by one (%d of them with their "
          "item editor open), %d item editors opened, %d closed before their character window, "
          "%d windows closed while a dialog was up, %d item loads, removals and exports, %d "
          "saves, %d frames closed with both kinds of window open, %d dialogs and messages",
          opened, closedOneByOne, charactersClosedWithEditor, editorsOpened, editorsClosedFirst,
          closedWhileADialogWasUp, itemChanges, saves, framesClosedWithBoth, dialogs.Shown);
    // These make sure the random run really reached the cases it is for. They depend on the
    // sequence of draws, so changing a pick or the seed can change the counts.
    QVERIFY(framesClosedWithBoth > 0);
    QVERIFY(charactersClosedWithEditor > 0);
    QVERIFY(editorsClosedFirst > 0);
}

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included after it.
QUILLMARK_TEST_MAIN(ReliabilityTest)
#include "reliability_test.moc"
