#include "diabloitem.h"
#include "fuzzcheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>

// SetLocation and DecodeLocation on any record: every position inside every container comes
// back from DecodeLocation, and no bit outside the location bits ever changes, whatever
// position is asked for.

namespace {

// The location bits, per byte of the record: EquipSlot, byte 9 bits 6 and 7, byte 10 bit 0,
// byte 15 bits 1 to 7, byte 25 bits 3 to 7 and all of byte 26.
constexpr std::array<std::uint8_t, ItemRecordSize> LocationBits = [] {
    std::array<std::uint8_t, ItemRecordSize> bits{};
    bits[6] = 0x0F;
    bits[9] = 0xC0;
    bits[10] = 0x01;
    bits[15] = 0xFE;
    bits[25] = 0xF8;
    bits[26] = 0xFF;
    return bits;
}();

struct Container {
    ItemLocation location;
    int columns;
    int rows;
};
constexpr Container Grids[] = {{ItemLocation::Stash, 6, 4},
                               {ItemLocation::Inventory, 10, 4},
                               {ItemLocation::Belt, 4, 4},
                               {ItemLocation::Cube, 3, 4}};

// Places a copy of the item and checks that only location bits changed; byte 10 and the top
// bit of MaxDurability in byte 15 are never touched.
DiabloItem placed(const DiabloItem &item, const ItemPosition &position)
{
    DiabloItem copy(item.RawBytes);
    copy.SetLocation(position);
    for (int i = 0; i < ItemRecordSize; ++i) {
        const std::uint8_t changed = copy.RawBytes[i] ^ item.RawBytes[i];
        FUZZ_CHECK((changed & ~LocationBits[i]) == 0,
                   "byte %d changed outside the location bits"
                   " (location %d row %d column %d slot %d)",
                   i, int(position.location), position.row, position.column, position.slot);
    }
    FUZZ_CHECK(copy.RawBytes[10] == item.RawBytes[10]);
    FUZZ_CHECK((copy.RawBytes[15] & 1) == (item.RawBytes[15] & 1));
    if (position.location == ItemLocation::None)
        FUZZ_CHECK(copy.RawBytes == item.RawBytes);
    return copy;
}

void checkRoundTrip(const DiabloItem &item, const ItemPosition &position)
{
    const ItemPosition decoded = placed(item, position).DecodeLocation();
    // A belt placement leaves byte 10 alone, and byte 10 bit 0 makes a belt item decode as
    // lying nowhere.
    const bool nowhere = position.location == ItemLocation::Belt && (item.RawBytes[10] & 1);
    const ItemPosition expected = nowhere ? ItemPosition{} : position;
    FUZZ_CHECK(decoded == expected, "placed at %d/%d/%d/%d, decoded as %d/%d/%d/%d",
               int(position.location), position.row, position.column, position.slot,
               int(decoded.location), decoded.row, decoded.column, decoded.slot);
}

void checkDecodedRanges(const DiabloItem &item)
{
    const ItemPosition p = item.DecodeLocation();
    switch (p.location) {
    case ItemLocation::Stash:
    case ItemLocation::Inventory:
    case ItemLocation::Cube:
        FUZZ_CHECK(p.row >= 0 && p.row <= 3 && p.column >= 0 && p.column <= 31 && p.slot == 0);
        break;
    case ItemLocation::Belt:
        FUZZ_CHECK(p.row >= 0 && p.row <= 3 && p.column >= 0 && p.column <= 3 && p.slot == 0);
        break;
    case ItemLocation::Equipped:
        FUZZ_CHECK(p.slot >= 0 && p.slot <= 15 && p.row == 0 && p.column == 0);
        break;
    case ItemLocation::None:
        FUZZ_CHECK(p == ItemPosition{});
        break;
    default:
        FUZZ_CHECK(false, "decoded location %d", int(p.location));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    ItemRecord record{};
    in.ConsumeData(record.data(), record.size());
    const DiabloItem item(record);

    for (int i = -1; i <= ItemRecordSize; ++i)
        FUZZ_CHECK(LocationBitsMask(i) == (i >= 0 && i < ItemRecordSize ? LocationBits[i] : 0));
    checkDecodedRanges(item);

    for (const Container &grid : Grids) {
        ItemPosition p;
        p.location = grid.location;
        p.row = in.ConsumeIntegralInRange(0, grid.rows - 1);
        p.column = in.ConsumeIntegralInRange(0, grid.columns - 1);
        checkRoundTrip(item, p);
        checkDecodedRanges(placed(item, p));
    }
    ItemPosition equipped;
    equipped.location = ItemLocation::Equipped;
    equipped.slot = in.ConsumeIntegralInRange(1, 10);
    checkRoundTrip(item, equipped);
    placed(item, ItemPosition{});

    // Any position at all, sensible or not, changes nothing but location bits.
    ItemPosition any;
    any.location = static_cast<ItemLocation>(in.ConsumeIntegralInRange(-1, 6));
    any.row = in.ConsumeIntegral<int>();
    any.column = in.ConsumeIntegral<int>();
    any.slot = in.ConsumeIntegral<int>();
    checkDecodedRanges(placed(item, any));
    return 0;
}
