// The item editor's places: the grids and the equipment slots, how they are made, painted
// and selected; the Edit commands on their items; and dragging an item from one place and
// dropping it on another.

#include "itemeditorwindow.h"

#include "bindings.h"
#include "controls.h"
#include "drawgrid.h"
#include "errors.h"
#include "hints.h"
#include "itemfile.h"
#include "itemlooks.h"
#include "shape.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>

namespace {

constexpr int CellSize = 25;

// A drag's own record of where its item comes from: the editor (this process and the editor's
// address) and the place, as "PID EDITOR KIND ROW COLUMN".
const QString DragSourceType = QStringLiteral("application/x-quillmark-item-source");

// Turns the model's verdict into Qt's terms. Anything that is neither a move nor a copy ends as
// IgnoreAction, which ItemDragOver tests to refuse a place.
Qt::DropAction dropActionOf(ItemDrop drop)
{
    switch (drop) {
    case ItemDrop::Move:
        return Qt::MoveAction;
    case ItemDrop::Copy:
        return Qt::CopyAction;
    case ItemDrop::None:
        break;
    }
    return Qt::IgnoreAction;
}

} // namespace

void ItemEditorWindow::CreateGrids()
{
    struct GridDesign {
        // A reference to the member pointer, so that assigning d.grid in the loop sets BeltGrid
        // and the others themselves, although the table is const.
        DrawGrid *&grid;
        const char *name;
        ItemLocation kind;
        const char *hint;
        int left;
        int top;
    };
    const GridDesign grids[] = {
        {BeltGrid, "BeltGrid", ItemLocation::Belt, "Belt slots", 228, 24},
        {CubeGrid, "CubeGrid", ItemLocation::Cube, "Horadric cube slots", 228, 160},
        {StashGrid, "StashGrid", ItemLocation::Stash, "Stash slots", 8, 304},
        {InventoryGrid, "InventoryGrid", ItemLocation::Inventory, "Inventory slots", 184, 304},
    };
    for (const GridDesign &d : grids) {
        d.grid = new DrawGrid(GridColumnCount(d.kind), GridRowCount, CellSize, this);
        d.grid->setObjectName(QLatin1String(d.name));
        d.grid->setGeometry(QRect(QPoint(d.left, d.top), d.grid->sizeHint()));
        SetHint(d.grid, QLatin1String(d.hint), true);
        // Copied out of the table because the handlers run long after the loop, when the table and
        // d are gone; they capture the copy by value.
        const ItemLocation kind = d.kind;
        d.grid->SetDrawCellHandler(
            [this, kind](QPainter &painter, int column, int row, const QRect &rect) {
                DrawCell(kind, painter, column, row, rect);
            });
        connect(d.grid, &DrawGrid::CellSelected, this, [this, kind](int column, int row) {
            RunGuarded(this, [&] { SelectGridCell(kind, column, row); });
        });
        d.grid->SetDrawOverHandler(
            [this, kind](QPainter &painter) { DrawItemsOver(kind, painter); });
        // The grid reports column before row, while ItemSelection is filled as kind, row, column.
        // The cell in column 3 of row 1 therefore becomes {kind, 1, 3}.
        d.grid->SetCellToolTipHandler([this, kind](int column, int row) {
            return PlaceToolTip({kind, row, column});
        });
        DrawGrid *grid = d.grid;
        connect(d.grid, &DrawGrid::DragStarted, this, [this, kind, grid](int column, int row) {
            RunGuarded(this, [&] { ItemDragStart(grid, {kind, row, column}); });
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
}

// The order of the table is the numbering of the slots: the loop counts its rows from 1, and
// SlotShape lists the same shapes in the same order. A row moved in one of them has to move in the
// other, or a click and a repaint would speak of different slots.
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
    };
    using O = Shape::Outline;
    // clang-format off
    const SlotDesign designs[] = {
        {HeadShape,   "HeadShape",   O::Circle,    "Head slot",   true,  {81, 16, 47, 47}},
        {AmuletShape, "AmuletShape", O::Rectangle, "Amulet slot", true,  {136, 44, 24, 23}},
        {ChestShape,  "ChestShape",  O::RoundRect, "Chest slot",  true,  {72, 72, 64, 88}},
        {WeaponShape, "WeaponShape", O::Rectangle, "Weapon slot", false, {16, 72, 36, 97}},
        {ShieldShape, "ShieldShape", O::Rectangle, "Shield Slot", false, {158, 72, 35, 98}},
        {RingShape1,  "RingShape1",  O::Rectangle, "Ring Slot",   true,  {22, 180, 24, 23}},
        {RingShape2,  "RingShape2",  O::Rectangle, "Ring slot",   true,  {163, 180, 24, 23}},
        {BeltShape,   "BeltShape",   O::Rectangle, "Belt slot",   false, {72, 168, 65, 24}},
        {FeetShape,   "FeetShape",   O::Rectangle, "Feet Slot",   false, {152, 214, 41, 45}},
        {HandShape,   "HandShape",   O::Rectangle, "Hand slot",   false, {16, 214, 41, 45}},
    };
    // clang-format on
    int number = 0;
    for (const SlotDesign &d : designs) {
        // The increment comes first, so HeadShape is slot 1 and HandShape slot 10. The column of a
        // slot is 0, as in the places PlaceAt returns.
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
        connect(d.shape, &Shape::MouseDown, this, [this, slot = place.rowOrSlot] {
            RunGuarded(this, [&] { SelectEquipSlot(slot); });
        });
        d.shape->SetToolTipHandler([this, place] { return PlaceToolTip(place); });
        Shape *shape = d.shape;
        connect(d.shape, &Shape::DragStarted, this,
                [this, shape, place] { RunGuarded(this, [&] { ItemDragStart(shape, place); }); });
    }
}

// Slot numbers start at 1 and the array at 0, so slot 4 reads index 3, the weapon. A number
// outside 1 to EquipSlotCount gives nullptr.
Shape *ItemEditorWindow::SlotShape(int slot) const
{
    const std::array<Shape *, EquipSlotCount> shapes = {
        HeadShape,  AmuletShape, ChestShape, WeaponShape, ShieldShape,
        RingShape1, RingShape2,  BeltShape,  FeetShape,   HandShape,
    };
    return slot >= 1 && slot <= EquipSlotCount ? shapes[std::size_t(slot - 1)] : nullptr;
}

// Gives nullptr for None and Equipped, which have no grid; ShowPlace relies on that to do nothing
// for a selection without a place.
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

// The shapes keep the brush and pen they are given, whereas the grids ask for their looks while
// painting. A change in the equipment or the selected slot therefore has to be pushed to them
// through here.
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

void ItemEditorWindow::SelectEquipSlot(int slot)
{
    if (mModel)
        ShowSelectedItem(mModel->SelectSlot(slot));
}

// Paints black first and the look's fill over it, so the frame is simply the black left uncovered.
// With an inset of 5, a cell of 25 pixels keeps a fill of 25 - 5 - 5 = 15 pixels a side; with 0
// the black vanishes. Without a model the cell stays black.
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

// Paints each item of known size as one block over the cells that DrawCell painted singly. It has
// to come after them, or the cells would cover the block again.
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
            // No size to go by: the item keeps the look DrawCell gave its one cell.
            if (cover.columns <= 0)
                continue;
            // The cells it covers and the lines between them, as far as the grid goes.
            const int lastColumn = std::min(columns - 1, column + cover.columns - 1);
            // The item's first cell counts towards its size, hence the -1: three rows starting at
            // row 0 end at row 2. The minimum stops an item that would reach past the edge at the
            // last row, so CellRect is not asked for a cell outside the grid.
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

// Finds the place under a point given in the window's coordinates. childAt returns the innermost
// child, so a slot is found itself rather than the group box around it. A point on a label or on
// the bare window gives a default ItemSelection.
ItemSelection ItemEditorWindow::PlaceAt(const QPoint &point) const
{
    const QWidget *child = childAt(point);
    for (ItemLocation kind :
         {ItemLocation::Stash, ItemLocation::Inventory, ItemLocation::Belt, ItemLocation::Cube}) {
        const DrawGrid *grid = GridOf(kind);
        int column = 0;
        int row = 0;
        // CellAt takes the grid's own coordinates, hence mapFrom. If it finds no cell there, the
        // search goes on and ends with no place.
        if (child == grid && grid->CellAt(grid->mapFrom(this, point), column, row))
            return {kind, row, column};
    }
    for (int slot = 1; slot <= EquipSlotCount; ++slot) {
        if (child == SlotShape(slot))
            return {ItemLocation::Equipped, slot, 0};
    }
    return {};
}

// An empty place, or an editor without a model, gives an empty string.
QString ItemEditorWindow::PlaceToolTip(const ItemSelection &place) const
{
    const DiabloItem *item = mModel ? mModel->ItemAt(place) : nullptr;
    return item ? ItemSummary(*item) : QString();
}

// Carries the item in two forms: the item format, which ItemOfMimeData reads back, and plain text
// for programs that know nothing of it. The caller has to hand the object on to an owner; the
// clipboard and QDrag both take it over.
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

// Has to agree with PasteItemClick: the selected place must be free, and a pending cut counts
// before the clipboard is looked at.
bool ItemEditorWindow::CanPasteItem() const
{
    if (!mModel || !mModel->IsFreePlace(mModel->Selection()))
        return false;
    if (mModel->CutItem())
        return true;
    // Only a whole item: data of the item format too short for a record pastes nothing.
    return ItemOfMimeData(QGuiApplication::clipboard()->mimeData()) != nullptr;
}

// Cutting only notes the item in the model. It leaves its place when PasteCut moves it, which is
// why Escape can still call the cut off.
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

// A pending cut is moved to the selected place; otherwise a copy of the clipboard's item is added
// there. Only the second asks RefusedAnotherItem, since a move leaves the number of items as it
// was.
void ItemEditorWindow::PasteItemClick()
{
    if (!mModel)
        return;
    // A copy taken before the model changes, so that ShowPlace goes to the place that was asked
    // for, whatever the paste does to the selection.
    const ItemSelection place = mModel->Selection();
    if (mModel->CutItem()) {
        if (mModel->PasteCut())
            ShowPlace(place);
        // Also reached when PasteCut refuses, so a cut that cannot be placed does not fall through
        // to pasting the clipboard.
        return;
    }
    const std::unique_ptr<DiabloItem> item =
        ItemOfMimeData(QGuiApplication::clipboard()->mimeData());
    if (item && !RefusedAnotherItem() && mModel->AddCopy(*item, place))
        ShowPlace(place);
}

void ItemEditorWindow::DeleteItemClick()
{
    RemoveButtonClick();
}

// Grid places go through the widget rather than straight to SelectGridCell, because DrawCell
// frames a cell only if the grid calls it its current one. Slots have no such state and are
// selected directly.
void ItemEditorWindow::ShowPlace(const ItemSelection &place)
{
    if (place.kind == ItemLocation::Equipped)
        SelectEquipSlot(place.rowOrSlot);
    else if (DrawGrid *grid = GridOf(place.kind))
        grid->SelectCell(place.column, place.rowOrSlot);
}

// Escape is taken only while a cut is pending; otherwise it goes on to QWidget like other keys.
void ItemEditorWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape forgets a cut item; it stays where it was.
    if (event->key() == Qt::Key_Escape && mModel && mModel->CutItem()) {
        RunGuarded(this, [this] { mModel->ForgetCut(); });
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Runs a whole drag: exec returns only when the item has been dropped or the drag given up. By
// then a drop may have moved the item, so the pointer fetched here is not used after exec.
void ItemEditorWindow::ItemDragStart(QWidget *source, const ItemSelection &from)
{
    if (!mModel)
        return;
    const DiabloItem *item = mModel->ItemAt(from);
    if (!item)
        return;
    // Qt deletes the QDrag when the drag is over, and the drag owns its mime data, so nothing is
    // deleted here.
    auto *drag = new QDrag(source);
    drag->setMimeData(DragMimeData(from));
    QPixmap picture(CellSize, CellSize);
    picture.fill(EditorColour::Navy);
    drag->setPixmap(picture);
    // Half of 25 is 12 in whole numbers, which puts the pointer on the middle pixel of the square.
    drag->setHotSpot(QPoint(CellSize / 2, CellSize / 2));
    // The drop does whatever is done; nothing is left for the source to do afterwards.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

QMimeData *ItemEditorWindow::DragMimeData(const ItemSelection &from) const
{
    const DiabloItem *item = mModel ? mModel->ItemAt(from) : nullptr;
    if (!item)
        return nullptr;
    // The record names the place the model gives for the item, which need not be the cell the drag
    // began on.
    const ItemSelection place = mModel->ItemPlaceAt(from);
    QMimeData *carried = ItemMimeData(*item);
    // Single spaces part the five fields, as OwnDragSource splits on them. Process 4120 dragging
    // from kind 2, row 1, column 3 writes "4120", the editor's address, then "2 1 3".
    carried->setData(DragSourceType, QStringLiteral("%1 %2 %3 %4 %5")
                                         .arg(QCoreApplication::applicationPid())
                                         .arg(reinterpret_cast<quintptr>(this))
                                         .arg(static_cast<int>(place.kind))
                                         .arg(place.rowOrSlot)
                                         .arg(place.column)
                                         .toLatin1());
    return carried;
}

// Tells a drag begun in this very editor from one that came from elsewhere, for which it returns a
// default ItemSelection. An address means something only within its process, so both must match;
// it is compared and not followed. A drag without the record splits into fewer than five fields
// and ends the same way.
ItemSelection ItemEditorWindow::OwnDragSource(const QMimeData *carried) const
{
    const QList<QByteArray> fields = carried->data(DragSourceType).split(' ');
    if (fields.size() != 5 || fields[0].toLongLong() != QCoreApplication::applicationPid() ||
        fields[1].toULongLong() != reinterpret_cast<quintptr>(this))
        return {};
    const int kind = fields[2].toInt();
    // Checked before the cast below. The test relies on the enum keeping the places that can hold
    // an item between Stash and Equipped.
    if (kind < static_cast<int>(ItemLocation::Stash) ||
        kind > static_cast<int>(ItemLocation::Equipped))
        return {};
    return {static_cast<ItemLocation>(kind), fields[3].toInt(), fields[4].toInt()};
}

// Gathers what the model decides by: the source within this editor, whether Ctrl is held, and
// whether the drag's source allows a copy and a move.
ItemDropOffer ItemEditorWindow::DropOfferOf(const QDropEvent *event) const
{
    return {OwnDragSource(event->mimeData()), (event->modifiers() & Qt::ControlModifier) != 0,
            (event->possibleActions() & Qt::CopyAction) != 0,
            (event->possibleActions() & Qt::MoveAction) != 0};
}

// Asks what a drop here would do. ItemDragDrop later builds its offer the same way, so the pointer
// shows the action the drop will ask for.
Qt::DropAction ItemEditorWindow::DropActionFor(const QDropEvent *event,
                                               const ItemSelection &place) const
{
    if (!mModel || !event->mimeData()->hasFormat(ItemFileMimeType))
        return Qt::IgnoreAction;
    return dropActionOf(mModel->DropAt(DropOfferOf(event), place));
}

void ItemEditorWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Refusing here turns the whole drag away: Qt sends no move events to a widget that ignored
    // the enter.
    if (!mModel || !event->mimeData()->hasFormat(ItemFileMimeType)) {
        event->ignore();
        return;
    }
    // Called for the drop action it sets; its own accept or ignore is overridden below.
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
    RunGuarded(this, [&] { ItemDragDrop(event); });
}

// Sets the model's choice instead of accepting the proposed action, since the two can differ.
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

// Asks the model first what the drop would do, so that RefusedAnotherItem comes up only for a
// copy, and only then lets Drop change anything. Each refusal ignores the event and leaves the
// selection alone.
void ItemEditorWindow::ItemDragDrop(QDropEvent *event)
{
    const ItemSelection place = PlaceAt(event->position().toPoint());
    const bool carries = mModel && event->mimeData()->hasFormat(ItemFileMimeType);
    // Can be null even when the format is present, if its data gives no item; Drop is then handed
    // the null.
    const std::unique_ptr<DiabloItem> carried =
        carries ? ItemOfMimeData(event->mimeData()) : nullptr;
    const ItemDropOffer offer = DropOfferOf(event);
    // A copy would be one item more.
    if (carries && mModel->DropAt(offer, place) == ItemDrop::Copy && carried &&
        RefusedAnotherItem()) {
        event->ignore();
        return;
    }
    const ItemDrop done = carries ? mModel->Drop(offer, place, carried.get()) : ItemDrop::None;
    if (done == ItemDrop::None) {
        event->ignore();
        return;
    }
    // Reports what Drop actually did, not what was proposed. The place is shown last, when the
    // model already holds the item there.
    event->setDropAction(dropActionOf(done));
    event->accept();
    ShowPlace(place);
}
