#pragma once

#include "characterfile.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <vector>

// How one character differs from another, as lines a player reads, in the order of the
// character window: every sheet value as "LABEL: OLD → NEW" with the label as the sheet names
// it, each skill by its name, the acts, waypoints and quest flags by difficulty, act, quest and
// flag as the acts group names them, Hardcore and Has died; then the item count, one line per
// item added ("+ ..."), removed ("− ..."), moved or changed, and last how many bytes differ that
// no line explains. Every byte the writer would write differently is explained by a line or
// counted in that last one, so the list is empty only for characters that are equal byte for
// byte.
//
// It reads from `old`, the character in the window, to `now`, the other one. Items that are
// equal, or equal but for the bits of their place (moved), are matched wherever they lie in
// the file; the others are matched by the place they lie in (changed). Where several items
// match, the earlier ones in the file are matched first.
struct DifferenceLine {
    // What the line is about. The item count goes with the lines of the items added or
    // removed.
    enum class Part {
        Character,
        ItemCount,
        ItemAdded,
        ItemRemoved,
        ItemMoved,
        ItemChanged,
        ItemOrder,
        OtherBytes
    };

    QString text;
    // The label of a value ("Level"), the name of an item ("Buckler").
    QString subject;
    Part part = Part::Character;

    // What a step that makes this change is named after: "Level", "Move Buckler".
    [[nodiscard]] QString Subject() const;

    friend bool operator==(const DifferenceLine &, const DifferenceLine &) = default;
};

class CharacterDifference {
public:
    [[nodiscard]] static CharacterDifference Between(const CharacterData &old,
                                                     const CharacterData &now);
    // The same for the fixed parts of two characters and some of their item records, each in
    // file order: what one undo step changed.
    [[nodiscard]] static CharacterDifference Between(const CharacterFixedPart &old,
                                                     std::span<const std::uint8_t *const> oldItems,
                                                     const CharacterFixedPart &now,
                                                     std::span<const std::uint8_t *const> nowItems);

    [[nodiscard]] const std::vector<DifferenceLine> &Lines() const { return mLines; }
    [[nodiscard]] bool IsEmpty() const { return mLines.empty(); }
    // The texts of the lines, or "No differences." alone.
    [[nodiscard]] QStringList Texts() const;
    // The name of a step that makes these changes, for Undo and Redo: the subject of its one
    // line ("Level", "Move Buckler"), or "N changes" for more than one (the item count left
    // aside where item lines explain it); empty without a line.
    [[nodiscard]] QString StepName() const;

private:
    std::vector<DifferenceLine> mLines;
};
