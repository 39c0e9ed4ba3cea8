/*
 * Shows the items of one character document in a child window and lets the user select, edit,
 * load, save and remove them. A click on a grid cell or an equipment slot selects a place in
 * mModel, and ShowSelectedItem then fills the fields and repaints the places. Edits go back
 * through mModel, whose observer reports them to the document for undo. The model exists only
 * between FormCreate and FormClose, so handlers test it first, and test again after a message or
 * dialog during which the editor may have closed. When the document restores its items, the model
 * is rebuilt and the selection is made again.
 */
#include "itemedit.h"

#include "bindings.h"
#include "childwindows.h"
#include "controls.h"
#include "conversion.h"
#include "drawgrid.h"
#include "errors.h"
#include "exitevents.h"
#include "hints.h"
#include "itembasetypes.h"
#include "itemfile.h"
#include "itemlooks.h"
#include "recentfiles.h"
#include "shape.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStringListModel>

#include <array>
#include <limits>

namespace {

const QString TooBigCaption = QStringLiteral("Number too big");
const QString QuantityTooBig = QStringLiteral("Max quantity is 255");
const QString DurabilityTooBig = QStringLiteral("Max durability is 255");
// This one only warns and the save goes on, whereas GemmedRefusal below ends a load or a removal.
const QString GemmedNotice =
    QStringLiteral("Selected item is gemmed, and the gems will NOT be saved with it");
const QString GemmedNoticeCaption = QStringLiteral("Notice:");
const QString GemmedRefusal =
    QStringLiteral("The selected item is gemmed.  Gemmed items cannot currently be moved/removed.");
const QString GemmedRefusalCaption = QStringLiteral("Sorry, can't do that yet");
const QString ItemFileErrorCaption = QStringLiteral("Error");
const QString LoadOpenFailed = QStringLiteral("Error opening file");

// The side of a grid cell, shared by the four grids. Their outer size follows from it through
// sizeHint, so a larger value may make neighbouring grids overlap, as their positions are fixed.
constexpr int CellSize = 25;

// The 512 rows of the item base type list, made once and shared by every editor's list; the
// application owns it, so it outlives every editor.
QStringListModel *itemTypeRows()
{
    // A function's static is initialized on the first call only, so later editors get the same
    // model. The first call must come after the application object exists, since that object
    // becomes the parent.
    static QStringListModel *rows = [] {
        QStringList list;
        list.reserve(ItemBaseTypeCount);
        for (const char *row : ItemBaseTypes)
            list.append(QString::fromLatin1(row));
        return new QStringListModel(list, QCoreApplication::instance());
    }();
    return rows;
}

// A field's text as the integer it holds; a text that is none ends the handler with the
// conversion's message.
std::int32_t integerOf(const QLineEdit *field)
{
    const auto value = TextToInteger(field->text());
    if (!value)
        throw HandlerError(InvalidIntegerMessage(field->text()));
    return *value;
}

} // namespace

// The order at the end matters: the controls must exist before anything is shown in them, and View
// must come before FormCreate, which does nothing without a viewed document. The window is shown
// last, when the model and the slot colours are ready.
TItemEditForm::TItemEditForm(QWidget *owner, CharacterDocument *document)
    : QWidget(nullptr), mOwner(owner), mExits(new ExitEvents(this))
{
    setObjectName(QStringLiteral("ItemEditForm"));
    setWindowTitle(QStringLiteral("Warning: Item editing has a high chance of your character "
                                  "getting hosed.  BACKUP FIRST"));
    // Closing deletes the editor, so nobody may keep using a plain pointer to it after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing an editor never counts as closing the program's last window, so it cannot end the
    // program.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(595, 496);
    SetFormFont(this, QStringLiteral("MS Sans Serif"), true);

    createControls();

    OpenDialog1.objectName = QStringLiteral("OpenDialog1");
    OpenDialog1.title = QStringLiteral("Choose an item file to put in the selected slot");
    OpenDialog1.filter = QStringLiteral("item files (*.item)|*.item|All files (*.*)|*.*");
    OpenDialog1.defaultExtension = QStringLiteral("item");
    OpenDialog1.mustExist = true;

    SaveDialog1.objectName = QStringLiteral("SaveDialog1");
    SaveDialog1.title = QStringLiteral("Save item as...");
    SaveDialog1.filter = QStringLiteral("Item files (*.item)|*.item|All files (*.*)|*.*");
    SaveDialog1.defaultExtension = QStringLiteral("item");
    SaveDialog1.overwritePrompt = true;

    View(document);
    FormCreate();
    ShowChildWindow(this, mOwner);
}

