#pragma once

#include <QString>

#include <array>
#include <cstdint>

// One row for every value of the 9-bit ItemType field of an item record.
inline constexpr int ItemBaseTypeCount = 512;

// The names of the item base types, as the item editor offers them: row i names the base type
// whose ItemType code is i, followed by the code in hexadecimal, e.g. "Hand Axe (0x00)".
extern const std::array<const char *, ItemBaseTypeCount> ItemBaseTypes;

// The name of base type `code` without its code ("Short Sword"); where the row gives no name
// ("Unknown (0x133)", "\"Not translated\" (0x10C)") the whole row, so that the code tells
// the types apart. A code past the table is named by its number.
[[nodiscard]] QString ItemBaseTypeName(std::uint32_t code);
