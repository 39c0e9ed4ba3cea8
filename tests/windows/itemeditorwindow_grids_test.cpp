// The item editor's design, its grids and equipment slots: what they show, selecting a place
// with the mouse and the keyboard, and its picture.

#include "support/focus.h"
#include "support/itemeditfixture.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "childwindows.h"
#include "hints.h"
#include "itembasetypes.h"
#include "shape.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace itemeditortest;

// Tests the item editor window through its widgets: fixed texts and sizes, the colours of grid
// cells and equipment shapes, and selection by mouse and keyboard. Tests on an empty character
// check the design, while those on the fixture's sample items check filled places. A click or key
// goes in at a grid or shape, and the result is read from the model's selection, the field widgets
// and the painted pixels. Four fills recur: Silver for empty, Navy for filled, Grey for empty and
// selected, Yellow for filled and selected. The frame is made anew for each test function and data
// row.
class ItemEditorWindowGridsTest : public QObject, private ItemEditFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowDesign();
    void grids_data();
    void grids();
    void equipmentSlots_data();
    void equipmentSlots();
    void characterWithoutItemsIsAllSilver();
    void itemsShowInEveryContainer();
    void selectingACellShowsItsItem();
    void selectingAnEmptyCellDisablesTheFieldsAndKeepsTheirTexts();
    void theRightRingShapeSelectsSlotSeven();
    void keysMoveTheCurrentCell();
    void spaceOrEnterSelectsTheCurrentCell_data();
    void spaceOrEnterSelectsTheCurrentCell();
    void slotsAreReachedAndSelectedByKeyboard();
    void screenshot();
};

// Qt Test calls this before every test function and again for each data row, so no selection or
// focus carries over from one row to the next.
void ItemEditorWindowGridsTest::init()
{
    StartFrame({1100, 800});
}

// Runs after each test even when a check failed and returned early, so the tests themselves need
// no clean-up code.
void ItemEditorWindowGridsTest::cleanup()
{
    FinishWindows();
}