TItemEditForm::~TItemEditForm()
{
    FormDestroy();
}

// The widgets are made in three groups: the equipment slots, the grids, and the item's fields. The
// tab order names widgets from all of them, so it has to be chained last.
void TItemEditForm::createControls()
{
    createEquipmentSlots();

    struct GridDesign {
        // A reference to the member pointer, so that the loop below can store the new grid
        // straight into BeltGrid, CubeGrid and the others.
        DrawGrid *&grid;
        const char *name;
        ItemLocation kind;
        const char *hint;
        int left;
        int top;
        void (TItemEditForm::*selectCell)(int, int);
    };
    const GridDesign grids[] = {
        {BeltGrid, "BeltGrid", ItemLocation::Belt, "Belt slots", 228, 24,
         &TItemEditForm::BeltGridSelectCell},
        {CubeGrid, "CubeGrid", ItemLocation::Cube, "Horadric cube slots", 228, 160,
         &TItemEditForm::CubeGridSelectCell},
        {StashGrid, "StashGrid", ItemLocation::Stash, "Stash slots", 8, 304,
         &TItemEditForm::StashGridSelectCell},
        {InventoryGrid, "InventoryGrid", ItemLocation::Inventory, "Inventory slots", 184, 304,
         &TItemEditForm::InventoryGridSelectCell},
    };
    for (const GridDesign &d : grids) {
        d.grid = new DrawGrid(GridColumnCount(d.kind), GridRowCount, CellSize, this);
        d.grid->setObjectName(QLatin1String(d.name));
        // The table gives only the top left corner; the size comes from the grid itself, which
        // knows its column and row counts.
        d.grid->setGeometry(QRect(QPoint(d.left, d.top), d.grid->sizeHint()));
        SetHint(d.grid, QLatin1String(d.hint), true);
        // The kind, like the handler below, is copied out of the table because the lambdas outlive
        // it: the table is a local array that is gone when a cell is first drawn or selected.
        const ItemLocation kind = d.kind;
        d.grid->setDrawCellHandler(
            [this, kind](QPainter &painter, int column, int row, const QRect &rect) {
                drawCell(kind, painter, column, row, rect);
            });
        const auto handler = d.selectCell;
        connect(d.grid, &DrawGrid::cellSelected, this, [this, handler](int column, int row) {
            // A handler may end by throwing HandlerError, as integerOf does, and an exception must
            // not travel through Qt's signal delivery. Handlers connected directly therefore run
            // inside RunGuarded.
            RunGuarded([&] { (this->*handler)(column, row); });
        });
    }
    Label4 = AddLabel(this, "Label4", QStringLiteral("Belt:"), QPoint(228, 8));
    Label3 = AddLabel(this, "Label3", QStringLiteral("Horadric Cube:"), QPoint(228, 144));
    Label2 = AddLabel(this, "Label2", QStringLiteral("Stash:"), QPoint(8, 288));
    Label1 = AddLabel(this, "Label1", QStringLiteral("Inventory:"), QPoint(184, 288));
    LabelFor(Label4, BeltGrid);
    LabelFor(Label3, CubeGrid);
    LabelFor(Label2, StashGrid);
    LabelFor(Label1, InventoryGrid);

    // Has to run before the tab order below, which uses the edits, boxes and buttons made here.
    createItemFields();

    // Tab follows what the eye reads: the belt and cube grids down the middle column, the
    // item's fields and buttons down the right one, then the stash and the inventory across
    // the bottom. The equipment slots come after the grids, row by row as the figure shows
    // them, then the description and the base type.
    ChainTabOrder({BeltGrid,
                   CubeGrid,
                   CurrentDurabilityEdit,
                   MaxDurabilityEdit,
                   QuantityEdit,
                   SocketedCheckBox,
                   IdentifiedCheckBox,
                   RowsEdit,
                   ColumnsEdit,
                   LoadButton,
                   SaveButton,
                   RemoveButton,
                   StashGrid,
                   InventoryGrid,
                   HeadShape,
                   AmuletShape,
                   WeaponShape,
                   ChestShape,
                   ShieldShape,
                   RingShape1,
                   BeltShape,
                   RingShape2,
                   HandShape,
                   FeetShape,
                   ItemDescriptionEdit,
                   ItemTypeComboBox});
}

