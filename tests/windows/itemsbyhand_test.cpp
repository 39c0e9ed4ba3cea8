// The mouse goes through the platform here, as a user's does.
#define QTEST_QPA_MOUSE_HANDLING

#include "support/characterfixture.h"
#include "support/fakedialogs.h"
#include "support/focus.h"
#include "support/itemrecords.h"
#include "support/sandbox.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "characterdocument.h"
#include "characterwindow.h"
#include "childwindows.h"
#include "drawgrid.h"
#include "framewindow.h"
#include "itemeditorwindow.h"
#include "itemfile.h"
#include "shape.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

// Works the item editor with mouse clicks, drags, keys, menu commands and the clipboard, and
// checks the outcome mostly by comparing the character's whole file bytes before and after. Each
// test starts with a new frame and an empty clipboard, writes sample characters of four items to
// the sandbox, and opens a character window and then its editor. Commands are triggered on the
// frame, so the editor they are meant for must be active first. Moved and copied items are
// compared without their location, the one part that is meant to change, and a single Undo must
// bring the earlier bytes back.
constexpr auto cell = CellSelection;
constexpr auto slot = SlotSelection;
constexpr auto withoutLocation = WithoutLocation;

// The sample character uses tags 1 to 4; the items that tests put on the clipboard themselves have
// 7 or 9.
DiabloItem itemAt(const ItemSelection &place, std::uint8_t tag)
{
    return PlacedItem(place, tag, 0x0D);
}

// A gemmed stash item first, then an inventory item and a ring, and one more stash item last.
const ItemSelection GemmedPlace = cell(ItemLocation::Stash, 0, 0);
const ItemSelection InventoryPlace = cell(ItemLocation::Inventory, 4, 1);
const ItemSelection RingPlace = slot(6);
const ItemSelection LastPlace = cell(ItemLocation::Stash, 5, 3);

// The order matters: tests take Items[0] for the gemmed item and expect four items in all. The gem
// bits on the first item are what Delete is later refused for.
CharacterData characterWithItems()
{
    CharacterData data = SampleCharacter(0, 0);
    DiabloItem *gemmed = data.Items.push_back(itemAt(GemmedPlace, 1));
    gemmed->SetGemBits(2);
    gemmed->SetItemType(1);
    gemmed->SetCurrentDurability(25);
    gemmed->SetMaxDurability(30);
    gemmed->SetIdentified(1);
    // Quantity 0 with a maximum durability of 30 makes the tool tip show durability; the inventory
    // item has it the other way round, 0 and 40, and shows its quantity.
    gemmed->SetQuantity(0);
    gemmed->SetSocketed(0);
    DiabloItem *inventory = data.Items.push_back(itemAt(InventoryPlace, 2));
    inventory->SetItemType(0x10);
    inventory->SetMaxDurability(0);
    inventory->SetQuantity(40);
    inventory->SetIdentified(0);
    inventory->SetSocketed(1);
    inventory->SetGemBits(0);
    data.Items.push_back(itemAt(RingPlace, 3));
    data.Items.push_back(itemAt(LastPlace, 4));
    // The count is a field of its own beside the list, so it is set once all four items are in.
    data.ItemCount = static_cast<std::uint16_t>(data.Items.size());
    return data;
}

// Copies the records in list order, so a snapshot taken before a change can be compared with the
// list after it.
std::vector<ItemRecord> records(const CharacterData &data)
{
    std::vector<ItemRecord> all;
    for (const DiabloItem *item : data.Items)
        all.push_back(item->RawBytes);
    return all;
}

// The widget of a place and a point on it, to drive it with the mouse.
struct PlaceWidget {
    QWidget *widget;
    QPoint point;
};

// Turns a place into something the mouse can hit. rowOrSlot is a slot number for an equipped place
// and a row for a grid, so the kind decides how it is read. The place must name a slot or a grid;
// drags picks a label itself for a place of kind None. The centre keeps the point clear of the
// lines between cells.
PlaceWidget widgetOf(ItemEditorWindow *editor, const ItemSelection &place)
{
    if (place.kind == ItemLocation::Equipped) {
        Shape *shape = editor->SlotShape(place.rowOrSlot);
        return {shape, shape->rect().center()};
    }
    DrawGrid *grid = editor->GridOf(place.kind);
    return {grid, grid->CellRect(place.column, place.rowOrSlot).center()};
}

enum class Target { SameEditor, OtherEditor };
// Moved keeps the number of items, Copied adds one at the end of the list, and Nothing leaves both
// characters' bytes alone with no step to undo.
enum class Outcome { Moved, Copied, Nothing };

} // namespace

class ItemsByHandTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void drags_data();
    void drags();
    void copyAndPasteBetweenTwoCharacters();
    void cutThenPasteMovesAndEscapeForgets();
    void commandsFollowTheSelectionAndTheClipboard();
    void deleteRemovesAsRemoveDoes();
    void aFullCountTakesNoNewItem();
    void anItemOfAnySizeIsDrawnWithinItsGrid();
    void toolTipsNameTheItem_data();
    void toolTipsNameTheItem();
    void theRawLineFollowsEveryChangeAtOnce();
    void screenshots();
    void theTaskNameSaysWhoseItemsTheEditorShows();
    void theSheetsItemCountFollowsEveryItemChange();
    void aDeletedItemLeavesNoDataInTheFields();
    void theItemBoxesTakeNoClickWithNothingSelected();

