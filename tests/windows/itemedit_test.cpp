/*
 * Drives the item editor as a user would: a character with eleven sample items is written to a
 * temporary folder, opened in the main frame, and its editor is worked through grids, slots,
 * fields and buttons. Results are read from the items in the document, from painted pixels and
 * from the bytes of written files. File dialogs and message boxes are faked: a test queues the
 * answers before the click and compares the recorded requests and messages afterwards. The sample
 * items are found by their index in the document, so the enum and the order in which they are
 * added belong together.
 */
#include "support/characterfixture.h"
#include "support/fakedialogs.h"
#include "support/focus.h"
#include "support/sandbox.h"
#include "support/testmain.h"

#include "ChildWin.h"
#include "Main.h"
#include "byteorder.h"
#include "characterfile.h"
#include "childwindows.h"
#include "drawgrid.h"
#include "exitevents.h"
#include "filereader.h"
#include "hints.h"
#include "itembasetypes.h"
#include "itemedit.h"
#include "itemfile.h"
#include "savefile.h"
#include "shape.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <tuple>

namespace {

// Offsets in a character file without optional values.
constexpr int ItemCountOffset = Header::Size + Vitals::Size + 2 + SkillCount + 2;
// The item count takes two bytes. The records follow it without gaps, so item n starts at
// FirstItemOffset + n * ItemRecordSize.
constexpr int FirstItemOffset = ItemCountOffset + 2;

// Silver is an empty place, navy one with an item, grey a selected empty place and yellow a
// selected item. Black is the frame of the selection.
const QColor Black(0, 0, 0);
const QColor Navy(0, 0, 128);
const QColor Silver(192, 192, 192);
const QColor Grey(128, 128, 128);
const QColor Yellow(255, 255, 0);

// Remove and Load share this refusal. The texts are compared exactly, including the two spaces
// after the first full stop.
const RecordedMessage GemmedRefusal{
    QStringLiteral("The selected item is gemmed.  Gemmed items cannot currently be moved/removed."),
    QStringLiteral("Sorry, can't do that yet")};

// Comparing the recorded messages with a list of one entry also proves that no second box came up.
QList<RecordedMessage> one(const QString &text, const QString &caption,
                           const QString &informative = QString())
{
    return {{text, caption, informative}};
}

// Takes the column first, as the grid calls do, while ItemPosition holds the row first. So
// cell(ItemLocation::Stash, 5, 3) is column 5 of row 3.
ItemPosition cell(ItemLocation kind, int column, int row)
{
    return {kind, row, column, 0};
}

// An equipped item has no row or column; its slot number goes in the last member.
ItemPosition slot(int number)
{
    return {ItemLocation::Equipped, 0, 0, number};
}

// An item whose record starts with "JM" and its tag, placed by the item's own writer.
std::unique_ptr<DiabloItem> placedItem(const ItemPosition &pos, std::uint8_t tag)
{
    ItemRecord record{};
    record[0] = 'J';
    record[1] = 'M';
    record[4] = tag;
    record[25] = 0x01;
    auto item = std::make_unique<DiabloItem>(record);
    // Each value follows from the tag, so a wrong item or a mixed-up field shows in the number:
    // tag 3 gives quantity 3, current durability 103, maximum durability 203 and type 3.
    item->SetQuantity(tag);
    item->SetCurrentDurability(100u + tag);
    item->SetMaxDurability(200u + tag);
    item->SetItemType(tag);
    item->SetLocation(pos);
    return item;
}

// Items in every container; two share an inventory cell; some have no place in the editor.
enum Sample {
    // These are indexes into the document's items, in the order sampleCharacter() adds them. Each
    // item's tag is its index plus one, so InventoryItem, at 2, has tag 3. A new item needs its
    // place in both lists.
    StashItem,
    HiddenByLater,
    InventoryItem,
    BeltItem,
    CubeItem,
    HeadItem,
    RingItem,
    GemmedChest,
    PastTheInventory,
    SlotTwelve,
    NowhereItem,
    SampleCount
};

// Builds the character that openSample() writes to disk. The stored count and the number of items
// added must agree, since the file carries both.
CharacterData sampleCharacter()
{
    CharacterData data;
    MarkEarlyFormat(data);
    data.CharacterHeader[Header::CharName] = 'Q';
    data.ItemCount = SampleCount;
    data.Items.push_back(*placedItem(cell(ItemLocation::Stash, 5, 3), 1));
    // This item and the next share column 2 of row 1. The editor shows the later one, while the
    // earlier must stay in the character untouched.
    data.Items.push_back(*placedItem(cell(ItemLocation::Inventory, 2, 1), 2));
    data.Items.push_back(*placedItem(cell(ItemLocation::Inventory, 2, 1), 3));
    data.Items.push_back(*placedItem(cell(ItemLocation::Belt, 1, 0), 4));
    data.Items.push_back(*placedItem(cell(ItemLocation::Cube, 2, 3), 5));
    data.Items.push_back(*placedItem(slot(1), 6));
    data.Items.push_back(*placedItem(slot(7), 7));
    data.Items.push_back(*placedItem(slot(3), 8));
    // The two gem bits are the mask 0x60 in byte 6 of the record, so the value 2 is stored as
    // 0x40.
    data.Items.back()->SetGemBits(2);
    // The inventory grid has columns 0 to 9, so column 12 has no cell to show in.
    data.Items.push_back(*placedItem(cell(ItemLocation::Inventory, 12, 0), 9));
    // The editor's slots run from 1 to 10, so slot 12 has no shape either.
    data.Items.push_back(*placedItem(slot(12), 10));
    data.Items.push_back(*placedItem(cell(ItemLocation::Belt, 0, 0), 11));
    // The position says belt cell 0, 0, but with this bit set the item is shown in no cell.
    data.Items.back()->RawBytes[10] |= 0x01;
    data.Items.back()->SetDescription("nowhere");
    return data;
}

// Renders the widget anew on each call, so the colour is that of its present state. The point is
// in the widget's own coordinates.
QColor pixel(QWidget *widget, const QPoint &at)
{
    return widget->grab().toImage().pixelColor(at);
}

// The centre shows the fill, which tells an empty cell from a full one and a selected cell from
// the rest.
QColor cellCentre(DrawGrid *grid, int column, int row)
{
    return pixel(grid, grid->cellRect(column, row).center());
}

// Two pixels in from the corner lies on the black frame of a selected cell; on other cells it
// shows the fill.
QColor cellEdge(DrawGrid *grid, int column, int row)
{
    return pixel(grid, grid->cellRect(column, row).topLeft() + QPoint(2, 2));
}

// Sends a real mouse click to the cell, so the grid's own event handling is tested along with the
// editor.
void clickCell(DrawGrid *grid, int column, int row)
{
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(column, row).center());
}

// Copies the bare record, without the size and description that an item file adds to it.
QByteArray itemBytes(const DiabloItem &item)
{
    return QByteArray(reinterpret_cast<const char *>(item.RawBytes.data()), ItemRecordSize);
}

} // namespace

// Qt Test runs these private slots in turn, with init() and cleanup() around each one and around
// each row of a _data table. The editor belongs to its character window, and that window to the
// frame, so the raw pointers in the tests are valid only while those windows stay open.
class ItemEditTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowDesign();
    void grids_data();
    void grids();
    void equipmentSlots_data();
    void equipmentSlots();
    void fieldsBeforeTheFirstSelection();
    void characterWithoutItemsIsAllSilver();
    void itemsShowInEveryContainer();
    void selectingACellShowsItsItem();
    void selectingAnEmptyCellDisablesTheFieldsAndKeepsTheirTexts();
    void aGemmedItemCannotBeSocketedOrReplaced();
    void theRightRingShapeSelectsSlotSeven();
    void keysMoveTheCurrentCell();
    void spaceOrEnterSelectsTheCurrentCell_data();
    void spaceOrEnterSelectsTheCurrentCell();
    void slotsAreReachedAndSelectedByKeyboard();
    void byteFieldsCommitOnExit_data();
    void byteFieldsCommitOnExit();
    void maxDurabilityLeavesCurrentDurabilityAlone();
    void aTextThatIsNoNumberIsAnError();
    void fieldsWithoutSelectedItemDoNothing();
    void checkBoxesTypeSizeAndDescription();
    void editsAreSavedWithTheCharacter();
    void frameSavesTheEditorsCharacter();
    void editItemsOpensOneEditorAndBringsItToTheFront();
    void closingTheEditorClearsTheCharacterWindowsReference();
    void closingTheCharacterWindowClosesTheEditorFirst();
    void editorLifetimeWithItsCharacterWindow();
    void exportWritesTheItemFile();
    void exportOfAGemmedItemWarnsFirst();
    void exportFailuresKeepTheOldFile();
    void exportThenLoadIntoTheSameCell();
    void loadIntoEmptyCellAndSlot();
    void loadBeforeAnySelection();
    void loadFailuresChangeNothing();
    void shortItemFilesLoadOnlyWithAWholeRecord();
    void removeTwiceRemovesOneItem();
    void gemmedItemsAreRefused();
    void itemChangesAreSavedWithTheCharacter();
    void screenshot();