// Builds the slots from a table, as createControls does with the grids. A slot's number does not
// come from its row here but from SlotShape, so the rows may be reordered without changing which
// slot is which.
void TItemEditForm::createEquipmentSlots()
{
    EquippedGroupBox = new QGroupBox(QStringLiteral("Equipped Items"), this);
    EquippedGroupBox->setObjectName(QStringLiteral("EquippedGroupBox"));
    EquippedGroupBox->setGeometry(8, 8, 209, 273);

    // The slots form a figure: head and amulet at the top, weapon, chest and shield across
    // the middle, the rings and the belt below them, hand and feet at the bottom.
    struct SlotDesign {
        Shape *&shape;
        const char *name;
        Shape::Outline outline;
        const char *hint;
        bool showHint;
        QRect place;
        void (TItemEditForm::*mouseDown)();
    };
    using O = Shape::Outline;
    const SlotDesign designs[] = {
        {HeadShape,
         "HeadShape",
         O::Circle,
         "Head slot",
         true,
         {81, 16, 47, 47},
         &TItemEditForm::HeadShapeMouseDown},
        {AmuletShape,
         "AmuletShape",
         O::Rectangle,
         "Amulet slot",
         true,
         {136, 44, 24, 23},
         &TItemEditForm::AmuletShapeMouseDown},
        {ChestShape,
         "ChestShape",
         O::RoundRect,
         "Chest slot",
         true,
         {72, 72, 64, 88},
         &TItemEditForm::ChestShapeMouseDown},
        {WeaponShape,
         "WeaponShape",
         O::Rectangle,
         "Weapon slot",
         false,
         {16, 72, 36, 97},
         &TItemEditForm::WeaponShapeMouseDown},
        {ShieldShape,
         "ShieldShape",
         O::Rectangle,
         "Shield Slot",
         false,
         {158, 72, 35, 98},
         &TItemEditForm::ShieldShapeMouseDown},
        {RingShape1,
         "RingShape1",
         O::Rectangle,
         "Ring Slot",
         true,
         {22, 180, 24, 23},
         &TItemEditForm::RingShape1MouseDown},
        {RingShape2,
         "RingShape2",
         O::Rectangle,
         "Ring slot",
         true,
         {163, 180, 24, 23},
         &TItemEditForm::RingShape2MouseDown},
        {BeltShape,
         "BeltShape",
         O::Rectangle,
         "Belt slot",
         false,
         {72, 168, 65, 24},
         &TItemEditForm::BeltShapeMouseDown},
        {FeetShape,
         "FeetShape",
         O::Rectangle,
         "Feet Slot",
         false,
         {152, 214, 41, 45},
         &TItemEditForm::FeetShapeMouseDown},
        {HandShape,
         "HandShape",
         O::Rectangle,
         "Hand slot",
         false,
         {16, 214, 41, 45},
         &TItemEditForm::HandShapeMouseDown},
    };
    for (const SlotDesign &d : designs) {
        // The group box is the parent, so the places in the table are relative to it. The box
        // stands at 8, 8, which puts the head slot, placed at 81, 16, at 89, 24 in the window.
        d.shape = new Shape(d.outline, EquippedGroupBox);
        d.shape->setObjectName(QLatin1String(d.name));
        d.shape->setGeometry(d.place);
        d.shape->setBrushColor(EditorColour::Silver);
        SetHint(d.shape, QLatin1String(d.hint), d.showHint);
        // Tab reaches the slot and Space selects it; a click selects it without taking the
        // focus from the field being edited.
        d.shape->setFocusPolicy(Qt::TabFocus);
        // A slot is a drawn shape without text or label, so its hint also serves as the name that
        // assistive tools read out.
        d.shape->setAccessibleName(QLatin1String(d.hint));
        // Copied for the same reason as in the grids: the table is gone when the slot is pressed.
        const auto handler = d.mouseDown;
        connect(d.shape, &Shape::mouseDown, this,
                [this, handler] { RunGuarded([&] { (this->*handler)(); }); });
    }
}

