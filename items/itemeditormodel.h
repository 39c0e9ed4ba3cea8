#pragma once

#include "diabloitem.h"
#include "itemlist.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

// Every grid of the item editor has four rows; the columns depend on the container.
inline constexpr int GridRowCount = 4;
inline constexpr int StashColumnCount = 6;
inline constexpr int InventoryColumnCount = 10;
inline constexpr int BeltColumnCount = 4;
inline constexpr int CubeColumnCount = 3;
// Equipment slots 1 (head) to 10 (hand); slot 0 and 11 to 15 name no place.
inline constexpr int EquipSlotCount = 10;

// Columns of the grid of a container; 0 for None and Equipped, which have no grid.
[[nodiscard]] constexpr int GridColumnCount(ItemLocation kind)
{
    switch (kind) {
    case ItemLocation::Stash:
        return StashColumnCount;
    case ItemLocation::Inventory:
        return InventoryColumnCount;
    case ItemLocation::Belt:
        return BeltColumnCount;
    case ItemLocation::Cube:
        return CubeColumnCount;
    case ItemLocation::None:
    case ItemLocation::Equipped:
        break;
    }
    return 0;
}

// The selected cell or slot. `kind` None means nothing has been selected yet; for Equipped,
// `rowOrSlot` is the slot number and `column` keeps the column of the last grid selection.
struct ItemSelection {
    ItemLocation kind = ItemLocation::None;
    int rowOrSlot = 0;
    int column = 0;

    friend bool operator==(const ItemSelection &, const ItemSelection &) = default;
};

// The ItemPosition a grid cell or an equipment slot names.
[[nodiscard]] ItemPosition PositionOf(const ItemSelection &place);

// A place as a player reads it: "Inventory, row 2, column 4" (rows and columns counted from
// 1), "Horadric Cube, row 1, column 3", "Shield slot"; an item that lies nowhere is "no place".
[[nodiscard]] QString PlaceName(const ItemPosition &position);

// What the tool tip of an item's place says: its base type as the editor's list names it,
// then, one to a line and each where it applies, "Durability C / M" (an item with a maximum
// durability), "Quantity Q" (a quantity other than 0), "Identified", "Socketed" and
// "Gemmed".
[[nodiscard]] QString ItemSummary(const DiabloItem &item);

// What dropping a dragged item on a place of the editor does.
enum class ItemDrop { None, Move, Copy };

// A drag of an item over the editor: the place of this editor it comes from (kind None for a
// drag from anywhere else), whether the user asks for a copy (Ctrl held), and which of a move
// and a copy the drag's source allows.
struct ItemDropOffer {
    ItemSelection from;
    bool copyAsked = false;
    bool copyAllowed = false;
    bool moveAllowed = false;
};

// Which item fields the editor offers for the selected item.
struct ItemFieldEnabling {
    bool itemFields = false; // the numeric fields, description, type, Identified, Save, Remove
    bool socketed = false;
    bool load = false;

    friend bool operator==(const ItemFieldEnabling &, const ItemFieldEnabling &) = default;
};

// The item editor without its window: which item lies in which cell or equipment slot, the
// selection, and every change the editor makes to a character's items. It works directly on
// the character's item list and count and owns none of the items; its tables refer to items
// of that list only, so the list must outlive the model.
class ItemEditorModel {
public:
    enum class ByteEdit {
        Stored,
        TooBig, // above 255: the item is unchanged
        NoItem,
    };
    enum class Refusal {
        None,
        Gemmed, // a gemmed item's gems are not part of its record, so it cannot be moved
        // The character's item count is at its most (the file counts items in 16 bits): one
        // more would make it 0, and the game would read no items.
        CountFull,
    };
    // The highest item count a character file can hold.
    static constexpr std::uint16_t MaxItemCount = 0xFFFF;

    // The cells an item covers in a grid of that kind from its own cell, its Rows and Columns
    // clamped to the grid: 0 by 0 for an item of unknown size (either not above 0), which
    // covers only its own cell.
    struct Cover {
        int columns = 0;
        int rows = 0;
    };
    [[nodiscard]] static Cover CoverOf(const DiabloItem &item, ItemLocation kind);

