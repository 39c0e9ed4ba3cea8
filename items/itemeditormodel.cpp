#include "itemeditormodel.h"

#include "itembasetypes.h"

ItemEditorModel::ItemEditorModel(ItemList &items, std::uint16_t &itemCount)
    : mItems(items), mItemCount(itemCount)
{
    for (DiabloItem *item : mItems) {
        const ItemPosition pos = item->DecodeLocation();
        const bool equipped = pos.location == ItemLocation::Equipped;
        DiabloItem **place =
            entry(pos.location, equipped ? 0 : pos.column, equipped ? pos.slot : pos.row);
        if (place)
            *place = item;
    }
}

DiabloItem **ItemEditorModel::entry(ItemLocation kind, int column, int row)
{
    const auto *self = this;
    return const_cast<DiabloItem **>(self->entry(kind, column, row));
}

DiabloItem *const *ItemEditorModel::entry(ItemLocation kind, int column, int row) const
{
    // For Equipped, `row` is the slot number.
    if (kind == ItemLocation::Equipped)
        return row >= 0 && row <= EquipSlotCount ? &EquippedItems[std::size_t(row)] : nullptr;
    const int columns = GridColumnCount(kind);
    if (column < 0 || column >= columns || row < 0 || row >= GridRowCount)
        return nullptr;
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

DiabloItem **ItemEditorModel::selectedEntry()
{
    return entry(mSelection.kind, mSelection.column, mSelection.rowOrSlot);
}

DiabloItem *ItemEditorModel::CellItem(ItemLocation kind, int column, int row) const
{
    if (kind == ItemLocation::Equipped)
        return nullptr;
    DiabloItem *const *place = entry(kind, column, row);
    return place ? *place : nullptr;
}

DiabloItem *ItemEditorModel::EquippedItem(int slot) const
{
    DiabloItem *const *place = entry(ItemLocation::Equipped, 0, slot);
    return place ? *place : nullptr;
}

DiabloItem *ItemEditorModel::SelectedEntry() const
{
    DiabloItem *const *place = entry(mSelection.kind, mSelection.column, mSelection.rowOrSlot);
    return place ? *place : nullptr;
}

DiabloItem *ItemEditorModel::SelectCell(ItemLocation kind, int column, int row)
{
    if (kind == ItemLocation::Equipped || !entry(kind, column, row))
        return mSelectedItem;
    mSelection = {kind, row, column};
    mSelectedItem = SelectedEntry();
    return mSelectedItem;
}

DiabloItem *ItemEditorModel::SelectSlot(int slot)
{
    if (slot < 1 || slot > EquipSlotCount)
        return mSelectedItem;
    mSelection.kind = ItemLocation::Equipped;
    mSelection.rowOrSlot = slot;
    mSelectedItem = SelectedEntry();
    return mSelectedItem;
}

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

ItemEditorModel::ByteEdit ItemEditorModel::editByte(const ItemField &field, std::int32_t value)
{
    if (!mSelectedItem)
        return ByteEdit::NoItem;
    if (value > 255)
        return ByteEdit::TooBig;
    changing(*mSelectedItem);
    mSelectedItem->Set(field, static_cast<std::uint32_t>(value) & 0xFF);
    return ByteEdit::Stored;
}

ItemEditorModel::ByteEdit ItemEditorModel::EditQuantity(std::int32_t value)
{
    return editByte(ItemFields::Quantity, value);
}

ItemEditorModel::ByteEdit ItemEditorModel::EditCurrentDurability(std::int32_t value)
{
    return editByte(ItemFields::CurrentDurability, value);
}

ItemEditorModel::ByteEdit ItemEditorModel::EditMaxDurability(std::int32_t value)
{
    return editByte(ItemFields::MaxDurability, value);
}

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
        changing(*mSelectedItem);
        mSelectedItem->SetIdentified(set ? 1 : 0);
    }
}

void ItemEditorModel::EditSocketed(bool set)
{
    if (mSelectedItem) {
        changing(*mSelectedItem);
        mSelectedItem->SetSocketed(set ? 1 : 0);
    }
}

void ItemEditorModel::EditItemType(int row)
{
    if (mSelectedItem && row >= 0 && row < ItemBaseTypeCount) {
        changing(*mSelectedItem);
        mSelectedItem->SetItemType(static_cast<std::uint32_t>(row));
    }
}

ItemEditorModel::Refusal ItemEditorModel::ChangeRefusal() const
{
    return mSelectedItem && mSelectedItem->IsGemmed() ? Refusal::Gemmed : Refusal::None;
}

void ItemEditorModel::eraseFromItems(const DiabloItem *item)
{
    const std::ptrdiff_t index = mItems.indexOf(item);
    if (index < 0)
        return;
    if (mObserver)
        mObserver({ItemListEvent::Kind::Removing, std::size_t(index), *mItems[std::size_t(index)]});
    mItems.erase(std::size_t(index));
}

void ItemEditorModel::changing(const DiabloItem &item) const
{
    if (mObserver)
        mObserver({ItemListEvent::Kind::Changing, 0, item});
}

void ItemEditorModel::SetObserver(std::function<void(const ItemListEvent &)> observer)
{
    mObserver = std::move(observer);
}

DiabloItem *ItemEditorModel::LoadItemIntoSelection(std::unique_ptr<DiabloItem> item)
{
    item->ClearGemBits();
    const bool equipped = mSelection.kind == ItemLocation::Equipped;
    ItemPosition place;
    place.location = mSelection.kind;
    place.row = equipped ? 0 : mSelection.rowOrSlot;
    place.column = equipped ? 0 : mSelection.column;
    place.slot = equipped ? mSelection.rowOrSlot : 0;
    item->SetLocation(place);

    DiabloItem **selected = selectedEntry();
    if (mSelectedItem) {
        // The replaced item lies in the selected entry only; clear it before it goes.
        if (selected && *selected == mSelectedItem)
            *selected = nullptr;
        eraseFromItems(mSelectedItem);
        mSelectedItem = nullptr;
    } else {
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

ItemEditorModel::Refusal ItemEditorModel::RemoveSelectedItem()
{
    if (ChangeRefusal() != Refusal::None)
        return ChangeRefusal();
    if (!mSelectedItem)
        return Refusal::None;
    DiabloItem **selected = selectedEntry();
    if (selected && *selected == mSelectedItem)
        *selected = nullptr;
    DiabloItem *gone = mSelectedItem;
    mSelectedItem = nullptr;
    mItemCount = static_cast<std::uint16_t>(mItemCount - 1);
    eraseFromItems(gone);
    return Refusal::None;
}