private:
    // Each file gets the same four items, so two characters opened under different names differ
    // only in what a test then does to them.
    CharacterWindow *open(const QString &name)
    {
        return mFrame->CreateCharacterWindow(mSandbox->WriteCharacter(name, characterWithItems()));
    }
    // Goes through the character window's own button, as a user does. The result can be null, so
    // tests check it before they use it.
    ItemEditorWindow *editorOf(CharacterWindow *character)
    {
        character->ItemEditButtonClick();
        ItemEditorWindow *editor = character->ItemEditor();
        if (editor)
            activate(editor);
        return editor;
    }
    // What the editor's item fields show.
    static QStringList fieldsOf(const ItemEditorWindow *editor)
    {
        // Every field becomes a string, the check boxes too, so two states of the editor can be
        // compared in one step.
        return {editor->CurrentDurabilityEdit->text(),
                editor->MaxDurabilityEdit->text(),
                editor->QuantityEdit->text(),
                editor->RowsEdit->text(),
                editor->ColumnsEdit->text(),
                editor->ItemDescriptionEdit->text(),
                editor->ItemTypeComboBox->currentText(),
                editor->RawDataLabel->text(),
                editor->IdentifiedCheckBox->isChecked() ? "identified" : "",
                editor->SocketedCheckBox->isChecked() ? "socketed" : ""};
    }
    // The focus goes to a grid on purpose: with a text field focused, the edit commands would be
    // for its text and not for the item. A QVERIFY that fails in a helper returns from the helper
    // only, and the test that called it goes on.
    void activate(ItemEditorWindow *editor)
    {
        mFrame->ClientArea->setActiveSubWindow(ChildWindowFrame(editor));
        QVERIFY(FocusInActiveWindow(editor->StashGrid));
    }
    // A click selects an empty place as well as a filled one, which is how tests choose where
    // Paste will put an item.
    void select(ItemEditorWindow *editor, const ItemSelection &place)
    {
        const PlaceWidget at = widgetOf(editor, place);
        QTest::mouseClick(at.widget, Qt::LeftButton, {}, at.point);
    }
    // A drag as the user makes it. The button goes down on the source and a move past the
    // drag distance starts Qt's drag with the editor's own data. The offscreen platform that
    // the window tests run on has no drag loop of its own (its drag ends at once, dropping
    // nothing), so the enter, move and drop events that the loop would deliver over the
    // target are delivered here, as Qt delivers them, to the editor under the pointer, with
    // the data the editor's drag carries.
    void drag(ItemEditorWindow *from, const ItemSelection &source, QWidget *to, QPoint toPoint,
              Qt::KeyboardModifiers keys, bool taken = true)
    {
        const PlaceWidget start = widgetOf(from, source);
        QTest::mouseEvent(QTest::MousePress, start.widget, Qt::LeftButton, keys, start.point);
        // Two pixels more than the drag distance: with a distance of 10 the pointer moves 12 to
        // the right, enough to count as a drag and not a click.
        QTest::mouseEvent(QTest::MouseMove, start.widget, Qt::NoButton, keys,
                          start.point + QPoint(QApplication::startDragDistance() + 2, 0));
        // The button is let go again, so that no later mouse event finds it still down.
        QTest::mouseEvent(QTest::MouseRelease, start.widget, Qt::LeftButton, keys,
                          start.point + QPoint(QApplication::startDragDistance() + 2, 0));
        ItemEditorWindow *target = nullptr;
        // Climbs from the widget under the pointer to the editor around it, so the target may be a
        // grid, a slot's shape or a label.
        for (QWidget *w = to; w && !target; w = w->parentWidget())
            target = qobject_cast<ItemEditorWindow *>(w);
        QVERIFY(target);
        // The events below hold only a plain pointer to this data, so it is declared before them
        // and outlives them.
        const std::unique_ptr<QMimeData> carried(from->DragMimeData(source));
        QVERIFY(carried);
        // The events are sent to the editor itself, so the point is converted from the child
        // widget's coordinates to the editor's.
        const QPointF at = to->mapTo(target, toPoint);
        const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
        QDragEnterEvent enter(at.toPoint(), actions, carried.get(), Qt::LeftButton, keys);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at.toPoint(), actions, carried.get(), Qt::LeftButton, keys);
        QApplication::sendEvent(target, &move);
        // Qt delivers no drop after a refused move, so the drag ends here; taken is not looked at
        // in that case, and the caller checks that nothing changed.
        if (!move.isAccepted())
            return;
        // The drop carries the action the editor settled on during the move, which is how a move
        // and a copy are told apart.
        QDropEvent drop(at, move.dropAction(), carried.get(), Qt::LeftButton, keys);
        QApplication::sendEvent(target, &drop);
        // Passing false for taken covers a drop that is let through while hovering and turned down
        // only when the item is released.
        QCOMPARE(drop.isAccepted(), taken);
    }
};

void ItemsByHandTest::init()
{
    StartFrame({1300, 1100});
    // The clipboard outlives the frame, so an item left there by one test would enable Paste in
    // the next.
    QGuiApplication::clipboard()->clear();
}