    // Builds the cell tables from the items' locations. When two items lie in one place the
    // later one takes it; the earlier one stays in the list and cannot be selected. Items
    // whose place has no Entry (location None, slot 0, a grid column past the grid's width,
    // slot 11 to 15) are shown nowhere and left alone.
    ItemEditorModel(ItemList &items, std::uint16_t &itemCount);
    ItemEditorModel(const ItemEditorModel &) = delete;
    ItemEditorModel &operator=(const ItemEditorModel &) = delete;

    // The item in a cell or slot, or null when it is empty or has no entry.
    [[nodiscard]] DiabloItem *CellItem(ItemLocation kind, int column, int row) const;
    // Slots 0 to 10; entry 0 holds an equipped item with slot number 0, which no shape shows.
    [[nodiscard]] DiabloItem *EquippedItem(int slot) const;

    [[nodiscard]] const ItemSelection &Selection() const { return mSelection; }
    [[nodiscard]] DiabloItem *SelectedItem() const { return mSelectedItem; }

    // The item that lies in a place or, for a grid cell, covers it: an item whose Rows and
    // Columns are both known covers that many cells of its grid from its own cell to the right
    // and down. Null when none does.
    [[nodiscard]] DiabloItem *ItemAt(const ItemSelection &place) const;
    // The place of the item ItemAt finds (its own cell, for a cell it covers); kind None when
    // there is no item.
    [[nodiscard]] ItemSelection ItemPlaceAt(const ItemSelection &place) const;
    // Whether an item can be put in the place: it has an entry and no item lies in it or
    // covers it.
    [[nodiscard]] bool IsFreePlace(const ItemSelection &place) const;

    // Selecting a grid cell or an equipment slot (1 to 10); returns the item there, which is
    // then the SelectedItem (null for an empty place). A cell that an item covers selects
    // that item's own cell.
    DiabloItem *SelectCell(ItemLocation kind, int column, int row);
    DiabloItem *SelectSlot(int slot);
    // The item the selection names, or null (also while nothing is selected).
    [[nodiscard]] DiabloItem *SelectedEntry() const;

    [[nodiscard]] ItemFieldEnabling FieldEnabling() const;

    // Whether the selection is equipment slot `slot`, or lies in the grid of `kind`.
    [[nodiscard]] bool IsSlotSelected(int slot) const;
    [[nodiscard]] bool IsSelectionIn(ItemLocation kind) const { return mSelection.kind == kind; }

    // Field edits of the SelectedItem; without one they do nothing. The byte fields take a
    // signed value: above 255 is refused, anything else is stored as its low eight bits.
    ByteEdit EditQuantity(std::int32_t value);
    ByteEdit EditCurrentDurability(std::int32_t value);
    ByteEdit EditMaxDurability(std::int32_t value);
    void EditRows(std::int32_t value);
    void EditColumns(std::int32_t value);
    void EditDescription(const QByteArray &text);
    void EditIdentified(bool set);
    void EditSocketed(bool set);
    void EditItemType(int row);

    // Loading and removing refuse a gemmed SelectedItem.
    [[nodiscard]] Refusal ChangeRefusal() const;
    // Whether an item may be added to the list (loaded into an empty place, pasted, dropped):
    // CountFull when the count is at MaxItemCount. LoadItemIntoSelection and AddCopy refuse
    // such an item and change nothing.
    [[nodiscard]] Refusal AddRefusal() const;
    // Puts an item read from an item file into the selected place: its gem bits are cleared,
    // its location becomes the selection's (with nothing selected it keeps the one it was
    // saved with), it replaces the SelectedItem in the list or, in an empty place, raises the
    // item count, and it is appended to the list. Returns the new SelectedItem: the new item,
    // or null while nothing is selected or when the count is full (see AddRefusal).
    DiabloItem *LoadItemIntoSelection(std::unique_ptr<DiabloItem> item);
    // Takes the SelectedItem out of the list and lowers the item count; the place is then
    // empty and nothing is selected any more. Nothing happens without an item or for a
    // gemmed one.
    Refusal RemoveSelectedItem();

