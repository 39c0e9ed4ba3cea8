/*
 * Checks the rules that tie a character's level to its experience, points, name, status bits and
 * character-select level. The tests build a CharacterData in memory, mostly with clean(), which
 * gives a character without findings, then change some fields and compare what CheckCharacter
 * reports with the kinds or the exact text expected. The helpers write straight into the header
 * and vitals blocks, so a test can store values such as level 100 or class 5. FixFinding and
 * MatchExperienceToLevel change the character in place, and the tests look at it again afterwards.
 */
#include "byteorder.h"
#include "gamerules.h"
#include "sheet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The cast keeps the bits of a negative level: -1 is stored as 0xFFFFFFFF and has to be read back
// as signed to be -1 again.
void setLevel(CharacterData &m, std::int32_t level)
{
    le::write32(m.VitalsBlock.data() + Vitals::CharLevel, static_cast<std::uint32_t>(level));
}

void setAttribute(CharacterData &m, int offset, std::int32_t value)
{
    le::write32(m.CharacterHeader.data() + offset, static_cast<std::uint32_t>(value));
}

void setClass(CharacterData &m, std::uint16_t index)
{
    le::write16(m.CharacterHeader.data() + Header::CharClass, index);
}

// A character the game takes: a Sorceress at `level` with the experience, points, skills and
// char-select level that level gives, and a name.
CharacterData clean(std::int32_t level = 30)
{
    CharacterData m;
    SetCharName(m, QStringLiteral("Merlina"));
    setClass(m, 1);
    setLevel(m, level);
    le::write16(m.CharacterHeader.data() + Header::CharSelectLevel, std::uint16_t(level));
    // A level without an experience range leaves Experience as it was; level 40 has one and gets
    // 17270791.
    if (const auto range = ExperienceOfLevel(level))
        m.Experience = range->least;
    // The index has to be that of the class set above, because the attributes are measured against
    // the start of the character's class.
    const StartingAttributes start = ClassStart[1];
    setAttribute(m, Header::Strength, start.strength);
    setAttribute(m, Header::Dexterity, start.dexterity);
    setAttribute(m, Header::Vitality, start.vitality);
    // Each level after the first gives 5 stat points, here all put into energy: level 30 adds 5 *
    // 29 = 145, the least that level asks for. StatPoints stays untouched, so a test can add
    // unspent points on top.
    setAttribute(m, Header::Energy, start.energy + 5 * (level - 1));
    // One skill point for each level after the first, all in one skill. Level 99 gives 98, which
    // fits the byte.
    m.SkillLevels[0] = static_cast<std::uint8_t>(level - 1);
    return m;
}

// Keeps the order of the findings, so a comparison of kinds also pins the order in which
// CheckCharacter reports them.
std::vector<FindingKind> kindsOf(const std::vector<Finding> &findings)
{
    std::vector<FindingKind> kinds;
    for (const Finding &f : findings)
        kinds.push_back(f.kind);
    return kinds;
}

} // namespace

TEST(GameRules, TheExperienceTableRunsUpToTheGamesMaximum)
{
    EXPECT_EQ(ExperienceTable.front(), 0u);
    // Index i holds the least experience of level i + 1, so index 39 is where level 40 starts.
    EXPECT_EQ(ExperienceTable[39], 17270791u);
    EXPECT_EQ(ExperienceTable.back(), 3520485254u);
    // A level's most is the next entry less one, 500 - 1 = 499 for level 1, so two equal entries
    // would leave a level with no experience that fits it.
    for (std::size_t i = 1; i < ExperienceTable.size(); ++i)
        EXPECT_LT(ExperienceTable[i - 1], ExperienceTable[i]) << i;
}

