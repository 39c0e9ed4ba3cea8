// No edit is lost: the modified marker, the question before unsaved changes are dropped, and
// undo and redo of every kind of change, each checked by the bytes a save writes.

#include "support/characterfixture.h"
#include "support/fakedialogs.h"
#include "support/focus.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "characterhistory.h"
#include "characterwindow.h"
#include "childwindows.h"
#include "drawgrid.h"
#include "exitevents.h"
#include "framewindow.h"
#include "itemeditorwindow.h"
#include "itemfile.h"
#include "recentfiles.h"
#include "sheet.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

namespace {

// Caption the save questions are compared with; a RecordedMessage in these tests is the text, this
// caption and, where a file exists, its path.
const QString Quillmark = QStringLiteral("Quillmark");

// The tag makes an item recognisable both in the bytes and in the editor: tag 2 gives byte 4 the
// value 2, quantity 2 and maximum durability 202. Tests rely on this when they read "2" or "9" in
// QuantityEdit.
DiabloItem placedItem(ItemLocation kind, int column, int row, std::uint8_t tag)
{
    ItemRecord record{};
    record[0] = 'J';
    record[1] = 'M';
    record[4] = tag;
    DiabloItem item(record);
    item.SetQuantity(tag);
    item.SetMaxDurability(200u + tag);
    // The location takes the row before the column, the reverse of this function's parameters.
    // Swapping them would put the second stash item below the first instead of beside it.
    item.SetLocation({kind, row, column, 0});
    return item;
}

// A character with a name, a class and three items: two in the top row of the stash, one in
// the inventory.
CharacterData hero()
{
    CharacterData data;
    MarkEarlyFormat(data);
    const char name[] = "Hero";
    // Copies the four letters without the terminating zero of the literal, so the bytes behind the
    // name stay as the fresh data has them.
    std::copy(name, name + 4, data.CharacterHeader.begin() + Header::CharName);
    data.CharacterHeader[Header::CharClass] = 1;
    // The starting values differ from those the tests type: strength 30 against 99 or 31, level 12
    // against 13, 5, 7 or 9, skill level 4 against 17. An equal value would be no change and would
    // leave no step to undo.
    data.CharacterHeader[Header::Strength] = 30;
    data.VitalsBlock[Vitals::CharLevel] = 12;
    data.SkillLevels[3] = 4;
    // The count is set by hand, so it has to match the number of items pushed below.
    data.ItemCount = 3;
    data.Items.push_back(placedItem(ItemLocation::Stash, 0, 0, 1));
    data.Items.push_back(placedItem(ItemLocation::Stash, 1, 0, 2));
    data.Items.push_back(placedItem(ItemLocation::Inventory, 0, 0, 3));
    return data;
}

// Types the text into the field as the user does and leaves it for next, which commits it.
void typeAndLeave(QLineEdit *field, const QString &text, QWidget *next)
{
    // A QVERIFY that fails here returns from this helper only, not from the test that called it. A
    // caller that must not go on has to ask QTest::currentTestFailed(), as the test over all
    // changes does.
    QVERIFY(FocusInActiveWindow(field));
    // With the old text selected, the first key replaces it: "Zed" over "Hero" gives "Zed", not
    // "HeroZed".
    field->selectAll();
    QTest::keyClicks(field, text);
    QVERIFY(FocusInActiveWindow(next));
}

// Clicks into the field as the user does and selects its text with the keyboard.
void clickAndSelectAll(QLineEdit *field)
{
    QTest::mouseClick(field, Qt::LeftButton);
    // The click itself has to bring the focus. Without this check a field that ignored the click
    // would still receive the keys sent to it directly below.
    QCOMPARE(QApplication::focusWidget(), field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
}

// Presses the key in the frame as the platform delivers it: to the focused widget (a field of
// the active child window), which Qt asks first whether the key is a shortcut of the frame.
void pressOnFrame(QWidget *frame, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The frame gets the key only when no widget has the focus. Sending it to the frame at all
    // times would bypass the field, and then the field's own undo would not get its turn before
    // the frame's.
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : frame, Qt::Key(key), modifiers);
}

// setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the user.
// Emitting it by hand makes a handler connected to that signal run as for a real choice.
void pick(QComboBox *box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Opens the editor through the window's button and selects column 0, row 0 of the stash. In hero()
// that is the item with tag 1, so its fields start at quantity 1 and maximum durability 201.
ItemEditorWindow *editorOnFirstStashItem(CharacterWindow *child)
{
    child->ItemEditButton->click();
    ItemEditorWindow *editor = child->ItemEditor();
    editor->StashGrid->SelectCell(0, 0);
    return editor;
}

using ChangeFn = std::function<void(CharacterWindow *, TestSandbox &)>;

// Every kind of committed change, made through the window's controls.
const std::map<QString, ChangeFn> &changes()
{
    // Built once and shared: the map's keys are the row names of the test, and the test finds the
    // function again by the same key. An entry must change the saved bytes and leave exactly one
    // undo step, or the test that runs it fails.
    static const std::map<QString, ChangeFn> all = {
        {"name",
         [](CharacterWindow *c, TestSandbox &) {
             typeAndLeave(c->CharNameEdit, QStringLiteral("Zed"), c->LevelEdit);
         }},
        {"difficulty", [](CharacterWindow *c, TestSandbox &) { pick(c->DifficultyComboBox, 2); }},
        {"class", [](CharacterWindow *c, TestSandbox &) { pick(c->ClassComboBox, 4); }},
        {"skill level",
         [](CharacterWindow *c, TestSandbox &) {
             // Choosing a skill decides which level SkillEdit edits; index 3 is the skill that
             // hero() gives level 4. The row allows one step in all, so this choice must not
             // record one of its own.
             pick(c->SkillComboBox, 3);
             typeAndLeave(c->SkillEdit, QStringLiteral("17"), c->CharNameEdit);
         }},
        {"numeric field",
         [](CharacterWindow *c, TestSandbox &) {
             typeAndLeave(c->GoldPersonEdit, QStringLiteral("5000"), c->CharNameEdit);
         }},
        {"ten-field commit",
         [](CharacterWindow *c, TestSandbox &) {
             typeAndLeave(c->StrengthEdit, QStringLiteral("99"), c->CharNameEdit);
         }},
        {"act box",
         [](CharacterWindow *c, TestSandbox &) {
             // As with the skill, choosing the act is only navigation. The one step has to come
             // from the click on the check box.
             pick(c->ActComboBox, 1);
             c->ActEnabledCheckBox->click();
         }},
        {"waypoint box",
         [](CharacterWindow *c, TestSandbox &) { c->WayPointCheckBoxes[2]->click(); }},
        {"quest box", [](CharacterWindow *c, TestSandbox &) { c->QuestStartedCheckBox->click(); }},
        {"COW LEVEL", [](CharacterWindow *c, TestSandbox &) { c->CowButton->click(); }},
        {"item field",
         [](CharacterWindow *c, TestSandbox &) {
             ItemEditorWindow *editor = editorOnFirstStashItem(c);
             // The focus goes to another field of the same editor, so the commit happens without
             // leaving the editor window.
             typeAndLeave(editor->QuantityEdit, QStringLiteral("77"), editor->MaxDurabilityEdit);
         }},
        {"identified",
         [](CharacterWindow *c, TestSandbox &) {
             editorOnFirstStashItem(c)->IdentifiedCheckBox->click();
         }},
        {"socketed", [](CharacterWindow *c,
                        TestSandbox &) { editorOnFirstStashItem(c)->SocketedCheckBox->click(); }},
        {"base type",
         [](CharacterWindow *c, TestSandbox &) {
             // Index 300 needs a list of at least 301 base types; a shorter one would leave the
             // box without a choice.
             pick(editorOnFirstStashItem(c)->ItemTypeComboBox, 300);
         }},
        {"load item over one",
         [](CharacterWindow *c, TestSandbox &sandbox) {
             const QString path = sandbox.Path(QStringLiteral("ring.item"));
             // WriteItemFile gives a value that tests as false when it succeeds, hence the
             // negation. The item in the file lies in the cube at column 2, row 2, a place other
             // than the selected stash cell, so the load cannot get by with the location stored in
             // the file.
             QVERIFY(!WriteItemFile(path, placedItem(ItemLocation::Cube, 2, 2, 9)));
             // The answer has to be queued before the click, because the click opens the dialog
             // and the fake takes its answer from this list.
             sandbox.Dialogs->OpenAnswers.push_back(path);
             editorOnFirstStashItem(c)->LoadButton->click();
         }},
        {"load item into an empty place",
         [](CharacterWindow *c, TestSandbox &sandbox) {
             const QString path = sandbox.Path(QStringLiteral("ring.item"));
             QVERIFY(!WriteItemFile(path, placedItem(ItemLocation::Cube, 2, 2, 9)));
             sandbox.Dialogs->OpenAnswers.push_back(path);
             ItemEditorWindow *editor = editorOnFirstStashItem(c);
             // Column 4, row 3 holds none of the hero's items, so this load adds an item where the
             // entry before replaces one.
             editor->StashGrid->SelectCell(4, 3);
             editor->LoadButton->click();
         }},
        {"remove item", [](CharacterWindow *c,
                           TestSandbox &) { editorOnFirstStashItem(c)->RemoveButton->click(); }},
    };
    return all;
}

// windowTitle() returns the caption with Qt's "[*]" placeholder still in it; Qt draws a star there
// only while the window's modified flag is set. The tests therefore expect the raw placeholder on
// a modified window and the bare caption on an unmodified one.
QString modified(const QString &caption)
{
    return caption + QStringLiteral("[*]");
}

} // namespace

// Drives the real frame and its child windows, with the fake dialogs of the sandbox answering in
// place of a user. A typical test writes hero() to a sandbox file, opens it, makes changes through
// the controls or change(), and then compares bytes: CharacterFileBytes() gives what a save would
// write, ReadBytes() what is on disk. Answers must be queued before the action that asks. The
// frame is built anew for each test and data row, so no history, window or recorded question
// carries over. QObject stays the first base because moc requires it.
class UnsavedChangesTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void undoAndRedoItems();
    // Qt Test pairs a slot ending in _data with the test of the same name and calls it first to
    // fill the rows. Renaming one of the two means renaming the other.
    void everyChangeUndoesAndRedoesByTheSavedBytes_data();
    void everyChangeUndoesAndRedoesByTheSavedBytes();
    void undoAcrossLoadAndRemoveKeepsTheEditorOnLiveItems();
    void markerFollowsTheBytesAndTheTypedText();
    void undoActsFirstOnTheTypedText();
    void saveKeepsTheHistoryAndCommitsNoStep();
    void undoAfterACommitTakesBackTheLastStep();
    void aCommitEndsTheFieldsOwnHistory();
    void itemFieldsWithoutASelectedItemTakeNoText_data();
    void itemFieldsWithoutASelectedItemTakeNoText();
    void aFileThatEndsEarlyOpensModifiedAndSaysSo();
    void bothRedoKeysRedo_data();
    void bothRedoKeysRedo();

