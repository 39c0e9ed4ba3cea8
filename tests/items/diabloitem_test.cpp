/*
 * Checks how fields and positions are packed into the 27-byte item record. One group of tests
 * drives the bit fields through Set, Get and the named setters, and another drives DecodeLocation
 * and SetLocation. Random records from fixed seeds show that neighbouring bits survive a write,
 * while hand-written bytes pin the layout itself. Byte 15 matters to both groups, since bit 0
 * belongs to MaxDurability and the bits above it to the position.
 */
#include "diabloitem.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The generator comes in by reference, so successive calls continue one seeded sequence and a
// failing round comes up again on the next run.
ItemRecord randomRecord(std::mt19937 &rng)
{
    ItemRecord r;
    for (auto &b : r)
        b = static_cast<std::uint8_t>(rng());
    return r;
}

struct FieldCase {
    const char *name;
    ItemField field;
    std::uint32_t widthMask; // the values the field can hold
};

const FieldCase fieldCases[] = {
    {"Identified", ItemFields::Identified, 0x1},
    {"Socketed", ItemFields::Socketed, 0x1},
    {"EquipSlot", ItemFields::EquipSlot, 0xF},
    {"GemBits", ItemFields::GemBits, 0x3},
    {"ItemType", ItemFields::ItemType, 0x1FF},
    {"Quantity", ItemFields::Quantity, 0xFF},
    {"CurrentDurability", ItemFields::CurrentDurability, 0xFF},
    {"MaxDurability", ItemFields::MaxDurability, 0xFF},
    {"GridColumn", ItemFields::GridColumn, 0x1F},
    {"GridRow", ItemFields::GridRow, 0x3},
    {"BeltColumn", ItemFields::BeltColumn, 0x3},
    {"BeltRow", ItemFields::BeltRow, 0x3},
};

} // namespace

TEST(DiabloItem, NewItemHasNoSizeAndNoDescription)
{
    // The braces matter: with ItemRecord() this line would declare a function. They also zero the
    // record.
    DiabloItem item(ItemRecord{});
    EXPECT_EQ(item.Rows(), 0);
    EXPECT_EQ(item.Columns(), 0);
    EXPECT_TRUE(item.Description().isEmpty());
}

TEST(DiabloItem, EverySetterStoresOnlyTheLowBitsAndLeavesTheRestAlone)
{
    std::mt19937 rng(7);
    for (const FieldCase &c : fieldCases) {
        SCOPED_TRACE(c.name);
        for (int round = 0; round < 200; ++round) {
            DiabloItem item(randomRecord(rng));
            const ItemRecord before = item.RawBytes;
            // The 32-bit draw is passed unmasked, so it nearly always has bits above the field's
            // width for Set to drop.
            const std::uint32_t value = rng();
            item.Set(c.field, value);
            EXPECT_EQ(item.Get(c.field), value & c.widthMask);
            // Every other field of the record keeps its bits.
            DiabloItem expected(before);
            // Expected goes through Set too, so this comparison shows that the excess bits leak
            // nowhere. Neighbours damaged alike by both calls would show in the restore below,
            // which must reproduce the whole record.
            expected.Set(c.field, value & c.widthMask);
            EXPECT_EQ(item.RawBytes, expected.RawBytes);
            // Restoring the old value gives the old record back.
            item.Set(c.field, DiabloItem(before).Get(c.field));
            EXPECT_EQ(item.RawBytes, before);
        }
    }
}