// Creates the controls that show the selected item and binds their handlers. Text fields store
// their value when they are left and not at each key, so half typed numbers are not checked;
// boxes, list and buttons act at once.
void TItemEditForm::createItemFields()
{
    Label5 = AddLabel(this, "Label5", QStringLiteral("Durability:"), QPoint(352, 12));
    CurrentDurabilityEdit = AddEdit(this, "CurrentDurabilityEdit", {410, 8, 32, 21}, 3);
    Label6 = AddLabel(this, "Label6", QStringLiteral(" / "), QPoint(443, 12));
    MaxDurabilityEdit = AddEdit(this, "MaxDurabilityEdit", {458, 8, 32, 21}, 3);
    Label7 = AddLabel(this, "Label7", QStringLiteral("Quantity:"), QPoint(352, 40));
    QuantityEdit = AddEdit(this, "QuantityEdit", {410, 36, 32, 21}, 3);

    SocketedCheckBox = new QCheckBox(QStringLiteral("Socketed"), this);
    SocketedCheckBox->setObjectName(QStringLiteral("SocketedCheckBox"));
    SocketedCheckBox->setGeometry(352, 66, 97, 17);
    IdentifiedCheckBox = new QCheckBox(QStringLiteral("Identified"), this);
    IdentifiedCheckBox->setObjectName(QStringLiteral("IdentifiedCheckBox"));
    IdentifiedCheckBox->setGeometry(352, 88, 97, 17);

    Label9 = AddLabel(this, "Label9", QStringLiteral("Space taken by item (0=unknown):"),
                      QPoint(352, 114));
    Label10 = AddLabel(this, "Label10", QStringLiteral("Rows:"), QPoint(352, 136));
    RowsEdit = AddEdit(this, "RowsEdit", {386, 132, 20, 21}, 1);
    Label11 = AddLabel(this, "Label11", QStringLiteral("Columns:"), QPoint(416, 136));
    ColumnsEdit = AddEdit(this, "ColumnsEdit", {472, 132, 20, 21}, 1);
    // Disabled until an item is selected: ShowSelectedItem sets the state of these fields from the
    // model's FieldEnabling.
    RowsEdit->setEnabled(false);
    ColumnsEdit->setEnabled(false);
    LabelFor(Label5, CurrentDurabilityEdit);
    // Only a " / " stands beside it.
    MaxDurabilityEdit->setAccessibleName(QStringLiteral("Maximum durability"));
    LabelFor(Label7, QuantityEdit);
    LabelFor(Label10, RowsEdit);
    LabelFor(Label11, ColumnsEdit);

    const auto button = [this](const char *name, const QString &caption, int top) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(352, top, 233, 25);
        return b;
    };
    LoadButton = button("LoadButton", QStringLiteral("Load item into selected slot"), 168);
    SaveButton = button("SaveButton", QStringLiteral("Save selected item"), 200);
    RemoveButton = button("RemoveButton", QStringLiteral("Remove selected item"), 232);

    Label8 = AddLabel(this, "Label8", QStringLiteral("Item Description:"), QPoint(8, 424));
    ItemDescriptionEdit = AddEdit(this, "ItemDescriptionEdit", {104, 420, 481, 21}, 0);
    ItemDescriptionEdit->setEnabled(false);
    Label13 = AddLabel(this, "Label13", QStringLiteral("Item base type:"), QPoint(8, 450));
    ItemTypeComboBox = new QComboBox(this);
    ItemTypeComboBox->setObjectName(QStringLiteral("ItemTypeComboBox"));
    ItemTypeComboBox->setGeometry(104, 446, 241, 21);
    ItemTypeComboBox->setEditable(false);
    ItemTypeComboBox->setMaxVisibleItems(8);
    // The rows are shared with the other editors' lists, so they must not be changed through this
    // box.
    ItemTypeComboBox->setModel(itemTypeRows());
    // No row is current until an item is shown; otherwise the list would name a type that belongs
    // to no item.
    ItemTypeComboBox->setCurrentIndex(-1);
    LabelFor(Label8, ItemDescriptionEdit);
    LabelFor(Label13, ItemTypeComboBox);

    RawDataLabel = AddLabel(this, "RawDataLabel", QString(), QPoint(8, 476));
    // The label is made empty and filled later, so it gets its width here: from 8 it reaches 587,
    // which leaves a margin of 8 in the window's 595.
    RawDataLabel->setFixedWidth(579);

    mExits->OnExit(CurrentDurabilityEdit, [this] { CurrentDurabilityEditExit(); });
    mExits->OnExit(MaxDurabilityEdit, [this] { MaxDurabilityEditExit(); });
    mExits->OnExit(QuantityEdit, [this] { QuantityEditExit(); });
    mExits->OnExit(RowsEdit, [this] { RowsEditExit(); });
    mExits->OnExit(ColumnsEdit, [this] { ColumnsEditExit(); });
    mExits->OnExit(ItemDescriptionEdit, [this] { ItemDescriptionEditExit(); });
    BindCheckBoxClick(SocketedCheckBox, [this] { SocketedCheckBoxClick(); });
    BindCheckBoxClick(IdentifiedCheckBox, [this] { IdentifiedCheckBoxClick(); });
    BindComboBoxChange(ItemTypeComboBox, [this] { ItemTypeComboBoxChange(); });
    BindButtonClick(LoadButton, [this] { LoadButtonClick(); });
    BindButtonClick(SaveButton, [this] { SaveButtonClick(); });
    BindButtonClick(RemoveButton, [this] { RemoveButtonClick(); });
}

