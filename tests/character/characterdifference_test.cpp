/*
 * Checks how the difference between two characters is put into words. A table gives a change, the
 * lines expected for it and the expected step name, and one parameterised test runs each row. The
 * test builds the same sample character twice, applies the change to one copy, and compares the
 * texts from CharacterDifference::Between with the row. Differences with no words of their own are
 * expected as a count of other bytes, and an empty difference has to coincide with equal file
 * bytes.
 */
#include "support/characterfixture.h"

#include "byteorder.h"
#include "characterdifference.h"
#include "gamerules.h"
#include "itemeditormodel.h"
#include "progress.h"
#include "sheet.h"
#include "skills.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t Buckler = 0xC5;
constexpr std::uint32_t ShortSword = 0x19;
constexpr std::uint32_t Scimitar = 0x1A;
constexpr std::uint32_t LargeAxe = 0x05;
constexpr std::uint32_t HealingPotion = 0x15A;

// Rows and columns count from 0 here but from 1 in the expected texts: grid(Inventory, 1, 3) is
// shown as "Inventory, row 2, column 4". The last member is the equipment slot, which a grid place
// leaves at 0.
ItemPosition grid(ItemLocation kind, int row, int column)
{
    return {kind, row, column, 0};
}

DiabloItem item(std::uint32_t type, const ItemPosition &place)
{
    DiabloItem made;
    // "JM" is the marker that opens an item record in the save format.
    made.RawBytes[0] = 'J';
    made.RawBytes[1] = 'M';
    made.SetItemType(type);
    made.SetLocation(place);
    return made;
}

// The ASSERT leaves only this helper when a commit is refused; the caller runs on, and the test is
// marked as failed.
void commit(CharacterData &m, SheetValue value, const char *text)
{
    ASSERT_TRUE(CommitValue(m, value, QString::fromLatin1(text)).ok());
}

// An Amazon named Zed at level 12 with gold on her and three items: a buckler in the
// inventory's first cell, a large axe in the stash and a healing potion in the belt.
CharacterData zed()
{
    CharacterData m;
    MarkEarlyFormat(m);
    SetCharName(m, QStringLiteral("Zed"));
    SetCharClass(m, 0);
    commit(m, SheetValue::CharLevel, "12");
    commit(m, SheetValue::Experience, "61000");
    commit(m, SheetValue::Gold, "500");
    m.Items.push_back(item(Buckler, grid(ItemLocation::Inventory, 0, 0)));
    DiabloItem axe = item(LargeAxe, grid(ItemLocation::Stash, 0, 1));
    // Current and maximum durability differ, so that the Durability case can raise the one to the
    // other: 10 / 30 to 30 / 30.
    axe.SetCurrentDurability(10);
    axe.SetMaxDurability(30);
    m.Items.push_back(axe);
    m.Items.push_back(item(HealingPotion, grid(ItemLocation::Belt, 0, 2)));
    // The count is a member apart from the list, so whatever changes the list's length must change
    // it too; addItem and removeItem do both.
    m.ItemCount = 3;
    return m;
}

void addItem(CharacterData &m, const DiabloItem &added)
{
    m.Items.push_back(added);
    ++m.ItemCount;
}

void removeItem(CharacterData &m, std::size_t index)
{
    m.Items.erase(index);
    --m.ItemCount;
}

// One row of the table. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct DifferenceCase {
    const char *name;
    // Makes the other character from the window's one (both start as zed()).
    std::function<void(CharacterData &other)> change;
    // The complete list in the order expected; a line too many or out of place fails the case as
    // well.
    std::vector<const char *> lines;
    // A single change is named by itself, several by their number, and none gives an empty name.
    // The "Items: 3 → 4" line that goes with an added item is not counted as a change of its own.
    const char *stepName;
    // Changes the window's character instead, before `change`.
    std::function<void(CharacterData &window)> window = nullptr;
};