void ItemEditorWindowGridsTest::windowDesign()
{
    // The character window gets the frame's MDI area as its parent; the editor is then opened from
    // it and must end up in that same area.
    auto *character = new CharacterWindow(mFrame->ClientArea);
    ItemEditorWindow *editor = openEditor(character);
    QVERIFY(editor);
    QCOMPARE(editor->objectName(), QStringLiteral("ItemEditForm"));
    QCOMPARE(editor->windowTitle(), QStringLiteral("Warning: Item editing has a high chance of "
                                                   "your character getting hosed.  BACKUP FIRST"));
    QCOMPARE(editor->size(), QSize(595, 496));
    // Compares addresses: the editor must work on the character's own document, not on a copy.
    QCOMPARE(editor->ViewedDocument(), &character->Document());
    QVERIFY(ChildWindowFrame(editor));
    QCOMPARE(ChildWindowFrame(editor)->mdiArea(), mFrame->ClientArea);
    QVERIFY(editor->isVisible());

    // Pairs of object name and exact text. The names matter as much as the texts, because the
    // lookup below goes by object name.
    const QList<std::pair<const char *, QString>> labels = {
        {"Label1", "Inventory:"},
        {"Label2", "Stash:"},
        {"Label3", "Horadric Cube:"},
        {"Label4", "Belt:"},
        {"Label5", "Durability:"},
        {"Label6", " / "},
        {"Label7", "Quantity:"},
        {"Label8", "Item Description:"},
        {"Label9", "Space taken by item (0=unknown):"},
        {"Label10", "Rows:"},
        {"Label11", "Columns:"},
        {"Label13", "Item base type:"},
        // The raw bytes line is empty until the first item shows.
        {"RawDataLabel", ""},
    };
    for (const auto &[name, text] : labels) {
        auto *l = editor->findChild<QLabel *>(QLatin1String(name));
        // The name is passed as the failure message, so a missing widget can be told from the
        // others in the loop.
        QVERIFY2(l, name);
        QCOMPARE(l->text(), text);
        QVERIFY(QRect(QPoint(), editor->size()).contains(l->geometry()));
    }
    auto *group = editor->findChild<QGroupBox *>(QStringLiteral("EquippedGroupBox"));
    QVERIFY(group);
    QCOMPARE(group->title(), QStringLiteral("Equipped Items"));

    const QList<std::pair<const char *, QString>> buttons = {
        {"LoadButton", "Load item into selected slot"},
        {"SaveButton", "Save selected item"},
        {"RemoveButton", "Remove selected item"},
    };
    for (const auto &[name, text] : buttons) {
        auto *b = editor->findChild<QPushButton *>(QLatin1String(name));
        QVERIFY2(b, name);
        QCOMPARE(b->text(), text);
    }
    QCOMPARE(editor->SocketedCheckBox->text(), QStringLiteral("Socketed"));
    QCOMPARE(editor->IdentifiedCheckBox->text(), QStringLiteral("Identified"));
    // The member pointer and the named child must be the same widget, so code that uses either one
    // reaches the same check box.
    QCOMPARE(editor->findChild<QCheckBox *>(QStringLiteral("SocketedCheckBox")),
             editor->SocketedCheckBox);
    QCOMPARE(editor->findChild<QCheckBox *>(QStringLiteral("IdentifiedCheckBox")),
             editor->IdentifiedCheckBox);
    for (const char *name : {"CurrentDurabilityEdit", "MaxDurabilityEdit", "QuantityEdit",
                             "RowsEdit", "ColumnsEdit", "ItemDescriptionEdit"})
        QVERIFY2(editor->findChild<QLineEdit *>(QLatin1String(name)), name);

    auto *types = editor->findChild<QComboBox *>(QStringLiteral("ItemTypeComboBox"));
    QVERIFY(types);
    // Not editable, so a base type can only be picked from the list and never typed.
    QVERIFY(!types->isEditable());
    QCOMPARE(types->count(), 512);
    // Each row must stand at its own index in ItemBaseTypes, since the row number serves as the
    // type number: an item of type 3 shows as currentIndex 3.
    for (int row = 0; row < 512; ++row)
        QCOMPARE(types->itemText(row), QString::fromLatin1(ItemBaseTypes[std::size_t(row)]));
    // No item has been shown yet, so no type is chosen; -1 is Qt's index for that.
    QCOMPARE(types->currentIndex(), -1);

    FileDialogSpec open;
    open.objectName = QStringLiteral("OpenDialog1");
    open.title = QStringLiteral("Choose an item file to put in the selected slot");
    // The comparison is case-sensitive: this filter starts with a small "item files", the save
    // dialog's with a capital.
    open.filter = QStringLiteral("item files (*.item)|*.item|All files (*.*)|*.*");
    open.defaultExtension = QStringLiteral("item");
    open.mustExist = true;
    // The whole specification is compared at once, so a field not set above is expected to hold
    // its default.
    QCOMPARE(editor->OpenItemDialog, open);
    FileDialogSpec save;
    save.objectName = QStringLiteral("SaveDialog1");
    save.title = QStringLiteral("Save item as...");
    save.filter = QStringLiteral("Item files (*.item)|*.item|All files (*.*)|*.*");
    save.defaultExtension = QStringLiteral("item");
    save.overwritePrompt = true;
    QCOMPARE(editor->SaveItemDialog, save);
}

// Only the name, column count and hint differ between the grids; the four rows and the cell size
// are the same for all and are checked in the test itself.
void ItemEditorWindowGridsTest::grids_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("hint");
    QTest::newRow("stash") << "StashGrid" << 6 << "Stash slots";
    QTest::newRow("inventory") << "InventoryGrid" << 10 << "Inventory slots";
    QTest::newRow("belt") << "BeltGrid" << 4 << "Belt slots";
    QTest::newRow("cube") << "CubeGrid" << 3 << "Horadric cube slots";
}

void ItemEditorWindowGridsTest::grids()
{
    QFETCH(QString, name);
    QFETCH(int, columns);
    QFETCH(QString, hint);
    ItemEditorWindow *editor = openEditor(new CharacterWindow(mFrame->ClientArea));
    // Looks the grid up by type and object name together, so a widget of another class with this
    // name would not be found.
    auto *grid = editor->findChild<DrawGrid *>(name);
    QVERIFY(grid);
    QCOMPARE(grid->ColCount(), columns);
    QCOMPARE(grid->RowCount(), 4);
    QCOMPARE(grid->CellRect(0, 0).size(), QSize(25, 25));
    QCOMPARE(grid->toolTip(), hint);
    // The hint is checked twice, as Qt's tool tip and through HintOf; for the equipment shapes
    // these two can differ.
    QCOMPARE(HintOf(grid), hint);
    // Every cell lies inside the grid, and the grid inside the window.
    QVERIFY(grid->rect().contains(grid->CellRect(columns - 1, 3)));
    QVERIFY(QRect(QPoint(), editor->size()).contains(grid->geometry()));
}