// Null covers three states alike: no model, nothing selected, and a selected place that is empty.
// Callers that get an item may therefore use mModel without testing it again.
DiabloItem *TItemEditForm::SelectedItem() const
{
    return mModel ? mModel->SelectedItem() : nullptr;
}

// Slots are numbered from 1 and the array from 0, so slot 1 is HeadShape at index 0 and slot 7 is
// RingShape2 at index 6. The order of the array must match the model's slot numbers, or a slot
// would be drawn with another one's look. Numbers out of range give null.
Shape *TItemEditForm::SlotShape(int slot) const
{
    const std::array<Shape *, EquipSlotCount> shapes = {
        HeadShape,  AmuletShape, ChestShape, WeaponShape, ShieldShape,
        RingShape1, RingShape2,  BeltShape,  FeetShape,   HandShape,
    };
    return slot >= 1 && slot <= EquipSlotCount ? shapes[std::size_t(slot - 1)] : nullptr;
}

// Null for None and Equipped, which have no grid; drawCell tests for it.
DrawGrid *TItemEditForm::GridOf(ItemLocation kind) const
{
    switch (kind) {
    case ItemLocation::Stash:
        return StashGrid;
    case ItemLocation::Inventory:
        return InventoryGrid;
    case ItemLocation::Belt:
        return BeltGrid;
    case ItemLocation::Cube:
        return CubeGrid;
    case ItemLocation::None:
    case ItemLocation::Equipped:
        break;
    }
    return nullptr;
}

// Does nothing without a document or when the model is already there, so a second call cannot
// connect the fields twice.
void TItemEditForm::FormCreate()
{
    if (!ViewedDocument() || mModel)
        return;
    buildModel();
    UpdateEquipShapes();
    // Typed text in the editor's fields is unsaved too.
    for (QLineEdit *field : findChildren<QLineEdit *>()) {
        // This also fires when ShowSelectedItem fills the fields, not only when the user types.
        // The document is looked up at each change, since the editor may have let go of it by
        // then.
        connect(field, &QLineEdit::textChanged, this, [this] {
            if (CharacterDocument *document = ViewedDocument())
                document->TypedTextChanged();
        });
    }
}

// Replaces the model with one built on the document's current items. The caller must have checked
// that a document is viewed, and loses the old model's selection along with any pointer into that
// model.
void TItemEditForm::buildModel()
{
    CharacterData &character = ViewedDocument()->Data();
    mModel = std::make_unique<ItemEditorModel>(character.Items, character.ItemCount);
    // The document keeps every change of its items for undo.
    mModel->SetObserver([this](const ItemListEvent &event) {
        // The document is asked for at the time of the event and not captured, so an event after
        // View(nullptr) finds none and is dropped.
        if (CharacterDocument *document = ViewedDocument())
            document->NoteItemChange(event);
    });
}

bool TItemEditForm::HoldsTypedText() const
{
    return mExits->HoldsTypedText();
}

// Only two changes concern the editor: restored items need a new model, and a closing document
// needs the editor gone. The other two leave the items as they are.
void TItemEditForm::DocumentChanged(DocumentChange change)
{
    switch (change) {
    case DocumentChange::Restored:
        RefreshItems();
        break;
    case DocumentChange::Closing:
        // The editor goes before the items it shows.
        FormClose();
        // If closing leads to closeEvent, FormClose runs a second time. It finds no document then,
        // so TypedTextChanged is not called twice.
        CloseChildWindow(this);
        break;
    case DocumentChange::State:
    case DocumentChange::HeaderWritten:
        break;
    }
}

