#include "itemeditorwindow.h"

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
#include "saveplaces.h"
#include "shape.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStringListModel>

#include <array>
#include <limits>

namespace {

const QString TooBigCaption = QStringLiteral("Number too big");
const QString QuantityTooBig = QStringLiteral("Max quantity is 255");
const QString DurabilityTooBig = QStringLiteral("Max durability is 255");
const QString GemmedNotice =
    QStringLiteral("Selected item is gemmed, and the gems will NOT be saved with it");
const QString GemmedNoticeCaption = QStringLiteral("Notice:");
const QString GemmedRefusal =
    QStringLiteral("The selected item is gemmed.  Gemmed items cannot currently be moved/removed.");
const QString GemmedRefusalCaption = QStringLiteral("Sorry, can't do that yet");
const QString ItemFileErrorCaption = QStringLiteral("Error");
const QString CountFullRefusal =
    QStringLiteral("This character holds 65535 items, as many as its file can count: with one "
                   "more the count would start again at 0, and the game would read no items.");
const QString CountFullRefusalCaption = QStringLiteral("Too many items");
const QString LoadOpenFailed = QStringLiteral("Error opening file");

constexpr int CellSize = 25;

// A drag's own record of where its item comes from: the editor (this process and the editor's
// address) and the place, as "PID EDITOR KIND ROW COLUMN".
const QString DragSourceType = QStringLiteral("application/x-quillmark-item-source");

// The 512 rows of the item base type list, made once and shared by every editor's list; the
// application owns it, so it outlives every editor.
QStringListModel *itemTypeRows()
{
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

QString CharacterNameOf(const CharacterDocument &document)
{
    const QString &file = document.FileName();
    return file.isEmpty() ? QStringLiteral("JohnDoe") : QFileInfo(file).fileName();
}

ItemEditorWindow::ItemEditorWindow(QWidget *owner, CharacterDocument *document)
    : QWidget(nullptr), mOwner(owner), mExits(new ExitEvents(this))
{
    setObjectName(QStringLiteral("ItemEditForm"));
    setWindowTitle(QStringLiteral("Warning: Item editing has a high chance of your character "
                                  "getting hosed.  BACKUP FIRST"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(595, 496);
    // In its child window before its controls are made, so that they take their fonts once.
    HostChildWindow(this, mOwner);
    SetFormFont(this, QStringLiteral("MS Sans Serif"), true);

    CreateControls();

    OpenItemDialog.objectName = QStringLiteral("OpenDialog1");
    OpenItemDialog.title = QStringLiteral("Choose an item file to put in the selected slot");
    OpenItemDialog.filter = QStringLiteral("item files (*.item)|*.item|All files (*.*)|*.*");
    OpenItemDialog.defaultExtension = QStringLiteral("item");
    OpenItemDialog.mustExist = true;

    SaveItemDialog.objectName = QStringLiteral("SaveDialog1");
    SaveItemDialog.title = QStringLiteral("Save item as...");
    SaveItemDialog.filter = QStringLiteral("Item files (*.item)|*.item|All files (*.*)|*.*");
    SaveItemDialog.defaultExtension = QStringLiteral("item");
    SaveItemDialog.overwritePrompt = true;

    // Items dragged from a cell or slot, of this editor or another, are dropped on the form.
    setAcceptDrops(true);

    View(document);
    FormCreate();
    ShowChildWindow(this, mOwner);
    ShowTaskName();
}

ItemEditorWindow::~ItemEditorWindow()
{
    FormDestroy();
}

void ItemEditorWindow::CreateControls()
{
    CreateEquipmentSlots();

    struct GridDesign {
        DrawGrid *&grid;
        const char *name;
        ItemLocation kind;
        const char *hint;
        int left;
        int top;
        void (ItemEditorWindow::*selectCell)(int, int);
    };
    const GridDesign grids[] = {
        {BeltGrid, "BeltGrid", ItemLocation::Belt, "Belt slots", 228, 24,
         &ItemEditorWindow::BeltGridSelectCell},
        {CubeGrid, "CubeGrid", ItemLocation::Cube, "Horadric cube slots", 228, 160,
         &ItemEditorWindow::CubeGridSelectCell},
        {StashGrid, "StashGrid", ItemLocation::Stash, "Stash slots", 8, 304,
         &ItemEditorWindow::StashGridSelectCell},
        {InventoryGrid, "InventoryGrid", ItemLocation::Inventory, "Inventory slots", 184, 304,
         &ItemEditorWindow::InventoryGridSelectCell},
    };
    for (const GridDesign &d : grids) {
        d.grid = new DrawGrid(GridColumnCount(d.kind), GridRowCount, CellSize, this);
        d.grid->setObjectName(QLatin1String(d.name));
        d.grid->setGeometry(QRect(QPoint(d.left, d.top), d.grid->sizeHint()));
        SetHint(d.grid, QLatin1String(d.hint), true);
        const ItemLocation kind = d.kind;
        d.grid->SetDrawCellHandler(
            [this, kind](QPainter &painter, int column, int row, const QRect &rect) {
                DrawCell(kind, painter, column, row, rect);
            });
        const auto handler = d.selectCell;
        connect(d.grid, &DrawGrid::CellSelected, this, [this, handler](int column, int row) {
            RunGuarded([&] { (this->*handler)(column, row); });
        });
        d.grid->SetDrawOverHandler(
            [this, kind](QPainter &painter) { DrawItemsOver(kind, painter); });
        d.grid->SetCellToolTipHandler([this, kind](int column, int row) {
            return PlaceToolTip({kind, row, column});
        });
        DrawGrid *grid = d.grid;
        connect(d.grid, &DrawGrid::DragStarted, this, [this, kind, grid](int column, int row) {
            RunGuarded([&] { ItemDragStart(grid, {kind, row, column}); });
        });
    }
    BeltLabel = AddLabel(this, "Label4", QStringLiteral("Belt:"), QPoint(228, 8));
    CubeLabel = AddLabel(this, "Label3", QStringLiteral("Horadric Cube:"), QPoint(228, 144));
    StashLabel = AddLabel(this, "Label2", QStringLiteral("Stash:"), QPoint(8, 288));
    InventoryLabel = AddLabel(this, "Label1", QStringLiteral("Inventory:"), QPoint(184, 288));
    LabelFor(BeltLabel, BeltGrid);
    LabelFor(CubeLabel, CubeGrid);
    LabelFor(StashLabel, StashGrid);
    LabelFor(InventoryLabel, InventoryGrid);

    CreateItemFields();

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

void ItemEditorWindow::CreateEquipmentSlots()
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
        void (ItemEditorWindow::*mouseDown)();
    };
    using O = Shape::Outline;
    // clang-format off
    const SlotDesign designs[] = {
        {HeadShape,   "HeadShape",   O::Circle,    "Head slot",   true,  {81, 16, 47, 47},   &ItemEditorWindow::HeadShapeMouseDown},
        {AmuletShape, "AmuletShape", O::Rectangle, "Amulet slot", true,  {136, 44, 24, 23},  &ItemEditorWindow::AmuletShapeMouseDown},
        {ChestShape,  "ChestShape",  O::RoundRect, "Chest slot",  true,  {72, 72, 64, 88},   &ItemEditorWindow::ChestShapeMouseDown},
        {WeaponShape, "WeaponShape", O::Rectangle, "Weapon slot", false, {16, 72, 36, 97},   &ItemEditorWindow::WeaponShapeMouseDown},
        {ShieldShape, "ShieldShape", O::Rectangle, "Shield Slot", false, {158, 72, 35, 98},  &ItemEditorWindow::ShieldShapeMouseDown},
        {RingShape1,  "RingShape1",  O::Rectangle, "Ring Slot",   true,  {22, 180, 24, 23},  &ItemEditorWindow::RingShape1MouseDown},
        {RingShape2,  "RingShape2",  O::Rectangle, "Ring slot",   true,  {163, 180, 24, 23}, &ItemEditorWindow::RingShape2MouseDown},
        {BeltShape,   "BeltShape",   O::Rectangle, "Belt slot",   false, {72, 168, 65, 24},  &ItemEditorWindow::BeltShapeMouseDown},
        {FeetShape,   "FeetShape",   O::Rectangle, "Feet Slot",   false, {152, 214, 41, 45}, &ItemEditorWindow::FeetShapeMouseDown},
        {HandShape,   "HandShape",   O::Rectangle, "Hand slot",   false, {16, 214, 41, 45},  &ItemEditorWindow::HandShapeMouseDown},
    };
    // clang-format on
    int number = 0;
    for (const SlotDesign &d : designs) {
        const ItemSelection place{ItemLocation::Equipped, ++number, 0};
        d.shape = new Shape(d.outline, EquippedGroupBox);
        d.shape->setObjectName(QLatin1String(d.name));
        d.shape->setGeometry(d.place);
        d.shape->SetBrushColor(EditorColour::Silver);
        SetHint(d.shape, QLatin1String(d.hint), d.showHint);
        // Tab reaches the slot and Space selects it; a click selects it without taking the
        // focus from the field being edited.
        d.shape->setFocusPolicy(Qt::TabFocus);
        d.shape->setAccessibleName(QLatin1String(d.hint));
        const auto handler = d.mouseDown;
        connect(d.shape, &Shape::MouseDown, this,
                [this, handler] { RunGuarded([&] { (this->*handler)(); }); });
        d.shape->SetToolTipHandler([this, place] { return PlaceToolTip(place); });
        Shape *shape = d.shape;
        connect(d.shape, &Shape::DragStarted, this,
                [this, shape, place] { RunGuarded([&] { ItemDragStart(shape, place); }); });
    }
}

void ItemEditorWindow::CreateItemFields()
{
    DurabilityLabel = AddLabel(this, "Label5", QStringLiteral("Durability:"), QPoint(352, 12));
    CurrentDurabilityEdit = AddEdit(this, "CurrentDurabilityEdit", {410, 8, 32, 21}, 3);
    DurabilitySlashLabel = AddLabel(this, "Label6", QStringLiteral(" / "), QPoint(443, 12));
    MaxDurabilityEdit = AddEdit(this, "MaxDurabilityEdit", {458, 8, 32, 21}, 3);
    QuantityLabel = AddLabel(this, "Label7", QStringLiteral("Quantity:"), QPoint(352, 40));
    QuantityEdit = AddEdit(this, "QuantityEdit", {410, 36, 32, 21}, 3);

    SocketedCheckBox = new QCheckBox(QStringLiteral("Socketed"), this);
    SocketedCheckBox->setObjectName(QStringLiteral("SocketedCheckBox"));
    SocketedCheckBox->setGeometry(352, 66, 97, 17);
    IdentifiedCheckBox = new QCheckBox(QStringLiteral("Identified"), this);
    IdentifiedCheckBox->setObjectName(QStringLiteral("IdentifiedCheckBox"));
    IdentifiedCheckBox->setGeometry(352, 88, 97, 17);

    SpaceTakenLabel = AddLabel(this, "Label9", QStringLiteral("Space taken by item (0=unknown):"),
                               QPoint(352, 114));
    RowsLabel = AddLabel(this, "Label10", QStringLiteral("Rows:"), QPoint(352, 136));
    RowsEdit = AddEdit(this, "RowsEdit", {386, 132, 20, 21}, 1);
    ColumnsLabel = AddLabel(this, "Label11", QStringLiteral("Columns:"), QPoint(416, 136));
    ColumnsEdit = AddEdit(this, "ColumnsEdit", {472, 132, 20, 21}, 1);
    RowsEdit->setEnabled(false);
    ColumnsEdit->setEnabled(false);
    LabelFor(DurabilityLabel, CurrentDurabilityEdit);
    // Only a " / " stands beside it.
    MaxDurabilityEdit->setAccessibleName(QStringLiteral("Maximum durability"));
    LabelFor(QuantityLabel, QuantityEdit);
    LabelFor(RowsLabel, RowsEdit);
    LabelFor(ColumnsLabel, ColumnsEdit);

    const auto button = [this](const char *name, const QString &caption, int top) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(352, top, 233, 25);
        return b;
    };
    LoadButton = button("LoadButton", QStringLiteral("Load item into selected slot"), 168);
    SaveButton = button("SaveButton", QStringLiteral("Save selected item"), 200);
    RemoveButton = button("RemoveButton", QStringLiteral("Remove selected item"), 232);

    DescriptionLabel =
        AddLabel(this, "Label8", QStringLiteral("Item Description:"), QPoint(8, 424));
    ItemDescriptionEdit = AddEdit(this, "ItemDescriptionEdit", {104, 420, 481, 21}, 0);
    ItemDescriptionEdit->setEnabled(false);
    BaseTypeLabel = AddLabel(this, "Label13", QStringLiteral("Item base type:"), QPoint(8, 450));
    ItemTypeComboBox = new QComboBox(this);
    ItemTypeComboBox->setObjectName(QStringLiteral("ItemTypeComboBox"));
    ItemTypeComboBox->setGeometry(104, 446, 241, 21);
    ItemTypeComboBox->setEditable(false);
    ItemTypeComboBox->setMaxVisibleItems(8);
    ItemTypeComboBox->setModel(itemTypeRows());
    ItemTypeComboBox->setCurrentIndex(-1);
    LabelFor(DescriptionLabel, ItemDescriptionEdit);
    LabelFor(BaseTypeLabel, ItemTypeComboBox);

    // Sized by its design text, and empty until the first item is shown.
    RawDataLabel = AddLabel(this, "RawDataLabel", QStringLiteral("RawDataLabel"), QPoint(8, 476));
    RawDataLabel->setFixedWidth(579);
    RawDataLabel->clear();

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

DiabloItem *ItemEditorWindow::SelectedItem() const
{
    return mModel ? mModel->SelectedItem() : nullptr;
}

Shape *ItemEditorWindow::SlotShape(int slot) const
{
    const std::array<Shape *, EquipSlotCount> shapes = {
        HeadShape,  AmuletShape, ChestShape, WeaponShape, ShieldShape,
        RingShape1, RingShape2,  BeltShape,  FeetShape,   HandShape,
    };
    return slot >= 1 && slot <= EquipSlotCount ? shapes[std::size_t(slot - 1)] : nullptr;
}

DrawGrid *ItemEditorWindow::GridOf(ItemLocation kind) const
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

void ItemEditorWindow::FormCreate()
{
    if (!ViewedDocument() || mModel)
        return;
    BuildModel();
    UpdateEquipShapes();
    // Every handler's change shows at once, wherever it was made.
    connect(&HandlerEvents::Instance(), &HandlerEvents::Finished, this,
            &ItemEditorWindow::ShowChanges);
    // The item's numeric fields take text only once there is an item to store it in: typed
    // into before the first selection it would stay pending for ever, and the window
    // modified with it.
    for (QLineEdit *field : {CurrentDurabilityEdit, MaxDurabilityEdit, QuantityEdit})
        field->setEnabled(SelectedItem() != nullptr);
    // Typed text in the editor's fields is unsaved too.
    for (QLineEdit *field : findChildren<QLineEdit *>()) {
        connect(field, &QLineEdit::textChanged, this, [this] {
            if (CharacterDocument *document = ViewedDocument())
                document->TypedTextChanged();
        });
    }
}

void ItemEditorWindow::BuildModel()
{
    CharacterData &character = ViewedDocument()->Data();
    mModel = std::make_unique<ItemEditorModel>(character.Items, character.ItemCount);
    // The document keeps every change of its items for undo.
    mModel->SetObserver([this](const ItemListEvent &event) {
        if (CharacterDocument *document = ViewedDocument())
            document->NoteItemChange(event);
    });
}

bool ItemEditorWindow::HoldsTypedText() const
{
    return mExits->HoldsTypedText();
}

void ItemEditorWindow::DocumentChanged(DocumentChange change)
{
    switch (change) {
    case DocumentChange::Restored:
        RefreshItems();
        break;
    case DocumentChange::Closing:
        // The editor goes before the items it shows.
        FormClose();
        CloseChildWindow(this);
        break;
    case DocumentChange::State:
        ShowTaskName();
        break;
    case DocumentChange::HeaderWritten:
        break;
    }
}

void ItemEditorWindow::ShowTaskName()
{
    // The caption stays as designed; the name the system and screen readers give the window
    // says whose items it shows, as its Window menu entry does.
    const CharacterDocument *document = ViewedDocument();
    if (!document)
        return;
    const QString name = windowTitle() + QStringLiteral(" \u2014 ") + CharacterNameOf(*document);
    setWindowIconText(name);
    if (QMdiSubWindow *frame = ChildWindowFrame(this))
        frame->setAccessibleName(name);
}

void ItemEditorWindow::RefreshItems()
{
    if (!mModel || !ViewedDocument())
        return;
    const ItemSelection selection = mModel->Selection();
    BuildModel();
    if (selection.kind == ItemLocation::Equipped)
        mModel->SelectSlot(selection.rowOrSlot);
    else if (selection.kind != ItemLocation::None)
        mModel->SelectCell(selection.kind, selection.column, selection.rowOrSlot);
    ShowSelectedItem(mModel->SelectedItem());
}

void ItemEditorWindow::FormClose()
{
    mExits->Detach();
    // From here on the editor shows and changes nothing: the document is free to release its
    // items.
    mModel.reset();
    CharacterDocument *document = ViewedDocument();
    View(nullptr);
    // Its typed text counts no more.
    if (document)
        document->TypedTextChanged();
}

void ItemEditorWindow::FormDestroy()
{
    // The tables only refer to the character's items; they are dropped without touching
    // them, and the document, which may be gone already, is not touched either.
    mModel.reset();
}

void ItemEditorWindow::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void ItemEditorWindow::ShowSelectedItem(DiabloItem *item)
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
        ItemTypeComboBox->setCurrentIndex(static_cast<int>(item->ItemType()));
        RawDataLabel->setText(item->RawDataText());
    }
    const ItemFieldEnabling enabling = mModel->FieldEnabling();
    for (QWidget *field : std::initializer_list<QWidget *>{
             CurrentDurabilityEdit, MaxDurabilityEdit, QuantityEdit, IdentifiedCheckBox, SaveButton,
             RemoveButton, ItemTypeComboBox, RowsEdit, ColumnsEdit, ItemDescriptionEdit})
        field->setEnabled(enabling.itemFields);
    SocketedCheckBox->setEnabled(enabling.socketed);
    LoadButton->setEnabled(enabling.load);
    UpdateEquipShapes();
    for (DrawGrid *grid : {StashGrid, InventoryGrid, BeltGrid, CubeGrid})
        grid->update();
}

void ItemEditorWindow::UpdateEquipShapes()
{
    if (!mModel)
        return;
    for (int slot = 1; slot <= EquipSlotCount; ++slot) {
        Shape *shape = SlotShape(slot);
        const SlotLook look = LookOfSlot(*mModel, slot);
        shape->SetBrushColor(look.fill);
        shape->SetPenWidth(look.penWidth);
    }
}

void ItemEditorWindow::SelectGridCell(ItemLocation kind, int column, int row)
{
    if (mModel)
        ShowSelectedItem(mModel->SelectCell(kind, column, row));
}

void ItemEditorWindow::StashGridSelectCell(int column, int row)
{
    SelectGridCell(ItemLocation::Stash, column, row);
}

void ItemEditorWindow::InventoryGridSelectCell(int column, int row)
{
    SelectGridCell(ItemLocation::Inventory, column, row);
}

void ItemEditorWindow::BeltGridSelectCell(int column, int row)
{
    SelectGridCell(ItemLocation::Belt, column, row);
}

void ItemEditorWindow::CubeGridSelectCell(int column, int row)
{
    SelectGridCell(ItemLocation::Cube, column, row);
}

void ItemEditorWindow::SelectEquipSlot(int slot)
{
    if (mModel)
        ShowSelectedItem(mModel->SelectSlot(slot));
}

void ItemEditorWindow::DrawCell(ItemLocation kind, QPainter &painter, int column, int row,
                                const QRect &rect)
{
    painter.fillRect(rect, EditorColour::Black);
    if (!mModel)
        return;
    const DrawGrid *grid = GridOf(kind);
    const CellLook look =
        LookOfCell(*mModel, kind, column, row, grid && grid->IsCurrentCell(column, row));
    painter.fillRect(rect.adjusted(look.inset, look.inset, -look.inset, -look.inset), look.fill);
}

void ItemEditorWindow::EditByteField(QLineEdit *field, ByteFieldEdit apply, const QString &tooBig,
                                     std::uint32_t (DiabloItem::*stored)() const)
{
    DiabloItem *item = SelectedItem();
    if (!item)
        return;
    const std::int32_t value = integerOf(field);
    if ((mModel.get()->*apply)(value) == ItemEditorModel::ByteEdit::TooBig)
        ShowMessage(window(), tooBig, TooBigCaption);
    // The model may be gone if the editor closed while the message was up.
    if (SelectedItem() == item)
        field->setText(QString::number((item->*stored)()));
}

void ItemEditorWindow::QuantityEditExit()
{
    EditByteField(QuantityEdit, &ItemEditorModel::EditQuantity, QuantityTooBig,
                  &DiabloItem::Quantity);
}

void ItemEditorWindow::CurrentDurabilityEditExit()
{
    EditByteField(CurrentDurabilityEdit, &ItemEditorModel::EditCurrentDurability, DurabilityTooBig,
                  &DiabloItem::CurrentDurability);
}

void ItemEditorWindow::MaxDurabilityEditExit()
{
    EditByteField(MaxDurabilityEdit, &ItemEditorModel::EditMaxDurability, DurabilityTooBig,
                  &DiabloItem::MaxDurability);
}

void ItemEditorWindow::RowsEditExit()
{
    if (DiabloItem *item = SelectedItem()) {
        mModel->EditRows(integerOf(RowsEdit));
        RowsEdit->setText(QString::number(item->Rows()));
    }
}

void ItemEditorWindow::ColumnsEditExit()
{
    if (DiabloItem *item = SelectedItem()) {
        mModel->EditColumns(integerOf(ColumnsEdit));
        ColumnsEdit->setText(QString::number(item->Columns()));
    }
}

void ItemEditorWindow::ItemDescriptionEditExit()
{
    // Descriptions are 8-bit text; Latin-1 maps every byte to one character and back.
    if (mModel)
        mModel->EditDescription(ItemDescriptionEdit->text().toLatin1());
}

void ItemEditorWindow::IdentifiedCheckBoxClick()
{
    if (mModel)
        mModel->EditIdentified(IdentifiedCheckBox->isChecked());
}

void ItemEditorWindow::SocketedCheckBoxClick()
{
    if (mModel)
        mModel->EditSocketed(SocketedCheckBox->isChecked());
}

void ItemEditorWindow::ItemTypeComboBoxChange()
{
    if (mModel)
        mModel->EditItemType(ItemTypeComboBox->currentIndex());
}

void ItemEditorWindow::SaveButtonClick()
{
    DiabloItem *item = SelectedItem();
    if (!item)
        return;
    if (item->IsGemmed())
        ShowMessage(window(), GemmedNotice, GemmedNoticeCaption);
    SaveItemDialog.startFolder = DialogStartFolder();
    const auto path = RunSaveDialog(window(), SaveItemDialog);
    if (path)
        StoreLastFolder(QFileInfo(*path).absolutePath());
    // The item is looked up again: the editor may have closed while the dialog was up.
    if (!path || SelectedItem() != item)
        return;
    QString unconfirmed;
    if (const auto failure = WriteItemFile(*path, *item, &unconfirmed))
        ShowMessage(window(), *failure, ItemFileErrorCaption, FileInformativeText(*path, {}));
    else if (!unconfirmed.isEmpty())
        ShowMessage(window(), unconfirmed, ApplicationTitle, FileInformativeText(*path, {}));
}

void ItemEditorWindow::LoadButtonClick()
{
    if (!mModel)
        return;
    if (mModel->ChangeRefusal() == ItemEditorModel::Refusal::Gemmed) {
        ShowMessage(window(), GemmedRefusal, GemmedRefusalCaption);
        return;
    }
    // Into an empty place the item is one more.
    if (!mModel->SelectedItem() && RefusedAnotherItem())
        return;
    OpenItemDialog.places = SaveFolderPlaces();
    OpenItemDialog.startFolder = DialogStartFolder();
    const auto path = RunOpenDialog(window(), OpenItemDialog);
    if (path)
        StoreLastFolder(QFileInfo(*path).absolutePath());
    if (!path || !mModel)
        return;
    std::unique_ptr<DiabloItem> item = ReadItemFile(*path);
    if (!item) {
        // A file too short for an item opens well: the box says what it lacks.
        const QString detail = ItemOpenFailureDetail(*path);
        ShowMessage(window(), LoadOpenFailed, LoadOpenFailed,
                    detail.isEmpty() ? FileInformativeText(*path, {}) : detail);
        return;
    }
    DiabloItem *shown = mModel->LoadItemIntoSelection(std::move(item));
    if (mModel->Selection().kind != ItemLocation::None)
        ShowSelectedItem(shown);
}

void ItemEditorWindow::RemoveButtonClick()
{
    if (!mModel)
        return;
    const bool hadItem = mModel->SelectedItem() != nullptr;
    if (mModel->RemoveSelectedItem() == ItemEditorModel::Refusal::Gemmed) {
        ShowMessage(window(), GemmedRefusal, GemmedRefusalCaption);
        return;
    }
    if (hadItem)
        ShowSelectedItem(nullptr);
}

void ItemEditorWindow::ShowChanges()
{
    if (!mModel)
        return;
    if (const DiabloItem *item = mModel->SelectedItem())
        RawDataLabel->setText(item->RawDataText());
    UpdateEquipShapes();
    for (DrawGrid *grid : {StashGrid, InventoryGrid, BeltGrid, CubeGrid})
        grid->update();
}

void ItemEditorWindow::DrawItemsOver(ItemLocation kind, QPainter &painter)
{
    if (!mModel)
        return;
    const DrawGrid *grid = GridOf(kind);
    const int columns = GridColumnCount(kind);
    for (int row = 0; row < GridRowCount; ++row) {
        for (int column = 0; column < columns; ++column) {
            const DiabloItem *item = mModel->CellItem(kind, column, row);
            if (!item)
                continue;
            const ItemEditorModel::Cover cover = ItemEditorModel::CoverOf(*item, kind);
            if (cover.columns <= 0)
                continue;
            // The cells it covers and the lines between them, as far as the grid goes.
            const int lastColumn = std::min(columns - 1, column + cover.columns - 1);
            const int lastRow = std::min(GridRowCount - 1, row + cover.rows - 1);
            const QRect area =
                grid->CellRect(column, row).united(grid->CellRect(lastColumn, lastRow));
            const CellLook look = LookOfItem(*mModel, kind, *item);
            painter.fillRect(area, EditorColour::Black);
            painter.fillRect(area.adjusted(look.inset, look.inset, -look.inset, -look.inset),
                             look.fill);
        }
    }
}

ItemSelection ItemEditorWindow::PlaceAt(const QPoint &point) const
{
    const QWidget *child = childAt(point);
    for (ItemLocation kind :
         {ItemLocation::Stash, ItemLocation::Inventory, ItemLocation::Belt, ItemLocation::Cube}) {
        const DrawGrid *grid = GridOf(kind);
        int column = 0;
        int row = 0;
        if (child == grid && grid->CellAt(grid->mapFrom(this, point), column, row))
            return {kind, row, column};
    }
    for (int slot = 1; slot <= EquipSlotCount; ++slot) {
        if (child == SlotShape(slot))
            return {ItemLocation::Equipped, slot, 0};
    }
    return {};
}

QString ItemEditorWindow::PlaceToolTip(const ItemSelection &place) const
{
    const DiabloItem *item = mModel ? mModel->ItemAt(place) : nullptr;
    return item ? ItemSummary(*item) : QString();
}

QMimeData *ItemEditorWindow::ItemMimeData(const DiabloItem &item)
{
    auto *carried = new QMimeData;
    carried->setData(ItemFileMimeType, ItemFileBytes(item));
    carried->setText(item.RawDataText());
    return carried;
}

std::unique_ptr<DiabloItem> ItemEditorWindow::ItemOfMimeData(const QMimeData *carried)
{
    if (!carried || !carried->hasFormat(ItemFileMimeType))
        return nullptr;
    return ItemFromFileBytes(carried->data(ItemFileMimeType));
}

bool ItemEditorWindow::CanCutOrCopyItem() const
{
    return SelectedItem() != nullptr;
}

bool ItemEditorWindow::CanPasteItem() const
{
    if (!mModel || !mModel->IsFreePlace(mModel->Selection()))
        return false;
    if (mModel->CutItem())
        return true;
    // Only a whole item: data of the item format too short for a record pastes nothing.
    return ItemOfMimeData(QGuiApplication::clipboard()->mimeData()) != nullptr;
}

void ItemEditorWindow::CutItemClick()
{
    if (mModel)
        mModel->CutSelectedItem();
}

void ItemEditorWindow::CopyItemClick()
{
    if (const DiabloItem *item = SelectedItem()) {
        // The latest of Cut and Copy says what Paste puts in.
        mModel->ForgetCut();
        QGuiApplication::clipboard()->setMimeData(ItemMimeData(*item));
    }
}

void ItemEditorWindow::PasteItemClick()
{
    if (!mModel)
        return;
    const ItemSelection place = mModel->Selection();
    if (mModel->CutItem()) {
        if (mModel->PasteCut())
            ShowPlace(place);
        return;
    }
    const std::unique_ptr<DiabloItem> item =
        ItemOfMimeData(QGuiApplication::clipboard()->mimeData());
    if (item && !RefusedAnotherItem() && mModel->AddCopy(*item, place))
        ShowPlace(place);
}

bool ItemEditorWindow::RefusedAnotherItem()
{
    if (mModel->AddRefusal() != ItemEditorModel::Refusal::CountFull)
        return false;
    ShowMessage(window(), CountFullRefusal, CountFullRefusalCaption);
    return true;
}

void ItemEditorWindow::DeleteItemClick()
{
    RemoveButtonClick();
}

void ItemEditorWindow::ShowPlace(const ItemSelection &place)
{
    if (place.kind == ItemLocation::Equipped)
        SelectEquipSlot(place.rowOrSlot);
    else if (DrawGrid *grid = GridOf(place.kind))
        grid->SelectCell(place.column, place.rowOrSlot);
}

void ItemEditorWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape forgets a cut item; it stays where it was.
    if (event->key() == Qt::Key_Escape && mModel && mModel->CutItem()) {
        RunGuarded([this] { mModel->ForgetCut(); });
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ItemEditorWindow::ItemDragStart(QWidget *source, const ItemSelection &from)
{
    if (!mModel)
        return;
    const DiabloItem *item = mModel->ItemAt(from);
    if (!item)
        return;
    auto *drag = new QDrag(source);
    drag->setMimeData(DragMimeData(from));
    QPixmap picture(CellSize, CellSize);
    picture.fill(EditorColour::Navy);
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(CellSize / 2, CellSize / 2));
    // The drop does whatever is done; nothing is left for the source to do afterwards.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

QMimeData *ItemEditorWindow::DragMimeData(const ItemSelection &from) const
{
    const DiabloItem *item = mModel ? mModel->ItemAt(from) : nullptr;
    if (!item)
        return nullptr;
    const ItemSelection place = mModel->ItemPlaceAt(from);
    QMimeData *carried = ItemMimeData(*item);
    carried->setData(DragSourceType, QStringLiteral("%1 %2 %3 %4 %5")
                                         .arg(QCoreApplication::applicationPid())
                                         .arg(reinterpret_cast<quintptr>(this))
                                         .arg(static_cast<int>(place.kind))
                                         .arg(place.rowOrSlot)
                                         .arg(place.column)
                                         .toLatin1());
    return carried;
}

ItemSelection ItemEditorWindow::OwnDragSource(const QMimeData *carried) const
{
    const QList<QByteArray> fields = carried->data(DragSourceType).split(' ');
    if (fields.size() != 5 || fields[0].toLongLong() != QCoreApplication::applicationPid() ||
        fields[1].toULongLong() != reinterpret_cast<quintptr>(this))
        return {};
    const int kind = fields[2].toInt();
    if (kind < static_cast<int>(ItemLocation::Stash) ||
        kind > static_cast<int>(ItemLocation::Equipped))
        return {};
    return {static_cast<ItemLocation>(kind), fields[3].toInt(), fields[4].toInt()};
}

Qt::DropAction ItemEditorWindow::DropActionFor(const QDropEvent *event,
                                               const ItemSelection &place) const
{
    if (!mModel || !event->mimeData()->hasFormat(ItemFileMimeType) ||
        place.kind == ItemLocation::None)
        return Qt::IgnoreAction;
    // A drag from this editor moves its item, or with Ctrl copies it; any other copies.
    const ItemSelection from = OwnDragSource(event->mimeData());
    const bool own = from.kind != ItemLocation::None;
    const bool copy = !own || (event->modifiers() & Qt::ControlModifier);
    if (copy)
        return (event->possibleActions() & Qt::CopyAction) && mModel->IsFreePlace(place)
                   ? Qt::CopyAction
                   : Qt::IgnoreAction;
    return (event->possibleActions() & Qt::MoveAction) && mModel->CanMoveItem(from, place)
               ? Qt::MoveAction
               : Qt::IgnoreAction;
}

void ItemEditorWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!mModel || !event->mimeData()->hasFormat(ItemFileMimeType)) {
        event->ignore();
        return;
    }
    ItemDragOver(event);
    // Taken for the whole editor while it carries an item, so that each place is asked as the
    // pointer moves over it; the drop asks once more.
    event->accept();
}

void ItemEditorWindow::dragMoveEvent(QDragMoveEvent *event)
{
    ItemDragOver(event);
}

void ItemEditorWindow::dropEvent(QDropEvent *event)
{
    RunGuarded([&] { ItemDragDrop(event); });
}

void ItemEditorWindow::ItemDragOver(QDragMoveEvent *event)
{
    const Qt::DropAction action = DropActionFor(event, PlaceAt(event->position().toPoint()));
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    event->setDropAction(action);
    event->accept();
}

void ItemEditorWindow::ItemDragDrop(QDropEvent *event)
{
    const ItemSelection place = PlaceAt(event->position().toPoint());
    const Qt::DropAction action = DropActionFor(event, place);
    if (action == Qt::MoveAction && mModel->MoveItem(OwnDragSource(event->mimeData()), place)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        ShowPlace(place);
        return;
    }
    const std::unique_ptr<DiabloItem> item =
        action == Qt::CopyAction ? ItemOfMimeData(event->mimeData()) : nullptr;
    if (item && !RefusedAnotherItem() && mModel->AddCopy(*item, place)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        ShowPlace(place);
        return;
    }
    event->ignore();
}
