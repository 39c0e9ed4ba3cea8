/*
 * Checks the skill name lists, the class number in a character header and the 30 skill levels
 * stored beside it. Class and level tests build a fresh CharacterData, change it through
 * SetCharClass or CommitSkillLevel, then read back both the raw bytes and the text or index meant
 * for display. Levels belong to a position rather than to a class, so one position takes another
 * name when the class changes.
 */
#include "byteorder.h"
#include "characterfile.h"
#include "skills.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Class numbers 0 to 4 have names; 5 and 65535 give an empty list rather than a failure.
TEST(ClassSkillNames, FiveClassesOfThirtySkills)
{
    EXPECT_EQ(ClassNames(), (QStringList{"Amazon", "Sorceress", "Necro", "Paladin", "Barbarian"}));
    struct Case {
        std::uint32_t classIndex;
        const char *first;
        const char *seventh;
        const char *last;
    };
    const Case cases[] = {
        {0, "Magic Arrow", "Dodge", "Lightning Fury"},
        {1, "Fire Bolt", "Telekenesis", "Cold Mastery"},
        {2, "Amplify Damage", "Poison Dagger", "Revive"},
        {3, "Sacrifice", "Thorns", "Salvation"},
        {4, "Bash", "Double Swing", "Battle Command"},
    };
    for (const Case &c : cases) {
        const QStringList names = ClassSkillNames(c.classIndex);
        // Stops here on a wrong size, since first(), at(7) and last() below need a filled list.
        ASSERT_EQ(names.size(), SkillCount);
        EXPECT_EQ(names.first(), QString::fromLatin1(c.first));
        // Index 7 counts from zero.
        EXPECT_EQ(names.at(7), QString::fromLatin1(c.seventh));
        EXPECT_EQ(names.last(), QString::fromLatin1(c.last));
        // A set drops duplicates, so its size matches only if all the names differ.
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), SkillCount);
    }
    EXPECT_TRUE(ClassSkillNames(5).isEmpty());
    EXPECT_TRUE(ClassSkillNames(65535).isEmpty());
}

TEST(CharClass, ChoiceIsStoredAsItsLow16Bits)
{
    struct Case {
        int choice;
        std::uint16_t stored;
        int selectorIndex;
    };
    // 65538 is 0x10002, whose low 16 bits are 2, so it selects class 2. -1 is stored as 0xFFFF,
    // and like 5 it gives selector index -1, because no class has that number.
    const Case cases[] = {{0, 0, 0},  {1, 1, 1},        {4, 4, 4},
                          {5, 5, -1}, {-1, 0xFFFF, -1}, {65536 + 2, 2, 2}};
    for (const Case &c : cases) {
        CharacterData m;
        // Markers in bytes 33 and 36 must survive the store, which shows that it does not spill
        // onto them.
        m.CharacterHeader[33] = 0x5A;
        m.CharacterHeader[36] = 0xA5;
        SetCharClass(m, c.choice);
        // Reads the header directly as little-endian, so a matching error in SetCharClass and
        // CharClass cannot cancel out.
        EXPECT_EQ(le::read16(m.CharacterHeader.data() + Header::CharClass), c.stored);
        EXPECT_EQ(CharClass(m), c.stored);
        EXPECT_EQ(ClassSelectorIndex(m), c.selectorIndex);
        EXPECT_EQ(m.CharacterHeader[33], 0x5A);
        EXPECT_EQ(m.CharacterHeader[36], 0xA5);
    }
}

TEST(CharClass, ChangingTheClassKeepsTheLevels)
{
    CharacterData m;
    // Gives each skill a different level; the highest, 29 * 7 = 203, still fits a byte.
    for (int i = 0; i < SkillCount; ++i)
        m.SkillLevels[std::size_t(i)] = std::uint8_t(i * 7);
    const auto levels = m.SkillLevels;
    SetCharClass(m, 0);
    const QString dodge = SkillLevelText(m, 7);
    SetCharClass(m, 1);
    EXPECT_EQ(ClassSkillNames(CharClass(m)).at(7), QStringLiteral("Telekenesis"));
    EXPECT_EQ(SkillLevelText(m, 7), dodge);
    EXPECT_EQ(m.SkillLevels, levels);
}

struct LevelCase {
    const char *text;
    const char *shown;
    std::uint8_t stored;
};

class SkillLevelCommit : public ::testing::TestWithParam<LevelCase> {};

TEST_P(SkillLevelCommit, StoresTheLow8BitsAtTheIndex)
{
    const LevelCase &c = GetParam();
    for (const int index : {0, 13, 29}) {
        CharacterData m;
        // 0x33 is 51, which no case stores, so a write to a wrong index shows up.
        m.SkillLevels.fill(0x33);
        const CommitResult result = CommitSkillLevel(m, index, QString::fromLatin1(c.text));
        ASSERT_TRUE(result.ok());
        // The text handed back is that of the stored byte, not what was typed: "256" comes back as
        // "0".
        EXPECT_EQ(result.shown, QString::fromLatin1(c.shown));
        for (int i = 0; i < SkillCount; ++i)
            EXPECT_EQ(m.SkillLevels[std::size_t(i)], i == index ? c.stored : 0x33);
    }
}

// Out-of-range numbers wrap instead of failing: -9 becomes 256 - 9 = 247, and $1FF is 511, whose
// low 8 bits are 255.
INSTANTIATE_TEST_SUITE_P(Levels, SkillLevelCommit,
                         ::testing::Values(LevelCase{"99", "99", 99}, LevelCase{"0", "0", 0},
                                           LevelCase{"-1", "255", 255}, LevelCase{"-9", "247", 247},
                                           LevelCase{"255", "255", 255}, LevelCase{"256", "0", 0},
                                           LevelCase{"$1FF", "255", 255}, LevelCase{" 7", "7", 7}));

TEST(SkillLevelCommit, RejectedTextChangesNothing)
{
    for (const char *text : {"", "a", "9 ", "1.", "--1"}) {
        CharacterData m;
        m.SkillLevels.fill(5);
        const auto before = m.SkillLevels;
        const CommitResult result = CommitSkillLevel(m, 3, QString::fromLatin1(text));
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(*result.failure,
                  QStringLiteral("'%1' is not a valid integer value").arg(QLatin1String(text)));
        EXPECT_EQ(m.SkillLevels, before);
    }
}

// An index outside 0 to 29 is a success that does nothing: even "junk" is not reported, and the
// text comes back unchanged.
TEST(SkillLevelCommit, WithoutASelectedSkillNothingIsStored)
{
    for (const int index : {-1, 30, 1000}) {
        for (const char *text : {"12", "junk"}) {
            CharacterData m;
            m.SkillLevels.fill(5);
            const auto before = m.SkillLevels;
            const CommitResult result = CommitSkillLevel(m, index, QString::fromLatin1(text));
            EXPECT_TRUE(result.ok());
            EXPECT_EQ(result.shown, QString::fromLatin1(text));
            EXPECT_EQ(m.SkillLevels, before);
        }
    }
}

TEST(SkillLevelText, ShowsTheStoredByte)
{
    CharacterData m;
    m.SkillLevels[4] = 200;
    EXPECT_EQ(SkillLevelText(m, 4), QStringLiteral("200"));
    // Level 5 was never set, so this also relies on a new CharacterData starting with zero levels.
    EXPECT_EQ(SkillLevelText(m, 5), QStringLiteral("0"));
    EXPECT_TRUE(SkillLevelText(m, -1).isEmpty());
    EXPECT_TRUE(SkillLevelText(m, 30).isEmpty());
}

} // namespace