private:
    std::unique_ptr<TestSandbox> mSandbox;
    std::unique_ptr<TMainForm> mFrame;

    FakeDialogs &dialogs() { return mSandbox->Dialogs.Fake; }
    TMDIChild *openCharacter(const QString &file) { return mFrame->CreateCharacterWindow(file); }
    // Presses the character window's own button. If the window already has an editor, the same
    // press brings that one to the front, so a second call returns the same pointer.
    TItemEditForm *openEditor(TMDIChild *character)
    {
        QTest::mouseClick(character->ItemEditButton, Qt::LeftButton);
        return character->ItemEditor();
    }
    // The sample character in a file, its window and its item editor.
    TItemEditForm *openSample(QString *file = nullptr, TMDIChild **window = nullptr)
    {
        // The character goes through a file and the frame's loader, so its items are the ones read
        // back and not those built here. The document's items must be fetched from the window.
        // Returns null if the character did not open.
        const QString name =
            mSandbox->WriteCharacter(QStringLiteral("sample.d2s"), sampleCharacter());
        TMDIChild *character = openCharacter(name);
        if (file)
            *file = name;
        if (window)
            *window = character;
        return character ? openEditor(character) : nullptr;
    }
    // Types text into the field and leaves it for another field of the editor.
    void typeAndLeave(QLineEdit *field, const QString &text, QWidget *next)
    {
        // A field commits its text when it loses the focus, so the active window and the move to
        // another field are both needed. Nothing is typed for an empty text and the selected text
        // would stay, so a caller who wants an empty field clears it first. A failed check leaves
        // this helper only; the calling test runs on.
        QVERIFY(FocusInActiveWindow(field));
        field->selectAll();
        QTest::keyClicks(field, text);
        next->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QString writeItemFile(const QString &name, const DiabloItem &item)
    {
        const QString file = mSandbox->Path(name);
        // The check sits in a lambda because QCOMPARE returns without a value when it fails, and
        // this function has to return a name.
        [&] { QCOMPARE(WriteItemFile(file, item), std::nullopt); }();
        return file;
    }
};

// The sandbox comes first and goes last, so the frame lives entirely within it. Waiting until the
// window is exposed matters, because the tests send mouse and key events to it and need the focus.
void ItemEditTest::init()
{
    mSandbox = std::make_unique<TestSandbox>();
    QVERIFY(mSandbox->Folder.isValid());
    mFrame = std::make_unique<TMainForm>();
    mFrame->resize(1100, 800);
    mFrame->show();
    QVERIFY(QTest::qWaitForWindowExposed(mFrame.get()));
}

void ItemEditTest::cleanup()
{
    // The hook is set by a free function and belongs to no test object, so it would outlast a test
    // that ended early. It is cleared before anything else is taken down.
    SetWriteFaultHook(nullptr);
    mFrame.reset();
    mSandbox.reset();
}

void ItemEditTest::windowDesign()
{
    // A character window made directly in the frame's client area, with no file behind it, is
    // enough for an editor. Its document has no items.
    auto *character = new TMDIChild(mFrame->ClientArea);
    TItemEditForm *editor = openEditor(character);
    QVERIFY(editor);
    QCOMPARE(editor->objectName(), QStringLiteral("ItemEditForm"));
    QCOMPARE(editor->windowTitle(), QStringLiteral("Warning: Item editing has a high chance of "
                                                   "your character getting hosed.  BACKUP FIRST"));
    QCOMPARE(editor->size(), QSize(595, 496));
    QCOMPARE(editor->ViewedDocument(), &character->Document());
    QVERIFY(ChildWindowFrame(editor));
    QCOMPARE(ChildWindowFrame(editor)->mdiArea(), mFrame->ClientArea);
    QVERIFY(editor->isVisible());

    // The texts are compared to the letter, so the spaces around the slash between the two
    // durability fields count.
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
        // No caption of its own: empty until an item is selected.
        {"RawDataLabel", ""},
    };
    for (const auto &[name, text] : labels) {
        auto *l = editor->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(l, name);
        QCOMPARE(l->text(), text);
        // A label that reaches past the edge of the window would be cut off, so its whole
        // rectangle must lie within.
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
    // The object name and the public member must lead to the same widget, since the tests use both
    // ways to reach one.
    QCOMPARE(editor->findChild<QCheckBox *>(QStringLiteral("SocketedCheckBox")),
             editor->SocketedCheckBox);
    QCOMPARE(editor->findChild<QCheckBox *>(QStringLiteral("IdentifiedCheckBox")),
             editor->IdentifiedCheckBox);
    for (const char *name : {"CurrentDurabilityEdit", "MaxDurabilityEdit", "QuantityEdit",
                             "RowsEdit", "ColumnsEdit", "ItemDescriptionEdit"})
        QVERIFY2(editor->findChild<QLineEdit *>(QLatin1String(name)), name);

    auto *types = editor->findChild<QComboBox *>(QStringLiteral("ItemTypeComboBox"));
    QVERIFY(types);
    QVERIFY(!types->isEditable());
    // The row number is the item's type code, so the list must hold all 512 entries in the table's
    // order. Ring (0x119), for one, has to sit in row 281.
    QCOMPARE(types->count(), 512);
    for (int row = 0; row < 512; ++row)
        QCOMPARE(types->itemText(row), QString::fromLatin1(ItemBaseTypes[std::size_t(row)]));
    // No row is chosen until an item is selected.
    QCOMPARE(types->currentIndex(), -1);

    // The whole request is compared, so the members not set here must have their default values in
    // the editor's dialog too. Loading asks for a file that exists; saving asks before it
    // overwrites one.
    FileDialogSpec open;
    open.objectName = QStringLiteral("OpenDialog1");
    open.title = QStringLiteral("Choose an item file to put in the selected slot");
    open.filter = QStringLiteral("item files (*.item)|*.item|All files (*.*)|*.*");
    open.defaultExtension = QStringLiteral("item");
    open.mustExist = true;
    QCOMPARE(editor->OpenDialog1, open);
    FileDialogSpec save;
    save.objectName = QStringLiteral("SaveDialog1");
    save.title = QStringLiteral("Save item as...");
    save.filter = QStringLiteral("Item files (*.item)|*.item|All files (*.*)|*.*");
    save.defaultExtension = QStringLiteral("item");
    save.overwritePrompt = true;
    QCOMPARE(editor->SaveDialog1, save);
}

// The four grids differ in columns and hint only; the number of rows and the cell size are checked
// as constants in grids().
void ItemEditTest::grids_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("hint");
    QTest::newRow("stash") << "StashGrid" << 6 << "Stash slots";
    QTest::newRow("inventory") << "InventoryGrid" << 10 << "Inventory slots";
    QTest::newRow("belt") << "BeltGrid" << 4 << "Belt slots";
    QTest::newRow("cube") << "CubeGrid" << 3 << "Horadric cube slots";
}

void ItemEditTest::grids()
{
    QFETCH(QString, name);
    QFETCH(int, columns);
    QFETCH(QString, hint);
    TItemEditForm *editor = openEditor(new TMDIChild(mFrame->ClientArea));
    auto *grid = editor->findChild<DrawGrid *>(name);
    QVERIFY(grid);
    QCOMPARE(grid->ColCount(), columns);
    QCOMPARE(grid->RowCount(), 4);
    QCOMPARE(grid->cellRect(0, 0).size(), QSize(25, 25));
    QCOMPARE(grid->toolTip(), hint);
    QCOMPARE(HintOf(grid), hint);
    // Every cell lies inside the grid, and the grid inside the window.
    QVERIFY(grid->rect().contains(grid->cellRect(columns - 1, 3)));
    QVERIFY(QRect(QPoint(), editor->size()).contains(grid->geometry()));
}

// Each row ties an object name to its slot number. Five shapes, with false in the last column,
// carry a hint that HintOf() returns but no tool tip. The hint texts differ in their capitals and
// are compared as they stand.
void ItemEditTest::equipmentSlots_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("outline");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("hintShown");
    const auto row = [](const char *name, int number, const char *hint, Shape::Outline outline,
                        QSize size, bool shown) {
        // The outline travels as an int and equipmentSlots() converts the shape's outline the same
        // way before comparing.
        QTest::newRow(name) << name << number << hint << int(outline) << size << shown;
    };
    using O = Shape::Outline;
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

void ItemEditTest::equipmentSlots()
{
    QFETCH(QString, name);
    QFETCH(int, slot);
    QFETCH(QString, hint);
    QFETCH(int, outline);
    QFETCH(QSize, size);
    QFETCH(bool, hintShown);
    TItemEditForm *editor = openEditor(new TMDIChild(mFrame->ClientArea));
    auto *shape = editor->findChild<Shape *>(name);
    QVERIFY(shape);
    // SlotShape() works by number and findChild() by name; both must lead to one widget, or a
    // click would select a slot other than the one drawn.
    QCOMPARE(editor->SlotShape(slot), shape);
    QCOMPARE(shape->parentWidget(), editor->EquippedGroupBox);
    QCOMPARE(int(shape->outline()), outline);
    QCOMPARE(shape->size(), size);
    QCOMPARE(HintOf(shape), hint);
    QCOMPARE(shape->toolTip(), hintShown ? hint : QString());
    QVERIFY(editor->EquippedGroupBox->rect().contains(shape->geometry()));
    QCOMPARE(shape->brushColor(), Silver);
    QCOMPARE(shape->penWidth(), 1);
    // Any mouse button selects the slot.
    QTest::mouseClick(shape, Qt::RightButton);
    // For an equipped slot rowOrSlot holds the slot number; for a grid it holds the row.
    QCOMPARE(editor->Model()->Selection().kind, ItemLocation::Equipped);
    QCOMPARE(editor->Model()->Selection().rowOrSlot, slot);
    // The slot is empty, so selecting it gives grey and not yellow, and the outline grows from 1
    // to 5.
    QCOMPARE(shape->brushColor(), Grey);
    QCOMPARE(shape->penWidth(), 5);
}

