#pragma once

#include "characterfile.h"
#include "itemlist.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Undo and redo of a character's changes, and whether the character differs from what was last
// read or written.
//
// A step keeps only what it changed: the changed run of the bytes of the model's fixed part
// (everything but the item list, kept whole as one plain value) before and after, and for each
// item it changed, removed or added that item with its index. It never holds a copy of the item
// list, so a step costs the same for a character with ten items as for one with a million.

// An item as a step keeps it: the record and the fields only item files carry.
struct KeptItem {
    ItemRecord record{};
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    QByteArray description;
};

// What one step did to one place of the item list.
struct ItemStep {
    enum class Kind { Changed, Removed, Added };
    Kind kind = Kind::Changed;
    std::size_t index = 0;
    KeptItem before; // Changed (record only) and Removed
    KeptItem after;  // Changed (record only) and Added
};

struct HistoryStep {
    std::uint16_t sheetOffset = 0;
    std::vector<std::uint8_t> sheetBefore;
    std::vector<std::uint8_t> sheetAfter;
    // In the order they were made; undo takes them back in reverse.
    std::vector<ItemStep> items;
    // Steps of one run of typing in one field join (see Record).
    std::uintptr_t typing = 0;
    // The name its maker gave it, in English (translated in the context "CharacterHistory"),
    // or null: then it is named after what it changed when its name is asked for.
    const char *name = nullptr;
};

// The parts of the model that a step changed.
struct StepParts {
    bool sheet = false; // the fixed part
    bool items = false;

    friend bool operator==(const StepParts &, const StepParts &) = default;
};

class CharacterHistory {
public:
    // Nothing to undo; the model as it stands counts as the state last read or written.
    explicit CharacterHistory(const CharacterData &model);

    // The item editor's reports, in the order it makes its changes (ItemListEvent), with the
    // model whose items change: the one passed to Record.
    void ItemChanging(const CharacterData &model, const DiabloItem &item);
    void ItemRemoving(const CharacterData &model, std::size_t index, const DiabloItem &item);
    void ItemAdded(const CharacterData &model, std::size_t index, const DiabloItem &item);
    // A record at index replaced whole, told after the change.
    void ItemReplaced(const CharacterData &model, std::size_t index, const ItemRecord &before,
                      const ItemRecord &after);
    void Observe(const CharacterData &model, const ItemListEvent &event);

    // Makes one step of everything the model changed since the last Record (or Undo, Redo):
    // true when a step was made. Nothing changed, no step, and the redo steps stay. A step made
    // with the same non-zero typing key as the step before, with no EndTyping between, joins
    // that step instead (one run of typing in one field); joined back to no change, it goes.
    // The step is named after what it changed (see CharacterDifference::StepName), or `name`
    // where one is given (see HistoryStep::name).
    bool Record(const CharacterData &model, std::uintptr_t typing = 0, const char *name = nullptr);
    // The next step stands on its own.
    void EndTyping();

    [[nodiscard]] bool CanUndo() const { return mDone > 0; }
    [[nodiscard]] bool CanRedo() const { return mDone < mSteps.size(); }
    // Both record first what changed since the last Record, then take back (or make again) one
    // step. False when there was none.
    bool Undo(CharacterData &model);
    bool Redo(CharacterData &model);
    [[nodiscard]] std::size_t UndoCount() const { return mDone; }
    // The names of the steps Undo and Redo would take; empty where there is none, or it
    // changed nothing a line of a difference names.
    [[nodiscard]] QString UndoName() const;
    [[nodiscard]] QString RedoName() const;
    // What the last Record, Undo or Redo changed in the model: nothing when it made no step.
    [[nodiscard]] StepParts LastParts() const { return mLastParts; }

    // The model as it stands (after Record) was written to the file.
    void MarkSaved(const CharacterData &model);
    // Whether the bytes the writer would write for the model as of the last Record differ from
    // those last read or written. The item records are compared by a digest of their bytes and
    // places, kept up to date by every step.
    [[nodiscard]] bool DiffersFromSaved(const CharacterData &model) const;

    // The memory the steps take, in bytes.
    [[nodiscard]] std::size_t MemoryUse() const;

private:
    struct Changing {
        const DiabloItem *item;
        ItemRecord before;
    };

    void FinishChanging(const CharacterData &model, std::vector<ItemStep> &steps);
    void Apply(CharacterData &model, const HistoryStep &step, bool forward);
    // The name of a step next to the state recorded: the one Undo would take (`done`) or
    // Redo would make.
    [[nodiscard]] QString NameOf(const HistoryStep &step, bool done) const;
    // The digest of the model's items, or of them without the one at `skipped`.
    [[nodiscard]] static std::uint64_t digestOf(const CharacterData &model,
                                                std::size_t skipped = SIZE_MAX);
    // The digest of the items the history began with is made at the first change of an item,
    // not when a file is opened: a million records take milliseconds, and a character that is
    // only looked at never needs it. Whether it is known, and making it known.
    void KnowDigest(std::uint64_t start);
    void KnowDigestBeforeChange(const CharacterData &model);

    CharacterFixedPart mSheet;
    std::vector<Changing> mChanging;
    std::vector<ItemStep> mPending;
    std::vector<HistoryStep> mSteps;
    std::size_t mDone = 0;
    bool mTypingOpen = false;
    StepParts mLastParts;

    bool mDigestKnown = false;
    std::uint64_t mDigest = 0;
    QByteArray mSavedBytes;
    std::uint64_t mSavedDigest = 0;
    std::size_t mSavedRecords = 0;
};
