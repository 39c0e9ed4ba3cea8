/*
 * Maps grid cells and equipment slots to the items of a character's list and carries out the
 * editor's edits, moves, copies and removals. A place is resolved through PlaceEntry, or through
 * PlaceIgnoring where item sizes matter, and both end in Entry, which checks the ranges. The
 * tables, the selection, the cut item and the item count are separate state, so a change to the
 * list has to update each one it affects, and a table entry is cleared before its item is erased.
 * The observer is told of record changes and removals before they happen, and of additions once
 * the item is in the list.
 */
#include "itemeditormodel.h"

#include "itembasetypes.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

// For Equipped the selection's column may be left over from an earlier grid cell, so it is
// dropped: {Equipped, 5, column 3} gives slot 5 with row and column 0. For a grid the slot is 0
// instead.
ItemPosition PositionOf(const ItemSelection &place)
{
    const bool equipped = place.kind == ItemLocation::Equipped;
    ItemPosition position;
    position.location = place.kind;
    position.row = equipped ? 0 : place.rowOrSlot;
    position.column = equipped ? 0 : place.column;
    position.slot = equipped ? place.rowOrSlot : 0;
    return position;
}

namespace {

// The lookup happens at call time, so static tables can hold the source texts. The context string
// must be the one used in the QT_TRANSLATE_NOOP marks, or the translations are not found.
QString translated(const char *text)
{
    return QCoreApplication::translate("ItemEditorModel", text);
}

// Equipment slots 1 to 10.
constexpr const char *SlotNames[EquipSlotCount] = {
    QT_TRANSLATE_NOOP("ItemEditorModel", "Head slot"),
    QT_TRANSLATE_NOOP("ItemEditorModel", "Amulet slot"),
    QT_TRANSLATE_NOOP("ItemEditorModel", "Chest slot"),
    QT_TRANSLATE_NOOP("ItemEditorModel", "Weapon slot"),
    QT_TRANSLATE_NOOP("ItemEditorModel", "Shield slot"),
    QT_TRANSLATE_NOOP("ItemEditorModel", "Ring slot 1"),
    QT_TRANSLATE_NOOP("ItemEditorModel", "Ring slot 2"),
    QT_TRANSLATE_NOOP("ItemEditorModel", "Belt slot"),
    QT_TRANSLATE_NOOP("ItemEditorModel", "Feet slot"),
    QT_TRANSLATE_NOOP("ItemEditorModel", "Hand slot"),
};

} // namespace

QString PlaceName(const ItemPosition &position)
{
    const char *grid = nullptr;
    switch (position.location) {
    case ItemLocation::Stash:
        grid = QT_TRANSLATE_NOOP("ItemEditorModel", "Stash");
        break;
    case ItemLocation::Inventory:
        grid = QT_TRANSLATE_NOOP("ItemEditorModel", "Inventory");
        break;
    case ItemLocation::Belt:
        grid = QT_TRANSLATE_NOOP("ItemEditorModel", "Belt");
        break;
    case ItemLocation::Cube:
        grid = QT_TRANSLATE_NOOP("ItemEditorModel", "Horadric Cube");
        break;
    case ItemLocation::Equipped:
        // Slots count from 1 and the array from 0, so slot 5 reads entry 4, "Shield slot". A slot
        // without a name, such as 12, falls through to the numbered text.
        if (position.slot >= 1 && position.slot <= EquipSlotCount)
            return translated(SlotNames[position.slot - 1]);
        return translated(QT_TRANSLATE_NOOP("ItemEditorModel", "Equipped, slot %1"))
            .arg(position.slot);
    case ItemLocation::None:
        return translated(QT_TRANSLATE_NOOP("ItemEditorModel", "no place"));
    }
    // Only the four grid kinds get here, so grid is set. Row 1, column 3 of the inventory reads
    // "Inventory, row 2, column 4".
    return translated(QT_TRANSLATE_NOOP("ItemEditorModel", "%1, row %2, column %3"))
        .arg(translated(grid))
        .arg(position.row + 1)
        .arg(position.column + 1);
}