// Brings the editor up to date after the document has put back earlier items. The place stays
// selected, not the item: whatever now lies there is shown, or nothing if it is empty.
void TItemEditForm::RefreshItems()
{
    if (!mModel || !ViewedDocument())
        return;
    // A copy, taken before buildModel destroys the model that holds the selection.
    const ItemSelection selection = mModel->Selection();
    buildModel();
    // The member rowOrSlot is read according to the kind. For Equipped with 4 in it, SelectSlot(4)
    // is called; for Stash with column 2 and 3 in it, SelectCell gets column 2 and row 3.
    if (selection.kind == ItemLocation::Equipped)
        mModel->SelectSlot(selection.rowOrSlot);
    else if (selection.kind != ItemLocation::None)
        mModel->SelectCell(selection.kind, selection.column, selection.rowOrSlot);
    ShowSelectedItem(mModel->SelectedItem());
}

// Separates the editor from its document, in an order that matters: the exit handlers go first,
// while the model still exists, then the model, then the view. It may run more than once.
void TItemEditForm::FormClose()
{
    mExits->Detach();
    // From here on the editor shows and changes nothing: the document is free to release its
    // items.
    mModel.reset();
    // Taken before View(nullptr), after which ViewedDocument no longer returns it. The document is
    // told last, when this editor is no longer one of its views.
    CharacterDocument *document = ViewedDocument();
    View(nullptr);
    // Its typed text counts no more.
    if (document)
        document->TypedTextChanged();
}

void TItemEditForm::FormDestroy()
{
    // The tables only refer to the character's items; they are dropped without touching
    // them, and the document, which may be gone already, is not touched either.
    mModel.reset();
}

// The close is never refused and no question is asked here. Since the editor is deleted on close,
// it is separated from the document before the event is accepted.
void TItemEditForm::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

// Shows the item and brings the enabling and the drawing in line with the model. A null item
// stands for an empty place: the fields keep their last texts, and only their enabling and the
// pictures change.
void TItemEditForm::ShowSelectedItem(DiabloItem *item)
{
    if (!mModel)
        return;
    if (item) {
        CurrentDurabilityEdit->setText(QString::number(item->CurrentDurability()));
        MaxDurabilityEdit->setText(QString::number(item->MaxDurability()));
        QuantityEdit->setText(QString::number(item->Quantity()));
        // Setting the boxes raises their click handlers, which write back the same bits.
        IdentifiedCheckBox->setChecked(item->Identified() != 0);
        SocketedCheckBox->setChecked(item->Socketed() != 0);
        RowsEdit->setText(QString::number(item->Rows()));
        ColumnsEdit->setText(QString::number(item->Columns()));
        ItemDescriptionEdit->setText(QString::fromLatin1(item->Description()));
        // The type number is used directly as the row in the list, so the rows must stay in the
        // order of the type numbers. ItemTypeComboBoxChange relies on the same match the other way
        // round.
        ItemTypeComboBox->setCurrentIndex(static_cast<int>(item->ItemType()));
        RawDataLabel->setText(item->RawDataText());
    }
    // Asked of the model after the fields are filled, so it reflects the present selection,
    // whether or not that place holds an item.
    const ItemFieldEnabling enabling = mModel->FieldEnabling();
    for (QWidget *field : std::initializer_list<QWidget *>{
             CurrentDurabilityEdit, MaxDurabilityEdit, QuantityEdit, IdentifiedCheckBox, SaveButton,
             RemoveButton, ItemTypeComboBox, RowsEdit, ColumnsEdit, ItemDescriptionEdit})
        field->setEnabled(enabling.itemFields);
    // Socketed and Load have flags of their own, because their conditions need not be those of the
    // other fields: loading, for one, concerns the selected place and not only an item in it.
    SocketedCheckBox->setEnabled(enabling.socketed);
    LoadButton->setEnabled(enabling.load);
    UpdateEquipShapes();
    // Only asks for a repaint; the cells are drawn later through drawCell, which reads the model
    // at that time.
    for (DrawGrid *grid : {StashGrid, InventoryGrid, BeltGrid, CubeGrid})
        grid->update();
}