// The state before any selection is not that of an empty cell. Nine controls are enabled here
// although no item is behind them, so their handlers must cope with having no item.
void ItemEditTest::fieldsBeforeTheFirstSelection()
{
    TItemEditForm *editor = openSample();
    QVERIFY(editor);
    for (QWidget *field : std::initializer_list<QWidget *>{
             editor->CurrentDurabilityEdit, editor->MaxDurabilityEdit, editor->QuantityEdit,
             editor->SocketedCheckBox, editor->IdentifiedCheckBox, editor->ItemTypeComboBox,
             editor->LoadButton, editor->SaveButton, editor->RemoveButton})
        QVERIFY2(field->isEnabled(), qPrintable(field->objectName()));
    for (QWidget *field : std::initializer_list<QWidget *>{editor->RowsEdit, editor->ColumnsEdit,
                                                           editor->ItemDescriptionEdit})
        QVERIFY2(!field->isEnabled(), qPrintable(field->objectName()));
    for (QLineEdit *field :
         {editor->CurrentDurabilityEdit, editor->MaxDurabilityEdit, editor->QuantityEdit,
          editor->RowsEdit, editor->ColumnsEdit, editor->ItemDescriptionEdit})
        QVERIFY(field->text().isEmpty());
    QCOMPARE(editor->RawDataLabel->text(), QString());
    QCOMPARE(editor->SelectedItem(), nullptr);
    // Save and Remove do nothing without a selected item.
    QTest::mouseClick(editor->SaveButton, Qt::LeftButton);
    QTest::mouseClick(editor->RemoveButton, Qt::LeftButton);
    // Both buttons are enabled, so the clicks reach their handlers, which must return before any
    // dialog or message.
    QVERIFY(dialogs().SaveRequests.isEmpty());
    QVERIFY(dialogs().Messages.isEmpty());
    QCOMPARE(editor->ViewedDocument()->Data().Items.size(), std::size_t(SampleCount));
}

void ItemEditTest::characterWithoutItemsIsAllSilver()
{
    TItemEditForm *editor = openEditor(new TMDIChild(mFrame->ClientArea));
    for (int number = 1; number <= 10; ++number) {
        QCOMPARE(editor->SlotShape(number)->brushColor(), Silver);
        QCOMPARE(editor->SlotShape(number)->penWidth(), 1);
    }
    for (ItemLocation kind :
         {ItemLocation::Stash, ItemLocation::Inventory, ItemLocation::Belt, ItemLocation::Cube}) {
        DrawGrid *grid = editor->GridOf(kind);
        // One picture of the grid serves all its cells; only the points read from it differ.
        const QImage image = grid->grab().toImage();
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < grid->ColCount(); ++column) {
                const QRect r = grid->cellRect(column, row);
                QCOMPARE(image.pixelColor(r.center()), Silver);
                // The two corners catch a frame or a grid line that the centre would miss: with
                // nothing selected, a cell is silver right to its edges.
                QCOMPARE(image.pixelColor(r.topLeft()), Silver);
                QCOMPARE(image.pixelColor(r.bottomRight()), Silver);
            }
    }
}

void ItemEditTest::itemsShowInEveryContainer()
{
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(nullptr, &character);
    QVERIFY(editor);
    const ItemEditorModel *model = editor->Model();
    const auto &items = character->Document().Data().Items;
    // The model must hand out the document's own items and not copies, or an edit in the editor
    // would never reach the saved character.
    QCOMPARE(model->CellItem(ItemLocation::Stash, 5, 3), items[StashItem]);
    // Two items claim this cell and the later one wins.
    QCOMPARE(model->CellItem(ItemLocation::Inventory, 2, 1), items[InventoryItem]);
    QCOMPARE(model->CellItem(ItemLocation::Belt, 1, 0), items[BeltItem]);
    QCOMPARE(model->CellItem(ItemLocation::Cube, 2, 3), items[CubeItem]);
    QCOMPARE(model->EquippedItem(1), items[HeadItem]);
    QCOMPARE(model->EquippedItem(7), items[RingItem]);
    QCOMPARE(model->EquippedItem(3), items[GemmedChest]);

    QCOMPARE(cellCentre(editor->StashGrid, 5, 3), Navy);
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
        // Slots 1, 3 and 7 hold the head item, the gemmed chest and the ring. The item in slot 12
        // must not turn up in any of the ten shapes.
        const bool filled = number == 1 || number == 3 || number == 7;
        QCOMPARE(editor->SlotShape(number)->brushColor(), filled ? Navy : Silver);
        // The brush is what the shape was told to use and the pixel is what it paints, so both are
        // checked.
        QCOMPARE(pixel(editor->SlotShape(number), editor->SlotShape(number)->rect().center()),
                 filled ? Navy : Silver);
    }
}

void ItemEditTest::selectingACellShowsItsItem()
{
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(nullptr, &character);
    // The item is changed in the document before the click, because the fields are filled when a
    // cell is selected.
    DiabloItem *item = character->Document().Data().Items[InventoryItem];
    item->SetIdentified(1);
    item->SetRows(2);
    item->SetColumns(1);
    // Descriptions are stored as one byte for each character: E9 here must show as an e with an
    // acute accent.
    item->SetDescription("Caf\xE9");

    clickCell(editor->InventoryGrid, 2, 1);
    QCOMPARE(editor->SelectedItem(), item);
    // The item has tag 3, hence 103, 203 and 3. The hidden item in the same cell would give 102,
    // 202 and 2.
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
    // Covers each line edit, button, check box and combo box in the editor, including the three
    // size and description fields that start disabled.
    for (QWidget *field : editor->findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(field) || qobject_cast<QPushButton *>(field) ||
            qobject_cast<QCheckBox *>(field) || qobject_cast<QComboBox *>(field))
            QVERIFY2(field->isEnabled(), qPrintable(field->objectName()));
    // Showing the item changed nothing of it.
    QCOMPARE(item->Identified(), 1u);
    QCOMPARE(item->Socketed(), 0u);

    // The selected cell has a black frame around yellow.
    QCOMPARE(cellCentre(editor->InventoryGrid, 2, 1), Yellow);
    QCOMPARE(cellEdge(editor->InventoryGrid, 2, 1), Black);

    // A selection in another container draws the inventory's current cell like the others.
    clickCell(editor->StashGrid, 0, 0);
    // Cell 2, 1 is still the inventory grid's current cell, but the selection has moved to the
    // stash, so it must lose the yellow and the frame.
    QCOMPARE(cellCentre(editor->InventoryGrid, 2, 1), Navy);
    QCOMPARE(cellEdge(editor->InventoryGrid, 2, 1), Navy);
    QCOMPARE(cellCentre(editor->StashGrid, 0, 0), Grey);
    QCOMPARE(cellEdge(editor->StashGrid, 0, 0), Black);

    // Clicking the current cell again selects it again.
    QTest::mouseClick(editor->HeadShape, Qt::LeftButton);
    QCOMPARE(editor->SelectedItem(), character->Document().Data().Items[HeadItem]);
    clickCell(editor->StashGrid, 0, 0);
    // The stash's current cell was 0, 0 already and did not move. An editor that listened to
    // changes of the cell alone would still have the head selected.
    QCOMPARE(editor->Model()->Selection().kind, ItemLocation::Stash);
    QCOMPARE(editor->SelectedItem(), nullptr);
}

void ItemEditTest::selectingAnEmptyCellDisablesTheFieldsAndKeepsTheirTexts()
{
    TItemEditForm *editor = openSample();
    // The cube item comes first so that the fields hold something; the empty cell after it must
    // leave those texts in place and only disable the fields.
    clickCell(editor->CubeGrid, 2, 3);
    const QString quantity = editor->QuantityEdit->text();
    const QString raw = editor->RawDataLabel->text();
    clickCell(editor->CubeGrid, 0, 0);
    QCOMPARE(editor->SelectedItem(), nullptr);
    for (QWidget *field : std::initializer_list<QWidget *>{
             editor->CurrentDurabilityEdit, editor->MaxDurabilityEdit, editor->QuantityEdit,
             editor->IdentifiedCheckBox, editor->SocketedCheckBox, editor->SaveButton,
             editor->RemoveButton, editor->ItemTypeComboBox, editor->RowsEdit, editor->ColumnsEdit,
             editor->ItemDescriptionEdit})
        QVERIFY2(!field->isEnabled(), qPrintable(field->objectName()));
    // Load is the one control that makes sense for an empty cell, so it alone stays enabled.
    QVERIFY(editor->LoadButton->isEnabled());
    QCOMPARE(editor->QuantityEdit->text(), quantity);
    QCOMPARE(editor->RawDataLabel->text(), raw);
    // The item's old cell falls back to navy when the selection leaves it.
    QCOMPARE(cellCentre(editor->CubeGrid, 0, 0), Grey);
    QCOMPARE(cellCentre(editor->CubeGrid, 2, 3), Navy);
}

