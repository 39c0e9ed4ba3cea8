/*
 * Checks the undo history of a character by comparing the bytes its file would have before and
 * after each step. A test changes a CharacterData directly, then calls Record, which turns what
 * changed since the last call into one step or returns false if no byte differs; Undo and Redo
 * then write the states back into the same object. Changes outside the item list need no notice,
 * but item changes must be announced: ItemChanging and ItemRemoving before the change, ItemAdded
 * and ItemReplaced after it. DiffersFromSaved is held against the bytes at the last MarkSaved, or
 * at the start.
 */
#include "support/randomcharacter.h"

#include "characterhistory.h"
#include "itemeditormodel.h"
#include "progress.h"
#include "sheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace {

// The changes the character window and the item editor make, each as the history sees it.
// Item changes are told to the history the way the item editor model tells them.
using Change = std::function<void(CharacterData &, CharacterHistory &)>;

// The notice comes first, while the item still has the bytes that an undo must bring back.
void changeItem(CharacterData &m, CharacterHistory &h, std::size_t index, std::uint8_t value)
{
    DiabloItem &item = *m.Items[index];
    h.ItemChanging(m, item);
    item.SetQuantity(value);
}

// The history is told while the item is still in the list, as afterwards neither its contents nor
// its index could be read. The count is a separate field of the file and is lowered by hand; the
// cast makes 0 wrap to 65535.
void removeItem(CharacterData &m, CharacterHistory &h, std::size_t index)
{
    h.ItemRemoving(m, index, *m.Items[index]);
    m.Items.erase(index);
    m.ItemCount = static_cast<std::uint16_t>(m.ItemCount - 1);
}

// Appends at the end and tells the history once the item has its place and all its fields. Rows
// and description are not part of the 27 record bytes. ItemCount is left alone, so a caller that
// wants it to match raises it itself.
void addItem(CharacterData &m, CharacterHistory &h, std::uint8_t tag)
{
    ItemRecord record{};
    record[0] = 'J';
    record[1] = 'M';
    record[2] = tag;
    DiabloItem *item = m.Items.push_back(DiabloItem(record));
    item->SetRows(2);
    item->SetDescription("from a file");
    h.ItemAdded(m, m.Items.size() - 1, *m.Items.back());
}

// One entry is one user action. It may change several things, but the test calls Record only once
// after it, so all of them must undo together.
struct ChangeCase {
    const char *name;
    Change change;
};

// The entries leave the history parameter unnamed where they touch no item, since Record has to
// find those changes by itself. The item indexes rely on the six records of sample().
const ChangeCase ChangeCases[] = {
    {"name", [](CharacterData &m, CharacterHistory &) { SetCharName(m, QStringLiteral("Zed")); }},
    {"difficulty", [](CharacterData &m, CharacterHistory &) { SetAllowedDifficulty(m, 2); }},
    {"attribute",
     [](CharacterData &m, CharacterHistory &) {
         (void)CommitValue(m, SheetValue::Strength, QStringLiteral("99"));
     }},
    {"vitals",
     [](CharacterData &m, CharacterHistory &) {
         (void)CommitValue(m, SheetValue::MaxStamina, QStringLiteral("-7"));
     }},
    {"optional value and its presence bit",
     [](CharacterData &m, CharacterHistory &) {
         (void)CommitValue(m, SheetValue::StatPoints, QStringLiteral("12"));
     }},
    {"waypoints and quest",
     [](CharacterData &m, CharacterHistory &) {
         SetWaypointBits(m.CharacterHeader, 1, 2, 0x155);
         ApplyCowLevelPreset(m.CharacterHeader, 0);
     }},
    {"skill level", [](CharacterData &m, CharacterHistory &) { m.SkillLevels[29] = 20; }},
    {"item field", [](CharacterData &m, CharacterHistory &h) { changeItem(m, h, 3, 77); }},
    {"item removed", [](CharacterData &m, CharacterHistory &h) { removeItem(m, h, 2); }},
    {"item added",
     [](CharacterData &m, CharacterHistory &h) {
         addItem(m, h, 9);
         m.ItemCount = static_cast<std::uint16_t>(m.ItemCount + 1);
     }},
    {"item replaced by a loaded one",
     [](CharacterData &m, CharacterHistory &h) {
         // The item is changed and then removed within one step, so an undo must bring back the
         // record from before the change, not the one that was removed. ItemCount goes down and up
         // again and ends as it was.
         changeItem(m, h, 1, 5);
         removeItem(m, h, 1);
         m.ItemCount = static_cast<std::uint16_t>(m.ItemCount + 1);
         addItem(m, h, 10);
     }},
    // As a reload tells them: each record after it was replaced.
    {"records replaced whole",
     [](CharacterData &m, CharacterHistory &h) {
         // XOR with 0x81 flips two bits, so each record surely differs from before. This notice
         // comes after the change and therefore needs both the old and the new bytes.
         for (const std::size_t index : {std::size_t(4), std::size_t(2)}) {
             const ItemRecord before = m.Items[index]->RawBytes;
             m.Items[index]->RawBytes[5] ^= 0x81;
             h.ItemReplaced(m, index, before, m.Items[index]->RawBytes);
         }
     }},
    {"item changed after an earlier one was removed",
     [](CharacterData &m, CharacterHistory &h) {
         // Removing record 0 moves the changed one from index 4 to 3. An undo must first put
         // record 0 back, or else the old quantity would land on the wrong item.
         changeItem(m, h, 4, 1);
         removeItem(m, h, 0);
     }},
};