// Equipment slots hold their colour and pen, unlike grid cells, which work out their look at each
// painting. They must therefore be set again after each change of items or selection.
void TItemEditForm::UpdateEquipShapes()
{
    if (!mModel)
        return;
    for (int slot = 1; slot <= EquipSlotCount; ++slot) {
        Shape *shape = SlotShape(slot);
        const SlotLook look = LookOfSlot(*mModel, slot);
        shape->setBrushColor(look.fill);
        shape->setPenWidth(look.penWidth);
    }
}

// The common path of the four grids: the model moves its selection and returns the item there, or
// null for an empty cell, and both results go to ShowSelectedItem.
void TItemEditForm::selectCell(ItemLocation kind, int column, int row)
{
    if (mModel)
        ShowSelectedItem(mModel->SelectCell(kind, column, row));
}

void TItemEditForm::StashGridSelectCell(int column, int row)
{
    selectCell(ItemLocation::Stash, column, row);
}

void TItemEditForm::InventoryGridSelectCell(int column, int row)
{
    selectCell(ItemLocation::Inventory, column, row);
}

void TItemEditForm::BeltGridSelectCell(int column, int row)
{
    selectCell(ItemLocation::Belt, column, row);
}

void TItemEditForm::CubeGridSelectCell(int column, int row)
{
    selectCell(ItemLocation::Cube, column, row);
}

void TItemEditForm::SelectEquipSlot(int slot)
{
    if (mModel)
        ShowSelectedItem(mModel->SelectSlot(slot));
}

// Paints the whole cell black and then a smaller rectangle in the look's colour, so the inset is
// the width of the black frame. With an inset of 1, a cell of 25 by 25 keeps a coloured area of 23
// by 23. Without a model the cell stays black.
void TItemEditForm::drawCell(ItemLocation kind, QPainter &painter, int column, int row,
                             const QRect &rect)
{
    painter.fillRect(rect, EditorColour::Black);
    if (!mModel)
        return;
    const DrawGrid *grid = GridOf(kind);
    const CellLook look =
        LookOfCell(*mModel, kind, column, row, grid && grid->isCurrentCell(column, row));
    painter.fillRect(rect.adjusted(look.inset, look.inset, -look.inset, -look.inset), look.fill);
}

// Shared by the quantity and the two durability fields: parse, let the model apply the value, then
// show what the item really holds. If 300 is typed, the model reports it as too big, the message
// appears, and the field returns to the stored number.
void TItemEditForm::editByteField(QLineEdit *field, ByteFieldEdit apply, const QString &tooBig,
                                  std::uint32_t (DiabloItem::*stored)() const)
{
    DiabloItem *item = SelectedItem();
    if (!item)
        return;
    // Text that is no integer throws here, before the model is touched, so the item keeps its
    // value and the field keeps the wrong text.
    const std::int32_t value = integerOf(field);
    if ((mModel.get()->*apply)(value) == ItemEditorModel::ByteEdit::TooBig)
        ShowMessage(window(), tooBig, TooBigCaption);
    // The model may be gone if the editor closed while the message was up.
    if (SelectedItem() == item)
        field->setText(QString::number((item->*stored)()));
}

void TItemEditForm::QuantityEditExit()
{
    editByteField(QuantityEdit, &ItemEditorModel::EditQuantity, QuantityTooBig,
                  &DiabloItem::Quantity);
}

void TItemEditForm::CurrentDurabilityEditExit()
{
    editByteField(CurrentDurabilityEdit, &ItemEditorModel::EditCurrentDurability, DurabilityTooBig,
                  &DiabloItem::CurrentDurability);
}

void TItemEditForm::MaxDurabilityEditExit()
{
    editByteField(MaxDurabilityEdit, &ItemEditorModel::EditMaxDurability, DurabilityTooBig,
                  &DiabloItem::MaxDurability);
}

// Rows and columns have no message for a number that does not fit. The field is filled from the
// item afterwards, so it shows what was stored even where that differs from what was typed.
void TItemEditForm::RowsEditExit()
{
    if (DiabloItem *item = SelectedItem()) {
        mModel->EditRows(integerOf(RowsEdit));
        RowsEdit->setText(QString::number(item->Rows()));
    }
}