void ItemEditTest::aGemmedItemCannotBeSocketedOrReplaced()
{
    TItemEditForm *editor = openSample();
    QTest::mouseClick(editor->ChestShape, Qt::LeftButton);
    // The chest item is the one sample with gem bits set.
    QVERIFY(editor->SelectedItem()->IsGemmed());
    QVERIFY(!editor->SocketedCheckBox->isEnabled());
    QVERIFY(!editor->LoadButton->isEnabled());
    QVERIFY(editor->SaveButton->isEnabled());
    // Remove stays enabled and refuses with a message when pressed, while Load is disabled as well
    // as refused.
    QVERIFY(editor->RemoveButton->isEnabled());
    QVERIFY(editor->IdentifiedCheckBox->isEnabled());
}

void ItemEditTest::theRightRingShapeSelectsSlotSeven()
{
    TItemEditForm *editor = openSample();
    QTest::mouseClick(editor->RingShape2, Qt::LeftButton);
    QCOMPARE(editor->Model()->Selection().rowOrSlot, 7);
    for (int number = 1; number <= 10; ++number) {
        Shape *shape = editor->SlotShape(number);
        const bool filled = number == 1 || number == 3 || number == 7;
        // Slot 7 is selected and holds the ring, so it is yellow. Slots 1 and 3 are full but not
        // selected, and the rest are empty.
        QCOMPARE(shape->brushColor(), number == 7 ? Yellow : filled ? Navy : Silver);
        QCOMPARE(shape->penWidth(), number == 7 ? 5 : 1);
    }
    // The wide outline is painted black inside the shape.
    QCOMPARE(pixel(editor->RingShape2, {1, 1}), Black);
    // With a width of 5 the outline covers pixels 0 to 4, so column 4 is its last one on the left
    // side.
    QCOMPARE(pixel(editor->RingShape2, {4, 11}), Black);
    QCOMPARE(pixel(editor->RingShape2, editor->RingShape2->rect().center()), Yellow);

    QTest::mouseClick(editor->RingShape1, Qt::LeftButton);
    QCOMPARE(editor->SelectedItem(), nullptr);
    QCOMPARE(editor->RingShape1->brushColor(), Grey);
    QCOMPARE(editor->RingShape1->penWidth(), 5);
    // The slot selected before must get back both its fill and its thin outline.
    QCOMPARE(editor->RingShape2->brushColor(), Navy);
    QCOMPARE(editor->RingShape2->penWidth(), 1);
}

void ItemEditTest::keysMoveTheCurrentCell()
{
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(nullptr, &character);
    // Starts one column left of the stash item, so the first press of Right lands on it.
    clickCell(editor->StashGrid, 4, 3);
    QVERIFY(FocusInActiveWindow(editor->StashGrid));
    QTest::keyClick(editor->StashGrid, Qt::Key_Right);
    QCOMPARE(editor->StashGrid->currentColumn(), 5);
    // Moving the current cell with a key selects the new cell at once, with no further key needed.
    QCOMPARE(editor->SelectedItem(), character->Document().Data().Items[StashItem]);
    QTest::keyClick(editor->StashGrid, Qt::Key_Right); // the last column: no move
    QCOMPARE(editor->StashGrid->currentColumn(), 5);
    QTest::keyClick(editor->StashGrid, Qt::Key_Up);
    // Up goes from row 3 to row 2, which is empty in this column. In a grid rowOrSlot is the row.
    QCOMPARE(editor->Model()->Selection().rowOrSlot, 2);
    QCOMPARE(editor->SelectedItem(), nullptr);
}

void ItemEditTest::spaceOrEnterSelectsTheCurrentCell_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void ItemEditTest::spaceOrEnterSelectsTheCurrentCell()
{
    QFETCH(int, key);
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(nullptr, &character);
    // The first click makes 5, 3 the stash's current cell and the second takes the selection to
    // the inventory. The stash is left with a current cell that is not selected, which is the
    // state the key has to act on.
    clickCell(editor->StashGrid, 5, 3);
    clickCell(editor->InventoryGrid, 0, 0);
    QCOMPARE(editor->SelectedItem(), nullptr);
    const QPoint frameCorner = editor->StashGrid->cellRect(5, 3).topLeft() + QPoint(1, 1);
    // Unfocused, the current cell of a grid that does not hold the selection looks like any
    // other; with the keyboard focus it has a focus frame, and its fill stays.
    QCOMPARE(pixel(editor->StashGrid, frameCorner), Navy);
    QVERIFY(FocusInActiveWindow(editor->StashGrid));
    const QColor corner = pixel(editor->StashGrid, frameCorner);
    // The focus frame may paint this pixel in either colour, so both pass; what matters is that it
    // is no longer navy.
    QVERIFY(corner == Black || corner == QColor(Qt::white));
    QCOMPARE(cellCentre(editor->StashGrid, 5, 3), Navy);

    QTest::keyClick(editor->StashGrid, Qt::Key(key));
    // The current cell does not move here, so it is the key alone that brings the selection back
    // to the stash.
    QCOMPARE(editor->Model()->Selection().kind, ItemLocation::Stash);
    QCOMPARE(editor->SelectedItem(), character->Document().Data().Items[StashItem]);
    QCOMPARE(cellCentre(editor->StashGrid, 5, 3), Yellow);
    QCOMPARE(cellEdge(editor->StashGrid, 5, 3), Black);
}

void ItemEditTest::slotsAreReachedAndSelectedByKeyboard()
{
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(nullptr, &character);
    // A click selects a slot without taking the focus.
    QVERIFY(FocusInActiveWindow(editor->QuantityEdit));
    QTest::mouseClick(editor->HeadShape, Qt::LeftButton);
    QCOMPARE(editor->Model()->Selection().rowOrSlot, 1);
    QCOMPARE(QApplication::focusWidget(), editor->QuantityEdit);

    // Tab from the last grid reaches the first slot, which then shows a focus frame.
    QVERIFY(FocusInActiveWindow(editor->InventoryGrid));
    const QImage before = editor->HeadShape->grab().toImage();
    // The inventory grid must stand right before the head slot in the tab order.
    QTest::keyClick(editor->InventoryGrid, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), editor->HeadShape);
    QVERIFY(editor->HeadShape->grab().toImage() != before);
    const QPoint centre = editor->HeadShape->rect().center();
    // The head was selected by the click above, so its fill stays yellow; the focus frame is drawn
    // on top and changes only part of the picture.
    QCOMPARE(pixel(editor->HeadShape, centre), Yellow);

    // Space selects the focused slot, as a press of the mouse does.
    QVERIFY(FocusInActiveWindow(editor->RingShape2));
    QTest::keyClick(editor->RingShape2, Qt::Key_Space);
    QCOMPARE(editor->Model()->Selection().kind, ItemLocation::Equipped);
    QCOMPARE(editor->Model()->Selection().rowOrSlot, 7);
    QCOMPARE(editor->SelectedItem(), character->Document().Data().Items[RingItem]);
    QCOMPARE(editor->RingShape2->brushColor(), Yellow);
    // The head loses the selection when the ring gets it, but keeps navy because it still holds an
    // item.
    QCOMPARE(editor->HeadShape->brushColor(), Navy);
}

void ItemEditTest::byteFieldsCommitOnExit_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("stored");
    const QString quantity = QStringLiteral("Max quantity is 255");
    const QString durability = QStringLiteral("Max durability is 255");
    // For a refused value the last column is what the item had before. The test edits the item
    // with tag 3, so that is 3 for the quantity, 103 for the current durability and 203 for the
    // maximum.
    QTest::newRow("quantity 256") << "QuantityEdit"
                                  << "256" << quantity << 3;
    QTest::newRow("quantity 999") << "QuantityEdit"
                                  << "999" << quantity << 3;
    QTest::newRow("quantity 255") << "QuantityEdit"
                                  << "255" << QString() << 255;
    // Only numbers above 255 are refused. A negative one is stored as its low byte without a
    // message: -1 becomes 255, and -99 becomes 256 - 99 = 157.
    QTest::newRow("quantity -1") << "QuantityEdit"
                                 << "-1" << QString() << 255;
    QTest::newRow("quantity -99") << "QuantityEdit"
                                  << "-99" << QString() << 157;
    QTest::newRow("quantity 0") << "QuantityEdit"
                                << "0" << QString() << 0;
    QTest::newRow("current 256") << "CurrentDurabilityEdit"
                                 << "256" << durability << 103;
    QTest::newRow("current 7") << "CurrentDurabilityEdit"
                               << "7" << QString() << 7;
    QTest::newRow("max 300") << "MaxDurabilityEdit"
                             << "300" << durability << 203;
    QTest::newRow("max 255") << "MaxDurabilityEdit"
                             << "255" << QString() << 255;
}

void ItemEditTest::byteFieldsCommitOnExit()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, stored);
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(nullptr, &character);
    DiabloItem *item = character->Document().Data().Items[InventoryItem];
    clickCell(editor->InventoryGrid, 2, 1);
    auto *edit = editor->findChild<QLineEdit *>(field);
    // A copy of the record, so that the stored bytes can be compared before and after the commit.
    const ItemRecord before = item->RawBytes;

    QVERIFY(FocusInActiveWindow(edit));
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // Nothing is stored while the field has the focus.
    QCOMPARE(item->RawBytes, before);
    // Taking the focus away is what makes the field commit.
    editor->RowsEdit->setFocus(Qt::TabFocusReason);

    const std::uint32_t value = field == "QuantityEdit"            ? item->Quantity()
                                : field == "CurrentDurabilityEdit" ? item->CurrentDurability()
                                                                   : item->MaxDurability();
    QCOMPARE(int(value), stored);
    // The field shows the stored value afterwards: the old number after a refusal, and 255 after
    // -1 was typed.
    QCOMPARE(edit->text(), QString::number(stored));
    if (message.isEmpty())
        QVERIFY(dialogs().Messages.isEmpty());
    else
        QCOMPARE(dialogs().Messages, one(message, QStringLiteral("Number too big")));
    // Only the edited field changed in the record.
    DiabloItem expected(before);
    if (field == "QuantityEdit")
        expected.SetQuantity(std::uint32_t(stored));
    else if (field == "CurrentDurabilityEdit")
        expected.SetCurrentDurability(std::uint32_t(stored));
    else
        expected.SetMaxDurability(std::uint32_t(stored));
    QCOMPARE(item->RawBytes, expected.RawBytes);
}

