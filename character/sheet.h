#pragma once

#include "characterfile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

// The character sheet: name, allowed difficulty and the numeric values a field edits, each
// stored in the header, the vitals block or the optional values after the header.

// The name of the character: the header text up to the first NUL of its 16 bytes (all 16
// bytes when they hold no NUL), one character per byte.
[[nodiscard]] QString CharName(const CharacterData &model);
// Copies the text, one byte per character ("?" for a character no byte stands for), and one
// NUL into the name bytes; the bytes after that NUL keep what they held. Nothing is written
// past the 16 name bytes: a 16-character text (only a loaded name without NUL can be that
// long) fills them without a NUL, as the file held it, and a longer text is cut to 16.
void SetCharName(CharacterData &model, const QString &text);

// The allowed-difficulty selector: 0 Normal, 1 Nightmare, 2 Hell.
[[nodiscard]] QStringList DifficultyNames();
// Writes bits 0, 2 and 3 of the progress byte for choice 0..2; any other choice (-1 for no
// selection) changes nothing.
void SetAllowedDifficulty(CharacterData &model, int choice);
// Bits 2-3 of the progress byte, 2 and 3 both meaning Hell. Bit 0 is not read.
[[nodiscard]] int AllowedDifficultyIndex(const CharacterData &model);

// The labels the sheet shows beside its controls, in English (translated in the context
// "Sheet"). The attribute panel's MaxStamina field has only a "/" beside it: its label names it
// for screen readers and for the lists of what differs.
namespace SheetLabel {
inline constexpr const char *CharName = QT_TRANSLATE_NOOP("Sheet", "Character Name:");
inline constexpr const char *CharLevel = QT_TRANSLATE_NOOP("Sheet", "Level:");
inline constexpr const char *CharSelectLevel =
    QT_TRANSLATE_NOOP("Sheet", "Level shown on char select screen:");
inline constexpr const char *Difficulty = QT_TRANSLATE_NOOP("Sheet", "Difficulty allowed:");
inline constexpr const char *Experience = QT_TRANSLATE_NOOP("Sheet", "Experience:");
inline constexpr const char *Class = QT_TRANSLATE_NOOP("Sheet", "Class:");
inline constexpr const char *StatPoints = QT_TRANSLATE_NOOP("Sheet", "Available Stat Points");
inline constexpr const char *Strength = QT_TRANSLATE_NOOP("Sheet", "Strength:");
inline constexpr const char *Energy = QT_TRANSLATE_NOOP("Sheet", "Energy:");
inline constexpr const char *Dexterity = QT_TRANSLATE_NOOP("Sheet", "Dexterity:");
inline constexpr const char *Vitality = QT_TRANSLATE_NOOP("Sheet", "Vitality:");
inline constexpr const char *Life = QT_TRANSLATE_NOOP("Sheet", "Life:");
inline constexpr const char *MaxLife = QT_TRANSLATE_NOOP("Sheet", "MaxLife:");
inline constexpr const char *Mana = QT_TRANSLATE_NOOP("Sheet", "Mana:");
inline constexpr const char *MaxMana = QT_TRANSLATE_NOOP("Sheet", "MaxMana:");
inline constexpr const char *Stamina = QT_TRANSLATE_NOOP("Sheet", "Stamina:");
inline constexpr const char *MaxStamina = QT_TRANSLATE_NOOP("Sheet", "MaxStamina");
inline constexpr const char *Gold = QT_TRANSLATE_NOOP("Sheet", "Gold on person:");
inline constexpr const char *StashGold = QT_TRANSLATE_NOOP("Sheet", "Gold in stash:");
inline constexpr const char *SkillPoints = QT_TRANSLATE_NOOP("Sheet", "Available Skill Points:");
inline constexpr const char *SkillLevels = QT_TRANSLATE_NOOP("Sheet", "Current Skill Levels:");
inline constexpr const char *SkillLevel = QT_TRANSLATE_NOOP("Sheet", "Skill level");
} // namespace SheetLabel

// The values a numeric field of the sheet commits when it loses the focus.
enum class SheetValue {
    CharSelectLevel, // header, unsigned 16-bit
    Strength,        // header, signed 32-bit
    Energy,
    Dexterity,
    Vitality,
    MaxLife, // vitals block, signed 32-bit, taken one byte into its slot
    Life,
    MaxMana,
    Mana,
    MaxStamina, // vitals block, signed 16-bit
    Stamina,
    CharLevel,   // vitals block, 32-bit
    StatPoints,  // optional, presence bit 12
    SkillPoints, // optional, presence bit 13
    Experience,  // optional, presence bit 21; converted as a floating number
    Gold,        // optional, presence bit 22; capped by GoldCap
    StashGold,   // optional, presence bit 23; capped by GoldCap
};

// The ten values of the attribute panel, in the order one exit of any of its fields
// commits them.
inline constexpr std::array<SheetValue, 10> StatsCommitOrder = {
    SheetValue::Strength, SheetValue::Energy,    SheetValue::Dexterity, SheetValue::Vitality,
    SheetValue::Life,     SheetValue::MaxLife,   SheetValue::Mana,      SheetValue::MaxMana,
    SheetValue::Stamina,  SheetValue::MaxStamina};

struct CommitResult {
    // The message of a rejected text; then nothing was stored and `shown` is empty.
    std::optional<QString> failure;
    // The text the field shows now, made from the value as stored.
    QString shown;
    // A gold amount above GoldCap was replaced by the cap; the window tells the user.
    bool goldCapped = false;

    [[nodiscard]] bool ok() const { return !failure; }
};

// Converts the text (integer, or floating for Experience), stores the value as wide as its
// place holds, caps gold, sets the value's presence mirror (points when above 0, experience
// and gold when not 0) and runs SyncPresenceFlags. On a rejected text nothing changes.
[[nodiscard]] CommitResult CommitValue(CharacterData &model, SheetValue value, const QString &text);
// The stored value as a field shows it: plain decimal, signed or unsigned as the value is.
[[nodiscard]] QString ShownText(const CharacterData &model, SheetValue value);
// The label of the value's field (see SheetLabel), in English.
[[nodiscard]] const char *SheetValueLabel(SheetValue value);
// Where the value lies in the file: the byte offset of its bytes within the header, the
// vitals block or (for the optional values) the value itself, how many, and the presence bit
// of an optional value (0 for the others).
struct SheetValuePlace {
    enum class Block { Header, Vitals, Optional };
    Block block;
    int offset;
    int size;
    std::uint32_t presence;
};
[[nodiscard]] SheetValuePlace PlaceOf(SheetValue value);

// Rewrites the five presence bits of the header from the mirrors; every other bit stays.
void SyncPresenceFlags(CharacterData &model);

// The largest gold amount the game keeps at the current level: (level / 5) * 50000 + 50000,
// all in unsigned 32-bit arithmetic.
[[nodiscard]] std::uint32_t GoldCap(const CharacterData &model);
// What the box about a capped gold amount says under its text: the level's maximum and the
// value stored, "Level 7 holds at most 100000 gold; 100000 is stored."
[[nodiscard]] QString GoldCapNote(const CharacterData &model, SheetValue value);