// The last column tells whether the hint also appears as a tool tip. Rows with false still carry a
// hint text, but expect an empty tool tip.
void ItemEditorWindowGridsTest::equipmentSlots_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("outline");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("hintShown");
    // The typed parameters let the rows below write a size as {47, 47}, which could not be
    // streamed directly. The outline goes in as an int to match its column, and is compared as an
    // int.
    const auto row = [](const char *name, int number, const char *hint, Shape::Outline outline,
                        QSize size, bool shown) {
        QTest::newRow(name) << name << number << hint << int(outline) << size << shown;
    };
    using O = Shape::Outline;
    // Slot numbers run from 1 to 10, with no slot 0. The hints are compared exactly, including
    // "Slot" or "slot".
    row("HeadShape", 1, "Head slot", O::Circle, {47, 47}, true);
    row("AmuletShape", 2, "Amulet slot", O::Rectangle, {24, 23}, true);
    row("ChestShape", 3, "Chest slot", O::RoundRect, {64, 88}, true);
    row("WeaponShape", 4, "Weapon slot", O::Rectangle, {36, 97}, false);
    row("ShieldShape", 5, "Shield Slot", O::Rectangle, {35, 98}, false);
    row("RingShape1", 6, "Ring Slot", O::Rectangle, {24, 23}, true);
    row("RingShape2", 7, "Ring slot", O::Rectangle, {24, 23}, true);
    row("BeltShape", 8, "Belt slot", O::Rectangle, {65, 24}, false);
    row("FeetShape", 9, "Feet Slot", O::Rectangle, {41, 45}, false);
    row("HandShape", 10, "Hand slot", O::Rectangle, {41, 45}, false);
}

void ItemEditorWindowGridsTest::equipmentSlots()
{
    QFETCH(QString, name);
    QFETCH(int, slot);
    QFETCH(QString, hint);
    QFETCH(int, outline);
    QFETCH(QSize, size);
    QFETCH(bool, hintShown);
    ItemEditorWindow *editor = openEditor(new CharacterWindow(mFrame->ClientArea));
    auto *shape = editor->findChild<Shape *>(name);
    QVERIFY(shape);
    // Ties the slot number to the object name: both lookups must give the same widget.
    QCOMPARE(editor->SlotShape(slot), shape);
    // The shape must be a direct child of the group box; this also makes its geometry and the
    // box's rectangle below share one coordinate system.
    QCOMPARE(shape->parentWidget(), editor->EquippedGroupBox);
    QCOMPARE(int(shape->OutlineKind()), outline);
    QCOMPARE(shape->size(), size);
    QCOMPARE(HintOf(shape), hint);
    // Without a shown hint the tool tip must be empty, although HintOf above still returned the
    // text.
    QCOMPARE(shape->toolTip(), hintShown ? hint : QString());
    QVERIFY(editor->EquippedGroupBox->rect().contains(shape->geometry()));
    // State before the click: empty and not selected, so Silver with a thin outline.
    QCOMPARE(shape->BrushColor(), Silver);
    QCOMPARE(shape->PenWidth(), 1);
    // Any mouse button selects the slot.
    QTest::mouseClick(shape, Qt::RightButton);
    QCOMPARE(editor->Model()->Selection().kind, ItemLocation::Equipped);
    QCOMPARE(editor->Model()->Selection().rowOrSlot, slot);
    // The character has no items, so the selected slot turns Grey; Yellow would mean that it held
    // one.
    QCOMPARE(shape->BrushColor(), Grey);
    QCOMPARE(shape->PenWidth(), 5);
}