void ItemEditTest::maxDurabilityLeavesCurrentDurabilityAlone()
{
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(nullptr, &character);
    QTest::mouseClick(editor->HeadShape, Qt::LeftButton);
    // The head item has tag 6, so its durabilities start at 106 and 206. Only the maximum may
    // change, to 200.
    typeAndLeave(editor->MaxDurabilityEdit, QStringLiteral("200"), editor->QuantityEdit);
    DiabloItem *head = character->Document().Data().Items[HeadItem];
    QCOMPARE(head->MaxDurability(), 200u);
    QCOMPARE(head->CurrentDurability(), 106u);
    QCOMPARE(editor->MaxDurabilityEdit->text(), QStringLiteral("200"));
    QCOMPARE(editor->CurrentDurabilityEdit->text(), QStringLiteral("106"));
}

void ItemEditTest::aTextThatIsNoNumberIsAnError()
{
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(nullptr, &character);
    DiabloItem *item = character->Document().Data().Items[CubeItem];
    clickCell(editor->CubeGrid, 2, 3);
    const ItemRecord before = item->RawBytes;
    // A byte field and a size field are both tried. The fields that the focus moves to hold 205
    // and 105, which are numbers, so leaving them adds no error of their own.
    for (QLineEdit *edit : {editor->QuantityEdit, editor->RowsEdit}) {
        dialogs().ErrorBoxes.clear();
        edit->clear();
        typeAndLeave(edit, QStringLiteral("x"), editor->MaxDurabilityEdit);
        // The error box may come up after the focus change has returned, so the check keeps trying
        // for a while.
        QTRY_COMPARE(dialogs().ErrorBoxes, one(QStringLiteral("'x' is not a valid integer value."),
                                               QStringLiteral("Quillmark")));
        // The wrong text stays in the field, where the user can correct it, and the item keeps its
        // old value.
        QCOMPARE(edit->text(), QStringLiteral("x"));
        dialogs().ErrorBoxes.clear();
        // An empty field is no number either.
        edit->clear();
        typeAndLeave(edit, QString(), editor->CurrentDurabilityEdit);
        QTRY_COMPARE(dialogs().ErrorBoxes.size(), 1);
        QCOMPARE(dialogs().ErrorBoxes[0].text, QStringLiteral("'' is not a valid integer value."));
    }
    QCOMPARE(item->RawBytes, before);
    QCOMPARE(item->Rows(), 0);
    // Errors in a number have a list of their own; the editor's own messages, such as the one for
    // a number too big, must not appear with them.
    QVERIFY(dialogs().Messages.isEmpty());
}

void ItemEditTest::fieldsWithoutSelectedItemDoNothing()
{
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(nullptr, &character);
    // Takes a copy of each record, since with no item selected there is none that may change.
    std::vector<ItemRecord> before;
    for (const auto &item : character->Document().Data().Items)
        before.push_back(item->RawBytes);
    typeAndLeave(editor->QuantityEdit, QStringLiteral("999"), editor->MaxDurabilityEdit);
    typeAndLeave(editor->MaxDurabilityEdit, QStringLiteral("abc"), editor->QuantityEdit);
    editor->IdentifiedCheckBox->click();
    editor->SocketedCheckBox->click();
    // Error boxes can come up late, so the test gives them time before it claims that there were
    // none.
    QTest::qWait(10);
    QVERIFY(dialogs().Messages.isEmpty());
    QVERIFY(dialogs().ErrorBoxes.isEmpty());
    // With an item selected, 999 would be refused and replaced by the old quantity. Without one
    // the text is not even looked at, nor is abc.
    QCOMPARE(editor->QuantityEdit->text(), QStringLiteral("999"));
    for (std::size_t i = 0; i < before.size(); ++i)
        QCOMPARE(character->Document().Data().Items[i]->RawBytes, before[i]);
}

void ItemEditTest::checkBoxesTypeSizeAndDescription()
{
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(nullptr, &character);
    DiabloItem *item = character->Document().Data().Items[BeltItem];
    clickCell(editor->BeltGrid, 1, 0);

    // The click goes to the left end of the widget, where the box itself is drawn, at half its
    // height.
    QTest::mouseClick(editor->IdentifiedCheckBox, Qt::LeftButton, {},
                      QPoint(6, editor->IdentifiedCheckBox->height() / 2));
    QCOMPARE(item->Identified(), 1u);
    QTest::mouseClick(editor->SocketedCheckBox, Qt::LeftButton, {},
                      QPoint(6, editor->SocketedCheckBox->height() / 2));
    QCOMPARE(item->Socketed(), 1u);
    editor->SocketedCheckBox->click();
    QCOMPARE(item->Socketed(), 0u);

    // The user's pick of "Ring (0x119)" stores 281; setting the index from code stores nothing.
    const int ring = editor->ItemTypeComboBox->findText(QStringLiteral("Ring (0x119)"));
    // Row and type code are the same number: 0x119 is 281.
    QCOMPARE(ring, 281);
    QVERIFY(FocusInActiveWindow(editor->ItemTypeComboBox));
    editor->ItemTypeComboBox->setCurrentIndex(ring - 1);
    // The index was set from code, which stores nothing, so the belt item still has its tag, 4, as
    // its type. The Down key then goes one row further as the user's own choice.
    QCOMPARE(item->ItemType(), 4u);
    QTest::keyClick(editor->ItemTypeComboBox, Qt::Key_Down);
    QCOMPARE(editor->ItemTypeComboBox->currentIndex(), ring);
    QCOMPARE(item->ItemType(), 281u);

    typeAndLeave(editor->RowsEdit, QStringLiteral("3"), editor->ColumnsEdit);
    QCOMPARE(item->Rows(), 3);
    // A lone minus can be typed, as it may begin a negative number, but it is no number by itself.
    // It raises an error and the columns stay at 0.
    typeAndLeave(editor->ColumnsEdit, QStringLiteral("-"), editor->RowsEdit);
    QTRY_COMPARE(dialogs().ErrorBoxes.size(), 1);
    QCOMPARE(item->Columns(), 0);
    typeAndLeave(editor->ColumnsEdit, QStringLiteral("2"), editor->RowsEdit);
    QCOMPARE(item->Columns(), 2);
    // A code set from outside the field's typed limit still shows whole.
    item->SetRows(-12);
    // The fields are filled on selection only, so another item has to be selected and the belt
    // item selected again before -12 can show.
    QTest::mouseClick(editor->HeadShape, Qt::LeftButton);
    clickCell(editor->BeltGrid, 1, 0);
    QCOMPARE(editor->RowsEdit->text(), QStringLiteral("-12"));

    const QString longText(5000, QLatin1Char('d'));
    QVERIFY(FocusInActiveWindow(editor->ItemDescriptionEdit));
    editor->ItemDescriptionEdit->setText(longText + QStringLiteral("\u00FF"));
    // Even a long text set from code reaches the item only when the field loses the focus.
    QVERIFY(item->Description().isEmpty());
    editor->RowsEdit->setFocus(Qt::TabFocusReason);
    // The last character, U+00FF, must end up as the single byte FF and not as two bytes of UTF-8.
    QCOMPARE(item->Description(), QByteArray(5000, 'd') + '\xFF');
}

void ItemEditTest::editsAreSavedWithTheCharacter()
{
    QString file;
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(&file, &character);
    // The whole file is kept as it was before the edits and one record in it is replaced below, so
    // a change to any other byte of the character fails the test.
    QByteArray expected = ReadBytes(file);
    clickCell(editor->StashGrid, 5, 3);
    typeAndLeave(editor->QuantityEdit, QStringLiteral("42"), editor->MaxDurabilityEdit);
    typeAndLeave(editor->MaxDurabilityEdit, QStringLiteral("250"), editor->QuantityEdit);
    editor->IdentifiedCheckBox->click();
    // With an empty name the character is saved to the file it came from.
    QVERIFY(character->SaveCharacterData(QString()));

    DiabloItem reference(reinterpret_cast<const std::uint8_t *>(expected.constData()) +
                         FirstItemOffset + StashItem * ItemRecordSize);
    // The same three edits are applied to the old record through the item's setters. The stash
    // item is index 0, so its record starts right at FirstItemOffset.
    reference.SetQuantity(42);
    reference.SetMaxDurability(250);
    reference.SetIdentified(1);
    expected.replace(FirstItemOffset + StashItem * ItemRecordSize, ItemRecordSize,
                     itemBytes(reference));
    QCOMPARE(ReadBytes(file), expected);
}