    void closingAModifiedWindowAsks_data();
    void closingAModifiedWindowAsks();
    void exitAsksForEachModifiedWindow_data();
    void exitAsksForEachModifiedWindow();
    void aFailedSaveKeepsTheWindowAndStopsTheExit();
    void aNeverSavedCharacterGetsTheSaveAsDialog();
    void unmodifiedWindowsAndTheItemEditorCloseWithoutAQuestion();

private:
    // Returns the path of the written file. Two calls with different names give files with the
    // same bytes, which the exit test uses to check three files against one original.
    QString writeHero(const QString &name = QStringLiteral("hero.d2s"))
    {
        return mSandbox->WriteCharacter(name, hero());
    }
    // Makes a modification straight in the document, for tests that care about the question and
    // not about the field. RecordStep comes last, since the step has to cover both assignments;
    // the hero's gold goes from 0 to 100 in one step.
    void change(CharacterWindow *child)
    {
        child->Document().Data().Gold += 100;
        child->Document().Data().HasGold = true;
        child->Document().RecordStep();
    }
    // Returns a copy of the questions asked since the test began. The list is not emptied between
    // closes, so a later check of size 1 means that nothing was asked after the first.
    [[nodiscard]] QList<RecordedMessage> questions() const
    {
        return mSandbox->Dialogs->SaveChangesQuestions;
    }
};

void UnsavedChangesTest::init()
{
    // Runs before each test function and each data row, so a row can leave its windows modified or
    // even destroy the frame without touching the next.
    StartFrame({1000, 800});
}

void UnsavedChangesTest::cleanup()
{
    // Qt Test calls this also after a failed check, so the windows are finished when a test
    // returns early.
    FinishWindows();
}