void ItemEditorWindowGridsTest::characterWithoutItemsIsAllSilver()
{
    ItemEditorWindow *editor = openEditor(new CharacterWindow(mFrame->ClientArea));
    for (int number = 1; number <= 10; ++number) {
        QCOMPARE(editor->SlotShape(number)->BrushColor(), Silver);
        QCOMPARE(editor->SlotShape(number)->PenWidth(), 1);
    }
    for (ItemLocation kind :
         {ItemLocation::Stash, ItemLocation::Inventory, ItemLocation::Belt, ItemLocation::Cube}) {
        DrawGrid *grid = editor->GridOf(kind);
        // One grab per grid is enough, as nothing changes while its cells are read.
        const QImage image = grid->grab().toImage();
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < grid->ColCount(); ++column) {
                // The cell rectangle is in widget coordinates and is used directly on the image,
                // which relies on a device pixel ratio of 1.
                const QRect r = grid->CellRect(column, row);
                QCOMPARE(image.pixelColor(r.center()), Silver);
                // The corners must be Silver too, so no frame or line is drawn inside an
                // unselected cell. QRect's bottomRight is the last pixel inside: a 25 pixel wide
                // cell starting at x ends at x + 24.
                QCOMPARE(image.pixelColor(r.topLeft()), Silver);
                QCOMPARE(image.pixelColor(r.bottomRight()), Silver);
            }
    }
}

void ItemEditorWindowGridsTest::itemsShowInEveryContainer()
{
    CharacterWindow *character = nullptr;
    // The call also hands back the character window through its second argument, so the test can
    // compare with the items in the document.
    ItemEditorWindow *editor = openSample(nullptr, &character);
    QVERIFY(editor);
    const ItemEditorModel *model = editor->Model();
    const auto &items = character->Document().Data().Items;
    // Cells are given as column, then row: 5, 3 is the last column and last row of the 6 by 4
    // stash. Pointers are compared, so the model must return the document's own item.
    QCOMPARE(model->CellItem(ItemLocation::Stash, 5, 3), items[StashItem]);
    QCOMPARE(model->CellItem(ItemLocation::Inventory, 2, 1), items[InventoryItem]);
    QCOMPARE(model->CellItem(ItemLocation::Belt, 1, 0), items[BeltItem]);
    QCOMPARE(model->CellItem(ItemLocation::Cube, 2, 3), items[CubeItem]);
    QCOMPARE(model->EquippedItem(1), items[HeadItem]);
    QCOMPARE(model->EquippedItem(7), items[RingItem]);
    QCOMPARE(model->EquippedItem(3), items[GemmedChest]);

    QCOMPARE(cellCentre(editor->StashGrid, 5, 3), Navy);
    // The cell next to the stash item stays empty, which would fail if the fill spread or the
    // column were off by one.
    QCOMPARE(cellCentre(editor->StashGrid, 4, 3), Silver);
    QCOMPARE(cellCentre(editor->InventoryGrid, 2, 1), Navy);
    QCOMPARE(cellCentre(editor->BeltGrid, 1, 0), Navy);
    QCOMPARE(cellCentre(editor->BeltGrid, 0, 0), Silver); // the hidden item shows nowhere
    QCOMPARE(cellCentre(editor->CubeGrid, 2, 3), Navy);
    // The item past the inventory's last column appears in no cell.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 10; ++column)
            if (!(column == 2 && row == 1))
                QCOMPARE(cellCentre(editor->InventoryGrid, column, row), Silver);
    for (int number = 1; number <= 10; ++number) {
        // Slots 1, 3 and 7 hold the head item, the chest item and the ring checked above; the
        // other seven must stay Silver.
        const bool filled = number == 1 || number == 3 || number == 7;
        QCOMPARE(editor->SlotShape(number)->BrushColor(), filled ? Navy : Silver);
        // BrushColor is only the shape's setting; this reads the painted centre, so a shape that
        // was set but not repainted properly would fail.
        QCOMPARE(pixel(editor->SlotShape(number), editor->SlotShape(number)->rect().center()),
                 filled ? Navy : Silver);
    }
}