CharacterData sample()
{
    // Six item records. StatPoints is not among the flags, so the case that sets this value has to
    // turn its presence on as well. The fixed seed gives the same character on every call.
    return RandomCharacter(15, {6, 3, Presence::Gold | Presence::Experience});
}

} // namespace

TEST(CharacterHistory, EveryKindOfChangeUndoesAndRedoesByteForByte)
{
    for (const ChangeCase &c : ChangeCases) {
        SCOPED_TRACE(c.name);
        CharacterData m = sample();
        const QByteArray original = CharacterFileBytes(m);
        CharacterHistory history(m);
        EXPECT_FALSE(history.DiffersFromSaved(m));

        c.change(m, history);
        const QByteArray changed = CharacterFileBytes(m);
        // Guards the case itself: a change that happened to store the value already there would
        // prove nothing.
        ASSERT_NE(changed, original);
        ASSERT_TRUE(history.Record(m));
        EXPECT_TRUE(history.DiffersFromSaved(m));
        EXPECT_EQ(history.UndoCount(), 1u);

        ASSERT_TRUE(history.Undo(m));
        EXPECT_EQ(CharacterFileBytes(m), original);
        // Back at the starting bytes the character counts as unmodified, although a redo step is
        // waiting.
        EXPECT_FALSE(history.DiffersFromSaved(m));
        EXPECT_TRUE(history.CanRedo());

        ASSERT_TRUE(history.Redo(m));
        EXPECT_EQ(CharacterFileBytes(m), changed);
        EXPECT_TRUE(history.DiffersFromSaved(m));
        EXPECT_FALSE(history.CanRedo());
    }
}

// Byte comparisons cannot see rows and description, because the character file does not hold them.
// Here a removed item is brought back and these fields are read directly.
TEST(CharacterHistory, UndoRestoresTheFieldsOnlyItemFilesCarry)
{
    CharacterData m = sample();
    CharacterHistory history(m);
    addItem(m, history, 1);
    ASSERT_TRUE(history.Record(m));
    removeItem(m, history, m.Items.size() - 1);
    ASSERT_TRUE(history.Record(m));
    ASSERT_TRUE(history.Undo(m));
    // Six records of the sample and the added one, whose removal was undone.
    ASSERT_EQ(m.Items.size(), 7u);
    EXPECT_EQ(m.Items.back()->Rows(), 2);
    EXPECT_EQ(m.Items.back()->Description(), QByteArray("from a file"));
}