TEST(GameRules, ExperienceFitsTheLevelFromItsLeastToItsMost)
{
    struct Case {
        std::int32_t level;
        std::uint32_t least, most;
    };
    const Case cases[] = {
        {1, 0, 499},
        {2, 500, 1499},
        {93, 2097310703, 2286478755},
        {94, 2286478756, 2492671932},
        {99, 3520485254u, 3520485254u},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.level);
        CharacterData m;
        setLevel(m, c.level);
        const auto fits = [&m](std::uint32_t experience) {
            m.Experience = experience;
            return ExperienceFitsLevel(m);
        };
        // Experience is unsigned: for level 1 the subtraction would wrap from 0 to 4294967295,
        // which is not a value just below the range.
        if (c.least > 0) {
            EXPECT_FALSE(fits(c.least - 1));
        }
        EXPECT_TRUE(fits(c.least));
        EXPECT_TRUE(fits(c.most));
        // At level 99 the least and the most are the same number, so one more, 3520485255, has to
        // fail although 32 bits still hold it.
        EXPECT_FALSE(fits(c.most + 1));
    }
}

// The text is empty when the experience fits, as in the last row. A level outside 1 to 99 is
// answered with the range of levels, and level 99 names one number because its least and most are
// equal.
TEST(GameRules, TheExperienceLineSaysWhatTheLevelNeeds)
{
    const struct {
        std::int32_t level;
        std::uint32_t experience;
        const char *text;
    } cases[] = {
        {40, 500, "Level 40 needs 17270791 to 19235251 experience."},
        {1, 500, "Level 1 needs 0 to 499 experience."},
        {99, 0, "Level 99 needs 3520485254 experience."},
        {0, 0, "The game's levels run from 1 to 99."},
        {100, 0, "The game's levels run from 1 to 99."},
        {-1, 0, "The game's levels run from 1 to 99."},
        {40, 17270791, ""},
    };
    for (const auto &c : cases) {
        CharacterData m;
        setLevel(m, c.level);
        m.Experience = c.experience;
        EXPECT_EQ(ExperienceCheckText(m).toStdString(), c.text) << c.level;
    }
}

TEST(GameRules, MatchStoresTheLeastExperienceAsACommitWould)
{
    CharacterData m;
    setLevel(m, 40);
    m.Experience = 500;
    m.HasExperience = true;
    ASSERT_TRUE(MatchExperienceToLevel(m));
    EXPECT_EQ(m.Experience, 17270791u);
    EXPECT_TRUE(m.HasExperience);
    EXPECT_TRUE(m.StatPresenceFlags() & Presence::Experience);

    // Level 1 needs none: the value and its presence go, as a commit of 0 does.
    setLevel(m, 1);
    ASSERT_TRUE(MatchExperienceToLevel(m));
    EXPECT_EQ(m.Experience, 0u);
    EXPECT_FALSE(m.HasExperience);
    EXPECT_FALSE(m.StatPresenceFlags() & Presence::Experience);

    // Level 100 has no range to take a value from, so the match returns false and the 7 has to
    // survive.
    setLevel(m, 100);
    m.Experience = 7;
    EXPECT_FALSE(MatchExperienceToLevel(m));
    EXPECT_EQ(m.Experience, 7u);
}

// The rows stand on both sides of each limit: 1 and 2 letters, 15 and 16. A single - or _ is taken
// inside the name but not at either end, and the two signs share that one allowance, so
// Sir-Lance_lot fails.
TEST(GameRules, NamesTheGameTakes)
{
    const struct {
        const char *name;
        bool takes;
    } cases[] = {
        {"Al", true},
        {"A", false},
        {"", false},
        {"Abcdefghijklmno", true},
        {"Abcdefghijklmnop", false},
        {"Sir-Lancelot", true},
        {"Sir_Lancelot", true},
        {"-Lancelot", false},
        {"Lancelot_", false},
        {"Sir-Lance-lot", false},
        {"Sir-Lance_lot", false},
        {"Sir Lancelot", false},
        {"R2D2", false},
        {"Zo\xe9", false},
    };
    // In Latin-1 the byte E9 is one character, so that name has three characters and fails for its
    // accented letter, not for its length.
    for (const auto &c : cases)
        EXPECT_EQ(IsNameTheGameTakes(QString::fromLatin1(c.name)), c.takes) << c.name;
}