TEST(DiabloItem, FieldsSitAtTheirRecordBits)
{
    DiabloItem item(ItemRecord{});
    // The eight bits kept straddle two bytes: three fill bits 5 to 7 of byte 10 (0xE0) and five
    // fill bits 0 to 4 of byte 11 (0x1F).
    item.SetQuantity(0x1FF);
    EXPECT_EQ(item.Quantity(), 255u);
    EXPECT_EQ(item.RawBytes[11] & 0x20, 0); // bit 29 of W8 untouched
    EXPECT_EQ(item.RawBytes[10], 0xE0);
    EXPECT_EQ(item.RawBytes[11], 0x1F);

    // ItemType takes the high four bits of byte 8 and the low five of byte 9. The bits around it
    // start as ones, so too wide a mask would clear some of them when 0 is stored.
    DiabloItem typed(ItemRecord{});
    typed.RawBytes[8] = 0x0F;
    typed.RawBytes[9] = 0xE0;
    typed.RawBytes[10] = 0xFF;
    typed.RawBytes[11] = 0xFF;
    typed.SetItemType(511);
    EXPECT_EQ(typed.ItemType(), 511u);
    EXPECT_EQ(typed.RawBytes[8], 0xFF);
    EXPECT_EQ(typed.RawBytes[9], 0xFF);
    typed.SetItemType(0);
    EXPECT_EQ(typed.RawBytes[8], 0x0F);
    EXPECT_EQ(typed.RawBytes[9], 0xE0);

    DiabloItem durable(ItemRecord{});
    durable.SetMaxDurability(0x80);
    EXPECT_EQ(durable.RawBytes[15], 0x01); // the top bit of MaxDurability is byte 15 bit 0
    durable.SetIdentified(1);
    durable.SetSocketed(1);
    EXPECT_EQ(durable.RawBytes[2], 0x10);
    EXPECT_EQ(durable.RawBytes[3], 0x08);
}

TEST(DiabloItem, GemmedAndClearingGems)
{
    DiabloItem item(ItemRecord{});
    // ClearGemBits may drop bits 5 and 6 alone: 0xFF & ~0x60 is 0x9F.
    item.RawBytes[6] = 0xFF;
    EXPECT_TRUE(item.IsGemmed());
    item.ClearGemBits();
    EXPECT_EQ(item.RawBytes[6], 0x9F);
    EXPECT_FALSE(item.IsGemmed());
}

TEST(DiabloItem, DecodeLocationBranches)
{
    struct Case {
        std::uint8_t b9, b10, b15, b25, b26;
        ItemPosition expected;
    };
    // Byte 15 reads differently by container. 0xC7 is row 3 (bits 6 and 7), column 3 (bits 1 to 5)
    // in the inventory, but row 0 (bits 3 and 4), column 3 (bits 1 and 2) in the belt. Bit 0 of
    // byte 10 hides the item with 0x80 in byte 9, yet not the equipped one with 0x40, whose slot
    // 10 is the low nibble of byte 6.
    const Case cases[] = {
        {0xFF, 0xFF, 0x00, 0x20, 0xFF, {ItemLocation::Stash, 0, 0, 0}},
        {0xFF, 0xFF, 0x00, 0x00, 0xFF, {ItemLocation::Inventory, 0, 0, 0}},
        {0xFF, 0xFF, 0xC7, 0x00, 0x00, {ItemLocation::Inventory, 3, 3, 0}},
        {0x80, 0x00, 0x00, 0x08, 0x00, {ItemLocation::Cube, 0, 0, 0}},
        {0x80, 0x00, 0xC7, 0x08, 0x01, {ItemLocation::Belt, 0, 3, 0}},
        {0x80, 0x01, 0xC7, 0x08, 0x01, {ItemLocation::None, 0, 0, 0}},
        {0x40, 0x01, 0xC7, 0x08, 0x01, {ItemLocation::Equipped, 0, 0, 0x0A}},
    };
    for (const Case &c : cases) {
        DiabloItem item(ItemRecord{});
        item.RawBytes[6] = 0xFA;
        item.RawBytes[9] = c.b9;
        item.RawBytes[10] = c.b10;
        item.RawBytes[15] = c.b15;
        item.RawBytes[25] = c.b25;
        item.RawBytes[26] = c.b26;
        EXPECT_EQ(item.DecodeLocation(), c.expected) << int(c.b25) << " " << int(c.b26);
    }
}