TEST(CharacterHistory, AChangeOfNoByteIsNoStepAndKeepsTheRedoSteps)
{
    CharacterData m = sample();
    CharacterHistory history(m);
    EXPECT_FALSE(history.Record(m));
    // XOR always changes the byte, whatever the sample holds there.
    m.VitalsBlock[3] ^= 0x40;
    ASSERT_TRUE(history.Record(m));
    ASSERT_TRUE(history.Undo(m));
    // A commit that stores what is there already, and an item edit that writes the same bits.
    m.CharacterHeader[Header::Strength] = m.CharacterHeader[Header::Strength];
    // An announced item change is only a candidate: Record must compare the bytes and find no
    // difference.
    history.ItemChanging(m, *m.Items[0]);
    m.Items[0]->SetQuantity(m.Items[0]->Quantity());
    EXPECT_FALSE(history.Record(m));
    EXPECT_TRUE(history.CanRedo());
    // A new change drops them.
    m.VitalsBlock[4] ^= 1;
    // Only a step that is really recorded drops the redo steps, so the two refused calls before
    // this one had to leave them in place.
    ASSERT_TRUE(history.Record(m));
    EXPECT_FALSE(history.CanRedo());
}

TEST(CharacterHistory, OneRunOfTypingIsOneStep)
{
    CharacterData m = sample();
    const QByteArray original = CharacterFileBytes(m);
    CharacterHistory history(m);
    // Any fixed number other than the default will do as the key: Record joins a call to the open
    // run when the key is the same.
    constexpr std::uintptr_t nameField = 1;
    for (const char *typed : {"B", "Bo", "Bob"}) {
        SetCharName(m, QString::fromLatin1(typed));
        ASSERT_TRUE(history.Record(m, nameField));
    }
    EXPECT_EQ(history.UndoCount(), 1u);
    // Without this call "Bobby" would join the run of "Bob" and the count would stay at 1.
    history.EndTyping();
    SetCharName(m, QStringLiteral("Bobby"));
    ASSERT_TRUE(history.Record(m, nameField));
    EXPECT_EQ(history.UndoCount(), 2u);
    // Undoes "Bobby" alone. The next undo takes back "B", "Bo" and "Bob" at once.
    ASSERT_TRUE(history.Undo(m));
    EXPECT_EQ(CharName(m), QStringLiteral("Bob"));
    ASSERT_TRUE(history.Undo(m));
    EXPECT_EQ(CharacterFileBytes(m), original);

    // Typed and typed back: the run leaves no step behind.
    ASSERT_TRUE(history.Redo(m));
    const QString before = CharName(m);
    SetCharName(m, QStringLiteral("X"));
    // After the undo and redo this starts a step of its own rather than joining "Bob", and it
    // drops the waiting redo of "Bobby".
    ASSERT_TRUE(history.Record(m, nameField));
    SetCharName(m, before);
    // Typing the old name again cancels the step of "X", so the count falls from 2 to 1. The redo
    // of "Bobby" does not come back.
    history.Record(m, nameField);
    EXPECT_EQ(history.UndoCount(), 1u);
    EXPECT_FALSE(history.CanRedo());
}

TEST(CharacterHistory, SavingMovesTheUnmodifiedStateAndKeepsTheSteps)
{
    CharacterData m = sample();
    CharacterHistory history(m);
    (void)CommitValue(m, SheetValue::Gold, QStringLiteral("1000"));
    ASSERT_TRUE(history.Record(m));
    changeItem(m, history, 0, 200);
    ASSERT_TRUE(history.Record(m));
    history.MarkSaved(m);
    EXPECT_FALSE(history.DiffersFromSaved(m));
    // The saved state lies two steps in, so going back one step makes the character modified and
    // the redo makes it unmodified again.
    ASSERT_TRUE(history.Undo(m));
    EXPECT_TRUE(history.DiffersFromSaved(m));
    ASSERT_TRUE(history.Redo(m));
    EXPECT_FALSE(history.DiffersFromSaved(m));
    // Changed and changed back by two steps: the bytes are the saved ones again.
    changeItem(m, history, 0, 1);
    ASSERT_TRUE(history.Record(m));
    EXPECT_TRUE(history.DiffersFromSaved(m));
    changeItem(m, history, 0, 200);
    ASSERT_TRUE(history.Record(m));
    // Four steps are recorded and the save was at the second, so the answer must come from the
    // bytes and not from the position among the steps.
    EXPECT_FALSE(history.DiffersFromSaved(m));
    EXPECT_EQ(history.UndoCount(), 4u);
}