void ItemEditorWindowGridsTest::selectingACellShowsItsItem()
{
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    // Points at the live item in the document. It is changed before the click, because selecting
    // the cell is what fills the fields.
    DiabloItem *item = character->Document().Data().Items[InventoryItem];
    item->SetIdentified(1);
    item->SetRows(2);
    item->SetColumns(1);
    // The byte E9 is é in Latin-1. The field must later show U+00E9, which proves that the
    // description is decoded as Latin-1 and not as UTF-8.
    item->SetDescription("Caf\xE9");

    clickCell(editor->InventoryGrid, 2, 1);
    QCOMPARE(editor->SelectedItem(), item);
    // This value and the next two come from the sample item, not from the setters above. They
    // differ from each other, so swapped fields would show.
    QCOMPARE(editor->CurrentDurabilityEdit->text(), QStringLiteral("103"));
    QCOMPARE(editor->MaxDurabilityEdit->text(), QStringLiteral("203"));
    QCOMPARE(editor->QuantityEdit->text(), QStringLiteral("3"));
    QVERIFY(editor->IdentifiedCheckBox->isChecked());
    QVERIFY(!editor->SocketedCheckBox->isChecked());
    QCOMPARE(editor->RowsEdit->text(), QStringLiteral("2"));
    QCOMPARE(editor->ColumnsEdit->text(), QStringLiteral("1"));
    QCOMPARE(editor->ItemDescriptionEdit->text(), QStringLiteral("Caf\u00E9"));
    QCOMPARE(editor->ItemTypeComboBox->currentIndex(), 3);
    QCOMPARE(editor->RawDataLabel->text(), item->RawDataText());
    // Walks all descendants and keeps only the four kinds of input widget; qobject_cast gives null
    // for the rest, such as labels and grids.
    for (QWidget *field : editor->findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(field) || qobject_cast<QPushButton *>(field) ||
            qobject_cast<QCheckBox *>(field) || qobject_cast<QComboBox *>(field))
            QVERIFY2(field->isEnabled(), qPrintable(field->objectName()));
    // Showing the item changed nothing of it.
    QCOMPARE(item->Identified(), 1u);
    // Filling a check box can fire its change signal, so both flags are read back to show that
    // nothing was written to the item.
    QCOMPARE(item->Socketed(), 0u);

    // The selected cell has a black frame around yellow.
    QCOMPARE(cellCentre(editor->InventoryGrid, 2, 1), Yellow);
    QCOMPARE(cellEdge(editor->InventoryGrid, 2, 1), Black);

    // A selection in another container draws the inventory's current cell like the others.
    clickCell(editor->StashGrid, 0, 0);
    // The inventory cell is still that grid's current cell, but the selection has left it, so it
    // loses both the yellow fill and the black frame.
    QCOMPARE(cellCentre(editor->InventoryGrid, 2, 1), Navy);
    QCOMPARE(cellEdge(editor->InventoryGrid, 2, 1), Navy);
    QCOMPARE(cellCentre(editor->StashGrid, 0, 0), Grey);
    QCOMPARE(cellEdge(editor->StashGrid, 0, 0), Black);

    // Clicking the current cell again selects it again.
    QTest::mouseClick(editor->HeadShape, Qt::LeftButton);
    // Moves the selection to an equipment slot while 0, 0 stays the stash's current cell. The next
    // click therefore changes no current cell and must still select.
    QCOMPARE(editor->SelectedItem(), character->Document().Data().Items[HeadItem]);
    clickCell(editor->StashGrid, 0, 0);
    // The kind is checked as well, since a null item alone would not tell which empty place is
    // selected.
    QCOMPARE(editor->Model()->Selection().kind, ItemLocation::Stash);
    QCOMPARE(editor->SelectedItem(), nullptr);
}

void ItemEditorWindowGridsTest::selectingAnEmptyCellDisablesTheFieldsAndKeepsTheirTexts()
{
    ItemEditorWindow *editor = openSample();
    clickCell(editor->CubeGrid, 2, 3);
    // Texts of the cube item, kept so that they can be compared after the selection moves to an
    // empty cell.
    const QString quantity = editor->QuantityEdit->text();
    const QString raw = editor->RawDataLabel->text();
    clickCell(editor->CubeGrid, 0, 0);
    QCOMPARE(editor->SelectedItem(), nullptr);
    // The list type is spelled out because the members point to different widget classes, from
    // which no common type would be deduced.
    for (QWidget *field : std::initializer_list<QWidget *>{
             editor->CurrentDurabilityEdit, editor->MaxDurabilityEdit, editor->QuantityEdit,
             editor->IdentifiedCheckBox, editor->SocketedCheckBox, editor->SaveButton,
             editor->RemoveButton, editor->ItemTypeComboBox, editor->RowsEdit, editor->ColumnsEdit,
             editor->ItemDescriptionEdit})
        QVERIFY2(!field->isEnabled(), qPrintable(field->objectName()));
    // Loading needs only a place to put the item, so it stays available where saving and removing
    // do not.
    QVERIFY(editor->LoadButton->isEnabled());
    QCOMPARE(editor->QuantityEdit->text(), quantity);
    QCOMPARE(editor->RawDataLabel->text(), raw);
    QCOMPARE(cellCentre(editor->CubeGrid, 0, 0), Grey);
    QCOMPARE(cellCentre(editor->CubeGrid, 2, 3), Navy);
}