void UnsavedChangesTest::undoAndRedoItems()
{
    const QList<QAction *> edit = mFrame->EditMenu->actions();
    // The count and the order are checked together: Undo, Redo and a separator stand in front of
    // Cut, so an added or moved item shows up here.
    QCOMPARE(edit.size(), 7);
    QCOMPARE(edit[0], mFrame->EditUndoItem);
    QCOMPARE(edit[1], mFrame->EditRedoItem);
    QVERIFY(edit[2]->isSeparator());
    QCOMPARE(edit[3], mFrame->CutItem);
    QCOMPARE(mFrame->EditUndoItem->objectName(), QStringLiteral("EditUndoItem"));
    QCOMPARE(mFrame->EditUndoItem->text(), QStringLiteral("&Undo"));
    QCOMPARE(mFrame->EditUndoItem->statusTip(), QStringLiteral("Undo the last change"));
    QCOMPARE(mFrame->EditUndoItem->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
    QCOMPARE(mFrame->EditRedoItem->objectName(), QStringLiteral("EditRedoItem"));
    QCOMPARE(mFrame->EditRedoItem->text(), QStringLiteral("&Redo"));
    QCOMPARE(mFrame->EditRedoItem->statusTip(), QStringLiteral("Redo the last undone change"));
    // Ctrl+Y and Ctrl+Shift+Z on every system, beside the platform's own keys.
    const QList<QKeySequence> redoKeys = mFrame->EditRedoItem->shortcuts();
    // The check is for containment, not equality, because the platform's own bindings may already
    // include one of the two extra keys and their order may differ.
    for (const QKeySequence &key :
         QKeySequence::keyBindings(QKeySequence::Redo) +
             QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                 QKeySequence(QStringLiteral("Ctrl+Shift+Z"))})
        QVERIFY2(redoKeys.contains(key), qPrintable(key.toString()));
    // Nothing to undo without a window, nor in a window just opened.
    QVERIFY(!mFrame->EditUndoItem->isEnabled());
    QVERIFY(!mFrame->EditRedoItem->isEnabled());
    CharacterWindow *child = OpenCharacter(writeHero());
    QVERIFY(!mFrame->EditUndoItem->isEnabled());
    change(child);
    // change() goes past the window's controls, so the test refreshes the menu items itself before
    // it looks at them.
    mFrame->UpdateUndoItems();
    QVERIFY(mFrame->EditUndoItem->isEnabled());
    QVERIFY(!mFrame->EditRedoItem->isEnabled());
    // In another character window there is nothing to undo.
    mFrame->FileNewItem->trigger();
    // The first window still has its step. The items go by the active window, which is now the new
    // one, and not by whether some window could undo.
    QVERIFY(!mFrame->EditUndoItem->isEnabled());
}

void UnsavedChangesTest::everyChangeUndoesAndRedoesByTheSavedBytes_data()
{
    // The row carries only the name; the function behind it is looked up in changes() by that
    // name. Rows run in the sorted order of the map, not in the order written there.
    QTest::addColumn<QString>("change");
    for (const auto &[name, fn] : changes())
        QTest::newRow(qPrintable(name)) << name;
}

void UnsavedChangesTest::everyChangeUndoesAndRedoesByTheSavedBytes()
{
    QFETCH(QString, change);
    const QString file = writeHero();
    // Read before the window opens, so the reference is the file on disk and not something the
    // program has already handled.
    const QByteArray original = ReadBytes(file);
    CharacterWindow *child = OpenCharacter(file);
    QVERIFY(child);
    QVERIFY(!child->IsModified());
    QVERIFY(!mFrame->EditUndoItem->isEnabled());

    changes().at(change)(child, *mSandbox);
    // A check that failed inside the change function left only that function. Going on would bury
    // the first failure under later ones about bytes and steps.
    if (QTest::currentTestFailed())
        return;
    const QByteArray changed = CharacterFileBytes(child->Document().Data());
    // Guards the rest of the test: with a change that did nothing, undo and redo would seem to
    // work.
    QVERIFY(changed != original);
    QVERIFY(child->IsModified());
    QCOMPARE(child->windowTitle(), modified(Shown(file)));
    // The frame around the window keeps its flag in step with the caption.
    QMdiSubWindow *frame = ChildWindowFrame(child);
    QVERIFY(frame && frame->isWindowModified() && child->isWindowModified());
    // One step exactly, so the single Undo below must reach the original bytes. A control that
    // recorded two would stop halfway.
    QCOMPARE(child->Document().History().UndoCount(), std::size_t(1));
    QVERIFY(mFrame->EditUndoItem->isEnabled());
    QVERIFY(!mFrame->EditRedoItem->isEnabled());

    mFrame->EditUndoItem->trigger();
    QVERIFY(!child->IsModified());
    QCOMPARE(child->windowTitle(), Shown(file));
    QVERIFY(!frame->isWindowModified() && !child->isWindowModified());
    mFrame->FileSaveItem->trigger();
    QCOMPARE(ReadBytes(file), original);

    // The save in between must not drop the undone step, so Redo is still enabled here.
    QVERIFY(mFrame->EditRedoItem->isEnabled());
    mFrame->EditRedoItem->trigger();
    QVERIFY(child->IsModified());
    mFrame->FileSaveItem->trigger();
    QCOMPARE(ReadBytes(file), changed);
    // The marker compares with the last save, not with the file as it was opened: the bytes now
    // differ from the original, yet the window counts as unmodified.
    QVERIFY(!child->IsModified());
    QCOMPARE(child->windowTitle(), Shown(file));
    // Neither the changes nor the saves may raise a message or an error box on the way.
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
    QVERIFY(mSandbox->Dialogs->ErrorBoxes.isEmpty());
}

// Follows the first two stash cells, which start as tags 1 and 2. The removal leaves empty and 2,
// the load leaves empty and 9. Two undos must give 1 and 2 again, and two redos empty and 9, while
// the editor stays open and drops its hold on items that are gone.
void UnsavedChangesTest::undoAcrossLoadAndRemoveKeepsTheEditorOnLiveItems()
{
    const QString file = writeHero();
    const QByteArray original = ReadBytes(file);
    CharacterWindow *child = OpenCharacter(file);
    ItemEditorWindow *editor = editorOnFirstStashItem(child);
    editor->RemoveButton->click();
    const QString path = mSandbox->Path(QStringLiteral("ring.item"));
    // Tag 9 occurs nowhere in hero(), so a quantity of 9 in the editor can only come from this
    // file.
    QVERIFY(!WriteItemFile(path, placedItem(ItemLocation::Cube, 0, 0, 9)));
    mSandbox->Dialogs->OpenAnswers.push_back(path);
    editor->StashGrid->SelectCell(1, 0);
    editor->LoadButton->click();
    const QByteArray changed = CharacterFileBytes(child->Document().Data());
    QCOMPARE(child->Document().History().UndoCount(), std::size_t(2));

    // Compares by address, not by content: the item must be the very object the document's list
    // holds now. An equal item that undo has replaced would not count.
    const auto live = [child](const DiabloItem *item) {
        return child->Document().Data().Items.indexOf(item) >= 0;
    };
    // Undo with the editor in front: the loaded item goes, the removed one comes back, and
    // every cell the editor shows is an item of the list; the selection stays on its place.
    mFrame->EditUndoItem->trigger();
    // The steps come back in reverse order: the first Undo takes away the load, this one the
    // removal.
    mFrame->EditUndoItem->trigger();
    QCOMPARE(CharacterFileBytes(child->Document().Data()), original);
    for (const auto &[column, row] : {std::pair{0, 0}, std::pair{1, 0}}) {
        const DiabloItem *shown = editor->Model()->CellItem(ItemLocation::Stash, column, row);
        QVERIFY(shown && live(shown));
    }
    QVERIFY(live(editor->SelectedItem()));
    // The selection is still column 1, row 0, where the item with tag 2 is back, so its quantity
    // must be shown and not the 9 of the loaded item.
    QCOMPARE(editor->QuantityEdit->text(), QStringLiteral("2"));
    // grab() paints the editor into a picture, so the drawing code runs over the items it holds
    // after the undo. A pointer to an item that is gone would be used here.
    QVERIFY(!editor->grab().isNull());

    mFrame->EditRedoItem->trigger();
    // The first Redo repeats only the removal: column 0 is empty again, while the load is still
    // undone.
    QVERIFY(!editor->Model()->CellItem(ItemLocation::Stash, 0, 0));
    mFrame->EditRedoItem->trigger();
    QCOMPARE(CharacterFileBytes(child->Document().Data()), changed);
    QVERIFY(live(editor->SelectedItem()));
    QCOMPARE(editor->QuantityEdit->text(), QStringLiteral("9"));
    QVERIFY(!editor->grab().isNull());
}