void ItemsByHandTest::cleanup()
{
    FinishWindows();
}

void ItemsByHandTest::drags_data()
{
    QTest::addColumn<ItemSelection>("source");
    QTest::addColumn<Target>("target");
    QTest::addColumn<ItemSelection>("place");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<Outcome>("outcome");
    const auto inventory = cell(ItemLocation::Inventory, 7, 3);
    QTest::newRow("gemmed stash item to the inventory")
        << GemmedPlace << Target::SameEditor << inventory << false << Outcome::Moved;
    QTest::newRow("slot to the cube") << RingPlace << Target::SameEditor
                                      << cell(ItemLocation::Cube, 1, 2) << false << Outcome::Moved;
    QTest::newRow("inventory cell to a slot")
        << InventoryPlace << Target::SameEditor << slot(9) << false << Outcome::Moved;
    QTest::newRow("with Ctrl a copy") << GemmedPlace << Target::SameEditor
                                      << cell(ItemLocation::Belt, 2, 1) << true << Outcome::Copied;
    // No Ctrl here: dropping on another character copies by itself, and the source character keeps
    // its item.
    QTest::newRow("to another character a copy")
        << GemmedPlace << Target::OtherEditor << inventory << false << Outcome::Copied;
    QTest::newRow("onto an occupied cell")
        << GemmedPlace << Target::SameEditor << LastPlace << false << Outcome::Nothing;
    QTest::newRow("onto an occupied slot")
        << GemmedPlace << Target::SameEditor << RingPlace << false << Outcome::Nothing;
    QTest::newRow("onto its own cell")
        << GemmedPlace << Target::SameEditor << GemmedPlace << false << Outcome::Nothing;
    // Ctrl and a different character both ask for a copy, but the occupied cell still refuses it.
    QTest::newRow("onto another character's occupied cell")
        << GemmedPlace << Target::OtherEditor << LastPlace << true << Outcome::Nothing;
    // A default selection has the kind None, for which drags drops on a label instead of a grid or
    // slot.
    QTest::newRow("outside every grid")
        << GemmedPlace << Target::SameEditor << ItemSelection{} << false << Outcome::Nothing;
}