void ItemEditTest::frameSavesTheEditorsCharacter()
{
    QString file;
    TMDIChild *character = nullptr;
    const QString other =
        mSandbox->WriteCharacter(QStringLiteral("other.d2s"), SampleCharacter(1, 1));
    TItemEditForm *editor = openSample(&file, &character);
    // The second character is opened last, so a frame that saved the newest character instead of
    // the editor's would write the wrong file.
    TMDIChild *second = openCharacter(other);
    const QByteArray otherBytes = ReadBytes(other);
    BringChildWindowToFront(editor);
    // The editor, and no character window, is now current: the frame has to find the character
    // behind it.
    QCOMPARE(mFrame->ClientArea->currentSubWindow(), ChildWindowFrame(editor));
    QVERIFY(mFrame->FileSaveItem->isEnabled());
    QVERIFY(mFrame->FileSaveAsItem->isEnabled());

    clickCell(editor->CubeGrid, 2, 3);
    editor->IdentifiedCheckBox->click();
    // A value still being typed in the editor stays in its field.
    QVERIFY(FocusInActiveWindow(editor->QuantityEdit));
    editor->QuantityEdit->selectAll();
    QTest::keyClicks(editor->QuantityEdit, QStringLiteral("77"));
    mFrame->FileSaveItem->trigger();
    QCOMPARE(ReadBytes(file), CharacterFileBytes(character->Document().Data()));
    QCOMPARE(character->Document().Data().Items[CubeItem]->Identified(), 1u);
    // The cube item keeps its tag, 5, as quantity. Saving from the menu takes no focus from the
    // field, so the typed 77 is not committed.
    QCOMPARE(character->Document().Data().Items[CubeItem]->Quantity(), 5u);
    QCOMPARE(ReadBytes(other), otherBytes);

    const QString copy = mSandbox->Path(QStringLiteral("copy.d2s"));
    dialogs().SaveAnswers.push_back(copy);
    mFrame->FileSaveAsItem->trigger();
    QCOMPARE(ReadBytes(copy), CharacterFileBytes(character->Document().Data()));
    // Save As gives the character its new name; the other window must keep its own.
    QCOMPARE(character->Document().FileName(), copy);
    QCOMPARE(second->Document().FileName(), other);
    QVERIFY(dialogs().Messages.isEmpty());

    // File > Close with the editor current closes the editor only.
    QPointer<TItemEditForm> guard(editor);
    BringChildWindowToFront(editor);
    mFrame->FileCloseItem->trigger();
    QTRY_VERIFY(!guard);
    QCOMPARE(character->ItemEditor(), nullptr);
    // The two character windows are left.
    QCOMPARE(mFrame->ClientArea->subWindowList().size(), 2);
}

void ItemEditTest::editItemsOpensOneEditorAndBringsItToTheFront()
{
    TMDIChild *character = openCharacter(mSandbox->WriteCharacter("a.d2s", sampleCharacter()));
    TItemEditForm *editor = openEditor(character);
    QVERIFY(editor);
    QCOMPARE(mFrame->ClientArea->currentSubWindow(), ChildWindowFrame(editor));
    BringChildWindowToFront(character);
    QCOMPARE(mFrame->ClientArea->currentSubWindow(), ChildWindowFrame(character));
    QCOMPARE(openEditor(character), editor);
    // Two windows, the character's and one editor: the second press must not have added another.
    QCOMPARE(mFrame->ClientArea->subWindowList().size(), 2);
    QCOMPARE(mFrame->ClientArea->currentSubWindow(), ChildWindowFrame(editor));
}

void ItemEditTest::closingTheEditorClearsTheCharacterWindowsReference()
{
    TMDIChild *character = openCharacter(mSandbox->WriteCharacter("a.d2s", sampleCharacter()));
    QPointer<TItemEditForm> editor = openEditor(character);
    CloseChildWindow(editor);
    // The reference has to be gone at once, while the editor itself may still be waiting to be
    // deleted; otherwise a new press could reach the closing one.
    QCOMPARE(character->ItemEditor(), nullptr);
    QTRY_VERIFY(!editor);
    QCOMPARE(character->Document().Data().Items.size(), std::size_t(SampleCount));
    // A new click opens a new editor with the tables built again.
    TItemEditForm *again = openEditor(character);
    QVERIFY(again);
    QCOMPARE(again->Model()->EquippedItem(7), character->Document().Data().Items[RingItem]);
}

void ItemEditTest::closingTheCharacterWindowClosesTheEditorFirst()
{
    TMDIChild *character = openCharacter(mSandbox->WriteCharacter("a.d2s", sampleCharacter()));
    QPointer<TItemEditForm> editor = openEditor(character);
    QPointer<TMDIChild> guard(character);
    clickCell(editor->StashGrid, 5, 3);

    // When the editor's close event arrives, the items are all still there.
    std::size_t itemsAtEditorClose = 0;
    bool editorClosed = false;
    struct CloseWatch : QObject {
        // Called when the close event arrives, before the editor handles it.
        std::function<void()> seen;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Close)
                seen();
            // False lets the event go on to the editor, so watching does not change how it closes.
            return false;
        }
    } watch;
    watch.seen = [&] {
        editorClosed = true;
        itemsAtEditorClose = character->Document().Data().Items.size();
    };
    editor->installEventFilter(&watch);
    CloseChildWindow(character);
    QVERIFY(editorClosed);
    QCOMPARE(itemsAtEditorClose, std::size_t(SampleCount));
    // The editor may still exist for a moment, but then it must have let go of its model, whose
    // items go with the character.
    QCOMPARE(editor ? editor->Model() : nullptr, nullptr);
    QTRY_VERIFY(!editor);
    QTRY_VERIFY(!guard);
    QVERIFY(mFrame->ClientArea->subWindowList().isEmpty());
}

void ItemEditTest::editorLifetimeWithItsCharacterWindow()
{
    const QString file = mSandbox->WriteCharacter("a.d2s", sampleCharacter());
    // Twelve rounds run each of the four ways to close three times, always with a cell and a slot
    // having been selected, so that the editor has something to let go of.
    for (int round = 0; round < 12; ++round) {
        TMDIChild *character = openCharacter(file);
        QPointer<TMDIChild> characterGuard(character);
        QPointer<TItemEditForm> editor = openEditor(character);
        clickCell(editor->InventoryGrid, 2, 1);
        QTest::mouseClick(editor->RingShape2, Qt::LeftButton);
        switch (round % 4) {
        case 0: // the editor first, then the character window
            CloseChildWindow(editor);
            QTRY_VERIFY(!editor);
            CloseChildWindow(character);
            break;
        case 1: // the character window with its editor open
            CloseChildWindow(character);
            break;
        case 2: // the editor reopened, then both by the frame's Close
            CloseChildWindow(editor);
            QTRY_VERIFY(!editor);
            editor = openEditor(character);
            mFrame->FileCloseItem->trigger();
            QTRY_VERIFY(!editor);
            // The frame's Close acts on the current window, so the first one took the editor and
            // the character must be brought forward for the second.
            BringChildWindowToFront(character);
            mFrame->FileCloseItem->trigger();
            break;
        case 3: // both open while the window paints them, then the character window
            editor->repaint();
            CloseChildWindow(character);
            QVERIFY(!editor || !editor->Model());
            break;
        }
        QTRY_VERIFY(!editor);
        QTRY_VERIFY(!characterGuard);
    }
    QVERIFY(mFrame->ClientArea->subWindowList().isEmpty());

    // The program ends with both windows open: they go without being closed.
    TMDIChild *character = openCharacter(file);
    QPointer<TItemEditForm> editor = openEditor(character);
    clickCell(editor->StashGrid, 5, 3);
    // Deleting the frame takes its child windows with it and sends them no close event, so the
    // editor has to be gone as soon as this returns.
    mFrame.reset();
    QVERIFY(!editor);
    // Gives the rest of the test object a frame again after the old one was destroyed.
    mFrame = std::make_unique<TMainForm>();
}

void ItemEditTest::exportWritesTheItemFile()
{
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(nullptr, &character);
    DiabloItem *item = character->Document().Data().Items[StashItem];
    clickCell(editor->StashGrid, 5, 3);
    const QString target = mSandbox->Path(QStringLiteral("plain.item"));
    dialogs().SaveAnswers.push_back(target);
    QTest::mouseClick(editor->SaveButton, Qt::LeftButton);
    QCOMPARE(dialogs().SaveRequests, QList<FileDialogSpec>{editor->SaveDialog1});
    QVERIFY(dialogs().Messages.isEmpty());
    const QByteArray bytes = ReadBytes(target);
    // An item without a description takes 39 bytes: the 27 of the record and 12 more, of which the
    // last four are zero here.
    QCOMPARE(bytes.size(), 39);
    QCOMPARE(bytes.left(27), itemBytes(*item));
    QCOMPARE(bytes.right(4), QByteArray(4, '\0'));

    item->SetRows(2);
    item->SetColumns(3);
    item->SetDescription("My sword");
    dialogs().SaveAnswers.push_back(target);
    editor->SaveButton->click();
    QCOMPARE(ReadBytes(target), ItemFileBytes(*item));
    // The description is added at the end with one byte for each character, 8 for this one.
    QCOMPARE(ReadBytes(target).size(), 39 + 8);

    // A cancelled dialog writes nothing.
    const QByteArray kept = ReadBytes(target);
    item->SetDescription("other");
    // No answer is queued this time, which the fake dialog treats as a cancelled one.
    editor->SaveButton->click();
    QCOMPARE(ReadBytes(target), kept);
}