const std::vector<DifferenceCase> Cases = {
    {"Equal", [](CharacterData &) {}, {"No differences."}, ""},
    {"Level",
     [](CharacterData &m) { commit(m, SheetValue::CharLevel, "13"); },
     {"Level: 12 → 13"},
     "Level"},
    {"Experience",
     [](CharacterData &m) { commit(m, SheetValue::Experience, "72500"); },
     {"Experience: 61000 → 72500"},
     "Experience"},
    {"Name",
     [](CharacterData &m) { SetCharName(m, QStringLiteral("Zedd")); },
     {"Name: Zed → Zedd"},
     "Name"},
    {"NameBytesPastItsEndAloneAreOtherBytes",
     [](CharacterData &m) { m.CharacterHeader[Header::CharName + 10] = 'q'; },
     {"1 other byte differs."},
     "Other bytes"},
    {"GoldThatTheFileDidNotHold",
     [](CharacterData &m) { commit(m, SheetValue::StashGold, "70"); },
     {"Gold in stash: 0 → 70"},
     "Gold in stash"},
    {"AValueOfZeroHeldOrNotShowsTheSameAndIsBytesOnly",
     [](CharacterData &m) {
         // Five bytes: the four of the value that is now written, though it is zero, and the one
         // holding its presence bit.
         m.HasStatPoints = true;
         SyncPresenceFlags(m);
     },
     {"5 other bytes differ."},
     "Other bytes"},
    {"AttributesInTheWindowsOrder",
     [](CharacterData &m) {
         // Committed in another order than the lines expected, which shows that the order comes
         // from the window and not from the changes.
         commit(m, SheetValue::MaxStamina, "40");
         commit(m, SheetValue::Strength, "30");
         commit(m, SheetValue::CharSelectLevel, "9");
     },
     {"Level shown on char select screen: 0 → 9", "Strength: 0 → 30", "MaxStamina: 0 → 40"},
     "3 changes"},
    {"DifficultyAndClass",
     [](CharacterData &m) {
         SetAllowedDifficulty(m, 1);
         SetCharClass(m, 4);
     },
     {"Difficulty allowed: Normal → Nightmare", "Class: Amazon → Barbarian"},
     "2 changes"},
    {"ClassOutsideTheFiveByItsNumber",
     [](CharacterData &m) { SetCharClass(m, 7); },
     {"Class: Amazon → 7"},
     "Class"},
    {"SkillByTheWindowsClass",
     [](CharacterData &m) { m.SkillLevels[1] = 3; },
     {"Fire Arrow: 0 → 3"},
     "Fire Arrow"},
    {"ActWaypointAndQuestFlag",
     [](CharacterData &m) {
         // Difficulty and act count from 0, so 2, 2 is Hell, Act III. The three changes are made
         // in the reverse of the order in which they are expected.
         SetActEnabled(m.CharacterHeader, 2, 2, true);
         SetWaypointBits(m.CharacterHeader, 1, 1, 0x002);
         SetQuestFlags(m.CharacterHeader, 0, 0, 0, QuestFlag::QuestStarted);
     },
     {"Normal, Act I, Den of Evil, Quest Started: no → yes", "Nightmare, Act II, Sewers: no → yes",
      "Hell, Act III, Enabled: no → yes"},
     "3 changes"},
    {"QuestFlagsInTheQuestGroupsOrder",
     [](CharacterData &m) { ApplyCowLevelPreset(m.CharacterHeader, 0); },
     {"Normal, Act I, The Search for Cain, Quest Started: no → yes",
      "Normal, Act I, The Search for Cain, Completion Flag 2: no → yes",
      "Normal, Act I, The Search for Cain, Return for reward (free imbues and hirelings:): no → "
      "yes",
      "Normal, Act I, The Search for Cain, Stage 4: no → yes",
      "Normal, Act I, The Search for Cain, Quest Completed (multiplayer): no → yes"},
     "5 changes"},
    {"BitsNoBoxShowsAreOtherBytes",
     [](CharacterData &m) {
         // Act IV's hidden waypoint bits, a quest word's unshown bit, act I's byte.
         SetWaypointBits(m.CharacterHeader, 0, 3, 0x18);
         // The two waypoint bits of 0x18 share one byte; with this byte and the next line's that
         // makes three.
         m.CharacterHeader[std::size_t(QuestWordOffset(0, 1, 0) + 1)] |= 0x02;
         m.CharacterHeader[std::size_t(ActEnabledOffset(0, 0))] = 1;
     },
     {"3 other bytes differ."},
     "Other bytes"},
    {"HardcoreAndDied",
     [](CharacterData &m) {
         SetStatus(m, Status::Hardcore, true);
         SetStatus(m, Status::Died, true);
     },
     {"Hardcore: no → yes", "Has died: no → yes"},
     "2 changes"},
    {"ItemAdded",
     [](CharacterData &m) { addItem(m, item(ShortSword, grid(ItemLocation::Inventory, 1, 3))); },
     {"Items: 3 → 4", "+ Short Sword (Inventory, row 2, column 4)"},
     "Add Short Sword"},
    {"ItemRemoved",
     [](CharacterData &m) { removeItem(m, 0); },
     {"Items: 3 → 2", "− Buckler (Inventory, row 1, column 1)"},
     "Remove Buckler"},
    {"ItemMoved",
     [](CharacterData &m) { m.Items[0]->SetLocation(grid(ItemLocation::Stash, 2, 1)); },
     {"Buckler: Inventory, row 1, column 1 → Stash, row 3, column 2"},
     "Move Buckler"},
    {"ItemMovedToASlotAndTheCube",
     [](CharacterData &m) {
         // For an equipped item the last member, slot 5, decides the text "Shield slot"; row and
         // column do not appear in it.
         m.Items[0]->SetLocation({ItemLocation::Equipped, 0, 0, 5});
         m.Items[2]->SetLocation(grid(ItemLocation::Cube, 3, 2));
     },
     {"Buckler: Inventory, row 1, column 1 → Shield slot",
      "Minor Healing Potion: Belt, row 1, column 3 → Horadric Cube, row 4, column 3"},
     "2 changes"},
    {"ItemMovedToTheEndOfTheFile",
     [](CharacterData &m) {
         // Copied by value before the erase takes the element out of the list. One item leaves and
         // one comes, so ItemCount stays right without being touched.
         DiabloItem buckler = *m.Items[0];
         m.Items.erase(0);
         buckler.SetLocation(grid(ItemLocation::Inventory, 3, 9));
         m.Items.push_back(buckler);
     },
     {"Buckler: Inventory, row 1, column 1 → Inventory, row 4, column 10",
      "The items lie in another order in the file."},
     "2 changes"},
    {"ItemsInAnotherOrder",
     [](CharacterData &m) {
         // The potion keeps its bytes and its place in the belt and only goes from third to first
         // in the list, so the order is the sole difference.
         DiabloItem potion = *m.Items[2];
         m.Items.erase(2);
         m.Items.insert(0, potion);
     },
     {"The items lie in another order in the file."},
     "Item order"},
    {"Durability",
     [](CharacterData &m) { m.Items[1]->SetCurrentDurability(30); },
     {"Large Axe (Stash, row 1, column 2): Durability 10 / 30 → 30 / 30"},
     "Change Large Axe"},
    {"FieldsOfAnItemInTheItemEditorsOrder",
     [](CharacterData &m) {
         // The setters run in another order than the fields are expected in. All four fields share
         // one line and count as one change, and the item goes by its old name, Large Axe,
         // although its type changes.
         DiabloItem *axe = m.Items[1];
         axe->SetItemType(Scimitar);
         axe->SetQuantity(2);
         axe->SetSocketed(1);
         axe->SetIdentified(1);
     },
     {"Large Axe (Stash, row 1, column 2): Identified no → yes, Socketed no → yes, Quantity 0 → 2, "
      "Item base type Large Axe → Scimitar"},
     "Change Large Axe"},
    {"AnItemsUnnamedBitsAreOtherBytes",
     [](CharacterData &m) { m.Items[1]->RawBytes[4] ^= 0x40; },
     {"1 other byte differs."},
     "Other bytes"},
    {"ItemReplacedInItsPlace",
     [](CharacterData &m) { *m.Items[2] = item(ShortSword, grid(ItemLocation::Belt, 0, 2)); },
     {"Minor Healing Potion (Belt, row 1, column 3): Item base type Minor Healing Potion → Short "
      "Sword"},
     "Change Minor Healing Potion"},
    {"OneOfTwoEqualItemsRemoved",
     [](CharacterData &m) { removeItem(m, 2); },
     {"Items: 4 → 3", "− Minor Healing Potion (Belt, row 1, column 3)"},
     "Remove Minor Healing Potion",
     [](CharacterData &m) { addItem(m, item(HealingPotion, grid(ItemLocation::Belt, 0, 2))); }},
    {"TrailingBytes",
     [](CharacterData &m) {
         // Both added bytes count as different, including the second, which is not set here.
         m.TrailingCount = 2;
         m.TrailingBytes[0] = 1;
     },
     {"2 other bytes differ."},
     "Other bytes"},
    // What the game may change in one play, as both questions about the file show it.
    {"WhatTheGameChanged",
     [](CharacterData &m) {
         commit(m, SheetValue::CharLevel, "13");
         commit(m, SheetValue::Gold, "2500");
         m.SkillLevels[0] = 1;
         SetQuestFlags(m.CharacterHeader, 0, 0, 0, QuestFlag::CompletionFlag1);
         m.Items[0]->SetLocation(grid(ItemLocation::Stash, 2, 1));
         // One item goes and one comes, so the count stays 3 and no "Items:" line is expected. The
         // added item is listed before the removed one, although it is made after it.
         removeItem(m, 2);
         addItem(m, item(ShortSword, grid(ItemLocation::Inventory, 1, 3)));
         // All eight bits flip, yet this is one difference, since bytes are counted and not bits.
         m.CharacterHeader[100] ^= 0xFF;
     },
     {"Level: 12 → 13", "Gold on person: 500 → 2500", "Magic Arrow: 0 → 1",
      "Normal, Act I, Den of Evil, Completion Flag 1: no → yes",
      "+ Short Sword (Inventory, row 2, column 4)",
      "− Minor Healing Potion (Belt, row 1, column 3)",
      "Buckler: Inventory, row 1, column 1 → Stash, row 3, column 2", "1 other byte differs."},
     "8 changes"},
};