void ItemsByHandTest::drags()
{
    QFETCH(ItemSelection, source);
    QFETCH(Target, target);
    QFETCH(ItemSelection, place);
    QFETCH(bool, ctrl);
    QFETCH(Outcome, outcome);
    CharacterWindow *first = open(QStringLiteral("first.d2s"));
    CharacterWindow *second = open(QStringLiteral("second.d2s"));
    // The target's editor is opened first, so that the source's editor is the active one when the
    // drag begins.
    ItemEditorWindow *to = editorOf(second);
    ItemEditorWindow *from = editorOf(first);
    QVERIFY(from && to);
    // Side by side, so that the pointer can go from one to the other.
    ChildWindowFrame(from)->move(0, 0);
    ChildWindowFrame(to)->move(620, 0);
    // From here both names mean the same editor, so dropped and dragged below are the same
    // document.
    if (target == Target::SameEditor)
        to = from;
    CharacterDocument &dropped = *to->ViewedDocument();
    CharacterDocument &dragged = *from->ViewedDocument();
    const std::vector<ItemRecord> before = records(dropped.Data());
    const QByteArray draggedBefore = CharacterFileBytes(dragged.Data());
    const QByteArray droppedBefore = CharacterFileBytes(dropped.Data());
    // The record is copied before the drag, because a move changes the location in the item
    // itself.
    const ItemRecord moving = from->Model()->ItemAt(source)->RawBytes;
    // The position in the list is remembered, since a move must leave the item there: the ring,
    // third in the list, is looked for at index 2 afterwards.
    const std::size_t index =
        std::size_t(dragged.Data().Items.indexOf(from->Model()->ItemAt(source)));

    // The label lies inside the editor, so the events still reach it, but at a point that belongs
    // to no grid or slot.
    const PlaceWidget at =
        place.kind == ItemLocation::None
            ? PlaceWidget{to->SpaceTakenLabel, to->SpaceTakenLabel->rect().center()}
            : widgetOf(to, place);
    drag(from, source, at.widget, at.point, ctrl ? Qt::ControlModifier : Qt::NoModifier);

    const std::vector<ItemRecord> after = records(dropped.Data());
    switch (outcome) {
    case Outcome::Moved: {
        QCOMPARE(after.size(), before.size());
        const DiabloItem *moved = dropped.Data().Items[index];
        QCOMPARE(withoutLocation(moved->RawBytes), withoutLocation(moving));
        QCOMPARE(moved->DecodeLocation(), PositionOf(place));
        QCOMPARE(dropped.Data().ItemCount, std::uint16_t(before.size()));
        QCOMPARE(to->SelectedItem(), moved);
        break;
    }
    case Outcome::Copied: {
        QCOMPARE(after.size(), before.size() + 1);
        // The earlier items must be unchanged and in the same order, so that the copy can only be
        // the one at the end.
        QVERIFY(std::equal(before.begin(), before.end(), after.begin()));
        const DiabloItem *copy = dropped.Data().Items.back();
        QCOMPARE(withoutLocation(copy->RawBytes), withoutLocation(moving));
        QCOMPARE(copy->DecodeLocation(), PositionOf(place));
        QCOMPARE(dropped.Data().ItemCount, std::uint16_t(before.size() + 1));
        QCOMPARE(to->SelectedItem(), copy);
        // Only with two documents can the source stay untouched; in a copy within one character it
        // is the document that gained the item.
        if (&dragged != &dropped)
            QCOMPARE(CharacterFileBytes(dragged.Data()), draggedBefore);
        break;
    }
    case Outcome::Nothing:
        QCOMPARE(CharacterFileBytes(dropped.Data()), droppedBefore);
        QCOMPARE(CharacterFileBytes(dragged.Data()), draggedBefore);
        // A refused drop must not leave an empty step behind for Undo to take back.
        QVERIFY(!dropped.CanUndo());
        return;
    }
    // One Undo of the character it changed takes the whole drop back.
    activate(to);
    QVERIFY(mFrame->EditUndoItem->isEnabled());
    mFrame->EditUndoItem->trigger();
    QCOMPARE(CharacterFileBytes(dropped.Data()), droppedBefore);
    // With nothing more to undo, the new item or location and the count were all one step.
    QVERIFY(!dropped.CanUndo());
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void ItemsByHandTest::copyAndPasteBetweenTwoCharacters()
{
    // The second character's editor is opened first, which leaves the first one's active for the
    // Copy below.
    ItemEditorWindow *second = editorOf(open(QStringLiteral("second.d2s")));
    ItemEditorWindow *first = editorOf(open(QStringLiteral("first.d2s")));
    QVERIFY(first && second);
    select(first, GemmedPlace);
    // A reference to the item in the document, so the description set next is part of what Copy
    // reads.
    DiabloItem &copied = *first->SelectedItem();
    copied.SetDescription("from the first");
    mFrame->CopyItem->trigger();

    // What the clipboard holds, as any program reads it.
    const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
    QVERIFY(clip);
    // The application's own format holds the same bytes as an item file, while the plain text
    // holds the item's raw data line.
    QCOMPARE(clip->data(QStringLiteral("application/x-quillmark-item")), ItemFileBytes(copied));
    QCOMPARE(clip->text(), copied.RawDataText());

    activate(second);
    CharacterDocument &document = *second->ViewedDocument();
    const QByteArray before = CharacterFileBytes(document.Data());
    const std::uint16_t count = document.Data().ItemCount;
    // Onto an occupied place Paste is disabled and does nothing.
    select(second, LastPlace);
    QVERIFY(!mFrame->PasteItem->isEnabled());
    // Triggered although it is disabled: Qt ignores that, and the bytes show that nothing was
    // pasted.
    mFrame->PasteItem->trigger();
    QCOMPARE(CharacterFileBytes(document.Data()), before);

    // The sample character wears only the ring in slot 6, so slot 4 is free.
    const ItemSelection free = slot(4);
    select(second, free);
    QVERIFY(mFrame->PasteItem->isEnabled());
    QVERIFY(mFrame->PasteBtn->isEnabled());
    mFrame->PasteItem->trigger();
    const DiabloItem *pasted = document.Data().Items.back();
    QCOMPARE(document.Data().Items.size(), std::size_t(5));
    QCOMPARE(withoutLocation(pasted->RawBytes), withoutLocation(copied.RawBytes));
    QCOMPARE(pasted->GemBits(), 2u);
    QCOMPARE(pasted->DecodeLocation(), PositionOf(free));
    QCOMPARE(pasted->Description(), QByteArray("from the first"));
    QCOMPARE(document.Data().ItemCount, std::uint16_t(count + 1));
    // The pasted item becomes the selection, and that is also why Paste is disabled again below.
    QCOMPARE(second->SelectedItem(), pasted);
    QCOMPARE(second->RawDataLabel->text(), pasted->RawDataText());
    // Pasted where an item now lies: nothing more.
    QVERIFY(!mFrame->PasteItem->isEnabled());

    mFrame->EditUndoItem->trigger();
    QCOMPARE(CharacterFileBytes(document.Data()), before);
    QVERIFY(!document.CanUndo());
}

void ItemsByHandTest::cutThenPasteMovesAndEscapeForgets()
{
    ItemEditorWindow *editor = editorOf(open(QStringLiteral("hero.d2s")));
    QVERIFY(editor);
    CharacterDocument &document = *editor->ViewedDocument();
    const QByteArray before = CharacterFileBytes(document.Data());
    // The pointer is kept to show that pasting after a cut moves this same object and does not put
    // a copy in its place.
    DiabloItem *gemmed = document.Data().Items[0];
    select(editor, GemmedPlace);
    mFrame->CutItem->trigger();
    // It stays where it is until it is pasted.
    QCOMPARE(CharacterFileBytes(document.Data()), before);
    const ItemSelection target = cell(ItemLocation::Cube, 2, 3);
    select(editor, target);
    QVERIFY(mFrame->PasteItem->isEnabled());
    mFrame->PasteItem->trigger();
    QCOMPARE(document.Data().Items[0], gemmed);
    QCOMPARE(gemmed->DecodeLocation(), PositionOf(target));
    QCOMPARE(document.Data().Items.size(), std::size_t(4));
    mFrame->EditUndoItem->trigger();
    QCOMPARE(CharacterFileBytes(document.Data()), before);
    QVERIFY(!document.CanUndo());

    // Escape forgets the cut: with nothing on the clipboard there is nothing to paste.
    select(editor, InventoryPlace);
    mFrame->CutItem->trigger();
    select(editor, target);
    QVERIFY(mFrame->PasteItem->isEnabled());
    // The key goes to the cube grid because the selected target cell lies there.
    QTest::keyClick(editor->CubeGrid, Qt::Key_Escape);
    QVERIFY(!mFrame->PasteItem->isEnabled());
    mFrame->PasteItem->trigger();
    QCOMPARE(CharacterFileBytes(document.Data()), before);
}

void ItemsByHandTest::commandsFollowTheSelectionAndTheClipboard()
{
    ItemEditorWindow *editor = editorOf(open(QStringLiteral("hero.d2s")));
    QVERIFY(editor);
    // The order is Cut, Copy, Paste and Delete from the menu, then the Cut, Copy and Paste
    // buttons. The lists compared below depend on it: the fourth value has no button to match it.
    const auto states = [this] {
        return QList<bool>{mFrame->CutItem->isEnabled(),   mFrame->CopyItem->isEnabled(),
                           mFrame->PasteItem->isEnabled(), mFrame->DeleteItem->isEnabled(),
                           mFrame->CutBtn->isEnabled(),    mFrame->CopyBtn->isEnabled(),
                           mFrame->PasteBtn->isEnabled()};
    };
    using L = QList<bool>;
    // Nothing selected yet.
    QCOMPARE(states(), (L{false, false, false, false, false, false, false}));
    select(editor, GemmedPlace);
    // Delete is enabled for the gemmed item too; its refusal comes as a message when the command
    // is used. Paste stays off because the place is taken and the clipboard is empty.
    QCOMPARE(states(), (L{true, true, false, true, true, true, false}));
    select(editor, cell(ItemLocation::Belt, 0, 0));
    QCOMPARE(states(), (L{false, false, false, false, false, false, false}));
    // Text is no item.
    QGuiApplication::clipboard()->setText(QStringLiteral("text"));
    QCOMPARE(states(), (L{false, false, false, false, false, false, false}));
    // Item data too short for a whole record is no item either.
    for (const int size : {0, 26}) {
        // The data is built whole and then only its item format is cut short, so that the length
        // is all that keeps it from being pasted.
        auto *carried = ItemEditorWindow::ItemMimeData(itemAt(GemmedPlace, 9));
        carried->setData(QStringLiteral("application/x-quillmark-item"),
                         ItemFileBytes(itemAt(GemmedPlace, 9)).left(size));
        // The clipboard takes ownership of the data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(carried);
        QCOMPARE(states(), (L{false, false, false, false, false, false, false}));
    }
    QGuiApplication::clipboard()->setMimeData(
        ItemEditorWindow::ItemMimeData(itemAt(GemmedPlace, 9)));
    // The empty belt cell is still selected, so there is nothing to cut, copy or delete, but a
    // place to paste into.
    QCOMPARE(states(), (L{false, false, true, false, false, false, true}));
    // A text field with the focus has the commands for its text, also on an item.
    select(editor, LastPlace);
    QGuiApplication::clipboard()->clear();
    QVERIFY(FocusInActiveWindow(editor->QuantityEdit));
    // Paste is on although the clipboard was just cleared and the place holds an item: with the
    // focus in a text field neither of these decides.
    QCOMPARE(states(), (L{true, true, true, true, true, true, true}));
}

// With the item count at 65535, one more would make it 0: Paste, a copying drop and Load into
// an empty place say why and add nothing.
void ItemsByHandTest::aFullCountTakesNoNewItem()
{
    ItemEditorWindow *editor = editorOf(open(QStringLiteral("hero.d2s")));
    QVERIFY(editor);
    CharacterDocument &document = *editor->ViewedDocument();
    // Only the stored count is raised and the list still has four items, so the refusal has to go
    // by the count and not by the list's size.
    document.Data().ItemCount = 65535;
    const QByteArray before = CharacterFileBytes(document.Data());
    // Exactly one message must have come since the last call. The list is emptied each time, so
    // the three attempts below are judged apart.
    const auto refused = [this] {
        const bool said =
            mSandbox->Dialogs->Messages.size() == 1 &&
            mSandbox->Dialogs->Messages.constFirst().caption == QStringLiteral("Too many items");
        mSandbox->Dialogs->Messages.clear();
        return said;
    };
    QGuiApplication::clipboard()->setMimeData(
        ItemEditorWindow::ItemMimeData(itemAt(GemmedPlace, 9)));
    select(editor, slot(4));
    mFrame->PasteItem->trigger();
    QVERIFY(refused());
    const PlaceWidget free = widgetOf(editor, cell(ItemLocation::Cube, 1, 1));
    // Ctrl makes this a copy, which needs a new item; a move within the character would not raise
    // the count. The final false says that the drop must come back unaccepted.
    drag(editor, GemmedPlace, free.widget, free.point, Qt::ControlModifier, false);
    QVERIFY(refused());
    select(editor, cell(ItemLocation::Cube, 2, 2));
    editor->LoadButton->click();
    QVERIFY(refused());
    // Load must refuse before it asks for a file, so no open dialog was requested.
    QVERIFY(mSandbox->Dialogs->OpenRequests.isEmpty());
    QCOMPARE(CharacterFileBytes(document.Data()), before);
    QCOMPARE(document.Data().ItemCount, std::uint16_t(65535));
}

// Rows and Columns are editor fields of any value; the item is drawn over the cells of its
// grid that it covers, however large they say it is.
void ItemsByHandTest::anItemOfAnySizeIsDrawnWithinItsGrid()
{
    ItemEditorWindow *editor = editorOf(open(QStringLiteral("hero.d2s")));
    QVERIFY(editor);
    DiabloItem *item = editor->Model()->ItemAt(InventoryPlace);
    QVERIFY(item);
    // The item starts in column 4, and 4 + 2147483647 does not fit in 32 bits, so a plain sum of
    // position and size would overflow in drawing or in looking up a cell.
    item->SetRows(std::numeric_limits<std::int32_t>::max());
    item->SetColumns(std::numeric_limits<std::int32_t>::max());
    // grab paints the widget at the moment of the call, so the new size shows without waiting for
    // a repaint.
    const QImage drawn = editor->InventoryGrid->grab().toImage();
    const auto colourAt = [&](int column, int row) {
        return drawn.pixelColor(editor->InventoryGrid->CellRect(column, row).center());
    };
    // From its own cell to the grid's last column and row.
    QCOMPARE(colourAt(9, 3), colourAt(4, 1));
    // The cell to the left of the item must look different, or the comparison above would also
    // pass on a grid of one colour.
    QVERIFY(colourAt(3, 1) != colourAt(4, 1));
    // Looking up a cell follows the covered area as the drawing does: the far corner (9, 3) finds
    // the item that starts at (4, 1).
    QCOMPARE(editor->Model()->ItemAt(cell(ItemLocation::Inventory, 9, 3)), item);
}

void ItemsByHandTest::deleteRemovesAsRemoveDoes()
{
    ItemEditorWindow *editor = editorOf(open(QStringLiteral("hero.d2s")));
    QVERIFY(editor);
    CharacterDocument &document = *editor->ViewedDocument();
    const QByteArray before = CharacterFileBytes(document.Data());
    // The gemmed item is refused as Remove refuses it.
    select(editor, GemmedPlace);
    // The command is enabled but answers with a message, and the character's bytes stay as they
    // were.
    mFrame->DeleteItem->trigger();
    QCOMPARE(mSandbox->Dialogs->Messages.size(), 1);
    QCOMPARE(mSandbox->Dialogs->Messages.constFirst().caption,
             QStringLiteral("Sorry, can't do that yet"));
    QCOMPARE(CharacterFileBytes(document.Data()), before);
    // The Delete key on the grid removes the selected item.
    select(editor, InventoryPlace);
    QTest::keyClick(editor->InventoryGrid, Qt::Key_Delete);
    QCOMPARE(document.Data().Items.size(), std::size_t(3));
    // The stored count must fall together with the list, from 4 to 3.
    QCOMPARE(document.Data().ItemCount, 3);
    QCOMPARE(editor->Model()->ItemAt(InventoryPlace), nullptr);
    // In a text field the key is the field's.
    select(editor, LastPlace);
    QVERIFY(FocusInActiveWindow(editor->QuantityEdit));
    // With the cursor at the start, Delete takes the first character of the text, so what is left
    // is the old text from its second character on.
    editor->QuantityEdit->setCursorPosition(0);
    const QString quantity = editor->QuantityEdit->text();
    QTest::keyClick(editor->QuantityEdit, Qt::Key_Delete);
    QCOMPARE(editor->QuantityEdit->text(), quantity.mid(1));
    QCOMPARE(document.Data().Items.size(), std::size_t(3));
}

void ItemsByHandTest::toolTipsNameTheItem_data()
{
    QTest::addColumn<ItemSelection>("place");
    QTest::addColumn<QString>("tip");
    QTest::newRow("durability, identified, gemmed")
        << GemmedPlace << QStringLiteral("Axe (0x01)\nDurability 25 / 30\nIdentified\nGemmed");
    QTest::newRow("quantity, socketed")
        << InventoryPlace << QStringLiteral("Grand Scepter (0x10)\nQuantity 40\nSocketed");
    QTest::newRow("an empty cell shows its grid's hint")
        << cell(ItemLocation::Stash, 1, 0) << QStringLiteral("Stash slots");
    QTest::newRow("an empty slot shows its own") << slot(1) << QStringLiteral("Head slot");
    // An empty text tells toolTipsNameTheItem to expect no tool tip at all.
    QTest::newRow("an empty slot without a hint shows none") << slot(4) << QString();
}

void ItemsByHandTest::toolTipsNameTheItem()
{
    QFETCH(ItemSelection, place);
    QFETCH(QString, tip);
    ItemEditorWindow *editor = editorOf(open(QStringLiteral("hero.d2s")));
    QVERIFY(editor);
    const PlaceWidget at = widgetOf(editor, place);
    // The tool tip event a resting pointer raises.
    QHelpEvent help(QEvent::ToolTip, at.point, at.widget->mapToGlobal(at.point));
    // Sent straight to the widget, so the test does not depend on how long the pointer must rest
    // before a tip appears.
    QApplication::sendEvent(at.widget, &help);
    if (tip.isEmpty()) {
        // A tip may take a moment to go away, so this waits for it and does not look only once.
        QTRY_VERIFY(!QToolTip::isVisible());
        return;
    }
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
    // Hidden before the next row runs, which could otherwise find this tip still showing.
    QToolTip::hideText();
}

void ItemsByHandTest::theRawLineFollowsEveryChangeAtOnce()
{
    ItemEditorWindow *editor = editorOf(open(QStringLiteral("hero.d2s")));
    QVERIFY(editor);
    select(editor, GemmedPlace);
    const DiabloItem *item = editor->SelectedItem();
    QVERIFY(FocusInActiveWindow(editor->CurrentDurabilityEdit));
    // With the old 25 selected, typing replaces it; without this the digits would be added to it.
    editor->CurrentDurabilityEdit->selectAll();
    QTest::keyClicks(editor->CurrentDurabilityEdit, QStringLiteral("12"));
    // Moving the focus on ends the edit, and the item must hold the typed value right after that.
    editor->MaxDurabilityEdit->setFocus(Qt::TabFocusReason);
    QCOMPARE(item->CurrentDurability(), 12u);
    QCOMPARE(editor->RawDataLabel->text(), item->RawDataText());
    // The tip is asked for directly from the grid, and must already give 12 where it gave 25.
    QCOMPARE(editor->StashGrid->CellToolTip(GemmedPlace.column, GemmedPlace.rowOrSlot),
             QStringLiteral("Axe (0x01)\nDurability 12 / 30\nIdentified\nGemmed"));
    // A box and the base type too.
    editor->IdentifiedCheckBox->click();
    QCOMPARE(editor->RawDataLabel->text(), item->RawDataText());
    mFrame->EditUndoItem->trigger();
    // The item is fetched again after Undo, and the pointer taken at the start is no longer relied
    // on.
    QCOMPARE(editor->RawDataLabel->text(), editor->SelectedItem()->RawDataText());
}

void ItemsByHandTest::screenshots()
{
    CharacterWindow *character = open(QStringLiteral("hero.d2s"));
    ItemEditorWindow *editor = editorOf(character);
    QVERIFY(editor);
    // An item of two rows and three columns, as an item file gives it, pasted into stash
    // cell (1, 1).
    DiabloItem sized = itemAt(GemmedPlace, 7);
    // Pasted at (1, 1), two rows and three columns cover columns 1 to 3 and rows 1 to 2. The
    // item's own place, the gemmed item's cell, gives way to the cell it is pasted into.
    sized.SetRows(2);
    sized.SetColumns(3);
    sized.SetItemType(0x1C);
    sized.SetCurrentDurability(25);
    sized.SetMaxDurability(30);
    sized.SetQuantity(0);
    sized.SetIdentified(1);
    sized.SetSocketed(0);
    QGuiApplication::clipboard()->setMimeData(ItemEditorWindow::ItemMimeData(sized));
    select(editor, cell(ItemLocation::Stash, 1, 1));
    mFrame->PasteItem->trigger();
    const DiabloItem *big = character->Document().Data().Items.back();
    QCOMPARE(big->Columns(), 3);
    // The selection is moved to another grid, because a selected item would be painted Yellow and
    // not the Navy checked below.
    select(editor, cell(ItemLocation::Inventory, 0, 0));
    DrawGrid *stash = editor->StashGrid;
    const QImage picture = stash->grab().toImage();
    // The pictures go to the folder named by the environment variable, or to the test's sandbox if
    // it is not set.
    const QString folder = qEnvironmentVariable("QUILLMARK_SHOTS", mSandbox->Folder.path());
    QVERIFY(picture.save(QDir(folder).filePath(QStringLiteral("two-by-three-item.png"))));
    // Navy over all six cells and the lines between them; the cells around it as they were.
    const QRect covered = stash->CellRect(1, 1).united(stash->CellRect(3, 2));
    // The last point is one pixel diagonally past the corner of cell (2, 1), on the lines between
    // cells, which shows that the item is painted as one block.
    for (const QPoint &p : {covered.topLeft(), covered.bottomRight(), covered.center(),
                            stash->CellRect(2, 1).bottomRight() + QPoint(1, 1)})
        QCOMPARE(picture.pixelColor(p), QColor(0, 0, 128));
    // Cell (4, 1) is just right of the item and (1, 3) just below it, so both must keep the empty
    // colour.
    QCOMPARE(picture.pixelColor(stash->CellRect(4, 1).center()), QColor(192, 192, 192));
    QCOMPARE(picture.pixelColor(stash->CellRect(1, 3).center()), QColor(192, 192, 192));

    // A tool tip over a cell it covers names it.
    const QPoint point = stash->CellRect(3, 2).center();
    QHelpEvent help(QEvent::ToolTip, point, stash->mapToGlobal(point));
    QApplication::sendEvent(stash, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), ItemSummary(*big));
    // QToolTip gives no access to the widget it shows, so it is found among the top-level widgets
    // by the name of Qt's internal class. The visibility test passes over a hidden one.
    QWidget *tip = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->inherits("QTipLabel") && w->isVisible())
            tip = w;
    }
    QVERIFY(tip);
    QVERIFY(tip->grab().save(QDir(folder).filePath(QStringLiteral("item-tool-tip.png"))));
    QToolTip::hideText();
}