void ItemEditTest::exportOfAGemmedItemWarnsFirst()
{
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(nullptr, &character);
    QTest::mouseClick(editor->ChestShape, Qt::LeftButton);
    const QString target = mSandbox->Path(QStringLiteral("gemmed.item"));
    dialogs().SaveAnswers.push_back(target);
    // Starts at -1, a value no count can have, so a message that never came would not pass for one
    // that came before the dialog.
    int requestsWhileNotice = -1;
    dialogs().WhileMessageShown = [&](const RecordedMessage &) {
        requestsWhileNotice = int(dialogs().SaveRequests.size());
    };
    editor->SaveButton->click();
    QCOMPARE(dialogs().Messages,
             one(QStringLiteral("Selected item is gemmed, and the gems will NOT be saved with it"),
                 QStringLiteral("Notice:")));
    // No file had been asked for while the notice was up, so the user reads it before choosing a
    // name.
    QCOMPARE(requestsWhileNotice, 0);
    // The file still carries the gem bits.
    QCOMPARE(ReadBytes(target), ItemFileBytes(*character->Document().Data().Items[GemmedChest]));
    // Byte 6 holds the gem bits under the mask 0x60, and the sample's value 2 stands there as
    // 0x40.
    QCOMPARE(std::uint8_t(ReadBytes(target)[6]) & 0x60, 0x40);
}

void ItemEditTest::exportFailuresKeepTheOldFile()
{
    TItemEditForm *editor = openSample();
    clickCell(editor->StashGrid, 5, 3);
    const QString target = mSandbox->Path(QStringLiteral("old.item"));
    // An existing file is put there first, so the test can tell whether a failed save damaged it.
    QVERIFY(WriteBytes(target, "old item file"));

    // The hook refuses each write, so the save fails after the file could be opened. It is lifted
    // again before the first check, which could end the test.
    SetWriteFaultHook([](std::int64_t, std::int64_t) { return false; });
    dialogs().SaveAnswers.push_back(target);
    editor->SaveButton->click();
    SetWriteFaultHook(nullptr);
    // Each box names the file.
    QCOMPARE(dialogs().Messages, one(QStringLiteral("Failed to write file"),
                                     QStringLiteral("Error"), QDir::toNativeSeparators(target)));
    QCOMPARE(ReadBytes(target), QByteArray("old item file"));

    dialogs().Messages.clear();
    // The folder does not exist, so this save fails already on opening and gives the other
    // message.
    const QString missing = mSandbox->Path(QStringLiteral("missing/folder/x.item"));
    dialogs().SaveAnswers.push_back(missing);
    editor->SaveButton->click();
    QCOMPARE(dialogs().Messages, one(QStringLiteral("Failed to open file"), QStringLiteral("Error"),
                                     QDir::toNativeSeparators(missing)));
}

void ItemEditTest::exportThenLoadIntoTheSameCell()
{
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(nullptr, &character);
    DiabloItem *item = character->Document().Data().Items[InventoryItem];
    item->SetRows(2);
    item->SetColumns(1);
    item->SetDescription("Shako");
    // The record is kept before the load, because the load replaces the item and the old pointer
    // must not be used after it.
    const ItemRecord record = item->RawBytes;
    clickCell(editor->InventoryGrid, 2, 1);
    const QString file = mSandbox->Path(QStringLiteral("shako.item"));
    dialogs().SaveAnswers.push_back(file);
    editor->SaveButton->click();

    dialogs().OpenAnswers.push_back(file);
    QTest::mouseClick(editor->LoadButton, Qt::LeftButton);
    QCOMPARE(dialogs().OpenRequests, QList<FileDialogSpec>{editor->OpenDialog1});
    QVERIFY(dialogs().Messages.isEmpty());
    auto &items = character->Document().Data().Items;
    // The selected item is replaced: one goes and one comes, so the count stays. The new item
    // stands at the end of the list and not at the old index.
    QCOMPARE(character->Document().Data().ItemCount, std::uint16_t(SampleCount));
    QCOMPARE(items.size(), std::size_t(SampleCount));
    DiabloItem *loaded = items.back();
    QCOMPARE(editor->SelectedItem(), loaded);
    // The item goes back to the cell it was saved from, so even the position in the record is the
    // same.
    QCOMPARE(loaded->RawBytes, record);
    QCOMPARE(loaded->Rows(), 2);
    QCOMPARE(loaded->Columns(), 1);
    QCOMPARE(loaded->Description(), QByteArray("Shako"));
    QCOMPARE(editor->ItemDescriptionEdit->text(), QStringLiteral("Shako"));
    QCOMPARE(editor->Model()->CellItem(ItemLocation::Inventory, 2, 1), loaded);
    // The earlier item of that cell is still there, where it was.
    QCOMPARE(items[HiddenByLater]->DecodeLocation(), cell(ItemLocation::Inventory, 2, 1));
    QCOMPARE(cellCentre(editor->InventoryGrid, 2, 1), Yellow);
}

void ItemEditTest::loadIntoEmptyCellAndSlot()
{
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(nullptr, &character);
    // An item from the inventory, saved from slot 7 of another character.
    auto ring = placedItem(slot(7), 40);
    // Sets both gem bits in the file's record, to see that loading clears them: the loaded item
    // must not count as gemmed.
    ring->RawBytes[6] |= 0x60;
    const QString file = writeItemFile(QStringLiteral("ring.item"), *ring);

    clickCell(editor->BeltGrid, 3, 2);
    dialogs().OpenAnswers.push_back(file);
    editor->LoadButton->click();
    auto &items = character->Document().Data().Items;
    QCOMPARE(character->Document().Data().ItemCount, std::uint16_t(SampleCount + 1));
    QCOMPARE(items.size(), std::size_t(SampleCount + 1));
    // The file says slot 7, but the item takes the place that is selected.
    QCOMPARE(items.back()->DecodeLocation(), cell(ItemLocation::Belt, 3, 2));
    QVERIFY(!items.back()->IsGemmed());
    QCOMPARE(editor->SelectedItem(), items.back());
    QCOMPARE(editor->QuantityEdit->text(), QStringLiteral("40"));
    QCOMPARE(cellCentre(editor->BeltGrid, 3, 2), Yellow);

    QTest::mouseClick(editor->FeetShape, Qt::LeftButton);
    dialogs().OpenAnswers.push_back(file);
    editor->LoadButton->click();
    QCOMPARE(character->Document().Data().ItemCount, std::uint16_t(SampleCount + 2));
    // The same file loaded again is a second item, this time placed in slot 9.
    QCOMPARE(items.back()->EquipSlot(), 9u);
    QCOMPARE(items.back()->DecodeLocation(), slot(9));
    QCOMPARE(editor->FeetShape->brushColor(), Yellow);
    QCOMPARE(editor->FeetShape->penWidth(), 5);

    // Opening the editor again shows them where they were put.
    CloseChildWindow(editor);
    TItemEditForm *again = openEditor(character);
    // A new editor finds its items by the positions in their records, so this proves that the new
    // places were written there. The two loaded items follow the eleven samples in the list.
    QCOMPARE(again->Model()->CellItem(ItemLocation::Belt, 3, 2), items[SampleCount]);
    QCOMPARE(again->Model()->EquippedItem(9), items[SampleCount + 1]);
}

void ItemEditTest::loadBeforeAnySelection()
{
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(nullptr, &character);
    auto stashed = placedItem(cell(ItemLocation::Stash, 1, 1), 50);
    const QString file = writeItemFile(QStringLiteral("stashed.item"), *stashed);
    dialogs().OpenAnswers.push_back(file);
    editor->LoadButton->click();
    QCOMPARE(character->Document().Data().ItemCount, std::uint16_t(SampleCount + 1));
    // With nothing selected the item keeps the position it has in the file, so its record comes
    // through unchanged.
    QCOMPARE(character->Document().Data().Items.back()->RawBytes, stashed->RawBytes);
    QCOMPARE(editor->SelectedItem(), nullptr);
    QCOMPARE(editor->RawDataLabel->text(), QString());
    // It is in the character but not yet shown, because the open editor's tables were built before
    // the load. Reopening builds them again and the cell turns navy.
    QCOMPARE(cellCentre(editor->StashGrid, 1, 1), Silver);
    CloseChildWindow(editor);
    TItemEditForm *again = openEditor(character);
    QCOMPARE(cellCentre(again->StashGrid, 1, 1), Navy);
}

void ItemEditTest::loadFailuresChangeNothing()
{
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(nullptr, &character);
    clickCell(editor->StashGrid, 5, 3);
    DiabloItem *selected = editor->SelectedItem();
    // Cancelled.
    editor->LoadButton->click();
    // Not there, or a folder.
    dialogs().OpenAnswers.push_back(mSandbox->Path(QStringLiteral("missing.item")));
    editor->LoadButton->click();
    dialogs().OpenAnswers.push_back(mSandbox->Folder.path());
    editor->LoadButton->click();
    // A read that fails, on the record or on the description, is no short file.
    auto described = placedItem(cell(ItemLocation::Stash, 1, 1), 50);
    described->SetDescription("a description to read");
    const QString file = writeItemFile(QStringLiteral("bad-sector.item"), *described);
    // The hook lets reads pass that start below failAt. With 0 the first read fails, on the
    // record; with the description's offset the record is read and the description fails.
    for (const std::int64_t failAt : {std::int64_t(0), std::int64_t(ItemFile::Description)}) {
        SetReadFaultHook([failAt](std::int64_t offset, std::int64_t) { return offset < failAt; });
        dialogs().OpenAnswers.push_back(file);
        editor->LoadButton->click();
        SetReadFaultHook({});
    }
    // Each box names the file it could not use.
    const auto failed = [](const QString &path) {
        return RecordedMessage{QStringLiteral("Error opening file"),
                               QStringLiteral("Error opening file"),
                               QDir::toNativeSeparators(path)};
    };
    // Four messages for five requests, as the cancelled dialog gives none.
    QCOMPARE(dialogs().Messages,
             (QList<RecordedMessage>{failed(mSandbox->Path(QStringLiteral("missing.item"))),
                                     failed(mSandbox->Folder.path()), failed(file), failed(file)}));
    QCOMPARE(dialogs().OpenRequests.size(), 5);
    QCOMPARE(character->Document().Data().ItemCount, std::uint16_t(SampleCount));
    QCOMPARE(character->Document().Data().Items.size(), std::size_t(SampleCount));
    // The selected item must be the same object as before: a failed load may not remove the old
    // item first.
    QCOMPARE(editor->SelectedItem(), selected);
}