class Difference : public testing::TestWithParam<DifferenceCase> {};

TEST_P(Difference, ReadsFromTheWindowsCharacterToTheOther)
{
    const DifferenceCase &c = GetParam();
    CharacterData window = zed();
    CharacterData other = zed();
    // The optional change is applied to both characters, so it alters the common start and is no
    // difference itself. The case with two equal potions needs it to begin with four items on
    // either side.
    if (c.window) {
        c.window(window);
        c.window(other);
    }
    c.change(other);
    const CharacterDifference difference = CharacterDifference::Between(window, other);
    QStringList expected;
    for (const char *line : c.lines)
        expected << QString::fromUtf8(line);
    // The expected texts are read as UTF-8 because they hold arrows and a minus sign outside
    // ASCII.
    EXPECT_EQ(difference.Texts(), expected);
    EXPECT_EQ(difference.StepName(), QString::fromUtf8(c.stepName));
    // Ties the result to the written files in both directions: differing bytes must not be
    // reported as empty, nor equal bytes as a difference.
    EXPECT_EQ(difference.IsEmpty(), CharacterFileBytes(window) == CharacterFileBytes(other));
}

INSTANTIATE_TEST_SUITE_P(Pairs, Difference, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<DifferenceCase> &param) {
                             return std::string(param.param.name);
                         });

} // namespace