TEST(GameRules, TheStatusBitsChangeAloneInTheirByte)
{
    CharacterData m;
    // 0xF3 has all bits set but 0x04 and 0x08, so a write that cleared a neighbour would show.
    // Hardcore adds 0x04 and gives 0xF7, died adds 0x08 and gives 0xFF; taking them away in the
    // same order gives 0xFB and then 0xF3.
    m.CharacterHeader[Status::Byte] = 0xF3;
    SetStatus(m, Status::Hardcore, true);
    EXPECT_EQ(m.CharacterHeader[Status::Byte], 0xF7);
    SetStatus(m, Status::Died, true);
    EXPECT_EQ(m.CharacterHeader[Status::Byte], 0xFF);
    EXPECT_TRUE(HasStatus(m, Status::Hardcore) && HasStatus(m, Status::Died));
    SetStatus(m, Status::Hardcore, false);
    EXPECT_EQ(m.CharacterHeader[Status::Byte], 0xFB);
    SetStatus(m, Status::Died, false);
    EXPECT_EQ(m.CharacterHeader[Status::Byte], 0xF3);
}

TEST(GameRules, ACleanCharacterHasNoFindings)
{
    for (const std::int32_t level : {1, 2, 30, 93, 94, 99}) {
        const CharacterData m = clean(level);
        EXPECT_TRUE(CheckCharacter(m).empty()) << level;
    }
}

TEST(GameRules, PointsAreCheckedAtTheEdgesOfWhatLevelAndQuestsGive)
{
    // Level 30 gives 145 stat points and 29 skill points; quests up to 15 and 12 more.
    const struct {
        int extraStats, extraSkills;
        std::vector<FindingKind> kinds;
    } cases[] = {
        {0, 0, {}},
        {-1, 0, {FindingKind::StatPoints}},
        {15, 0, {}},
        {16, 0, {FindingKind::StatPoints}},
        {0, -1, {FindingKind::SkillPoints}},
        {0, 12, {}},
        {0, 13, {FindingKind::SkillPoints}},
    };
    // The extras come on top of what clean(30) has spent. For stats 145 + 15 = 160 is the last sum
    // taken and 161 is reported; for skills 29 + 12 = 41 is taken and 42 reported. A sum one
    // short, 144 or 28, is reported as well.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.extraStats << " " << c.extraSkills);
        CharacterData m = clean(30);
        m.StatPoints = c.extraStats;
        m.SkillPoints = c.extraSkills;
        EXPECT_EQ(kindsOf(CheckCharacter(m)), c.kinds);
    }
}

TEST(GameRules, TheStatFindingNamesEveryClassWhole)
{
    const char *const names[] = {"Amazon", "Sorceress", "Necromancer", "Paladin", "Barbarian"};
    for (std::uint16_t index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        CharacterData m = clean(30);
        setClass(m, index);
        // The attributes are still the Sorceress's while the class changes; 1000 points lift the
        // sum over the limit whichever class's start is taken away.
        m.StatPoints = 1000;
        const std::vector<Finding> findings = CheckCharacter(m);
        ASSERT_EQ(kindsOf(findings), std::vector{FindingKind::StatPoints});
        // The words on both sides of the name make a shortened or altered class name fail the
        // search.
        EXPECT_NE(
            findings[0].text.indexOf(QStringLiteral(" above the %1's start;").arg(names[index])),
            -1)
            << findings[0].text.toStdString();
    }
}