void UnsavedChangesTest::markerFollowsTheBytesAndTheTypedText()
{
    const QString file = writeHero();
    // The new character is opened first so that it takes place 1 in the Window menu and the hero
    // place 2, as the menu texts below expect.
    mFrame->FileNewItem->trigger();
    CharacterWindow *child = OpenCharacter(file);
    QCOMPARE(child->windowTitle(), Shown(file));
    QVERIFY(!child->isWindowModified());

    // A commit that shows the typed text as it was typed, then saved: back in the field,
    // nothing is pending.
    typeAndLeave(child->GoldStashEdit, QStringLiteral("40"), child->CharNameEdit);
    mFrame->FileSaveItem->trigger();
    QVERIFY(FocusInActiveWindow(child->GoldStashEdit));
    QVERIFY(!child->IsModified());

    // Typed, not yet stored: modified; typed back to what it showed: not.
    QTest::keyClicks(child->GoldStashEdit, QStringLiteral("12"));
    QCOMPARE(child->windowTitle(), modified(Shown(file)));
    QVERIFY(child->isWindowModified());
    // Two Backspaces remove just the two typed digits, which leaves the 40 the field showed. This
    // depends on the focus not selecting the text, or the typing would have replaced the 40.
    QTest::keyClick(child->GoldStashEdit, Qt::Key_Backspace);
    QTest::keyClick(child->GoldStashEdit, Qt::Key_Backspace);
    QCOMPARE(child->windowTitle(), Shown(file));

    // Stored, then stored back by another commit: the bytes decide, not the steps.
    typeAndLeave(child->LevelEdit, QStringLiteral("13"), child->CharNameEdit);
    QVERIFY(child->IsModified());
    // The menu is brought up to date on aboutToShow. The test emits the signal instead of opening
    // the menu, and does so again after the next change.
    emit mFrame->WindowMenu->aboutToShow();
    const QList<QAction *> items = mFrame->WindowMenu->actions();
    // A menu text has no "[*]" placeholder handling, so here the star is a plain character at the
    // end.
    QCOMPARE(items.constLast()->text(), QStringLiteral("&2 ") + Shown(file) + QLatin1Char('*'));
    QCOMPARE(items[items.size() - 2]->text(), QStringLiteral("&1 JohnDoe"));
    typeAndLeave(child->LevelEdit, QStringLiteral("12"), child->CharNameEdit);
    QVERIFY(!child->IsModified());
    // Three commits are three steps: stash gold 40, level 13, level 12. The level is back at its
    // saved value, so the window is unmodified although the history has grown.
    QCOMPARE(child->Document().History().UndoCount(), std::size_t(3));
    emit mFrame->WindowMenu->aboutToShow();
    QCOMPARE(mFrame->WindowMenu->actions().constLast()->text(),
             QStringLiteral("&2 ") + Shown(file));

    // A typed value in the item editor modifies its character window too.
    ItemEditorWindow *editor = editorOnFirstStashItem(child);
    QVERIFY(FocusInActiveWindow(editor->QuantityEdit));
    // The digit is not committed: the focus stays in the field. The character window must count
    // typed text in its item editor as well as in its own fields.
    QTest::keyClicks(editor->QuantityEdit, QStringLiteral("5"));
    QVERIFY(child->IsModified());
}