// The type code has 9 bits, so it stays below the 512 rows of ItemBaseTypes and needs no range
// check.
QString ItemSummary(const DiabloItem &item)
{
    QStringList lines{QString::fromLatin1(ItemBaseTypes[std::size_t(item.ItemType())])};
    if (item.MaxDurability() != 0)
        lines.append(QStringLiteral("Durability %1 / %2")
                         .arg(item.CurrentDurability())
                         .arg(item.MaxDurability()));
    if (item.Quantity() != 0)
        lines.append(QStringLiteral("Quantity %1").arg(item.Quantity()));
    if (item.Identified())
        lines.append(QStringLiteral("Identified"));
    if (item.Socketed())
        lines.append(QStringLiteral("Socketed"));
    if (item.IsGemmed())
        lines.append(QStringLiteral("Gemmed"));
    return lines.join(QLatin1Char('\n'));
}

// Only the tables are filled here: the item count is taken as it is and nothing is selected yet.
ItemEditorModel::ItemEditorModel(ItemList &items, std::uint16_t &itemCount)
    : mItems(items), mItemCount(itemCount)
{
    mItems.ForEachItem([this](DiabloItem *item) {
        const ItemPosition pos = item->DecodeLocation();
        const bool equipped = pos.location == ItemLocation::Equipped;
        // For an equipped item the slot number goes in as the row, as Entry expects.
        DiabloItem **place =
            Entry(pos.location, equipped ? 0 : pos.column, equipped ? pos.slot : pos.row);
        if (place)
            *place = item;
    });
}

// Casting const away is sound because the pointer leads into this object's own tables, and the
// object is not const here. The range checks thus exist only in the const overload.
DiabloItem **ItemEditorModel::Entry(ItemLocation kind, int column, int row)
{
    const auto *self = this;
    return const_cast<DiabloItem **>(self->Entry(kind, column, row));
}

DiabloItem *const *ItemEditorModel::Entry(ItemLocation kind, int column, int row) const
{
    // For Equipped, `row` is the slot number.
    if (kind == ItemLocation::Equipped)
        return row >= 0 && row <= EquipSlotCount ? &EquippedItems[std::size_t(row)] : nullptr;
    // None has 0 columns, so any column fails the check below and no table is touched.
    const int columns = GridColumnCount(kind);
    if (column < 0 || column >= columns || row < 0 || row >= GridRowCount)
        return nullptr;
    // Cells are stored row by row: row 2, column 3 of the ten-column inventory is entry 23.
    const std::size_t index = std::size_t(row * columns + column);
    switch (kind) {
    case ItemLocation::Stash:
        return &StashCells[index];
    case ItemLocation::Inventory:
        return &InventoryCells[index];
    case ItemLocation::Belt:
        return &BeltCells[index];
    case ItemLocation::Cube:
        return &CubeCells[index];
    case ItemLocation::None:
    case ItemLocation::Equipped:
        break;
    }
    return nullptr;
}

// mSelection can be passed on unchanged for a slot too, since Entry ignores the column for
// Equipped.
DiabloItem **ItemEditorModel::SelectedTableEntry()
{
    return Entry(mSelection.kind, mSelection.column, mSelection.rowOrSlot);
}

DiabloItem *ItemEditorModel::CellItem(ItemLocation kind, int column, int row) const
{
    if (kind == ItemLocation::Equipped)
        return nullptr;
    DiabloItem *const *place = Entry(kind, column, row);
    return place ? *place : nullptr;
}

DiabloItem *ItemEditorModel::EquippedItem(int slot) const
{
    DiabloItem *const *place = Entry(ItemLocation::Equipped, 0, slot);
    return place ? *place : nullptr;
}