TEST(CharacterHistory, FollowsTheItemEditorModel)
{
    CharacterData m = sample();
    // Puts records 0 to 2 side by side in the stash and 3 to 5 in the inventory, so that
    // SelectCell finds a known record. This is done before the history is built and so belongs to
    // no step.
    for (int i = 0; i < 6; ++i) {
        const ItemPosition place{i < 3 ? ItemLocation::Stash : ItemLocation::Inventory, 0, i, 0};
        m.Items[std::size_t(i)]->SetGemBits(0);
        m.Items[std::size_t(i)]->SetLocation(place);
    }
    const QByteArray original = CharacterFileBytes(m);
    CharacterHistory history(m);
    ItemEditorModel editor(m.Items, m.ItemCount);
    // The observer refers to history and m. Both are declared before the editor and so outlive it.
    editor.SetObserver([&history, &m](const ItemListEvent &e) { history.Observe(m, e); });

    ASSERT_TRUE(editor.SelectCell(ItemLocation::Stash, 1, 0));
    ASSERT_EQ(editor.EditQuantity(42), ItemEditorModel::ByteEdit::Stored);
    // Inverted, so it is a change whatever the sample holds. Together with the quantity it makes
    // one step, as Record is called once for both.
    editor.EditIdentified(!editor.SelectedItem()->Identified());
    ASSERT_TRUE(history.Record(m));
    // Replaces the selected record 1 by another one, which the history must learn from the
    // editor's events alone.
    editor.LoadItemIntoSelection(std::make_unique<DiabloItem>(ItemRecord{'J', 'M'}));
    ASSERT_TRUE(history.Record(m));
    ASSERT_TRUE(editor.SelectCell(ItemLocation::Stash, 0, 0));
    ASSERT_EQ(editor.RemoveSelectedItem(), ItemEditorModel::Refusal::None);
    ASSERT_TRUE(history.Record(m));
    const QByteArray changed = CharacterFileBytes(m);
    EXPECT_EQ(history.UndoCount(), 3u);

    // Runs until Undo returns false, which it does when no step is left.
    while (history.Undo(m)) {
    }
    EXPECT_EQ(CharacterFileBytes(m), original);
    while (history.Redo(m)) {
    }
    EXPECT_EQ(CharacterFileBytes(m), changed);
}

// A hundred edits of a character of a million item records (27 MB) cost what the edits
// changed: the same as on a character of sixty records, and a few kilobytes in all.
TEST(CharacterHistory, StepsCostWhatTheyChangedNotTheFileSize)
{
    // Makes the same hundred edits on any character of at least 59 records and returns the memory
    // used by the history. Each round of five edits removes one item and adds one, so the list is
    // never more than one shorter than at the start; the highest indexes used are 47 and 38.
    const auto hundredEdits = [](CharacterData &m) {
        const QByteArray original = CharacterFileBytes(m);
        CharacterHistory history(m);
        for (int i = 0; i < 100; ++i) {
            switch (i % 5) {
            case 0:
                (void)CommitValue(m, SheetValue::Gold, QString::number(i));
                break;
            case 1:
                ApplyCowLevelPreset(m.CharacterHeader, i % 3);
                // The value i is different each time, so this edit is a change even when the
                // preset finds its bits already set.
                SetQuestFlags(m.CharacterHeader, 1, 1, 1, std::uint16_t(i));
                break;
            case 2:
                changeItem(m, history, std::size_t(i % 50), std::uint8_t(i));
                break;
            case 3:
                removeItem(m, history, std::size_t(i % 40));
                break;
            case 4:
                addItem(m, history, std::uint8_t(i));
                break;
            }
            EXPECT_TRUE(history.Record(m));
        }
        EXPECT_EQ(history.UndoCount(), 100u);
        // Measured before the undos, while all hundred steps are held.
        const std::size_t memory = history.MemoryUse();
        while (history.Undo(m)) {
        }
        // Compared inside EXPECT_TRUE so that a failure does not print two arrays of 27 MB.
        EXPECT_TRUE(CharacterFileBytes(m) == original);
        EXPECT_FALSE(history.DiffersFromSaved(m));
        return memory;
    };

    // Both characters come from the same seed and differ in the number of records only, so a
    // difference in memory could only come from the size.
    CharacterData large = RandomCharacter(3, {1'000'000, 4, Presence::Gold});
    CharacterData small = RandomCharacter(3, {60, 4, Presence::Gold});
    const std::size_t largeMemory = hundredEdits(large);
    const std::size_t smallMemory = hundredEdits(small);
    EXPECT_EQ(largeMemory, smallMemory);
    // 65,536 bytes for a hundred steps, about 655 for each.
    EXPECT_LT(largeMemory, 64u * 1024u) << "the file is " << 27'000'000 << " bytes";
}