    // Moves the item at `from` to the free place `to`: only its location bits change (see
    // DiabloItem::SetLocation), every other bit and its place in the list stay, and the count
    // is unchanged. `to` is then selected. False, with nothing changed, when `from` holds no
    // item or `to` is not free (also its own place).
    bool MoveItem(const ItemSelection &from, const ItemSelection &to);
    // Whether MoveItem would move the item.
    [[nodiscard]] bool CanMoveItem(const ItemSelection &from, const ItemSelection &to) const;
    // Adds a copy of item in the free place `to`, at the end of the list: the copy is placed
    // there with SetLocation, keeps every other bit (gem bits included) and the editor-only
    // fields, and raises the item count by one as loading into an empty place does. `to` is
    // then selected. Returns the new item, or null, with nothing changed, when `to` is not
    // free or the count is full (see AddRefusal).
    DiabloItem *AddCopy(const DiabloItem &item, const ItemSelection &to);

    // What a drop on `to` does: a drag from this editor moves its item (or, with a copy
    // asked, copies it), a drag from anywhere else copies; None where the place cannot take
    // the item or the source does not allow it.
    [[nodiscard]] ItemDrop DropAt(const ItemDropOffer &offer, const ItemSelection &to) const;
    // Does what DropAt says: moves the item as MoveItem does, or adds a copy of `carried` (the
    // item the drag carries) as AddCopy does. Returns what was done; None with nothing changed.
    ItemDrop Drop(const ItemDropOffer &offer, const ItemSelection &to, const DiabloItem *carried);

    // Remembers the SelectedItem as cut (nothing without one): it stays where it is until
    // PasteCut moves it. Another cut, ForgetCut, and the item leaving the list forget it.
    void CutSelectedItem();
    void ForgetCut();
    [[nodiscard]] DiabloItem *CutItem() const { return mCut; }
    // Moves the cut item into the selection as MoveItem does and forgets it; false, with
    // nothing changed, without a cut item or a free selection.
    bool PasteCut();

    // Told of every change of a record and of the list before or after it is made (see
    // ItemListEvent), so that the change can be taken back. Changes of the editor-only fields
    // (rows, columns, description) are not told: no file byte holds them.
    void SetObserver(std::function<void(const ItemListEvent &)> observer);

private:
    // The table entry of a place, or null when the place has none.
    [[nodiscard]] DiabloItem **Entry(ItemLocation kind, int column, int row);
    [[nodiscard]] DiabloItem *const *Entry(ItemLocation kind, int column, int row) const;
    [[nodiscard]] DiabloItem **SelectedTableEntry();
    ByteEdit EditByte(const ItemField &field, std::int32_t value);
    void EraseFromItems(const DiabloItem *item);
    void Changing(const DiabloItem &item) const;
    void Select(const ItemSelection &place);
    // The table entry of the place itself, covering left aside.
    [[nodiscard]] DiabloItem *const *PlaceEntry(const ItemSelection &place) const;
    [[nodiscard]] DiabloItem **PlaceEntry(const ItemSelection &place);
    // ItemPlaceAt and IsFreePlace with one item's own cover left aside.
    [[nodiscard]] ItemSelection PlaceIgnoring(const ItemSelection &place,
                                              const DiabloItem *ignored) const;
    [[nodiscard]] bool IsFreeFor(const ItemSelection &place, const DiabloItem *moving) const;

    ItemList &mItems;
    std::uint16_t &mItemCount;

    std::array<DiabloItem *, StashColumnCount * GridRowCount> StashCells{};
    std::array<DiabloItem *, InventoryColumnCount * GridRowCount> InventoryCells{};
    std::array<DiabloItem *, BeltColumnCount * GridRowCount> BeltCells{};
    std::array<DiabloItem *, CubeColumnCount * GridRowCount> CubeCells{};
    std::array<DiabloItem *, EquipSlotCount + 1> EquippedItems{};

    ItemSelection mSelection;
    DiabloItem *mSelectedItem = nullptr;
    DiabloItem *mCut = nullptr;
    ItemSelection mCutPlace;
    std::function<void(const ItemListEvent &)> mObserver;
};