TEST(DiabloItem, SetLocationGivesThePositionBackInEveryContainer)
{
    struct Container {
        ItemLocation location;
        int columns;
    };
    const Container containers[] = {{ItemLocation::Stash, 6},
                                    {ItemLocation::Inventory, 10},
                                    {ItemLocation::Belt, 4},
                                    {ItemLocation::Cube, 3}};
    std::mt19937 rng(11);
    // Each start record is tried at 102 positions: 23 columns of 4 rows, plus 10 slots.
    for (int round = 0; round < 50; ++round) {
        const ItemRecord start = randomRecord(rng);
        std::vector<ItemPosition> positions;
        for (const Container &c : containers)
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < c.columns; ++column)
                    positions.push_back({c.location, row, column, 0});
        for (int slot = 1; slot <= 10; ++slot)
            positions.push_back({ItemLocation::Equipped, 0, 0, slot});
        for (const ItemPosition &p : positions) {
            DiabloItem item(start);
            item.RawBytes[10] &= 0xFE; // a set byte 10 bit 0 turns a belt item into None
            const ItemRecord before = item.RawBytes;
            // Read before the move because its top bit shares byte 15 with the place.
            const std::uint32_t maxDurability = item.MaxDurability();
            item.SetLocation(p);
            EXPECT_EQ(item.DecodeLocation(), p);
            EXPECT_EQ(item.MaxDurability(), maxDurability);
            for (int i = 0; i < ItemRecordSize; ++i)
                EXPECT_EQ(item.RawBytes[i] & ~LocationBitsMask(i), before[i] & ~LocationBitsMask(i))
                    << "byte " << i;
            // Byte 10 must stay whole, although decoding reads its bit 0.
            EXPECT_EQ(item.RawBytes[10], before[10]);
        }
    }
}

TEST(DiabloItem, SetLocationByteTable)
{
    DiabloItem item(ItemRecord{});
    item.RawBytes.fill(0xFF);
    // Row 1 and column 2 give 1 * 64 + 2 * 2 = 68 in byte 15, above the durability bit that stays
    // set.
    item.SetLocation({ItemLocation::Stash, 1, 2, 0});
    EXPECT_EQ(item.RawBytes[25], 0x27);
    EXPECT_EQ(item.RawBytes[15], 0x01 | (64 + 4));
    EXPECT_EQ(item.RawBytes[9], 0x3F);
    EXPECT_EQ(item.RawBytes[26], 0xF8);
    EXPECT_EQ(item.RawBytes[6], 0xF0);

    item.RawBytes.fill(0x00);
    // A belt row counts 8 instead of 64, so row 2 and column 3 give 2 * 8 + 3 * 2 = 22.
    item.SetLocation({ItemLocation::Belt, 2, 3, 0});
    EXPECT_EQ(item.RawBytes[25], 0xF8);
    EXPECT_EQ(item.RawBytes[15], 16 + 6);
    EXPECT_EQ(item.RawBytes[9], 0x80);
    EXPECT_EQ(item.RawBytes[26], 0x07);

    item.RawBytes.fill(0xFF);
    // The cube clears byte 26 whole, where the stash leaves its high five bits.
    item.SetLocation({ItemLocation::Cube, 0, 0, 0});
    EXPECT_EQ(item.RawBytes[25], 0x1F);
    EXPECT_EQ(item.RawBytes[26], 0x00);

    item.RawBytes.fill(0xA5);
    // Two slots in a row show that the old number is replaced: merging them would give 1 | 2 = 3.
    item.SetLocation({ItemLocation::Equipped, 0, 0, 1});
    item.SetLocation({ItemLocation::Equipped, 0, 0, 2});
    EXPECT_EQ(item.EquipSlot(), 2u);
    EXPECT_EQ(item.RawBytes[6] & 0xF0, 0xA0);
    EXPECT_EQ(item.RawBytes[15], 0x01);

    const ItemRecord before = item.RawBytes;
    // None writes nothing, even with a non-zero row, column and slot.
    item.SetLocation({ItemLocation::None, 3, 3, 3});
    EXPECT_EQ(item.RawBytes, before);
}

TEST(DiabloItem, RawDataText)
{
    DiabloItem zero(ItemRecord{});
    QString expected;
    for (int i = 0; i < 27; ++i)
        expected += QStringLiteral("00 ");
    EXPECT_EQ(zero.RawDataText(), expected);

    // The 24 bytes not given are zero. A byte takes two upper-case digits and a blank, the last
    // byte included, hence 27 * 3 = 81 characters.
    DiabloItem item(ItemRecord{16, 0, 255});
    EXPECT_EQ(item.RawDataText().size(), 81);
    EXPECT_TRUE(item.RawDataText().startsWith(QStringLiteral("10 00 FF ")));
}