void ItemsByHandTest::theTaskNameSaysWhoseItemsTheEditorShows()
{
    ItemEditorWindow *editor = editorOf(open(QStringLiteral("Isolde.d2s")));
    QVERIFY(editor);
    const QString caption = QStringLiteral(
        "Warning: Item editing has a high chance of your character getting hosed.  BACKUP FIRST");
    // Only the icon text and the accessible name carry the file name; the window title stays the
    // plain warning.
    const QString name = caption + QStringLiteral(" \u2014 Isolde.d2s");
    QCOMPARE(editor->windowTitle(), caption);
    QCOMPARE(editor->windowIconText(), name);
    QCOMPARE(ChildWindowFrame(editor)->accessibleName(), name);
    // Saved under another name, it follows.
    const QString other = mSandbox->Path(QStringLiteral("Marius.d2s"));
    mSandbox->Dialogs->SaveAnswers.push_back(other);
    mFrame->FileSaveAsItem->trigger();
    QCOMPARE(editor->windowIconText(), caption + QStringLiteral(" \u2014 Marius.d2s"));
}

// The test functions defined below this point run like the others, since Qt finds them through the
// slots declared in the class.
QUILLMARK_TEST_MAIN(ItemsByHandTest)
#include "itemsbyhand_test.moc"