DiabloItem *ItemEditorModel::SelectedEntry() const
{
    DiabloItem *const *place = Entry(mSelection.kind, mSelection.column, mSelection.rowOrSlot);
    return place ? *place : nullptr;
}

DiabloItem *const *ItemEditorModel::PlaceEntry(const ItemSelection &place) const
{
    return Entry(place.kind, place.kind == ItemLocation::Equipped ? 0 : place.column,
                 place.rowOrSlot);
}

// Null cells are skipped before the comparison with the ignored item, so passing nullptr leaves no
// item out.
ItemSelection ItemEditorModel::ItemPlaceAt(const ItemSelection &place) const
{
    return PlaceIgnoring(place, nullptr);
}

// An item in the place itself wins, even the ignored one. Otherwise the cells above and to the
// left are searched, since covers only extend right and down. For an inventory item of 2 columns
// and 3 rows at row 0, column 4, the place at row 2, column 5 is covered (5 < 4 + 2 and 2 < 0 +
// 3), and row 0, column 4 is returned.
ItemSelection ItemEditorModel::PlaceIgnoring(const ItemSelection &place,
                                             const DiabloItem *ignored) const
{
    DiabloItem *const *own = PlaceEntry(place);
    if (!own)
        return {};
    if (*own || place.kind == ItemLocation::Equipped)
        return *own ? place : ItemSelection{};
    // An item of known size covers cells to the right of and below its own.
    for (int row = place.rowOrSlot; row >= 0; --row) {
        // The search runs leftwards from the place and then upwards row by row, so where covers
        // overlap the first item met in that order is the one found.
        for (int column = place.column; column >= 0; --column) {
            const DiabloItem *item = CellItem(place.kind, column, row);
            if (!item || item == ignored)
                continue;
            const Cover cover = CoverOf(*item, place.kind);
            if (cover.columns > 0 && place.column < column + cover.columns &&
                place.rowOrSlot < row + cover.rows)
                return {place.kind, row, column};
        }
    }
    return {};
}

// The size is limited to that of the whole grid, not to what is left of it from the item's cell,
// so a cover may reach past the edge. That does no harm to lookups, which only ask about cells
// inside the grid.
ItemEditorModel::Cover ItemEditorModel::CoverOf(const DiabloItem &item, ItemLocation kind)
{
    if (item.Rows() <= 0 || item.Columns() <= 0)
        return {};
    return {std::min<std::int32_t>(item.Columns(), GridColumnCount(kind)),
            std::min<std::int32_t>(item.Rows(), GridRowCount)};
}

// The count is 16 bits wide, so testing for equality with the maximum is enough.
ItemEditorModel::Refusal ItemEditorModel::AddRefusal() const
{
    return mItemCount == MaxItemCount ? Refusal::CountFull : Refusal::None;
}

DiabloItem *ItemEditorModel::ItemAt(const ItemSelection &place) const
{
    const ItemSelection found = ItemPlaceAt(place);
    DiabloItem *const *own = found.kind == ItemLocation::None ? nullptr : PlaceEntry(found);
    return own ? *own : nullptr;
}

bool ItemEditorModel::IsFreePlace(const ItemSelection &place) const
{
    return IsFreeFor(place, nullptr);
}

// Only the target cell is tested, not the further cells the item would cover from there. Leaving
// the moving item's cover aside lets a large item shift by one cell, but its own cell still counts
// as taken because its entry is not null.
bool ItemEditorModel::IsFreeFor(const ItemSelection &place, const DiabloItem *moving) const
{
    DiabloItem *const *own = PlaceEntry(place);
    return own && !*own && PlaceIgnoring(place, moving).kind == ItemLocation::None;
}

DiabloItem **ItemEditorModel::PlaceEntry(const ItemSelection &place)
{
    const auto *self = this;
    return const_cast<DiabloItem **>(self->PlaceEntry(place));
}

void ItemEditorModel::Select(const ItemSelection &place)
{
    if (place.kind == ItemLocation::Equipped)
        SelectSlot(place.rowOrSlot);
    else
        SelectCell(place.kind, place.column, place.rowOrSlot);
}

