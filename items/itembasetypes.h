#pragma once

#include <array>

// One row for every value of the 9-bit ItemType field of an item record.
inline constexpr int ItemBaseTypeCount = 512;

// The names of the item base types, as the item editor offers them: row i names the base type
// whose ItemType code is i, followed by the code in hexadecimal, e.g. "Hand Axe (0x00)".
extern const std::array<const char *, ItemBaseTypeCount> ItemBaseTypes;