void ItemsByHandTest::theSheetsItemCountFollowsEveryItemChange()
{
    CharacterWindow *character = open(QStringLiteral("hero.d2s"));
    ItemEditorWindow *editor = editorOf(character);
    QVERIFY(editor);
    CharacterDocument &document = character->Document();
    // Reads the caption anew at each call, so every check sees what the character window shows at
    // that moment.
    const auto shownCount = [character] { return character->ItemCountCaption->text(); };
    const auto count = [](int n) { return QStringLiteral("Number of items: %1").arg(n); };
    QCOMPARE(shownCount(), count(4));

    select(editor, InventoryPlace);
    mFrame->DeleteItem->trigger();
    QCOMPARE(document.Data().ItemCount, 3);
    QCOMPARE(shownCount(), count(3));

    select(editor, RingPlace);
    mFrame->CopyItem->trigger();
    select(editor, slot(4));
    mFrame->PasteItem->trigger();
    // Three items were left after the delete, and the pasted copy of the ring brings the count
    // back to 4.
    QCOMPARE(shownCount(), count(4));

    drag(editor, GemmedPlace, editor->BeltGrid, editor->BeltGrid->CellRect(2, 1).center(),
         Qt::ControlModifier);
    // The Ctrl drag adds a copy of the gemmed item, so both the stored count and the caption must
    // go from 4 to 5.
    QCOMPARE(document.Data().ItemCount, 5);
    QCOMPARE(shownCount(), count(5));

    // Undo and Redo too.
    activate(editor);
    mFrame->EditUndoItem->trigger();
    // Undo takes back only the drop, the latest of the three changes, so the count goes to 4 and
    // Redo returns it to 5.
    QCOMPARE(shownCount(), count(4));
    mFrame->EditRedoItem->trigger();
    QCOMPARE(shownCount(), count(5));
}