// A place without an entry leaves the selection as it was and returns the current item. For a
// covered cell, row and column are replaced by those of the covering item, so that later edits and
// removals find its table entry.
DiabloItem *ItemEditorModel::SelectCell(ItemLocation kind, int column, int row)
{
    if (kind == ItemLocation::Equipped || !Entry(kind, column, row))
        return mSelectedItem;
    const ItemSelection covering = ItemPlaceAt({kind, row, column});
    if (covering.kind != ItemLocation::None) {
        row = covering.rowOrSlot;
        column = covering.column;
    }
    mSelection = {kind, row, column};
    mSelectedItem = SelectedEntry();
    return mSelectedItem;
}

DiabloItem *ItemEditorModel::SelectSlot(int slot)
{
    if (slot < 1 || slot > EquipSlotCount)
        return mSelectedItem;
    // The column is left alone, so two selections of the same slot can compare unequal through
    // operator==.
    mSelection.kind = ItemLocation::Equipped;
    mSelection.rowOrSlot = slot;
    mSelectedItem = SelectedEntry();
    return mSelectedItem;
}

// Without an item gemmed is false, so loading stays enabled for an empty place while the other two
// are off.
ItemFieldEnabling ItemEditorModel::FieldEnabling() const
{
    const bool item = mSelectedItem != nullptr;
    const bool gemmed = item && mSelectedItem->IsGemmed();
    return {item, item && !gemmed, !gemmed};
}

bool ItemEditorModel::IsSlotSelected(int slot) const
{
    return mSelection.kind == ItemLocation::Equipped && mSelection.rowOrSlot == slot;
}

// The limit applies upwards only: 256 is refused, whereas -1 is stored as 255 through the mask.
ItemEditorModel::ByteEdit ItemEditorModel::EditByte(const ItemField &field, std::int32_t value)
{
    if (!mSelectedItem)
        return ByteEdit::NoItem;
    if (value > 255)
        return ByteEdit::TooBig;
    // The observer must be told before Set, while the record still holds its old bytes. Refused
    // values have returned by now and are not reported.
    Changing(*mSelectedItem);
    mSelectedItem->Set(field, static_cast<std::uint32_t>(value) & 0xFF);
    return ByteEdit::Stored;
}

ItemEditorModel::ByteEdit ItemEditorModel::EditQuantity(std::int32_t value)
{
    return EditByte(ItemFields::Quantity, value);
}

ItemEditorModel::ByteEdit ItemEditorModel::EditCurrentDurability(std::int32_t value)
{
    return EditByte(ItemFields::CurrentDurability, value);
}

ItemEditorModel::ByteEdit ItemEditorModel::EditMaxDurability(std::int32_t value)
{
    return EditByte(ItemFields::MaxDurability, value);
}

// Covers are worked out from the item at each lookup, so a new size takes effect at once without
// any change to the tables. The same holds for EditColumns.
void ItemEditorModel::EditRows(std::int32_t value)
{
    if (mSelectedItem)
        mSelectedItem->SetRows(value);
}

void ItemEditorModel::EditColumns(std::int32_t value)
{
    if (mSelectedItem)
        mSelectedItem->SetColumns(value);
}

void ItemEditorModel::EditDescription(const QByteArray &text)
{
    if (mSelectedItem)
        mSelectedItem->SetDescription(text);
}

void ItemEditorModel::EditIdentified(bool set)
{
    if (mSelectedItem) {
        Changing(*mSelectedItem);
        mSelectedItem->SetIdentified(set ? 1 : 0);
    }
}

void ItemEditorModel::EditSocketed(bool set)
{
    if (mSelectedItem) {
        Changing(*mSelectedItem);
        mSelectedItem->SetSocketed(set ? 1 : 0);
    }
}

