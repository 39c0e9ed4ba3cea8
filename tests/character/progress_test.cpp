/*
 * Pins down where the act, waypoint and quest functions read and write in the character header,
 * and which bits they leave alone. The tests put a known word into a header, run one operation and
 * compare the result with values written out by hand. Many start from random bytes and compare the
 * whole header before and after, so a stray write to another act or difficulty shows up as well.
 * The helpers below read and write words directly, without going through the operations being
 * checked.
 */
#include "byteorder.h"
#include "progress.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace {

// The same seed gives the same header each time. Random filling matters because, in a header of
// zeros, wrongly clearing some other byte would go unnoticed.
HeaderBytes randomHeader(std::uint32_t seed)
{
    std::mt19937 rng(seed);
    HeaderBytes h{};
    for (auto &b : h)
        b = static_cast<std::uint8_t>(rng());
    return h;
}

// Offset -> XOR of the bytes that differ.
using ByteChanges = std::map<int, std::uint8_t>;

// The map is sorted by offset, so begin() is the lowest changed byte. Equal headers give an empty
// map.
ByteChanges changes(const HeaderBytes &before, const HeaderBytes &after)
{
    ByteChanges diff;
    for (int i = 0; i < Header::Size; ++i)
        if (before[std::size_t(i)] != after[std::size_t(i)])
            diff[i] = std::uint8_t(before[std::size_t(i)] ^ after[std::size_t(i)]);
    return diff;
}

// The changes of a 32-bit XOR pattern at a little-endian word, leaving out zero bytes.
ByteChanges wordChanges(int offset, std::uint32_t pattern, int width)
{
    ByteChanges diff;
    // Bytes of zero are skipped because changes() has no entry for a byte that stayed the same,
    // and the two maps are compared for equality. The pattern 0x9C7F with width 2 gives 0x7F at
    // the offset and 0x9C at the next one.
    for (int i = 0; i < width; ++i)
        if (const auto b = std::uint8_t(pattern >> (8 * i)))
            diff[offset + i] = b;
    return diff;
}

// Reads the stored word whole, with the bits of all four acts, where GetWaypointBits returns only
// one act's share.
std::uint32_t waypointWord(const HeaderBytes &h, int difficulty)
{
    return le::read32(h.data() + Header::WaypointWords[difficulty]);
}

void setWaypointWord(HeaderBytes &h, int difficulty, std::uint32_t word)
{
    le::write32(h.data() + Header::WaypointWords[difficulty], word);
}

// Stores all 16 bits, including those SetQuestFlags would refuse to change, so a test can choose
// the starting value freely.
void setQuestWord(HeaderBytes &h, int d, int a, int q, std::uint16_t word)
{
    le::write16(h.data() + QuestWordOffset(d, a, q), word);
}

// Acts are printed from 1 while difficulties and quests keep their index from 0. A negative quest
// is left out of the text.
std::string where(int d, int a, int q = -1)
{
    return "difficulty " + std::to_string(d) + " act " + std::to_string(a + 1) +
           (q >= 0 ? " quest " + std::to_string(q) : std::string());
}

} // namespace

// The expected numbers follow one rule: a difficulty starts at 138 + 96 * d, an act at 16 * a
// within it, and a quest word 4 + 2 * q after that. Difficulty 0, act index 2, quest 5 gives 138 +
// 32 + 14 = 138 + 46. The waypoint words lie 24 bytes apart.
TEST(ProgressTest, TheBlocksAndWordsLieWhereTheFormatPutsThem)
{
    struct Case {
        int d, a, q;
        int actByte, questWord;
    };
    const Case cases[] = {
        {0, 0, 0, 138, 142},           {0, 0, 3, 138, 148},           {0, 2, 5, 138 + 32, 138 + 46},
        {0, 3, 0, 138 + 48, 138 + 52}, {0, 3, 2, 138 + 48, 138 + 56}, {1, 1, 0, 234 + 16, 234 + 20},
        {2, 0, 3, 330, 340},           {2, 3, 2, 330 + 48, 330 + 56},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(where(c.d, c.a, c.q));
        EXPECT_EQ(ActEnabledOffset(c.d, c.a), c.actByte);
        EXPECT_EQ(QuestWordOffset(c.d, c.a, c.q), c.questWord);
    }
    EXPECT_EQ(Header::WaypointWords[0], 438);
    EXPECT_EQ(Header::WaypointWords[1], 462);
    EXPECT_EQ(Header::WaypointWords[2], 486);
}