// Random runs of changes, undos, redos and saves on a small character, against the file bytes
// kept after every step: each undo and redo lands on the bytes of its step, and the window
// counts as modified exactly when the bytes differ from the saved ones.
TEST(CharacterHistory, RandomRunsLandOnTheBytesOfEveryStep)
{
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        CharacterData m = RandomCharacter(seed, {8, int(seed % 27), Presence::Gold});
        CharacterHistory history(m);
        // states[k] holds the bytes after k steps and at is the current position, so at steps can
        // be undone and states.size() - 1 - at redone.
        std::vector<QByteArray> states{CharacterFileBytes(m)};
        std::size_t at = 0;
        QByteArray saved = states[0];
        for (int step = 0; step < 300; ++step) {
            // Gives 0 to n - 1. n must not be 0, which is why the cases on items first check that
            // the list is not empty.
            const auto pick = [&rng](std::size_t n) { return std::size_t(rng() % n); };
            switch (pick(9)) {
            case 0:
                // Flips one bit, which is a change each time.
                m.CharacterHeader[pick(Header::Size)] ^= std::uint8_t(1u << pick(8));
                break;
            case 1:
                (void)CommitValue(m, SheetValue::StatPoints, QString::number(int(pick(3))));
                break;
            case 2:
                // Only four quantities are tried, so an edit often stores what is there already
                // and Record has to refuse it.
                if (!m.Items.empty())
                    changeItem(m, history, pick(m.Items.size()), std::uint8_t(pick(4)));
                break;
            case 3:
                if (!m.Items.empty())
                    removeItem(m, history, pick(m.Items.size()));
                break;
            case 4:
                addItem(m, history, std::uint8_t(pick(3)));
                break;
            case 5:
                // With no step left Undo must return false and leave the bytes alone. The continue
                // then skips the Record below, as going back is not a change to be recorded.
                ASSERT_EQ(history.Undo(m), at > 0);
                at -= at > 0 ? 1 : 0;
                ASSERT_EQ(CharacterFileBytes(m), states[at]);
                continue;
            case 6:
                ASSERT_EQ(history.Redo(m), at + 1 < states.size());
                at += at + 1 < states.size() ? 1 : 0;
                ASSERT_EQ(CharacterFileBytes(m), states[at]);
                continue;
            case 7:
                history.MarkSaved(m);
                saved = CharacterFileBytes(m);
                continue;
            case 8:
                SetCharName(m, QString::number(pick(100)));
                if (history.Record(m, 1)) {
                    // A step of its own, joined with the run of typing before it, or joined
                    // back to no change at all.
                    const std::size_t now = history.UndoCount();
                    // The count may fall by one, stay or rise by one. The lower bound is written
                    // as now + 1 >= at because at - 1 would wrap around at 0.
                    ASSERT_TRUE(now + 1 >= at && now <= at + 1);
                    // Drops the states of lost redo steps. With at 3, a count of 4 keeps four
                    // states and appends a fifth, a count of 3 overwrites states[3], and a count
                    // of 2 keeps three.
                    states.resize(std::min(now, at) + 1);
                    if (now > at)
                        states.push_back(CharacterFileBytes(m));
                    else if (now == at)
                        states[at] = CharacterFileBytes(m);
                    at = now;
                    ASSERT_EQ(CharacterFileBytes(m), states[at]);
                }
                // Leaves without the EndTyping below, so that the next name change can join this
                // run.
                EXPECT_EQ(history.DiffersFromSaved(m), CharacterFileBytes(m) != saved);
                continue;
            }
            // Any other change ends the run of typing, so a name typed later starts a step of its
            // own.
            history.EndTyping();
            // When no byte changed nothing is recorded, and the states kept for redo stay valid.
            if (history.Record(m)) {
                states.resize(at + 1);
                states.push_back(CharacterFileBytes(m));
                ++at;
            }
            ASSERT_EQ(history.UndoCount(), at);
            EXPECT_EQ(history.DiffersFromSaved(m), CharacterFileBytes(m) != saved);
        }
    }
}