// Rows of the type list equal type codes, so the row is stored directly. A row outside the table,
// such as -1, changes nothing.
void ItemEditorModel::EditItemType(int row)
{
    if (mSelectedItem && row >= 0 && row < ItemBaseTypeCount) {
        Changing(*mSelectedItem);
        mSelectedItem->SetItemType(static_cast<std::uint32_t>(row));
    }
}

ItemEditorModel::Refusal ItemEditorModel::ChangeRefusal() const
{
    return mSelectedItem && mSelectedItem->IsGemmed() ? Refusal::Gemmed : Refusal::None;
}

// Callers clear the item's table entry first, because the tables hold plain pointers. The item
// must not be used after this call.
void ItemEditorModel::EraseFromItems(const DiabloItem *item)
{
    const std::ptrdiff_t index = mItems.indexOf(item);
    if (index < 0)
        return;
    // The cut is dropped before the erase, so that mCut is not left pointing at an item that is
    // gone.
    if (item == mCut)
        ForgetCut();
    // The event is sent while the item is still in the list, so its index and record can be read.
    if (mObserver)
        mObserver({ItemListEvent::Kind::Removing, std::size_t(index), *mItems[std::size_t(index)]});
    mItems.erase(std::size_t(index));
}

// The index is passed as 0 and carries no meaning for a change; the event's item reference tells
// which record is meant.
void ItemEditorModel::Changing(const DiabloItem &item) const
{
    if (mObserver)
        mObserver({ItemListEvent::Kind::Changing, 0, item});
}

void ItemEditorModel::SetObserver(std::function<void(const ItemListEvent &)> observer)
{
    mObserver = std::move(observer);
}

// The selection decides between replacing and adding. With an item selected, the old one is erased
// and the count stays, which is why a full count does not matter then. The tables keep their
// pointers across erase and push_back, so they rely on the list not relocating its other items.
DiabloItem *ItemEditorModel::LoadItemIntoSelection(std::unique_ptr<DiabloItem> item)
{
    // Replacing an item keeps the count; a new one raises it.
    if (!mSelectedItem && AddRefusal() != Refusal::None)
        return nullptr;
    item->ClearGemBits();
    item->SetLocation(PositionOf(mSelection));

    // This is null while nothing is selected. The item is then still added and counted, but no
    // table refers to it and the result is null.
    DiabloItem **selected = SelectedTableEntry();
    if (mSelectedItem) {
        // The replaced item lies in the selected entry only; clear it before it goes.
        if (selected && *selected == mSelectedItem)
            *selected = nullptr;
        EraseFromItems(mSelectedItem);
        mSelectedItem = nullptr;
    } else {
        // The count is raised before push_back and the Added event, so the observer already sees
        // the new count.
        mItemCount = static_cast<std::uint16_t>(mItemCount + 1);
    }
    DiabloItem *added = mItems.push_back(std::move(*item));
    if (mObserver)
        mObserver({ItemListEvent::Kind::Added, mItems.size() - 1, *added});
    if (selected) {
        *selected = added;
        mSelectedItem = added;
    }
    return mSelectedItem;
}

// Refusal::None is returned both after a removal and when there was nothing to remove.
ItemEditorModel::Refusal ItemEditorModel::RemoveSelectedItem()
{
    if (ChangeRefusal() != Refusal::None)
        return ChangeRefusal();
    if (!mSelectedItem)
        return Refusal::None;
    DiabloItem **selected = SelectedTableEntry();
    if (selected && *selected == mSelectedItem)
        *selected = nullptr;
    DiabloItem *gone = mSelectedItem;
    // Only the item pointer is cleared. mSelection keeps naming the now empty place, so a
    // following load fills it again.
    mSelectedItem = nullptr;
    mItemCount = static_cast<std::uint16_t>(mItemCount - 1);
    EraseFromItems(gone);
    return Refusal::None;
}

bool ItemEditorModel::CanMoveItem(const ItemSelection &from, const ItemSelection &to) const
{
    const DiabloItem *item = ItemAt(from);
    return item && IsFreeFor(to, item);
}