TEST(GameRules, ACharacterBuiltToBreakEveryRuleGetsEveryFindingInOrder)
{
    CharacterData m = clean(40);
    m.Experience = 500;
    le::write16(m.CharacterHeader.data() + Header::CharSelectLevel, 12);
    SetCharName(m, QStringLiteral("x"));
    // Level 40 has spent 5 * 39 = 195 stat points and 39 skill points. With 100 and 50 unspent the
    // sums are 295 and 89, above the limits of 195 + 15 = 210 and 39 + 12 = 51.
    m.StatPoints = 100;
    m.SkillPoints = 50;
    SetStatus(m, Status::Hardcore, true);
    SetStatus(m, Status::Died, true);
    const std::vector<Finding> findings = CheckCharacter(m);
    ASSERT_EQ(findings.size(), 6u);
    EXPECT_EQ(findings[0].text.toStdString(),
              "Experience 500 does not fit level 40, which needs 17270791 to 19235251.");
    EXPECT_EQ(findings[1].text.toStdString(),
              "The level on the character-select screen, 12, differs from the level, 40.");
    EXPECT_EQ(findings[2].text.toStdString(),
              "The name \"x\" is not one the game takes: 2 to 15 letters, with at most one - or _ "
              "inside the name.");
    EXPECT_EQ(findings[3].text.toStdString(),
              "Attributes and unspent stat points come to 295 above the Sorceress's start; level "
              "40 gives 195, and quests at most 15 more.");
    EXPECT_EQ(findings[4].text.toStdString(),
              "Skill levels and unspent skill points come to 89; level 40 gives 39, and quests at "
              "most 12 more.");
    EXPECT_EQ(findings[5].text.toStdString(),
              "This hardcore character has died: the game lets it be viewed, not played.");
    EXPECT_TRUE(findings[0].fixable && findings[1].fixable && findings[5].fixable);
    EXPECT_FALSE(findings[2].fixable || findings[3].fixable || findings[4].fixable);

    // Asks for a fix of each kind, also of the three that have none; those come back in the next
    // check. The findings are a list of their own, so changing the character does not disturb the
    // loop.
    for (const Finding &f : findings)
        FixFinding(m, f.kind);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    EXPECT_EQ(kindsOf(CheckCharacter(m)),
              (std::vector{FindingKind::Name, FindingKind::StatPoints, FindingKind::SkillPoints}));
    EXPECT_EQ(m.Experience, 17270791u);
    EXPECT_EQ(le::read16(m.CharacterHeader.data() + Header::CharSelectLevel), 40);
    EXPECT_TRUE(HasStatus(m, Status::Hardcore));
    EXPECT_FALSE(HasStatus(m, Status::Died));
}

TEST(GameRules, ALevelOutsideTheGamesSkipsTheChecksThatNeedIt)
{
    for (const std::int32_t level : {0, 100}) {
        SCOPED_TRACE(level);
        CharacterData m = clean(30);
        setLevel(m, level);
        // Both levels are set alike, so no character-select finding joins the one expected here.
        le::write16(m.CharacterHeader.data() + Header::CharSelectLevel, std::uint16_t(level));
        const std::vector<Finding> findings = CheckCharacter(m);
        ASSERT_EQ(kindsOf(findings), std::vector{FindingKind::LevelOutOfRange});
        EXPECT_EQ(findings[0].text.toStdString(),
                  "Level " + std::to_string(level) + " lies outside the game's levels, 1 to 99.");
        EXPECT_FALSE(FixFinding(m, FindingKind::ExperienceAgainstLevel));
    }
    // A char-select level cannot show a level above 65535: that finding has no fix.
    CharacterData m = clean(30);
    // Cut to 16 bits, 70000 would become 70000 - 65536 = 4464, another level altogether. The
    // character-select level is still the 30 from clean(), so the two differ.
    setLevel(m, 70000);
    const std::vector<Finding> findings = CheckCharacter(m);
    ASSERT_EQ(kindsOf(findings),
              (std::vector{FindingKind::CharSelectLevel, FindingKind::LevelOutOfRange}));
    EXPECT_FALSE(findings[0].fixable);
    EXPECT_FALSE(FixFinding(m, FindingKind::CharSelectLevel));
}

TEST(GameRules, AClassOutsideTheFiveSkipsTheAttributeCheck)
{
    CharacterData m = clean(30);
    setClass(m, 5);
    // Far more than level 30 gives, yet class 5 has no start to measure it against. The skill sum
    // is still right, so nothing is reported.
    m.StatPoints = 1000;
    EXPECT_TRUE(CheckCharacter(m).empty());
}
