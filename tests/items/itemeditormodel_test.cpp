/*
 * Checks the model behind the item editor: which item each place shows, what is selected, and how
 * edits, loads, removals and drops change a character's items. A test fills a character's list
 * first and then builds a model over that list and its count, because the model fills its grids
 * when it is built. It then selects a place and acts on it, since edits, loads and removals work
 * on the selection. The results are checked on both sides, in the model's answers and in the
 * character's own list and count, which the model changes directly.
 */
#include "support/itemrecords.h"

#include "itemeditormodel.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using Character = ItemsOfACharacter;

// The default tag spares tests that need not tell their items apart from naming one.
std::unique_ptr<DiabloItem> itemAt(const ItemPosition &pos, std::uint8_t tag = 0)
{
    return ItemAt(pos, tag);
}

// The arguments are the kind, the column and then the row, as in CellItem and SelectCell. A braced
// ItemSelection has them the other way round, row before column, so the two forms are easy to mix
// up.
constexpr auto grid = GridPosition;
constexpr auto slot = SlotPosition;

// An item in a valid belt cell that the model still must not show, because of the lowest bit of
// byte 10.
std::unique_ptr<DiabloItem> hiddenItem()
{
    auto item = itemAt(grid(ItemLocation::Belt, 0, 0));
    item->RawBytes[10] |= 0x01;
    return item;
}

} // namespace

// Kinds without a grid have 0 columns, so a loop over their cells runs no times.
TEST(ItemEditorModel, GridSizes)
{
    EXPECT_EQ(GridColumnCount(ItemLocation::Stash), 6);
    EXPECT_EQ(GridColumnCount(ItemLocation::Inventory), 10);
    EXPECT_EQ(GridColumnCount(ItemLocation::Belt), 4);
    EXPECT_EQ(GridColumnCount(ItemLocation::Cube), 3);
    EXPECT_EQ(GridColumnCount(ItemLocation::Equipped), 0);
    EXPECT_EQ(GridColumnCount(ItemLocation::None), 0);
}

// The places lie at or near the far edges of their grids, and the slots are the first and the
// last, so a swapped row and column or a bound one too small would show up.
TEST(ItemEditorModel, EveryContainerShowsItsItems)
{
    Character c;
    DiabloItem *stash = c.add(itemAt(grid(ItemLocation::Stash, 5, 3)));
    DiabloItem *inventory = c.add(itemAt(grid(ItemLocation::Inventory, 9, 2)));
    DiabloItem *belt = c.add(itemAt(grid(ItemLocation::Belt, 3, 1)));
    DiabloItem *cube = c.add(itemAt(grid(ItemLocation::Cube, 2, 0)));
    DiabloItem *head = c.add(itemAt(slot(1)));
    DiabloItem *hand = c.add(itemAt(slot(10)));
    // Taken before the model is built, to show that building it neither adds nor drops items.
    const ItemList::size_type size = c.items.size();

    const ItemEditorModel model(c.items, c.count);
    EXPECT_EQ(model.CellItem(ItemLocation::Stash, 5, 3), stash);
    EXPECT_EQ(model.CellItem(ItemLocation::Inventory, 9, 2), inventory);
    EXPECT_EQ(model.CellItem(ItemLocation::Belt, 3, 1), belt);
    EXPECT_EQ(model.CellItem(ItemLocation::Cube, 2, 0), cube);
    EXPECT_EQ(model.EquippedItem(1), head);
    EXPECT_EQ(model.EquippedItem(10), hand);
    EXPECT_EQ(model.CellItem(ItemLocation::Stash, 0, 0), nullptr);
    EXPECT_EQ(model.EquippedItem(2), nullptr);
    EXPECT_EQ(model.SelectedItem(), nullptr);
    EXPECT_EQ(model.Selection().kind, ItemLocation::None);
    EXPECT_EQ(c.items.size(), size);
}