void ItemEditorWindowGridsTest::theRightRingShapeSelectsSlotSeven()
{
    ItemEditorWindow *editor = openSample();
    QTest::mouseClick(editor->RingShape2, Qt::LeftButton);
    QCOMPARE(editor->Model()->Selection().rowOrSlot, 7);
    for (int number = 1; number <= 10; ++number) {
        Shape *shape = editor->SlotShape(number);
        const bool filled = number == 1 || number == 3 || number == 7;
        // For slot 7 this gives Yellow, for 1 and 3 Navy, for the rest Silver. The loop covers all
        // ten, so a second selected shape would fail.
        QCOMPARE(shape->BrushColor(), number == 7 ? Yellow : filled ? Navy : Silver);
        QCOMPARE(shape->PenWidth(), number == 7 ? 5 : 1);
    }
    // The wide outline is painted black inside the shape.
    QCOMPARE(pixel(editor->RingShape2, {1, 1}), Black);
    // The outline is 5 wide, so on the left it covers x from 0 to 4. This is its innermost pixel,
    // at half the height of 23; the centre at 11, 11 is already fill.
    QCOMPARE(pixel(editor->RingShape2, {4, 11}), Black);
    QCOMPARE(pixel(editor->RingShape2, editor->RingShape2->rect().center()), Yellow);

    QTest::mouseClick(editor->RingShape1, Qt::LeftButton);
    // Slot 6 is empty in the sample, so a mix-up of the two ring shapes would show here as an
    // item.
    QCOMPARE(editor->SelectedItem(), nullptr);
    QCOMPARE(editor->RingShape1->BrushColor(), Grey);
    QCOMPARE(editor->RingShape1->PenWidth(), 5);
    // The slot left behind goes back to Navy, not Silver, because it still holds its ring.
    QCOMPARE(editor->RingShape2->BrushColor(), Navy);
    QCOMPARE(editor->RingShape2->PenWidth(), 1);
}

void ItemEditorWindowGridsTest::keysMoveTheCurrentCell()
{
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    // Starts on an empty cell one column left of the stash item, so that a single step to the
    // right reaches it.
    clickCell(editor->StashGrid, 4, 3);
    QVERIFY(FocusInActiveWindow(editor->StashGrid));
    QTest::keyClick(editor->StashGrid, Qt::Key_Right);
    QCOMPARE(editor->StashGrid->CurrentColumn(), 5);
    // Moving with an arrow key selects the new cell at once; no Space or Enter is needed within
    // the grid that holds the selection.
    QCOMPARE(editor->SelectedItem(), character->Document().Data().Items[StashItem]);
    QTest::keyClick(editor->StashGrid, Qt::Key_Right); // the last column: no move
    QCOMPARE(editor->StashGrid->CurrentColumn(), 5);
    QTest::keyClick(editor->StashGrid, Qt::Key_Up);
    // For a grid, rowOrSlot holds the row: Up goes from row 3 to row 2, while the column stays at
    // 5, and that cell is empty.
    QCOMPARE(editor->Model()->Selection().rowOrSlot, 2);
    QCOMPARE(editor->SelectedItem(), nullptr);
}