void ItemEditTest::shortItemFilesLoadOnlyWithAWholeRecord()
{
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(nullptr, &character);
    // The item has no description, so the full file is 39 bytes and the cuts below fall before, at
    // and after the end of the 27-byte record.
    const QByteArray full = ItemFileBytes(*placedItem(slot(2), 60));
    // The file opened, so the box says what it lacks.
    const RecordedMessage failed{QStringLiteral("Error opening file"),
                                 QStringLiteral("Error opening file"),
                                 QStringLiteral("An item file holds at least 27 bytes.")};
    // Fewer bytes than a record hold no item: refused into an occupied cell and an empty one,
    // with nothing changed.
    for (int size : {0, 1, 26}) {
        const QString file = mSandbox->Path(QStringLiteral("short%1.item").arg(size));
        QVERIFY(WriteBytes(file, full.left(size)));
        // The occupied cell shows that a refused file does not cost the user the old item; the
        // empty one shows that no half-read item is added.
        for (const auto &[grid, column, row] :
             {std::tuple{editor->StashGrid, 5, 3}, std::tuple{editor->CubeGrid, 0, 0}}) {
            clickCell(grid, column, row);
            DiabloItem *selected = editor->SelectedItem();
            dialogs().Messages.clear();
            dialogs().OpenAnswers.push_back(file);
            editor->LoadButton->click();
            QCOMPARE(dialogs().Messages, QList<RecordedMessage>{failed});
            QCOMPARE(editor->SelectedItem(), selected);
            QCOMPARE(character->Document().Data().ItemCount, std::uint16_t(SampleCount));
            QCOMPARE(character->Document().Data().Items.size(), std::size_t(SampleCount));
        }
    }
    dialogs().Messages.clear();
    // 27 bytes are a whole record and nothing else, and 38 are one short of the full file. Both
    // load, with an empty description.
    for (int size : {27, 38}) {
        const QString file = mSandbox->Path(QStringLiteral("short%1.item").arg(size));
        QVERIFY(WriteBytes(file, full.left(size)));
        clickCell(editor->CubeGrid, 0, 0);
        dialogs().OpenAnswers.push_back(file);
        editor->LoadButton->click();
        DiabloItem *loaded = editor->SelectedItem();
        QVERIFY(loaded);
        // The file's item sat in slot 2; it takes the selected cube cell instead.
        QCOMPARE(loaded->DecodeLocation(), cell(ItemLocation::Cube, 0, 0));
        QCOMPARE(loaded->Quantity(), 60u);
        QVERIFY(loaded->Description().isEmpty());
    }
    // The second load replaced the first in that cell.
    QCOMPARE(character->Document().Data().ItemCount, std::uint16_t(SampleCount + 1));
    QVERIFY(dialogs().Messages.isEmpty());
}

void ItemEditTest::removeTwiceRemovesOneItem()
{
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(nullptr, &character);
    DiabloItem *ring = character->Document().Data().Items[RingItem];
    QTest::mouseClick(editor->RingShape2, Qt::LeftButton);
    QCOMPARE(editor->SelectedItem(), ring);
    QTest::mouseClick(editor->RemoveButton, Qt::LeftButton);
    // The first click disabled the button, and click() on a disabled button does nothing. A second
    // removal would bring the count to nine.
    editor->RemoveButton->click();
    QCOMPARE(character->Document().Data().ItemCount, std::uint16_t(SampleCount - 1));
    QCOMPARE(character->Document().Data().Items.size(), std::size_t(SampleCount - 1));
    for (const auto &item : character->Document().Data().Items)
        QVERIFY(item != ring);
    QCOMPARE(editor->SelectedItem(), nullptr);
    QVERIFY(!editor->RemoveButton->isEnabled());
    QVERIFY(editor->LoadButton->isEnabled());
    // The slot stays selected after the removal but is empty now, hence grey. Load is enabled
    // again, so another item can go there.
    QCOMPARE(editor->RingShape2->brushColor(), Grey);
    QVERIFY(dialogs().Messages.isEmpty());
    // The count label still shows the count read with the file.
    QCOMPARE(character->ItemCountCaption->text(), QStringLiteral("Number of items: 11"));
}

void ItemEditTest::gemmedItemsAreRefused()
{
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(nullptr, &character);
    QTest::mouseClick(editor->ChestShape, Qt::LeftButton);
    editor->RemoveButton->click();
    QCOMPARE(dialogs().Messages, QList<RecordedMessage>{GemmedRefusal});
    // The Load button is disabled; its handler refuses as well, before any dialog.
    editor->LoadButtonClick();
    QCOMPARE(dialogs().Messages, (QList<RecordedMessage>{GemmedRefusal, GemmedRefusal}));
    // The refusal comes before the user is asked for a file.
    QVERIFY(dialogs().OpenRequests.isEmpty());
    QCOMPARE(character->Document().Data().ItemCount, std::uint16_t(SampleCount));
    QCOMPARE(character->Document().Data().Items.size(), std::size_t(SampleCount));
    QCOMPARE(editor->SelectedItem(), character->Document().Data().Items[GemmedChest]);
}

void ItemEditTest::itemChangesAreSavedWithTheCharacter()
{
    QString file;
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(&file, &character);
    const QByteArray original = ReadBytes(file);
    // Cuts one record out of the file as it was before the changes, by the item's index in the
    // sample.
    const auto record = [&](int index) {
        return original.mid(FirstItemOffset + index * ItemRecordSize, ItemRecordSize);
    };

    // Remove the head, load a new item into the empty amulet slot and one over the cube item.
    QTest::mouseClick(editor->HeadShape, Qt::LeftButton);
    editor->RemoveButton->click();
    auto amulet = placedItem(cell(ItemLocation::Inventory, 0, 0), 70);
    const QString amuletFile = writeItemFile(QStringLiteral("amulet.item"), *amulet);
    QTest::mouseClick(editor->AmuletShape, Qt::LeftButton);
    dialogs().OpenAnswers.push_back(amuletFile);
    editor->LoadButton->click();
    clickCell(editor->CubeGrid, 2, 3);
    dialogs().OpenAnswers.push_back(amuletFile);
    editor->LoadButton->click();
    QVERIFY(character->SaveCharacterData(QString()));

    DiabloItem inAmuletSlot(amulet->RawBytes);
    // Only the position is rewritten; the rest of the record must arrive as it was in the item
    // file.
    inAmuletSlot.SetLocation(slot(2));
    DiabloItem inCube(amulet->RawBytes);
    inCube.SetLocation(cell(ItemLocation::Cube, 2, 3));
    QByteArray expected = original.left(ItemCountOffset);
    // The head was removed and the amulet added; the cube item was replaced, which leaves the
    // count alone. So it is eleven again, written with the low byte first.
    const std::uint16_t count = SampleCount - 1 + 1;
    expected.append(char(count & 0xFF)).append(char(count >> 8));
    for (int index = 0; index < SampleCount; ++index)
        if (index != HeadItem && index != CubeItem)
            expected += record(index);
    expected += itemBytes(inAmuletSlot);
    expected += itemBytes(inCube);
    // What follows the items in the file must be carried over unchanged, whatever the number of
    // records before it.
    expected += original.mid(FirstItemOffset + SampleCount * ItemRecordSize);
    QCOMPARE(ReadBytes(file), expected);
}

void ItemEditTest::screenshot()
{
    TMDIChild *character = nullptr;
    TItemEditForm *editor = openSample(nullptr, &character);
    character->Document().Data().Items[InventoryItem]->SetDescription(
        "The later of two items in one cell");
    clickCell(editor->InventoryGrid, 2, 1);
    QTest::mouseClick(editor->RingShape2, Qt::LeftButton);
    // The cell is selected again after the ring slot, so the picture shows an item in the fields
    // and a slot that has lost the selection.
    clickCell(editor->InventoryGrid, 2, 1);
    ChildWindowFrame(editor)->move(0, 0);
    // The picture is written only if the variable names a file. Otherwise the test still checks
    // that the cell comes out selected.
    const QString target = qEnvironmentVariable("QUILLMARK_SCREENSHOT");
    if (!target.isEmpty())
        QVERIFY(mFrame->grab().save(target));
    QCOMPARE(cellCentre(editor->InventoryGrid, 2, 1), Yellow);
}

// The test class is declared in this source file, so its moc output is included here as well.
QUILLMARK_TEST_MAIN(ItemEditTest)
#include "itemedit_test.moc"