// Items are placed in list order, so the later one overwrites the entry of the earlier. The
// earlier stays in the list, so a character with overlapping items loses none by being opened.
TEST(ItemEditorModel, TheLaterOfTwoItemsInOneCellTakesIt)
{
    Character c;
    DiabloItem *first = c.add(itemAt(grid(ItemLocation::Inventory, 4, 1), 1));
    DiabloItem *second = c.add(itemAt(grid(ItemLocation::Inventory, 4, 1), 2));
    ItemEditorModel model(c.items, c.count);
    EXPECT_EQ(model.CellItem(ItemLocation::Inventory, 4, 1), second);
    EXPECT_EQ(model.SelectCell(ItemLocation::Inventory, 4, 1), second);
    ASSERT_EQ(c.items.size(), 2u);
    EXPECT_EQ(c.items[0], first);
}

TEST(ItemEditorModel, PlacesWithoutAnEntryShowNothingAndStayInTheList)
{
    Character c;
    c.add(itemAt(grid(ItemLocation::Stash, 6, 0)));      // the stash has 6 columns
    c.add(itemAt(grid(ItemLocation::Inventory, 31, 3))); // the largest column the bits hold
    c.add(itemAt(grid(ItemLocation::Cube, 3, 2)));       // the cube has 3
    for (int number : {0, 11, 15})
        c.add(itemAt(slot(number)));
    // Its cell, belt 0, 0, is inside the grid, so the empty cell found below is due to the hidden
    // bit and not to the position.
    c.add(hiddenItem());
    // Copies of the bytes, not pointers, so that any change the model made to an item it cannot
    // place would be seen at the end.
    std::vector<ItemRecord> before;
    for (const auto &item : c.items)
        before.push_back(item->RawBytes);

    ItemEditorModel model(c.items, c.count);
    for (ItemLocation kind :
         {ItemLocation::Stash, ItemLocation::Inventory, ItemLocation::Belt, ItemLocation::Cube})
        for (int row = 0; row < GridRowCount; ++row)
            for (int column = 0; column < GridColumnCount(kind); ++column)
                EXPECT_EQ(model.CellItem(kind, column, row), nullptr);
    for (int number = 1; number <= EquipSlotCount; ++number)
        EXPECT_EQ(model.EquippedItem(number), nullptr);
    // Index 3 is the item at slot 0, added after the three grid items.
    EXPECT_EQ(model.EquippedItem(0), c.items[3]); // slot 0 has an entry no shape shows
    EXPECT_EQ(model.EquippedItem(11), nullptr);
    // Asking for a column past the grid gives null, even though an item with just that position is
    // in the list.
    EXPECT_EQ(model.CellItem(ItemLocation::Stash, 6, 0), nullptr);
    EXPECT_EQ(model.CellItem(ItemLocation::Inventory, 31, 3), nullptr);
    ASSERT_EQ(c.items.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(c.items[i]->RawBytes, before[i]);
}

// A selection has one number for either the row or the slot, and a column that only cells use.
// Selecting a slot leaves the old column in place, here 4, so code must look at the kind before it
// uses the column.
TEST(ItemEditorModel, SelectingASlotKeepsTheColumnOfTheLastCell)
{
    Character c;
    DiabloItem *ring = c.add(itemAt(slot(7)));
    ItemEditorModel model(c.items, c.count);
    EXPECT_EQ(model.SelectCell(ItemLocation::Stash, 4, 2), nullptr);
    EXPECT_EQ(model.Selection().kind, ItemLocation::Stash);
    EXPECT_EQ(model.Selection().rowOrSlot, 2);
    EXPECT_EQ(model.Selection().column, 4);
    EXPECT_EQ(model.SelectSlot(7), ring);
    EXPECT_EQ(model.SelectedItem(), ring);
    EXPECT_EQ(model.Selection().kind, ItemLocation::Equipped);
    EXPECT_EQ(model.Selection().rowOrSlot, 7);
    EXPECT_EQ(model.Selection().column, 4);
    // Selecting an empty cell still moves the selection: the null returned means no item there,
    // and the ring is no longer selected.
    EXPECT_EQ(model.SelectCell(ItemLocation::Belt, 0, 0), nullptr);
    EXPECT_EQ(model.SelectedItem(), nullptr);
}

// In these cases the first flag is on when an item is selected, the second when that item is also
// not gemmed, and the third is off for the gemmed item alone. An empty cell gives the same flags
// as no selection at all.
TEST(ItemEditorModel, FieldsAreOfferedByTheSelectedItem)
{
    Character c;
    c.add(itemAt(grid(ItemLocation::Stash, 0, 0)));
    DiabloItem *gemmed = c.add(itemAt(grid(ItemLocation::Stash, 1, 0)));
    gemmed->SetGemBits(2);
    ItemEditorModel model(c.items, c.count);

    EXPECT_EQ(model.FieldEnabling(), (ItemFieldEnabling{false, false, true}));
    model.SelectCell(ItemLocation::Stash, 0, 0);
    EXPECT_EQ(model.FieldEnabling(), (ItemFieldEnabling{true, true, true}));
    model.SelectCell(ItemLocation::Stash, 1, 0);
    EXPECT_EQ(model.FieldEnabling(), (ItemFieldEnabling{true, false, false}));
    model.SelectCell(ItemLocation::Stash, 2, 0);
    EXPECT_EQ(model.FieldEnabling(), (ItemFieldEnabling{false, false, true}));
}

TEST(ItemEditorModel, ByteFieldsAreBoundedAboveOnlyAndStoreTheirLowBits)
{
    using Edit = ItemEditorModel::ByteEdit;
    struct Case {
        std::int32_t typed;
        Edit result;
        std::uint32_t stored;
    };
    // Values above 255 are refused and leave the 42 set beforehand. Negative ones are accepted and
    // cut to their low 8 bits: -1 gives 255, -99 gives 256 - 99 = 157, and the smallest 32-bit
    // number gives 0, as its low byte is empty.
    const Case cases[] = {
        {256, Edit::TooBig, 42},
        {std::numeric_limits<std::int32_t>::max(), Edit::TooBig, 42},
        {255, Edit::Stored, 255},
        {0, Edit::Stored, 0},
        {-1, Edit::Stored, 255},
        {-99, Edit::Stored, 157},
        {std::numeric_limits<std::int32_t>::min(), Edit::Stored, 0},
    };
    // The pointer to the edit method lets the same cases run through all three fields.
    struct Field {
        const char *name;
        ItemField field;
        Edit (ItemEditorModel::*edit)(std::int32_t);
    };
    const Field fields[] = {
        {"Quantity", ItemFields::Quantity, &ItemEditorModel::EditQuantity},
        {"CurrentDurability", ItemFields::CurrentDurability,
         &ItemEditorModel::EditCurrentDurability},
        {"MaxDurability", ItemFields::MaxDurability, &ItemEditorModel::EditMaxDurability},
    };
    for (const Field &f : fields) {
        for (const Case &k : cases) {
            SCOPED_TRACE(testing::Message() << f.name << " " << k.typed);
            Character c;
            DiabloItem *item = c.add(itemAt(grid(ItemLocation::Inventory, 0, 0)));
            // No case stores 42, so an edit that was wrongly dropped or wrongly applied cannot
            // pass unnoticed.
            item->Set(f.field, 42);
            ItemRecord expected = item->RawBytes;
            ItemEditorModel model(c.items, c.count);
            // With nothing selected the answer is NoItem even for a value that is too big, so the
            // selection is checked before the range.
            EXPECT_EQ((model.*f.edit)(k.typed), Edit::NoItem);
            EXPECT_EQ(item->RawBytes, expected);

            model.SelectCell(ItemLocation::Inventory, 0, 0);
            EXPECT_EQ((model.*f.edit)(k.typed), k.result);
            // The expected bytes are made by setting only this field in the record from before the
            // edit. Comparing whole records then also catches an edit that spills into
            // neighbouring fields.
            DiabloItem reference(expected);
            reference.Set(f.field, k.stored);
            EXPECT_EQ(item->RawBytes, reference.RawBytes);
        }
    }
}

// The two durabilities are independent: raising the maximum to 200 does not refill the current 17.
TEST(ItemEditorModel, MaxDurabilityLeavesCurrentDurabilityAlone)
{
    Character c;
    DiabloItem *item = c.add(itemAt(slot(3)));
    item->SetCurrentDurability(17);
    ItemEditorModel model(c.items, c.count);
    model.SelectSlot(3);
    EXPECT_EQ(model.EditMaxDurability(200), ItemEditorModel::ByteEdit::Stored);
    EXPECT_EQ(item->MaxDurability(), 200u);
    EXPECT_EQ(item->CurrentDurability(), 17u);
}

TEST(ItemEditorModel, OtherFieldEditsActOnlyOnASelectedItem)
{
    Character c;
    DiabloItem *item = c.add(itemAt(grid(ItemLocation::Cube, 0, 0)));
    const ItemRecord before = item->RawBytes;
    ItemEditorModel model(c.items, c.count);
    model.EditRows(3);
    model.EditColumns(3);
    model.EditDescription("x");
    // The opposite of the present value, so that an edit applied without a selection would change
    // the record.
    model.EditIdentified(!item->Identified());
    model.EditSocketed(!item->Socketed());
    model.EditItemType(1);
    EXPECT_EQ(item->RawBytes, before);
    EXPECT_EQ(item->Rows(), 0);
    EXPECT_TRUE(item->Description().isEmpty());

    model.SelectCell(ItemLocation::Cube, 0, 0);
    // Rows and columns are stored as typed, with no bounds. Code that uses them as a size has to
    // clamp them, as CoverOf does.
    model.EditRows(-7);
    model.EditColumns(100000);
    model.EditDescription("Grandfather");
    model.EditIdentified(true);
    model.EditSocketed(false);
    model.EditItemType(281);
    EXPECT_EQ(item->Rows(), -7);
    EXPECT_EQ(item->Columns(), 100000);
    EXPECT_EQ(item->Description(), "Grandfather");
    EXPECT_EQ(item->Identified(), 1u);
    EXPECT_EQ(item->Socketed(), 0u);
    EXPECT_EQ(item->ItemType(), 281u);
    model.EditIdentified(false);
    model.EditSocketed(true);
    EXPECT_EQ(item->Identified(), 0u);
    EXPECT_EQ(item->Socketed(), 1u);
    // Item types out of range are ignored and 281 stays, unlike the byte fields, where a negative
    // value is cut down and stored.
    model.EditItemType(512);
    model.EditItemType(-1);
    EXPECT_EQ(item->ItemType(), 281u);
}

// The loaded item takes over the selected place but not the old item's position in the list: the
// old one is removed and the new one goes to the end. One out and one in leaves the count at 3.
TEST(ItemEditorModel, LoadingIntoAnOccupiedCellReplacesItsItem)
{
    Character c;
    c.add(itemAt(grid(ItemLocation::Stash, 0, 0), 1));
    c.add(itemAt(grid(ItemLocation::Inventory, 3, 2), 2));
    c.add(itemAt(slot(4), 3));
    ItemEditorModel model(c.items, c.count);
    model.SelectCell(ItemLocation::Inventory, 3, 2);

    auto loaded = itemAt(grid(ItemLocation::Stash, 5, 1), 9);
    // These are the gem bits. Loading clears them, so the item that arrives is not gemmed.
    loaded->RawBytes[6] |= 0x60;
    loaded->SetRows(2);
    loaded->SetDescription("d");
    // The model takes the item over and the local pointer is null from here on, so the checks
    // below go through the returned pointer.
    DiabloItem *fresh = model.LoadItemIntoSelection(std::move(loaded));
    ASSERT_NE(fresh, nullptr);

    EXPECT_EQ(c.count, 3);
    ASSERT_EQ(c.items.size(), 3u);
    EXPECT_EQ(c.items.back(), fresh);
    EXPECT_EQ(model.SelectedItem(), fresh);
    EXPECT_EQ(model.CellItem(ItemLocation::Inventory, 3, 2), fresh);
    EXPECT_EQ(fresh->DecodeLocation(), grid(ItemLocation::Inventory, 3, 2));
    EXPECT_FALSE(fresh->IsGemmed());
    EXPECT_EQ(fresh->Rows(), 2);
    EXPECT_EQ(fresh->Description(), "d");
    // The place in the item's own bytes is overwritten by the selection, so nothing appears where
    // it was saved from.
    EXPECT_EQ(model.CellItem(ItemLocation::Stash, 5, 1), nullptr);
}

TEST(ItemEditorModel, LoadingIntoAnEmptyPlaceAddsAnItem)
{
    struct Case {
        const char *name;
        ItemPosition place;
    };
    const Case cases[] = {
        {"stash", grid(ItemLocation::Stash, 5, 3)},
        {"belt", grid(ItemLocation::Belt, 2, 3)},
        {"cube", grid(ItemLocation::Cube, 1, 1)},
        {"slot", slot(9)},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Character c;
        c.add(itemAt(slot(1)));
        ItemEditorModel model(c.items, c.count);
        if (k.place.location == ItemLocation::Equipped)
            model.SelectSlot(k.place.slot);
        else
            model.SelectCell(k.place.location, k.place.column, k.place.row);
        // The item comes from slot 2, which is no case's target, so the right place at the end can
        // only come from the selection.
        DiabloItem *fresh = model.LoadItemIntoSelection(itemAt(slot(2)));
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(c.count, 2);
        ASSERT_EQ(c.items.size(), 2u);
        EXPECT_EQ(c.items.back(), fresh);
        EXPECT_EQ(fresh->DecodeLocation(), k.place);
        EXPECT_EQ(model.SelectedEntry(), fresh);
    }
}

// The low four bits of byte 6 hold the slot and change from 7 to 6. The upper bits set here, 0x90,
// avoid the gem bits 0x60, which loading would clear, so they must survive.
TEST(ItemEditorModel, LoadingIntoASlotSetsTheSlotAndKeepsTheRestOfByteSix)
{
    Character c;
    ItemEditorModel model(c.items, c.count);
    model.SelectSlot(6);
    auto ring = itemAt(slot(7));
    ring->RawBytes[6] |= 0x90;
    DiabloItem *fresh = model.LoadItemIntoSelection(std::move(ring));
    EXPECT_EQ(fresh->EquipSlot(), 6u);
    EXPECT_EQ(fresh->RawBytes[6] & 0xF0, 0x90);
    EXPECT_EQ(model.EquippedItem(6), fresh);
    EXPECT_EQ(model.EquippedItem(7), nullptr);
}

// With no selection there is no place to give the item, so it joins the list with the location in
// its own bytes.
TEST(ItemEditorModel, LoadingBeforeAnySelectionKeepsTheSavedLocation)
{
    Character c;
    c.add(itemAt(grid(ItemLocation::Belt, 0, 0)));
    ItemEditorModel model(c.items, c.count);
    auto loaded = itemAt(grid(ItemLocation::Inventory, 7, 3));
    loaded->RawBytes[6] |= 0x40;
    // Copied before the move, after which loaded is null. The mask 0x9F clears the gem bits 0x60,
    // the one change expected.
    ItemRecord expected = loaded->RawBytes;
    expected[6] &= 0x9F;
    // Null does not mean refusal here: the item was added and counted, but the model has no entry
    // to show for it.
    EXPECT_EQ(model.LoadItemIntoSelection(std::move(loaded)), nullptr);
    EXPECT_EQ(c.count, 2);
    ASSERT_EQ(c.items.size(), 2u);
    EXPECT_EQ(c.items.back()->RawBytes, expected);
    // The grids learn of it only when the editor is opened again.
    EXPECT_EQ(model.CellItem(ItemLocation::Inventory, 7, 3), nullptr);
    EXPECT_EQ(model.SelectedItem(), nullptr);
    const ItemEditorModel reopened(c.items, c.count);
    EXPECT_EQ(reopened.CellItem(ItemLocation::Inventory, 7, 3), c.items.back());
}

// The count is 16 bits in the file: an item that would take it past 65535 (to 0, so that the
// game would read no items) is refused, and nothing changes; an item that takes the place of
// another leaves the count as it is.
TEST(ItemEditorModel, AnItemThatWouldWrapTheCountIsRefused)
{
    // The ways an item can arrive; loading over an item is the one that needs no room in the
    // count.
    enum class Add { LoadIntoAnEmptyCell, LoadOverAnItem, CopyIntoAnEmptyCell };
    struct Case {
        Add add;
        std::uint16_t count;
        bool added;
        std::uint16_t countAfter;
    };
    const Case cases[] = {
        {Add::LoadIntoAnEmptyCell, 65535, false, 65535},
        {Add::CopyIntoAnEmptyCell, 65535, false, 65535},
        {Add::LoadOverAnItem, 65535, true, 65535},
        {Add::LoadIntoAnEmptyCell, 65534, true, 65535},
        {Add::CopyIntoAnEmptyCell, 65534, true, 65535},
    };
    for (const Case &c : cases) {
        // Puts both values into one readable number: LoadOverAnItem with 65535 shows as 165535.
        SCOPED_TRACE(int(c.add) * 100000 + c.count);
        Character character;
        character.add(itemAt(grid(ItemLocation::Cube, 1, 1)));
        // The count is set apart from the list, which really holds one item, so the limit can be
        // tested without 65535 items. The model must go by the count and not by the size of the
        // list.
        character.count = c.count;
        ItemEditorModel model(character.items, character.count);
        // Asked before anything is selected, so it speaks of adding in general. At 65535 it says
        // CountFull, yet loading over an item still succeeds below.
        EXPECT_EQ(model.AddRefusal(), c.count == 65535 ? ItemEditorModel::Refusal::CountFull
                                                       : ItemEditorModel::Refusal::None);
        const std::size_t records = character.items.size();
        DiabloItem *added = nullptr;
        if (c.add == Add::CopyIntoAnEmptyCell) {
            added = model.AddCopy(*itemAt(slot(1)), {ItemLocation::Cube, 0, 0});
        } else {
            // Cell 1, 1 holds the item from above and 0, 0 is empty.
            model.SelectCell(ItemLocation::Cube, c.add == Add::LoadOverAnItem ? 1 : 0,
                             c.add == Add::LoadOverAnItem ? 1 : 0);
            added = model.LoadItemIntoSelection(itemAt(slot(1)));
        }
        EXPECT_EQ(added != nullptr, c.added);
        EXPECT_EQ(character.count, c.countAfter);
        const bool replaced = c.add == Add::LoadOverAnItem;
        // The list grows by one only for a real addition; a replacement removes one record and
        // adds another.
        EXPECT_EQ(character.items.size(), records + (c.added && !replaced ? 1 : 0));
    }
}

// An item's Rows and Columns are editor fields of any value: what it covers is clamped to its
// grid, so that no sum of them overflows.
TEST(ItemEditorModel, AnItemCoversNoMoreThanItsGrid)
{
    const std::int32_t huge = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int32_t rows;
        std::int32_t columns;
        ItemEditorModel::Cover cover;
    };
    // Each case gives rows before columns, but its cover gives columns before rows: 2 rows by 3
    // columns is {3, 2}. The stash has 6 columns and 4 rows, so huge by huge is cut to {6, 4}. A
    // side of zero or less makes the whole cover {0, 0}.
    const Case cases[] = {
        {huge, huge, {6, 4}}, {2, 3, {3, 2}}, {huge, 1, {1, 4}}, {0, huge, {0, 0}}, {-1, 2, {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " by " + std::to_string(c.columns));
        Character character;
        DiabloItem *item = character.add(itemAt(grid(ItemLocation::Stash, 0, 0)));
        item->SetRows(c.rows);
        item->SetColumns(c.columns);
        const ItemEditorModel::Cover cover = ItemEditorModel::CoverOf(*item, ItemLocation::Stash);
        EXPECT_EQ(cover.columns, c.cover.columns);
        EXPECT_EQ(cover.rows, c.cover.rows);
        ItemEditorModel model(character.items, character.count);
        // The last cell of the grid is covered only by an item that reaches it.
        const bool reaches = c.cover.columns == 6 && c.cover.rows == 4;
        // Row 3, column 5: the far corner of the stash.
        EXPECT_EQ(model.ItemAt({ItemLocation::Stash, 3, 5}), reaches ? item : nullptr);
        // The item is found at its own cell even when its cover is empty, so one with bad sizes
        // can still be selected.
        EXPECT_EQ(model.ItemAt({ItemLocation::Stash, 0, 0}), item);
    }
}

// The second call finds the cell empty and must not lower the count again. None therefore means
// that nothing stood in the way, not that an item was removed.
TEST(ItemEditorModel, RemovingTwiceRemovesOneItem)
{
    Character c;
    DiabloItem *keep = c.add(itemAt(grid(ItemLocation::Stash, 0, 0)));
    c.add(itemAt(grid(ItemLocation::Stash, 1, 0)));
    ItemEditorModel model(c.items, c.count);
    model.SelectCell(ItemLocation::Stash, 1, 0);
    EXPECT_EQ(model.RemoveSelectedItem(), ItemEditorModel::Refusal::None);
    EXPECT_EQ(model.RemoveSelectedItem(), ItemEditorModel::Refusal::None);
    EXPECT_EQ(c.count, 1);
    ASSERT_EQ(c.items.size(), 1u);
    EXPECT_EQ(c.items[0], keep);
    EXPECT_EQ(model.SelectedItem(), nullptr);
    EXPECT_EQ(model.CellItem(ItemLocation::Stash, 1, 0), nullptr);
    EXPECT_EQ(model.FieldEnabling(), (ItemFieldEnabling{false, false, true}));
}

TEST(ItemEditorModel, RemovingBeforeAnySelectionDoesNothing)
{
    Character c;
    c.add(itemAt(slot(1)));
    ItemEditorModel model(c.items, c.count);
    EXPECT_EQ(model.RemoveSelectedItem(), ItemEditorModel::Refusal::None);
    EXPECT_EQ(c.count, 1);
    EXPECT_EQ(c.items.size(), 1u);
}

// The refusal depends on the item in the selected place, so it goes away as soon as the empty slot
// 5 is selected.
TEST(ItemEditorModel, GemmedItemsAreNeitherReplacedNorRemoved)
{
    Character c;
    DiabloItem *gemmed = c.add(itemAt(slot(4)));
    gemmed->SetGemBits(1);
    ItemEditorModel model(c.items, c.count);
    model.SelectSlot(4);
    EXPECT_EQ(model.ChangeRefusal(), ItemEditorModel::Refusal::Gemmed);
    EXPECT_EQ(model.RemoveSelectedItem(), ItemEditorModel::Refusal::Gemmed);
    EXPECT_EQ(c.count, 1);
    ASSERT_EQ(c.items.size(), 1u);
    EXPECT_EQ(model.SelectedItem(), gemmed);
    model.SelectSlot(5);
    EXPECT_EQ(model.ChangeRefusal(), ItemEditorModel::Refusal::None);
}

// The one decision of a drop: a drag from the editor moves (or, asked, copies), any other
// copies, each only where the source allows it and the place can take the item.
TEST(ItemEditorModel, ADropMovesTheEditorsOwnItemAndCopiesAnyOther)
{
    const ItemSelection home{ItemLocation::Stash, 0, 0};
    const ItemSelection free{ItemLocation::Inventory, 1, 2};
    const ItemSelection taken{ItemLocation::Belt, 0, 0};
    // Both are the default selection, which names no place. As a target it means the drop hit
    // nothing; as a source, that the drag began outside this editor.
    const ItemSelection nowhere{};
    const ItemSelection elsewhere{};
    struct Case {
        const char *what;
        ItemDropOffer offer;
        ItemSelection to;
        ItemDrop drop;
    };
    // After its source, an offer says whether a copy was asked for, whether a copy is allowed and
    // whether a move is allowed. A plain drag of the own item where only copying is allowed gives
    // None: it does not fall back to a copy.
    const Case cases[] = {
        {"own item, plain drag", {home, false, true, true}, free, ItemDrop::Move},
        {"own item, copy asked", {home, true, true, true}, free, ItemDrop::Copy},
        {"own item, only a copy allowed", {home, false, true, false}, free, ItemDrop::None},
        {"own item onto a taken place", {home, false, true, true}, taken, ItemDrop::None},
        {"own item onto its own place", {home, false, true, true}, home, ItemDrop::None},
        {"own copy onto a taken place", {home, true, true, true}, taken, ItemDrop::None},
        {"another's item", {elsewhere, false, true, true}, free, ItemDrop::Copy},
        {"another's item, only a move allowed",
         {elsewhere, false, false, true},
         free,
         ItemDrop::None},
        {"another's item onto a taken place",
         {elsewhere, false, true, true},
         taken,
         ItemDrop::None},
        {"onto no place", {elsewhere, false, true, true}, nowhere, ItemDrop::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Character character;
        DiabloItem *own = character.add(itemAt(grid(ItemLocation::Stash, 0, 0), 1));
        character.add(itemAt(grid(ItemLocation::Belt, 0, 0), 2));
        const auto carried = itemAt(grid(ItemLocation::Cube, 0, 0), 3);
        ItemEditorModel model(character.items, character.count);
        // DropAt only decides and changes nothing, so it can be asked before Drop, which must
        // reach the same decision and then carries it out.
        EXPECT_EQ(model.DropAt(c.offer, c.to), c.drop);

        const std::uint16_t count = character.count;
        EXPECT_EQ(model.Drop(c.offer, c.to, carried.get()), c.drop);
        switch (c.drop) {
        case ItemDrop::Move:
            // The same object is now at the target, not a new one with equal bytes, so pointers to
            // it stay valid after a move.
            EXPECT_EQ(model.ItemAt(c.to), own);
            EXPECT_EQ(model.ItemAt(home), nullptr);
            EXPECT_EQ(character.count, count);
            break;
        case ItemDrop::Copy:
            ASSERT_NE(model.ItemAt(c.to), nullptr);
            // Compared with the carried item even when the drag began in this editor, as a copy is
            // made from what the drag carries.
            EXPECT_EQ(model.ItemAt(c.to)->RawBytes[20], carried->RawBytes[20]);
            EXPECT_EQ(character.count, count + 1);
            break;
        case ItemDrop::None:
            EXPECT_EQ(character.count, count);
            // Covers the drop onto its own place too, where the item must simply stay.
            EXPECT_EQ(model.ItemAt(home), own);
            break;
        }
    }
}

// A copy needs the item the drag carries: without it nothing is dropped.
TEST(ItemEditorModel, ADropToCopyWithoutTheCarriedItemDropsNothing)
{
    Character character;
    ItemEditorModel model(character.items, character.count);
    const ItemSelection free{ItemLocation::Inventory, 1, 2};
    EXPECT_EQ(model.Drop({{}, false, true, true}, free, nullptr), ItemDrop::None);
    EXPECT_EQ(character.count, 0);
}