void ItemEditorWindowGridsTest::spaceOrEnterSelectsTheCurrentCell_data()
{
    QTest::addColumn<int>("key");
    // Key codes are stored as int to match the column and turned back into Qt::Key when sent.
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void ItemEditorWindowGridsTest::spaceOrEnterSelectsTheCurrentCell()
{
    QFETCH(int, key);
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    // The first click makes 5, 3 the stash's current cell; the second moves the selection to the
    // inventory. The stash thus keeps a current cell that is not selected, which is the case under
    // test.
    clickCell(editor->StashGrid, 5, 3);
    clickCell(editor->InventoryGrid, 0, 0);
    QCOMPARE(editor->SelectedItem(), nullptr);
    // One pixel in from the cell's corner, where a focus frame would be drawn but the fill shows
    // otherwise.
    const QPoint frameCorner = editor->StashGrid->CellRect(5, 3).topLeft() + QPoint(1, 1);
    // Unfocused, the current cell of a grid that does not hold the selection looks like any
    // other; with the keyboard focus it has a focus frame, and its fill stays.
    QCOMPARE(pixel(editor->StashGrid, frameCorner), Navy);
    QVERIFY(FocusInActiveWindow(editor->StashGrid));
    const QColor corner = pixel(editor->StashGrid, frameCorner);
    // The focus frame may paint this pixel in either colour, so both are accepted; Navy would mean
    // that there is no frame.
    QVERIFY(corner == Black || corner == QColor(Qt::white));
    // Still Navy rather than Yellow: getting the focus does not select the cell, only the key
    // press below does.
    QCOMPARE(cellCentre(editor->StashGrid, 5, 3), Navy);

    QTest::keyClick(editor->StashGrid, Qt::Key(key));
    QCOMPARE(editor->Model()->Selection().kind, ItemLocation::Stash);
    QCOMPARE(editor->SelectedItem(), character->Document().Data().Items[StashItem]);
    QCOMPARE(cellCentre(editor->StashGrid, 5, 3), Yellow);
    QCOMPARE(cellEdge(editor->StashGrid, 5, 3), Black);
}

void ItemEditorWindowGridsTest::slotsAreReachedAndSelectedByKeyboard()
{
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    // A click selects a slot without taking the focus from the field of the item selected.
    clickCell(editor->StashGrid, 5, 3);
    // The stash item is selected first because the field must be enabled to take the focus.
    QVERIFY(FocusInActiveWindow(editor->QuantityEdit));
    QTest::mouseClick(editor->HeadShape, Qt::LeftButton);
    QCOMPARE(editor->Model()->Selection().rowOrSlot, 1);
    // The head slot is filled, so the field stays enabled. With an empty slot it would be
    // disabled, and Qt takes the focus away from a disabled widget.
    QCOMPARE(QApplication::focusWidget(), editor->QuantityEdit);

    // Tab from the last grid reaches the first slot, which then shows a focus frame.
    QVERIFY(FocusInActiveWindow(editor->InventoryGrid));
    // The slot is already selected at this point, so the focus frame is the only difference the
    // later image can show.
    const QImage before = editor->HeadShape->grab().toImage();
    QTest::keyClick(editor->InventoryGrid, Qt::Key_Tab);
    // Fixes the tab order at this point: the inventory grid must come directly before the head
    // shape.
    QCOMPARE(QApplication::focusWidget(), editor->HeadShape);
    QVERIFY(editor->HeadShape->grab().toImage() != before);
    const QPoint centre = editor->HeadShape->rect().center();
    QCOMPARE(pixel(editor->HeadShape, centre), Yellow);

    // Space selects the focused slot, as a press of the mouse does.
    QVERIFY(FocusInActiveWindow(editor->RingShape2));
    QTest::keyClick(editor->RingShape2, Qt::Key_Space);
    QCOMPARE(editor->Model()->Selection().kind, ItemLocation::Equipped);
    QCOMPARE(editor->Model()->Selection().rowOrSlot, 7);
    QCOMPARE(editor->SelectedItem(), character->Document().Data().Items[RingItem]);
    QCOMPARE(editor->RingShape2->BrushColor(), Yellow);
    // The head slot loses the selection but keeps its item, so it returns to Navy.
    QCOMPARE(editor->HeadShape->BrushColor(), Navy);
}

void ItemEditorWindowGridsTest::screenshot()
{
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    // Set before the click, so that the description field in the picture shows this text.
    character->Document().Data().Items[InventoryItem]->SetDescription(
        "The later of two items in one cell");
    clickCell(editor->InventoryGrid, 2, 1);
    // Selects the ring and then the inventory cell again, so the picture is taken after the
    // selection has gone from grid to slot and back.
    QTest::mouseClick(editor->RingShape2, Qt::LeftButton);
    clickCell(editor->InventoryGrid, 2, 1);
    // Moves the frame around the editor, not the editor itself, to the top left of the MDI area,
    // where the 595 by 496 window fits into the main frame.
    ChildWindowFrame(editor)->move(0, 0);
    // The picture is written only when this variable names a file. Without it the test still runs
    // and makes the final check; with it, a failed save fails the test.
    const QString target = qEnvironmentVariable("QUILLMARK_SCREENSHOT");
    if (!target.isEmpty())
        QVERIFY(mFrame->grab().save(target));
    QCOMPARE(cellCentre(editor->InventoryGrid, 2, 1), Yellow);
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included below, after the declaration.
QUILLMARK_TEST_MAIN(ItemEditorWindowGridsTest)
#include "itemeditorwindow_grids_test.moc"