// `from` may be any cell the item covers; ItemPlaceAt turns it into the item's own cell, whose
// entry has to be cleared. `to` must be an empty entry, so source and target are never the same
// one.
bool ItemEditorModel::MoveItem(const ItemSelection &from, const ItemSelection &to)
{
    const ItemSelection own = ItemPlaceAt(from);
    DiabloItem **source = own.kind == ItemLocation::None ? nullptr : PlaceEntry(own);
    DiabloItem *item = source ? *source : nullptr;
    // An item of known size may move onto cells it covers itself.
    if (!item || !IsFreeFor(to, item))
        return false;
    // Everything that can fail has been checked by now. The observer is told first, while the
    // record still has its old location.
    Changing(*item);
    item->SetLocation(PositionOf(to));
    *source = nullptr;
    *PlaceEntry(to) = item;
    // The cut place follows the item, since PasteCut finds the item by place and not by pointer.
    // PasteCut passes mCutPlace itself as `from`, so `from` must not be read after this
    // assignment.
    if (item == mCut)
        mCutPlace = to;
    // The table has to hold the item already, because Select reads it back to set mSelectedItem.
    Select(to);
    return true;
}

ItemDrop ItemEditorModel::DropAt(const ItemDropOffer &offer, const ItemSelection &to) const
{
    if (to.kind == ItemLocation::None)
        return ItemDrop::None;
    // A copy that is asked for but not allowed gives None; it does not turn into a move.
    if (offer.from.kind == ItemLocation::None || offer.copyAsked)
        return offer.copyAllowed && IsFreePlace(to) ? ItemDrop::Copy : ItemDrop::None;
    return offer.moveAllowed && CanMoveItem(offer.from, to) ? ItemDrop::Move : ItemDrop::None;
}

// A move finds its item through offer.from and ignores `carried`; a copy needs it. AddCopy can
// still refuse because of a full count, and the result is then None.
ItemDrop ItemEditorModel::Drop(const ItemDropOffer &offer, const ItemSelection &to,
                               const DiabloItem *carried)
{
    switch (DropAt(offer, to)) {
    case ItemDrop::Move:
        return MoveItem(offer.from, to) ? ItemDrop::Move : ItemDrop::None;
    case ItemDrop::Copy:
        return carried && AddCopy(*carried, to) ? ItemDrop::Copy : ItemDrop::None;
    case ItemDrop::None:
        break;
    }
    return ItemDrop::None;
}

// IsFreePlace has shown that `to` has an entry, so the later PlaceEntry can be dereferenced
// unchecked. The copy is complete before push_back, so `item` may itself belong to this list.
DiabloItem *ItemEditorModel::AddCopy(const DiabloItem &item, const ItemSelection &to)
{
    if (!IsFreePlace(to) || AddRefusal() != Refusal::None)
        return nullptr;
    DiabloItem copy(item);
    copy.SetLocation(PositionOf(to));
    mItemCount = static_cast<std::uint16_t>(mItemCount + 1);
    DiabloItem *added = mItems.push_back(std::move(copy));
    if (mObserver)
        mObserver({ItemListEvent::Kind::Added, mItems.size() - 1, *added});
    *PlaceEntry(to) = added;
    Select(to);
    return added;
}

// Cutting without a selected item drops an earlier cut.
void ItemEditorModel::CutSelectedItem()
{
    mCut = mSelectedItem;
    mCutPlace = mCut ? mSelection : ItemSelection{};
}

void ItemEditorModel::ForgetCut()
{
    mCut = nullptr;
    mCutPlace = {};
}

// After a failed paste the cut is kept, so it can be tried again with another selection. MoveItem
// also rejects a selection of kind None, as that has no entry.
bool ItemEditorModel::PasteCut()
{
    if (!mCut || !MoveItem(mCutPlace, mSelection))
        return false;
    ForgetCut();
    return true;
}
