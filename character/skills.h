#pragma once

#include "characterfile.h"
#include "sheet.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The class of the character (header bytes 34..35) and the levels of its thirty skills, one
// byte per position of the class's skill list.

inline constexpr int ClassCount = 5;

// "Amazon", "Sorceress", "Necro", "Paladin", "Barbarian": the class selector's entries.
[[nodiscard]] QStringList ClassNames();
// The thirty skill names of class 0..4 in the order of the skill level bytes; no names for
// any other class.
[[nodiscard]] QStringList ClassSkillNames(std::uint32_t classIndex);

[[nodiscard]] std::uint16_t CharClass(const CharacterData &model);
// Stores the selector's choice as the low 16 bits of the class (-1, no selection, gives 65535).
void SetCharClass(CharacterData &model, int choice);
// The class selector's entry for the stored class; -1 when the class is not one of the five.
[[nodiscard]] int ClassSelectorIndex(const CharacterData &model);

// The level of skill 0..29 as its field shows it, 0..255; empty for any other index.
[[nodiscard]] QString SkillLevelText(const CharacterData &model, int index);
// Converts the text as an integer and stores its low 8 bits as the level of skill 0..29.
// With an index outside 0..29 (no skill selected) nothing is converted or stored and the
// field keeps the text. On a rejected text nothing changes.
[[nodiscard]] CommitResult CommitSkillLevel(CharacterData &model, int index, const QString &text);