// Goes through every valid combination and checks the full set of changed bits, so an operation
// that reaches into a neighbouring act or difficulty fails here.
TEST(ProgressTest, EachOperationTouchesExactlyItsBitsInEveryActAndDifficulty)
{
    for (int d = 0; d < Progress::DifficultyCount; ++d) {
        for (int a = 0; a < Progress::ActCount; ++a) {
            SCOPED_TRACE(where(d, a));
            const HeaderBytes original = randomHeader(std::uint32_t(100 + 10 * d + a));
            const int actByte = ActEnabledOffset(d, a);

            HeaderBytes h = original;
            // 0x42 has bit 0 clear and two other bits set. Enabling must therefore change only bit
            // 0, giving 0x43, and disabling must clear the whole byte. All three results are
            // compared with the same starting header, so the last difference is 0x42 itself.
            h[std::size_t(actByte)] = 0x42;
            HeaderBytes before = h;
            SetActEnabled(h, d, a, true);
            EXPECT_EQ(changes(before, h), (ByteChanges{{actByte, 0x01}}));
            SetActEnabled(h, d, a, true); // bit 0 already set: nothing more changes
            EXPECT_EQ(changes(before, h), (ByteChanges{{actByte, 0x01}}));
            SetActEnabled(h, d, a, false);
            EXPECT_EQ(changes(before, h), (ByteChanges{{actByte, 0x42}}));

            // Inverting every waypoint bit of the act flips the act's bits of its own word
            // only: nine bits, or five for act IV (bits 27 to 31).
            h = original;
            // The inverted value also has all the bits above the act's own set. They must be
            // dropped, or they would spill into the bits of the next act.
            SetWaypointBits(h, d, a, ~GetWaypointBits(h, d, a));
            const std::uint32_t actBits = a == 3 ? 0xF8000000u : 0x1FFu << (9 * a);
            EXPECT_EQ(changes(original, h), wordChanges(Header::WaypointWords[d], actBits, 4));

            for (int q = 0; q < QuestCount(a); ++q) {
                SCOPED_TRACE(where(d, a, q));
                h = original;
                const std::uint16_t word = GetQuestWord(h, d, a, q);
                // Inverting the word asks for a change of all 16 bits, yet only those in
                // QuestFlag::Mask may flip. The read afterwards also shows that GetQuestWord
                // returns the full word, with the bits outside the mask included.
                SetQuestFlags(h, d, a, q, std::uint16_t(~word));
                EXPECT_EQ(changes(original, h),
                          wordChanges(QuestWordOffset(d, a, q), QuestFlag::Mask, 2));
                EXPECT_EQ(GetQuestWord(h, d, a, q), std::uint16_t(word ^ QuestFlag::Mask));
            }
        }
    }
}

