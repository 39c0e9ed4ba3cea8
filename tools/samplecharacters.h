#pragma once

#include "characterfile.h"

// Characters built by the program's own model operations, for the real-display test and the
// pictures of the README. Every value agrees with its presence bit and the item count with the
// records, so a character written and read back is written again byte for byte. Each is one
// the game takes: Tools > Check Character finds nothing in it.

// A paladin of level 27 part-way through Nightmare, with the experience, attributes and points
// that level and its quests give: every value of the sheet set, all acts of Normal open
// with their waypoints and quests under way, and items in the stash, the inventory, the
// belt, the Horadric cube and nine of the ten equipment slots.
[[nodiscard]] CharacterData ShowcaseCharacter();

// The same character as the game writes it back after one more play: a level and gold
// gained, a skill point spent, a quest of act II in Nightmare started, the key moved from the
// inventory to the stash, the first light healing potion drunk, a short sword found, and a byte of
// the header that no window shows changed.
[[nodiscard]] CharacterData AfterAPlay(const CharacterData &before);