void UnsavedChangesTest::undoActsFirstOnTheTypedText()
{
    const QString file = writeHero();
    CharacterWindow *child = OpenCharacter(file);
    // Leaves the focus in GoldStashEdit, where the keys below go, while the stored step belongs to
    // GoldPersonEdit. That way the test can tell which of the two an Undo acted on.
    typeAndLeave(child->GoldPersonEdit, QStringLiteral("700"), child->GoldStashEdit);
    QCOMPARE(child->Document().Data().Gold, 700);

    // Typing in a field: Undo takes back the typed text first, then the field has nothing to
    // undo and the key undoes the stored gold.
    QTest::keyClicks(child->GoldStashEdit, QStringLiteral("9"));
    QVERIFY(mFrame->EditUndoItem->isEnabled());
    QTest::keyClick(child->GoldStashEdit, Qt::Key_Z, Qt::ControlModifier);
    // The first Ctrl+Z takes the field back to "0" and leaves the stored gold at 700; the second
    // finds no typing left and takes the gold to 0.
    QCOMPARE(child->GoldStashEdit->text(), QStringLiteral("0"));
    QCOMPARE(child->Document().Data().Gold, 700);
    QTest::keyClick(child->GoldStashEdit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(child->Document().Data().Gold, 0);
    QCOMPARE(child->GoldPersonEdit->text(), QStringLiteral("0"));
    QVERIFY(!mFrame->EditUndoItem->isEnabled());
    QVERIFY(mFrame->EditRedoItem->isEnabled());
    QTest::keyClick(child->GoldStashEdit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(child->Document().Data().Gold, 700);

    // The name stores every change; one run of typing is one step.
    QVERIFY(FocusInActiveWindow(child->CharNameEdit));
    QTest::keyClicks(child->CharNameEdit, QStringLiteral("ine"));
    QCOMPARE(CharName(child->Document().Data()), QStringLiteral("Heroine"));
    // Leaving the name ends the run of typing. Three letters were stored one by one, yet the
    // history holds two steps: the gold and the whole of "ine".
    QVERIFY(FocusInActiveWindow(child->LevelEdit));
    QCOMPARE(child->Document().History().UndoCount(), std::size_t(2));
    mFrame->EditUndoItem->trigger();
    QCOMPARE(CharName(child->Document().Data()), QStringLiteral("Hero"));
    QCOMPARE(child->CharNameEdit->text(), QStringLiteral("Hero"));
}

// Walks three states: gold 0 with strength 30, gold 700 with strength 30, gold 700 with strength
// 31. The save happens in the middle one, with a step on either side, so both neighbours must show
// as modified and the middle one as saved.
void UnsavedChangesTest::saveKeepsTheHistoryAndCommitsNoStep()
{
    const QString file = writeHero();
    CharacterWindow *child = OpenCharacter(file);
    typeAndLeave(child->GoldPersonEdit, QStringLiteral("700"), child->StrengthEdit);
    typeAndLeave(child->StrengthEdit, QStringLiteral("31"), child->CharNameEdit);
    mFrame->EditUndoItem->trigger();
    // Puts the focus in a field whose text equals the stored value, so the save has something to
    // commit. If that commit recorded a step, the strength step waiting for Redo would be lost.
    QVERIFY(FocusInActiveWindow(child->GoldPersonEdit));
    // The save commits the focused field, which changes nothing: the redo step stays.
    mFrame->FileSaveItem->trigger();
    QVERIFY(!child->IsModified());
    QVERIFY(mFrame->EditUndoItem->isEnabled());
    QVERIFY(mFrame->EditRedoItem->isEnabled());
    mFrame->EditUndoItem->trigger();
    QVERIFY(child->IsModified());
    // The first Redo returns to the saved state with gold 700, the second goes past it to strength
    // 31, which is modified again.
    mFrame->EditRedoItem->trigger();
    mFrame->EditRedoItem->trigger();
    QCOMPARE(child->Document().Data().CharacterHeader[Header::Strength], 31);
    QVERIFY(child->IsModified());
}

void UnsavedChangesTest::undoAfterACommitTakesBackTheLastStep()
{
    const QString file = writeHero();
    CharacterWindow *child = OpenCharacter(file);
    // Starts in a third field, so the click on Level below really moves the focus.
    QVERIFY(FocusInActiveWindow(child->ExperienceEdit));
    // The reference is used after undo and save, so it relies on Data() giving the same object
    // throughout; undo has to change that object in place.
    CharacterData &data = child->Document().Data();

    // Level 5, committed by Tab; then the name, whose Tab lands in Level again.
    clickAndSelectAll(child->LevelEdit);
    QTest::keyClicks(child->LevelEdit, QStringLiteral("5"));
    QTest::keyClick(child->LevelEdit, Qt::Key_Tab);
    QCOMPARE(ShownText(data, SheetValue::CharLevel), QStringLiteral("5"));
    clickAndSelectAll(child->CharNameEdit);
    QTest::keyClicks(child->CharNameEdit, QStringLiteral("Zed"));
    QTest::keyClick(child->CharNameEdit, Qt::Key_Tab);
    // The trap of this test: the focus is back in the field where the older change was typed. If
    // the field kept its typing history past the commit, Ctrl+Z would turn the 5 into 12 and leave
    // the name "Zed".
    QCOMPARE(QApplication::focusWidget(), child->LevelEdit);

    // Nothing was typed in Level since it got the focus: Undo takes back the name.
    pressOnFrame(mFrame.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(child->LevelEdit->text(), QStringLiteral("5"));
    QCOMPARE(child->CharNameEdit->text(), QStringLiteral("Hero"));
    QCOMPARE(CharName(data), QStringLiteral("Hero"));
    QCOMPARE(ShownText(data, SheetValue::CharLevel), QStringLiteral("5"));

    // The save stores what the window shows.
    mFrame->FileSaveItem->trigger();
    CharacterData saved;
    // Reads the file back into fresh data, so the check is on what was written and not on what the
    // window holds.
    QVERIFY(ReadCharacterFile(file, saved));
    QCOMPARE(ShownText(saved, SheetValue::CharLevel), QStringLiteral("5"));
    QCOMPARE(CharName(saved), QStringLiteral("Hero"));
    QVERIFY(!child->IsModified());
}

void UnsavedChangesTest::aCommitEndsTheFieldsOwnHistory()
{
    const QString file = writeHero();
    CharacterWindow *child = OpenCharacter(file);
    QVERIFY(FocusInActiveWindow(child->ExperienceEdit));
    const CharacterData &data = child->Document().Data();

    // Texts the program set leave nothing to undo, also once a field has the focus.
    clickAndSelectAll(child->LevelEdit);
    QVERIFY(!mFrame->EditUndoItem->isEnabled());
    QVERIFY(!mFrame->EditRedoItem->isEnabled());

    // Typed, taken back by the field's own undo, committed by Tab: back in the field (Shift+Tab)
    // the typed text cannot be redone, and there is nothing else to undo or redo.
    QTest::keyClicks(child->LevelEdit, QStringLiteral("5"));
    pressOnFrame(mFrame.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(child->LevelEdit->text(), QStringLiteral("12"));
    // Redo is enabled though the document has no step: it is the field itself that could bring
    // back the typed 5.
    QVERIFY(mFrame->EditRedoItem->isEnabled());
    QTest::keyClick(child->LevelEdit, Qt::Key_Tab);
    // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier. It is sent to whatever has the
    // focus, as the test does not depend on which field follows Level.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), child->LevelEdit);
    QVERIFY(!mFrame->EditUndoItem->isEnabled());
    QVERIFY(!mFrame->EditRedoItem->isEnabled());
    pressOnFrame(mFrame.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(child->LevelEdit->text(), QStringLiteral("12"));

    // Typed and committed, then typed again: Undo takes back the new typing, then the stored
    // step, never the committed typing by the field's own history.
    QTest::keyClick(child->LevelEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(child->LevelEdit, QStringLiteral("7"));
    QTest::keyClick(child->LevelEdit, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    // Tabbing into a line edit selects its text. End drops the selection, so the 0 is added and
    // gives 70; without it the 0 would replace the 7.
    QTest::keyClick(child->LevelEdit, Qt::Key_End);
    QTest::keyClicks(child->LevelEdit, QStringLiteral("0"));
    QCOMPARE(child->LevelEdit->text(), QStringLiteral("70"));
    // The first Ctrl+Z is the field's own and takes 70 to 7; the next is the document's and takes
    // the stored 7 to 12.
    pressOnFrame(mFrame.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(child->LevelEdit->text(), QStringLiteral("7"));
    QCOMPARE(ShownText(data, SheetValue::CharLevel), QStringLiteral("7"));
    pressOnFrame(mFrame.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ShownText(data, SheetValue::CharLevel), QStringLiteral("12"));
    QCOMPARE(child->LevelEdit->text(), QStringLiteral("12"));
    QVERIFY(!child->IsModified());
    QVERIFY(!mFrame->EditUndoItem->isEnabled());

    // A save commits the field: after it, the field's keys take back nothing typed before.
    QTest::keyClick(child->LevelEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(child->LevelEdit, QStringLiteral("9"));
    mFrame->FileSaveItem->trigger();
    // The save commits without moving the focus, so the field cannot rely on losing the focus to
    // clear its history.
    QCOMPARE(QApplication::focusWidget(), child->LevelEdit);
    QVERIFY(!child->LevelEdit->isUndoAvailable());
    pressOnFrame(mFrame.get(), Qt::Key_Z, Qt::ControlModifier);
    // The committed 9 is now a step of the document. Ctrl+Z takes that back, and both the data and
    // the field return to 12.
    QCOMPARE(ShownText(data, SheetValue::CharLevel), QStringLiteral("12"));
    QCOMPARE(child->LevelEdit->text(), QStringLiteral("12"));
}

void UnsavedChangesTest::itemFieldsWithoutASelectedItemTakeNoText_data()
{
    QTest::addColumn<QString>("field");
    // The names double as row names and as the object names that findChild looks for, so they must
    // match the object names set in the editor.
    for (const char *field : {"QuantityEdit", "CurrentDurabilityEdit", "MaxDurabilityEdit"})
        QTest::newRow(field) << QString::fromLatin1(field);
}

void UnsavedChangesTest::itemFieldsWithoutASelectedItemTakeNoText()
{
    QFETCH(QString, field);
    const QString file = writeHero();
    const QByteArray original = ReadBytes(file);
    // A QPointer turns null when its window is destroyed, which is how the test sees that the
    // close went through.
    QPointer<CharacterWindow> child = OpenCharacter(file);
    child->ItemEditButton->click();
    ItemEditorWindow *editor = child->ItemEditor();
    QVERIFY(editor);
    auto *edit = editor->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    // The focus goes to a grid of the editor, so the editor is the active window while no text
    // field has the focus.
    QVERIFY(FocusInActiveWindow(editor->BeltGrid));

    // No item is selected: the field takes neither the click nor the keys (it is disabled).
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("7"));
    QVERIFY(!child->IsModified());
    QVERIFY(!child->isWindowModified());
    QVERIFY(edit->text().isEmpty());

    // A save from the editor leaves the window unmodified; closing asks nothing.
    mFrame->FileSaveItem->trigger();
    QVERIFY(!child->IsModified());
    QCOMPARE(ReadBytes(file), original);
    QVERIFY(!edit->isEnabled());
    child->close();
    // The window is destroyed later, from the event loop, so the check has to wait instead of
    // looking once.
    QTRY_VERIFY(child.isNull());
    QVERIFY(questions().isEmpty());

    // Once an item is selected, the field takes the keys again.
    CharacterWindow *again = OpenCharacter(file);
    ItemEditorWindow *second = editorOnFirstStashItem(again);
    auto *reopened = second->findChild<QLineEdit *>(field);
    QVERIFY(reopened->isEnabled());
    // The button only receives the focus, which commits the text; it is not clicked. The 9 differs
    // from the item's quantity 1 and maximum durability 201.
    typeAndLeave(reopened, QStringLiteral("9"), second->RemoveButton);
    QVERIFY(again->IsModified());
}

void UnsavedChangesTest::aFileThatEndsEarlyOpensModifiedAndSaysSo()
{
    // The first 600 of the 645 bytes of the fixed blocks.
    CharacterData whole;
    MarkEarlyFormat(whole);
    const QByteArray bytes = CharacterFileBytes(whole).left(600);
    const QString file = mSandbox->Path(QStringLiteral("short.d2s"));
    QVERIFY(WriteBytes(file, bytes));
    // The 45 is 645 less the 600 bytes kept. A different cut above needs a new number here and in
    // the zeros added to the expected file below.
    const QString notice =
        QStringLiteral("This file ends early: saving adds the missing 45 bytes as zeros.");

    QPointer<CharacterWindow> child = OpenCharacter(file);
    QVERIFY(child);
    // Nothing was edited, but a save would write more bytes than the file has, and the marker goes
    // by the bytes.
    QVERIFY(child->IsModified());
    QCOMPARE(child->windowTitle(), modified(Shown(file)));
    QVERIFY(child->isWindowModified());
    QCOMPARE(mFrame->StatusBar->currentMessage(), notice);

    // A hint stands over it for as long as it is shown; another window's file says nothing.
    QStatusTipEvent hint(QStringLiteral("Save current file"));
    QCoreApplication::sendEvent(mFrame.get(), &hint);
    QCOMPARE(mFrame->StatusBar->currentMessage(), QStringLiteral("Save current file"));
    // An empty tip ends the hint, as when the mouse leaves a menu item. The notice must then come
    // back instead of leaving the bar blank.
    QStatusTipEvent noHint{QString()};
    QCoreApplication::sendEvent(mFrame.get(), &noHint);
    QCOMPARE(mFrame->StatusBar->currentMessage(), notice);
    CharacterWindow *other = OpenCharacter(writeHero());
    QVERIFY(other && !other->IsModified());
    QVERIFY(mFrame->StatusBar->currentMessage().isEmpty());
    // The list is in order of creation by default, so the first entry is the window with the short
    // file. Activating it must bring its notice back, which ties the notice to the window and not
    // to the last file opened.
    mFrame->ClientArea->setActiveSubWindow(mFrame->ClientArea->subWindowList().constFirst());
    QCOMPARE(mFrame->StatusBar->currentMessage(), notice);

    // Closing asks; the save writes the missing bytes as zeros and the window is saved.
    mSandbox->Dialogs->SaveChangesAnswers = {SaveChangesAnswer::Cancel};
    mFrame->FileCloseItem->trigger();
    QCOMPARE(questions().size(), 1);
    QVERIFY(child);
    mFrame->FileSaveItem->trigger();
    QCOMPARE(ReadBytes(file), bytes + QByteArray(45, '\0'));
    QVERIFY(!child->IsModified());
    QCOMPARE(child->windowTitle(), Shown(file));
    // The file is now complete, so the notice has to go together with the marker.
    QVERIFY(mFrame->StatusBar->currentMessage().isEmpty());
    child->close();
    QTRY_VERIFY(child.isNull());
    // Still the one question that was cancelled: the second close asks nothing, because the save
    // left the window unmodified.
    QCOMPARE(questions().size(), 1);

    // Opened from the command line, the same.
    QVERIFY(WriteBytes(file, bytes));
    mFrame->OpenFiles({file});
    auto *again = qobject_cast<CharacterWindow *>(mFrame->ClientArea->currentSubWindow()->widget());
    QVERIFY(again && again != other);
    QCOMPARE(again->windowTitle(), modified(Shown(file)));
    QCOMPARE(mFrame->StatusBar->currentMessage(), notice);
}

void UnsavedChangesTest::bothRedoKeysRedo_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<bool>("inAField");
    // Two keys in two places make four rows. A line edit deals with undo and redo keys itself
    // before the frame sees them, so the field is a separate case from the button.
    for (const char *key : {"Ctrl+Y", "Ctrl+Shift+Z"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 in the window").arg(QLatin1String(key))))
            << QKeySequence(QLatin1String(key)) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 in a field").arg(QLatin1String(key))))
            << QKeySequence(QLatin1String(key)) << true;
    }
}

void UnsavedChangesTest::bothRedoKeysRedo()
{
    // Qt's plain X11 keys bind only Ctrl+Shift+Z to Redo, Windows' only Ctrl+Y.
    QFETCH(QKeySequence, key);
    QFETCH(bool, inAField);
    CharacterWindow *child = OpenCharacter(writeHero());
    typeAndLeave(child->GoldPersonEdit, QStringLiteral("700"), child->GoldStashEdit);
    // Leaves one step to redo: the gold is back at 0 and the key under test must bring it to 700.
    mFrame->EditUndoItem->trigger();
    QCOMPARE(child->Document().Data().Gold, 0);
    QWidget *target = inAField ? static_cast<QWidget *>(child->GoldStashEdit)
                               : static_cast<QWidget *>(child->ItemEditButton);
    QVERIFY(FocusInActiveWindow(target));
    // When two actions share a key, Qt prints this warning and triggers neither as usual. Failing
    // on it names the cause, where the gold check would only show the result.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Ambiguous shortcut")));
    QTest::keySequence(target, key);
    QCOMPARE(child->Document().Data().Gold, 700);
    QCOMPARE(child->GoldPersonEdit->text(), QStringLiteral("700"));
}

void UnsavedChangesTest::closingAModifiedWindowAsks_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<SaveChangesAnswer>("answer");
    for (const char *how : {"File > Close", "close button", "Ctrl+F4"}) {
        // Three ways to close with three answers make nine rows; the format string builds names
        // such as "Ctrl+F4, Save".
        QTest::addRow("%s, Save", how) << how << SaveChangesAnswer::Save;
        QTest::addRow("%s, Discard", how) << how << SaveChangesAnswer::Discard;
        QTest::addRow("%s, Cancel", how) << how << SaveChangesAnswer::Cancel;
    }
}

void UnsavedChangesTest::closingAModifiedWindowAsks()
{
    QFETCH(QString, how);
    QFETCH(SaveChangesAnswer, answer);
    const QString file = writeHero();
    const QByteArray original = ReadBytes(file);
    QPointer<CharacterWindow> child = OpenCharacter(file);
    change(child);
    const QByteArray changed = CharacterFileBytes(child->Document().Data());
    mSandbox->Dialogs->SaveChangesAnswers.push_back(answer);
    if (how == QStringLiteral("File > Close")) {
        mFrame->FileCloseItem->trigger();
    } else if (how == QStringLiteral("Ctrl+F4")) {
        // The key is pressed in a text field, so it has to get past the field before it closes the
        // window.
        QVERIFY(FocusInActiveWindow(child->LevelEdit));
        QTest::keyClick(child->LevelEdit, Qt::Key_F4, Qt::ControlModifier);
    } else {
        // Closes the frame around the character window, as its close button does, and not the
        // character window inside it.
        mFrame->ClientArea->subWindowList().constFirst()->close();
    }
    // The box names the file's full path under its text.
    QCOMPARE(questions(), (QList<RecordedMessage>{{QStringLiteral("Save changes to hero.d2s?"),
                                                   Quillmark, QDir::toNativeSeparators(file)}}));
    if (answer == SaveChangesAnswer::Cancel) {
        QVERIFY(child);
        // A cancelled close must also reset the closing state, or the window would stay open but
        // be treated as on its way out.
        QVERIFY(!child->IsClosing());
        QCOMPARE(mFrame->ClientArea->subWindowList().size(), 1);
        QCOMPARE(ReadBytes(file), original);
        return;
    }
    QTRY_VERIFY(child.isNull());
    // Save leaves the changed bytes in the file and Discard the original ones; in both cases the
    // window is gone.
    QCOMPARE(ReadBytes(file), answer == SaveChangesAnswer::Save ? changed : original);
}

void UnsavedChangesTest::exitAsksForEachModifiedWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<SaveChangesAnswer>("first");
    QTest::addColumn<SaveChangesAnswer>("second");
    QTest::addColumn<bool>("exits");
    for (const char *how : {"File > Exit", "Exit button", "frame close button"}) {
        QTest::addRow("%s, Save and Save", how)
            << how << SaveChangesAnswer::Save << SaveChangesAnswer::Save << true;
        QTest::addRow("%s, Discard and Save", how)
            << how << SaveChangesAnswer::Discard << SaveChangesAnswer::Save << true;
        QTest::addRow("%s, Discard and Cancel", how)
            << how << SaveChangesAnswer::Discard << SaveChangesAnswer::Cancel << false;
        // The second answer is only a filler: after Cancel the exit stops, and the question about
        // c.d2s must not be asked.
        QTest::addRow("%s, Cancel", how)
            << how << SaveChangesAnswer::Cancel << SaveChangesAnswer::Save << false;
    }
}

void UnsavedChangesTest::exitAsksForEachModifiedWindow()
{
    QFETCH(QString, how);
    QFETCH(SaveChangesAnswer, first);
    QFETCH(SaveChangesAnswer, second);
    QFETCH(bool, exits);
    const QString fileA = writeHero(QStringLiteral("a.d2s"));
    const QString fileB = writeHero(QStringLiteral("b.d2s"));
    const QString fileC = writeHero(QStringLiteral("c.d2s"));
    // One original serves for all three files because they hold the same bytes. The same holds for
    // the changed bytes below, as the first and third windows get the same change.
    const QByteArray original = ReadBytes(fileA);
    QList<QPointer<CharacterWindow>> windows{OpenCharacter(fileA), OpenCharacter(fileB),
                                             OpenCharacter(fileC)};
    change(windows[0]);
    change(windows[2]);
    const QByteArray changed = CharacterFileBytes(windows[0]->Document().Data());
    // Answers are used in the order of the questions, first a.d2s and then c.d2s.
    mSandbox->Dialogs->SaveChangesAnswers = {first, second};
    // While it asks, the frame is closing: it takes no files that a later start hands over.
    int askedWhileClosing = 0;
    // Adds 1 for each question asked while IsClosing() is true, so the sum equals the number of
    // questions only if it held at each of them. The function refers to a local variable and is
    // taken out again below.
    mSandbox->Dialogs->WhileSaveChangesAsked = [&] { askedWhileClosing += mFrame->IsClosing(); };

    if (how == QStringLiteral("File > Exit"))
        mFrame->FileExitItem->trigger();
    else if (how == QStringLiteral("Exit button"))
        QTest::mouseClick(mFrame->ExitBtn, Qt::LeftButton);
    else
        mFrame->close();

    // The unmodified window in the middle is not asked about.
    QList<RecordedMessage> asked{
        {QStringLiteral("Save changes to a.d2s?"), Quillmark, QDir::toNativeSeparators(fileA)}};
    if (first != SaveChangesAnswer::Cancel)
        asked.append(
            {QStringLiteral("Save changes to c.d2s?"), Quillmark, QDir::toNativeSeparators(fileC)});
    QCOMPARE(questions(), asked);
    QCOMPARE(askedWhileClosing, int(asked.size()));
    // The closing state stays set only when the frame really exits; a Cancel at either question
    // has to clear it.
    QCOMPARE(mFrame->IsClosing(), exits);
    mSandbox->Dialogs->WhileSaveChangesAsked = nullptr;
    QCOMPARE(mFrame->isVisible(), !exits);
    QCOMPARE(ReadBytes(fileA), first == SaveChangesAnswer::Save ? changed : original);
    QCOMPARE(ReadBytes(fileB), original);
    // c.d2s is written only if its question was reached and answered with Save. With Discard and
    // Cancel both files keep their original bytes.
    const bool savedC = first != SaveChangesAnswer::Cancel && second == SaveChangesAnswer::Save;
    QCOMPARE(ReadBytes(fileC), savedC ? changed : original);
    for (const auto &window : windows) {
        QVERIFY(window);
        // An accepted exit hides the frame but does not close the child windows one by one, so all
        // three are still there whatever the answer was.
        QVERIFY(!window->IsClosing());
    }
    QCOMPARE(mFrame->ClientArea->subWindowList().size(), 3);
    // The program ends by destroying the frame with its windows: nothing more is asked.
    if (exits) {
        // Destroying the frame takes the child windows with it, which the null pointers below
        // confirm. mFrame is empty from here on, and cleanup() still runs after it.
        mFrame.reset();
        QCOMPARE(questions(), asked);
        for (const auto &window : windows)
            QVERIFY(window.isNull());
    }
}

void UnsavedChangesTest::aFailedSaveKeepsTheWindowAndStopsTheExit()
{
    // The file gets a folder of its own, so that the folder can be removed without touching
    // other.d2s.
    QDir(mSandbox->Folder.path()).mkdir(QStringLiteral("gone"));
    const QString lost = writeHero(QStringLiteral("gone/lost.d2s"));
    const QString other = writeHero(QStringLiteral("other.d2s"));
    QPointer<CharacterWindow> first = OpenCharacter(lost);
    QPointer<CharacterWindow> second = OpenCharacter(other);
    change(first);
    change(second);
    // Removed only after the file was opened and changed, so the failure comes at the save and not
    // at the opening.
    QVERIFY(QDir(mSandbox->Path(QStringLiteral("gone"))).removeRecursively());

    // Two answers are queued but one question is expected: the failed save of the first window
    // stops the exit before the second is asked about.
    mSandbox->Dialogs->SaveChangesAnswers = {SaveChangesAnswer::Save, SaveChangesAnswer::Save};
    mFrame->FileExitItem->trigger();
    QCOMPARE(mSandbox->Dialogs->Messages.size(), 1);
    QCOMPARE(mSandbox->Dialogs->Messages[0].text,
             QStringLiteral("Could not write to the specified path"));
    QCOMPARE(mSandbox->Dialogs->Messages[0].caption, QStringLiteral("Error saving the character"));
    // Which file, and why: its folder is gone.
    VerifyFileInformative(mSandbox->Dialogs->Messages[0].informative, lost);
    QCOMPARE(questions().size(), 1);
    QVERIFY(mFrame->isVisible());
    QVERIFY(first && second);
    QVERIFY(first->IsModified());

    // Closing the window alone: the same.
    mSandbox->Dialogs->SaveChangesAnswers = {SaveChangesAnswer::Save};
    // The second window was opened last and is in front, so the one with the lost file is made
    // active for File > Close to act on it.
    mFrame->ClientArea->setActiveSubWindow(mFrame->ClientArea->subWindowList().constFirst());
    mFrame->FileCloseItem->trigger();
    // Destruction would come later from the event loop. Without this short wait the check on the
    // pointer would pass even if the window were about to go.
    QTest::qWait(10);
    QVERIFY(first);
    QVERIFY(!first->IsClosing());
}

void UnsavedChangesTest::aNeverSavedCharacterGetsTheSaveAsDialog()
{
    mFrame->FileNewItem->trigger();
    QPointer<CharacterWindow> child =
        qobject_cast<CharacterWindow *>(mFrame->ClientArea->currentSubWindow()->widget());
    QVERIFY(!child->IsModified());
    change(child);
    QCOMPARE(child->windowTitle(), QStringLiteral("JohnDoe[*]"));

    // Save, then the Save As dialog is cancelled: the window stays.
    mSandbox->Dialogs->SaveChangesAnswers = {SaveChangesAnswer::Save, SaveChangesAnswer::Save};
    // An empty optional stands for a dialog the user cancelled.
    mSandbox->Dialogs->SaveAnswers = {std::nullopt};
    mFrame->FileCloseItem->trigger();
    QTest::qWait(10);
    QVERIFY(child);
    // The expected request starts as a copy of the frame's own dialog settings. Only the start
    // folder and the suggested name, the character's name with ".d2s", are filled in for the call.
    FileDialogSpec saveDialog = mFrame->SaveCharacterDialog;
    saveDialog.startFolder = DialogStartFolder();
    saveDialog.startName = QStringLiteral("JohnDoe.d2s");
    QCOMPARE(mSandbox->Dialogs->SaveRequests, QList<FileDialogSpec>{saveDialog});
    // Cancelling is a choice, not a failure, so no error message may follow.
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());

    const QString file = mSandbox->Path(QStringLiteral("new.d2s"));
    // Taken before the close, because the window and its document are gone once it succeeds.
    const QByteArray bytes = CharacterFileBytes(child->Document().Data());
    mSandbox->Dialogs->SaveAnswers = {file};
    mFrame->FileCloseItem->trigger();
    QTRY_VERIFY(child.isNull());
    // The same question twice, once for each attempt. It carries no path, since the character has
    // no file yet.
    QCOMPARE(questions(),
             (QList<RecordedMessage>(2, {QStringLiteral("Save changes to JohnDoe?"), Quillmark})));
    QCOMPARE(ReadBytes(file), bytes);
}

void UnsavedChangesTest::unmodifiedWindowsAndTheItemEditorCloseWithoutAQuestion()
{
    const QString file = writeHero();
    QPointer<CharacterWindow> child = OpenCharacter(file);
    // The character is modified on purpose: closing its item editor must not ask about it, as the
    // changes live on in the character window.
    change(child);
    QPointer<ItemEditorWindow> editor = editorOnFirstStashItem(child);
    // File > Close acts on the active window, so the frame around the editor is made active first.
    mFrame->ClientArea->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(editor->parentWidget()));
    mFrame->FileCloseItem->trigger();
    QTRY_VERIFY(editor.isNull());
    QVERIFY(child);
    QVERIFY(questions().isEmpty());

    // Saved, the window is unmodified and closes without a question; so does a new one.
    mFrame->FileSaveItem->trigger();
    mFrame->FileNewItem->trigger();
    // The new character is in front, so the first close takes it and the second the saved hero.
    mFrame->FileCloseItem->trigger();
    mFrame->FileCloseItem->trigger();
    QTRY_VERIFY(child.isNull());
    QTRY_VERIFY(mFrame->ClientArea->subWindowList().isEmpty());
    QVERIFY(questions().isEmpty());
    // With no windows left the exit has nothing to ask about and hides the frame at once.
    mFrame->FileExitItem->trigger();
    QVERIFY(!mFrame->isVisible());
    QVERIFY(questions().isEmpty());
}

// The generated moc source is included below because a class with Q_OBJECT is defined in this
// source file and not in a header.
QUILLMARK_TEST_MAIN(UnsavedChangesTest)
#include "unsaved_test.moc"