void ItemsByHandTest::aDeletedItemLeavesNoDataInTheFields()
{
    ItemEditorWindow *editor = editorOf(open(QStringLiteral("hero.d2s")));
    QVERIFY(editor);
    // Taken before anything is selected, this is the measure of empty fields that both ways of
    // removing an item must return to.
    const QStringList nothing = fieldsOf(editor);
    select(editor, InventoryPlace);
    QVERIFY(fieldsOf(editor) != nothing);
    mFrame->DeleteItem->trigger();
    QCOMPARE(editor->SelectedItem(), nullptr);
    QCOMPARE(fieldsOf(editor), nothing);
    // Remove empties the fields as Delete does.
    select(editor, RingPlace);
    QVERIFY(fieldsOf(editor) != nothing);
    editor->RemoveButton->click();
    QCOMPARE(fieldsOf(editor), nothing);
}

void ItemsByHandTest::theItemBoxesTakeNoClickWithNothingSelected()
{
    ItemEditorWindow *editor = editorOf(open(QStringLiteral("hero.d2s")));
    QVERIFY(editor);
    CharacterDocument &document = *editor->ViewedDocument();
    // Before the first selection, and after the selected item was deleted.
    for (const bool deleted : {false, true}) {
        if (deleted) {
            select(editor, InventoryPlace);
            mFrame->DeleteItem->trigger();
        }
        // Taken after the delete, so that only the clicks below could make a difference.
        const QByteArray before = CharacterFileBytes(document.Data());
        for (QCheckBox *box : {editor->IdentifiedCheckBox, editor->SocketedCheckBox}) {
            // The box is compared with its own state before the click, so the check holds whether
            // it was ticked or not.
            const bool ticked = box->isChecked();
            QTest::mouseClick(box, Qt::LeftButton);
            QCOMPARE(box->isChecked(), ticked);
        }
        QCOMPARE(CharacterFileBytes(document.Data()), before);
        // The delete itself modifies the document, so in the second pass only the bytes can show
        // that the clicks did nothing.
        QVERIFY(!document.IsModified() || deleted);
    }
}