void TItemEditForm::ColumnsEditExit()
{
    if (DiabloItem *item = SelectedItem()) {
        mModel->EditColumns(integerOf(ColumnsEdit));
        ColumnsEdit->setText(QString::number(item->Columns()));
    }
}

// Unlike the number fields, the text is not read back from the item. A character outside Latin-1
// cannot be kept in the 8-bit description, though the field goes on showing it until the item is
// shown again.
void TItemEditForm::ItemDescriptionEditExit()
{
    // Descriptions are 8-bit text; Latin-1 maps every byte to one character and back.
    if (mModel)
        mModel->EditDescription(ItemDescriptionEdit->text().toLatin1());
}

void TItemEditForm::IdentifiedCheckBoxClick()
{
    if (mModel)
        mModel->EditIdentified(IdentifiedCheckBox->isChecked());
}

void TItemEditForm::SocketedCheckBoxClick()
{
    if (mModel)
        mModel->EditSocketed(SocketedCheckBox->isChecked());
}

// The row is the type number: choosing row 5 stores type 5.
void TItemEditForm::ItemTypeComboBoxChange()
{
    if (mModel)
        mModel->EditItemType(ItemTypeComboBox->currentIndex());
}

// Writes the selected item to a file and leaves the character unchanged. A gemmed item brings only
// a notice, after which the save goes on without its gems.
void TItemEditForm::SaveButtonClick()
{
    DiabloItem *item = SelectedItem();
    if (!item)
        return;
    if (item->IsGemmed())
        ShowMessage(window(), GemmedNotice, GemmedNoticeCaption);
    SaveDialog1.startFolder = DialogStartFolder();
    // Holds no path when the dialog is cancelled. The folder is remembered as soon as a file is
    // chosen, even if the item is then not written.
    const auto path = RunSaveDialog(window(), SaveDialog1);
    if (path)
        StoreLastFolder(QFileInfo(*path).absolutePath());
    // The item is looked up again: the editor may have closed while the dialog was up.
    if (!path || SelectedItem() != item)
        return;
    // The result is a message when writing fails and empty when it succeeds, so success is silent.
    if (const auto failure = WriteItemFile(*path, *item))
        ShowMessage(window(), *failure, ItemFileErrorCaption, FileInformativeText(*path, {}));
}

// Puts an item from a file into the selected place. A gemmed item there is refused before the
// dialog opens, so the user does not choose a file in vain.
void TItemEditForm::LoadButtonClick()
{
    if (!mModel)
        return;
    if (mModel->ChangeRefusal() == ItemEditorModel::Refusal::Gemmed) {
        ShowMessage(window(), GemmedRefusal, GemmedRefusalCaption);
        return;
    }
    OpenDialog1.startFolder = DialogStartFolder();
    const auto path = RunOpenDialog(window(), OpenDialog1);
    if (path)
        StoreLastFolder(QFileInfo(*path).absolutePath());
    // The model is tested a second time because the dialog lets other events through, and the
    // editor may have been closed meanwhile.
    if (!path || !mModel)
        return;
    // The file is read completely before the model is changed, so a file that cannot be read
    // leaves the selected place as it was.
    std::unique_ptr<DiabloItem> item = ReadItemFile(*path);
    if (!item) {
        // A file too short for an item opens well: the box says what it lacks.
        const QString detail = ItemOpenFailureDetail(*path);
        ShowMessage(window(), LoadOpenFailed, LoadOpenFailed,
                    detail.isEmpty() ? FileInformativeText(*path, {}) : detail);
        return;
    }
    // Ownership of the new item passes to the model; from here on only the returned pointer may be
    // used.
    DiabloItem *shown = mModel->LoadItemIntoSelection(std::move(item));
    if (mModel->Selection().kind != ItemLocation::None)
        ShowSelectedItem(shown);
}

// Removes the item through the model, which refuses a gemmed one and leaves it in place.
void TItemEditForm::RemoveButtonClick()
{
    if (!mModel)
        return;
    // Noted before the removal, since afterwards the place is empty in either case. Without an
    // item there is nothing to show again.
    const bool hadItem = mModel->SelectedItem() != nullptr;
    if (mModel->RemoveSelectedItem() == ItemEditorModel::Refusal::Gemmed) {
        ShowMessage(window(), GemmedRefusal, GemmedRefusalCaption);
        return;
    }
    if (hadItem)
        ShowSelectedItem(nullptr);
}
