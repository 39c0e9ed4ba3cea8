#pragma once

// Item records for tests of the item model and the item editor, built by the item's own
// location writer.

#include "diabloitem.h"
#include "itemeditormodel.h"
#include "itemlist.h"

#include <cstdint>
#include <memory>

// A record with recognisable bits everywhere (byte i holds step * i + tag), not gemmed, and not
// a belt item hidden by byte 10 bit 0. Bit 3 of byte 25 is clear: a fresh record lies in the
// inventory, so that placing it anywhere else is a real change.
inline ItemRecord RecognisableRecord(std::uint8_t tag, std::uint8_t step = 0x11)
{
    ItemRecord r;
    for (int i = 0; i < ItemRecordSize; ++i)
        r[std::size_t(i)] = static_cast<std::uint8_t>(step * i + tag);
    r[10] &= 0xFE;
    r[6] &= 0x9F;
    r[25] &= ~0x08u;
    return r;
}

// A grid cell or an equipment slot, as the item's location writer takes it.
inline ItemPosition GridPosition(ItemLocation kind, int column, int row)
{
    return {kind, row, column, 0};
}

inline ItemPosition SlotPosition(int number)
{
    return {ItemLocation::Equipped, 0, 0, number};
}

// The same places as the item editor selects them.
inline ItemSelection CellSelection(ItemLocation kind, int column, int row)
{
    return {kind, row, column};
}

inline ItemSelection SlotSelection(int number)
{
    return {ItemLocation::Equipped, number, 0};
}

inline std::unique_ptr<DiabloItem> ItemAt(const ItemPosition &pos, std::uint8_t tag = 0,
                                          std::uint8_t step = 0x11)
{
    auto item = std::make_unique<DiabloItem>(RecognisableRecord(tag, step));
    item->SetLocation(pos);
    return item;
}

// An item of recognisable bits placed where the selection names.
inline DiabloItem PlacedItem(const ItemSelection &place, std::uint8_t tag, std::uint8_t step = 0x11)
{
    DiabloItem item(RecognisableRecord(tag, step));
    item.SetLocation(PositionOf(place));
    return item;
}

// The bits of a record that say nothing about where the item lies.
inline ItemRecord WithoutLocation(const ItemRecord &record)
{
    ItemRecord bits = record;
    for (int i = 0; i < ItemRecordSize; ++i)
        bits[std::size_t(i)] &= static_cast<std::uint8_t>(~LocationBitsMask(i));
    return bits;
}

// A character's items and their count, without the rest of the character.
struct ItemsOfACharacter {
    ItemList items;
    std::uint16_t count = 0;

    DiabloItem *add(std::unique_ptr<DiabloItem> item)
    {
        ++count;
        return items.push_back(std::move(*item));
    }
};
