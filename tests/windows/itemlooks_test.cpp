// How the item editor paints its cells and slots, from the model's selection and items.

#include "support/itemrecords.h"

#include "itemlooks.h"

#include <gtest/gtest.h>

namespace {

using Character = ItemsOfACharacter;

// Checks the colour and frame number that LookOfSlot and LookOfCell give for a model built on a
// handful of placed items. Each test changes the model's selection and asks for the looks again,
// so they must follow from the model's present state alone. Filled places are Navy, or Yellow when
// selected; empty ones are Silver, or Grey when selected.
std::unique_ptr<DiabloItem> itemAt(const ItemPosition &pos, std::uint8_t tag = 0)
{
    return ItemAt(pos, tag);
}

constexpr auto grid = GridPosition;
constexpr auto slot = SlotPosition;

} // namespace

TEST(ItemLooks, SlotLookFollowsTheSelection)
{
    Character c;
    c.add(itemAt(slot(1)));
    c.add(itemAt(slot(7)));
    ItemEditorModel model(c.items, c.count);
    const auto expectLook = [&](int selected) {
        // Slots 1 and 7 are filled. With 7 selected, slot 7 is Yellow with 5 and slot 1 stays Navy
        // with 1; with 5 selected, the empty slot 5 turns Grey.
        for (int number = 1; number <= EquipSlotCount; ++number) {
            SCOPED_TRACE(number);
            const bool filled = number == 1 || number == 7;
            const bool isSelected = number == selected;
            const QColor colour = isSelected ? (filled ? EditorColour::Yellow : EditorColour::Grey)
                                             : (filled ? EditorColour::Navy : EditorColour::Silver);
            EXPECT_EQ(LookOfSlot(model, number), (SlotLook{colour, isSelected ? 5 : 1}));
        }
    };
    expectLook(0);
    model.SelectSlot(7);
    expectLook(7);
    model.SelectSlot(5);
    expectLook(5);
    // A grid selection whose row equals a slot number selects no slot.
    model.SelectCell(ItemLocation::Stash, 0, 1);
    // Row 1 of the stash must not be taken for slot 1, which stays Navy with 1.
    expectLook(0);
}

TEST(ItemLooks, ACharacterWithoutItemsIsAllSilver)
{
    Character c;
    const ItemEditorModel model(c.items, c.count);
    for (int number = 1; number <= EquipSlotCount; ++number) {
        EXPECT_EQ(LookOfSlot(model, number), (SlotLook{EditorColour::Silver, 1}));
    }
    // Column 0 is passed as the grid's current cell, yet stays unframed because nothing is
    // selected.
    for (int column = 0; column < InventoryColumnCount; ++column)
        EXPECT_EQ(LookOfCell(model, ItemLocation::Inventory, column, 0, column == 0),
                  (CellLook{EditorColour::Silver, 0}));
}

TEST(ItemLooks, TheCurrentCellIsFramedOnlyWhileTheSelectionIsInItsGrid)
{
    Character c;
    c.add(itemAt(grid(ItemLocation::Inventory, 1, 0)));
    ItemEditorModel model(c.items, c.count);
    const CellLook navy{EditorColour::Navy, 0};
    const CellLook silver{EditorColour::Silver, 0};

    model.SelectCell(ItemLocation::Inventory, 1, 0);
    EXPECT_EQ(LookOfCell(model, ItemLocation::Inventory, 1, 0, true),
              (CellLook{EditorColour::Yellow, 5}));
    EXPECT_EQ(LookOfCell(model, ItemLocation::Inventory, 2, 0, false), silver);
    model.SelectCell(ItemLocation::Inventory, 2, 0);
    EXPECT_EQ(LookOfCell(model, ItemLocation::Inventory, 2, 0, true),
              (CellLook{EditorColour::Grey, 5}));
    EXPECT_EQ(LookOfCell(model, ItemLocation::Inventory, 1, 0, false), navy);

    model.SelectCell(ItemLocation::Stash, 0, 0);
    EXPECT_EQ(LookOfCell(model, ItemLocation::Inventory, 2, 0, true), silver);
    // The current flag alone frames nothing: the selection is in the stash, so the filled
    // inventory cell keeps its Navy.
    EXPECT_EQ(LookOfCell(model, ItemLocation::Inventory, 1, 0, true), navy);
    model.SelectSlot(3);
    EXPECT_EQ(LookOfCell(model, ItemLocation::Stash, 0, 0, true), silver);
}