// For the other acts any byte that is not zero counts as enabled, even 0x02, where the bit that
// SetActEnabled sets is clear.
TEST(ProgressTest, ActIAlwaysCountsAsEnabled)
{
    HeaderBytes h{};
    struct Case {
        int a;
        std::uint8_t byte;
        bool enabled;
    };
    const Case cases[] = {
        {0, 0x00, true}, {0, 0x80, true},  {1, 0x00, false}, {1, 0x02, true},
        {2, 0x01, true}, {3, 0x00, false}, {3, 0xFF, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(where(1, c.a));
        h[std::size_t(ActEnabledOffset(1, c.a))] = c.byte;
        EXPECT_EQ(IsActEnabled(h, 1, c.a), c.enabled);
    }
}

// Enabling and disabling are not opposites. 0x02 becomes 0x03, then 0x00, and enabling again gives
// only 0x01, so the extra bit is gone for good.
TEST(ProgressTest, EnablingKeepsTheOtherBitsAndDisablingClearsAll)
{
    HeaderBytes h{};
    const auto byte = [&h] { return h[std::size_t(ActEnabledOffset(0, 1))]; };
    h[std::size_t(ActEnabledOffset(0, 1))] = 0x02;
    SetActEnabled(h, 0, 1, true);
    EXPECT_EQ(byte(), 0x03);
    SetActEnabled(h, 0, 1, false);
    EXPECT_EQ(byte(), 0x00);
    SetActEnabled(h, 0, 1, true);
    EXPECT_EQ(byte(), 0x01);

    h[std::size_t(ActEnabledOffset(0, 0))] = 0x05; // act I's byte is written all the same
    SetActEnabled(h, 0, 0, false);
    EXPECT_EQ(h[std::size_t(ActEnabledOffset(0, 0))], 0x00);
    EXPECT_TRUE(IsActEnabled(h, 0, 0));
}

// The bits come back shifted down to start at bit 0: act index a is moved by 9 * a. For act IV the
// shift is 27, which leaves room for only five bits in the 32-bit word, so a full word gives 0x01F
// and not 0x1FF.
TEST(ProgressTest, WaypointBitsAreNineBitsPerAct)
{
    HeaderBytes h{};
    struct Case {
        const char *name;
        std::uint32_t word;
        int a;
        std::uint32_t bits;
    };
    const Case cases[] = {
        {"act I is bits 0 to 8", 0x000001FF, 0, 0x1FF},
        {"act I ends at bit 8", 0xFFFFFE00, 0, 0x000},
        {"act II is bits 9 to 17", 0x0003FE00, 1, 0x1FF},
        {"act III is bits 18 to 26", 0x07FC0000, 2, 0x1FF},
        {"Durance of Hate is bit 26", 0x04000000, 2, 0x100},
        {"act IV holds only bits 27 to 31", 0xFFFFFFFF, 3, 0x01F},
        {"Pandemonium Fortress is bit 27", 0x08000000, 3, 0x001},
        {"bit 31 lands in result bit 4", 0x80000000, 3, 0x010},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setWaypointWord(h, 1, c.word);
        EXPECT_EQ(GetWaypointBits(h, 1, c.a), c.bits);
    }
}

// The given bits replace the act's old ones and are not merged with them. In 0xC7FFFFFF bits 27 to
// 29 are clear; the argument 0x019 sets bits 27, 30 and 31 and leaves 28 and 29 clear, which gives
// 0xCFFFFFFF.
TEST(ProgressTest, SettingWaypointBitsKeepsTheRestOfTheWord)
{
    struct Case {
        const char *name;
        std::uint32_t word;
        int a;
        std::uint32_t bits;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"act I on a full word", 0xFFFFFFFF, 0, 0x000, 0xFFFFFE00},
        {"act II on an empty word", 0x00000000, 1, 0x1FF, 0x0003FE00},
        {"ticking Durance of Hate", 0x00000000, 2, 0x100, 0x04000000},
        {"act IV drops argument bits 5 to 8", 0x00000000, 3, 0x1FF, 0xF8000000},
        {"act IV gets bits 30 and 31 back", 0xC7FFFFFF, 3, 0x019, 0xCFFFFFFF},
        {"act IV keeps bit 31 given back", 0x80000000, 3, 0x011, 0x88000000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HeaderBytes h = randomHeader(7);
        setWaypointWord(h, 2, c.word);
        const HeaderBytes before = h;
        SetWaypointBits(h, 2, c.a, c.bits);
        EXPECT_EQ(waypointWord(h, 2), c.expected);
        // The word alone would not show a write elsewhere, so the changes of the whole header must
        // equal the expected XOR at this one word.
        EXPECT_EQ(changes(before, h),
                  wordChanges(Header::WaypointWords[2], c.word ^ c.expected, 4));
    }
}

// The mask covers bits 0 to 6, 10, 11, 12 and 15. Clearing all flags of 0xFFFF therefore leaves
// 0x6380, stored low byte first as 0x80 and 0x63, and setting all flags on an empty word gives
// 0x9C7F.
TEST(ProgressTest, QuestFlagsAreElevenBitsOfTheWord)
{
    EXPECT_EQ(QuestFlag::Mask, 0x9C7F);
    struct Case {
        const char *name;
        std::uint16_t word;
        std::uint16_t flags;
        std::uint8_t low, high;
    };
    const Case cases[] = {
        {"unticking Stage 5 of a full word", 0xFFFF, std::uint16_t(0xFFFF & ~QuestFlag::Stage5),
         0xFF, 0xFB},
        {"bits 7, 8, 9, 13 and 14 survive clearing", 0xFFFF, 0x0000, 0x80, 0x63},
        {"bits 7, 8, 9, 13 and 14 are not set by flags", 0x0000, 0xFFFF, 0x7F, 0x9C},
        {"only the given flags", 0x0000, QuestFlag::QuestStarted | QuestFlag::CompletionFlag2, 0x04,
         0x10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HeaderBytes h{};
        setQuestWord(h, 0, 1, 2, c.word);
        SetQuestFlags(h, 0, 1, 2, c.flags);
        const int offset = QuestWordOffset(0, 1, 2);
        EXPECT_EQ(h[std::size_t(offset)], c.low);
        EXPECT_EQ(h[std::size_t(offset + 1)], c.high);
    }
}

// The last quest word of act index 2 takes bytes 46 and 47 of the difficulty's block, directly
// before the byte of the next act at 48. A write one byte too wide would enable or disable that
// act.
TEST(ProgressTest, QuestEditsNeverReachTheNextActsByte)
{
    HeaderBytes h = randomHeader(9);
    const HeaderBytes before = h;
    SetQuestFlags(h, 1, 2, 5, std::uint16_t(~GetQuestWord(h, 1, 2, 5))); // "The Guardian"
    EXPECT_EQ(h[std::size_t(ActEnabledOffset(1, 3))], before[std::size_t(ActEnabledOffset(1, 3))]);
    // Inverting always flips the seven flags in the low byte, so the map is never empty and its
    // first entry is the start of the word.
    EXPECT_EQ(changes(before, h).begin()->first, 234 + 46);
}

// From an empty word the preset gives 0x900E, the five bits it sets. From a full word it gives
// 0xF38E, so the six bits of 0x0C71 were cleared. The remaining five bits lie outside the flag
// mask and keep their value.
TEST(ProgressTest, TheCowLevelPresetSetsFiveFlagsAndClearsSix)
{
    struct Case {
        std::uint16_t word;
        std::uint8_t low, high;
    };
    const Case cases[] = {
        {0x0000, 0x0E, 0x90},
        {0xFFFF, 0x8E, 0xF3},
        {0x6380, 0x8E, 0xF3}, // only the non-flag bits set: they stay
    };
    for (int d = 0; d < Progress::DifficultyCount; ++d) {
        for (const Case &c : cases) {
            SCOPED_TRACE(where(d, 0, 3) + " word " + std::to_string(c.word));
            HeaderBytes h = randomHeader(std::uint32_t(d));
            setQuestWord(h, d, 0, 3, c.word);
            const HeaderBytes before = h;
            ApplyCowLevelPreset(h, d);
            // Worked out from the block constants and not with QuestWordOffset, so the check does
            // not depend on that function. The 10 is 4 bytes before the quest words plus two bytes
            // for each of the three earlier quests.
            const int offset = Header::QuestBlocks + Header::QuestBlockSize * d + 10;
            EXPECT_EQ(h[std::size_t(offset)], c.low);
            EXPECT_EQ(h[std::size_t(offset + 1)], c.high);
            for (const auto &[changed, bits] : changes(before, h)) {
                (void)bits;
                EXPECT_TRUE(changed == offset || changed == offset + 1) << changed;
            }
        }
    }
}

// An index only slightly too large would still land inside the header: quest 6 of act index 0
// would be at 4 + 12 = 16, the byte of the next act. The functions must therefore check each index
// against its own limit and not just the final offset.
TEST(ProgressTest, IndicesOutOfRangeReadNothingAndWriteNothing)
{
    const HeaderBytes original = randomHeader(11);
    HeaderBytes h = original;
    struct Index {
        int d, a, q;
    };
    // Act IV has no fourth quest: block offsets 58 to 63 are never written.
    const Index bad[] = {{-1, 0, 0}, {3, 0, 0}, {0, -1, 0}, {0, 4, 0},
                         {0, 0, -1}, {0, 0, 6}, {0, 3, 3},  {2, 3, 5}};
    for (const Index &i : bad) {
        SCOPED_TRACE(where(i.d, i.a, i.q));
        EXPECT_EQ(GetQuestWord(h, i.d, i.a, i.q), 0);
        SetQuestFlags(h, i.d, i.a, i.q, 0xFFFF);
        SetQuestFlags(h, i.d, i.a, i.q, 0x0000);
        // The act and waypoint functions take no quest index. Where only the quest is out of
        // range, their arguments are valid and they would rightly read and write, so they are
        // skipped.
        if (!IsProgressIndex(i.d, i.a)) {
            EXPECT_FALSE(IsActEnabled(h, i.d, i.a));
            EXPECT_EQ(GetWaypointBits(h, i.d, i.a), 0u);
            SetActEnabled(h, i.d, i.a, false);
            SetWaypointBits(h, i.d, i.a, 0x1FF);
        }
        // The preset takes only a difficulty, so it is called just for the entries where that is
        // the bad index.
        if (i.d < 0 || i.d >= Progress::DifficultyCount)
            ApplyCowLevelPreset(h, i.d);
    }
    // Compared once after all the bad indices, so a write by any of them that is still in the
    // header shows up here.
    EXPECT_EQ(changes(original, h), ByteChanges{});
}

// Act IV has names for three waypoints although its share of the word is five bits wide, so the
// number of names cannot be taken from the number of bits.
TEST(ProgressTest, NameTablesFollowTheActs)
{
    const int waypoints[] = {9, 9, 9, 3};
    const int quests[] = {6, 6, 6, 3};
    for (int a = 0; a < Progress::ActCount; ++a) {
        EXPECT_EQ(WaypointCount(a), waypoints[a]);
        EXPECT_EQ(QuestCount(a), quests[a]);
    }
    EXPECT_STREQ(WaypointNames[0][0], "Rogue Encampment");
    EXPECT_STREQ(WaypointNames[1][6], "Pallace Cellar");
    EXPECT_STREQ(WaypointNames[2][8], "Durance of Hate");
    EXPECT_STREQ(WaypointNames[3][2], "River of Flame");
    EXPECT_STREQ(QuestNames[0][CowLevelQuest], "The Search for Cain");
    EXPECT_STREQ(QuestNames[1][3], "Arcane Sanctuary");
    EXPECT_STREQ(QuestNames[2][5], "The Guardian");
    EXPECT_STREQ(QuestNames[3][1], "Terror's End");
}
