/*
 * Checks how the character sheet's texts become bytes and values in a CharacterData and come back
 * as text. CommitValue parses the text, stores the number and returns what the field should show;
 * ShownText reads the same text from the model again. Values in the header and the vitals block
 * are checked through byte windows, with the surrounding bytes compared against an untouched
 * model. Points, experience and gold live in fields of their own, with a Has flag mirrored by a
 * presence bit that decides whether the file holds them. The gold cap follows from the level in
 * the vitals block, so tests set the level before they commit gold.
 */
#include "byteorder.h"
#include "characterfile.h"
#include "conversion.h"
#include "sheet.h"
#include "support/randomcharacter.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// The bits a commit may change between them. Its complement is used to show that the rest of the
// flags word is left as it was.
constexpr std::uint32_t AllPresenceBits = Presence::StatPoints | Presence::SkillPoints |
                                          Presence::Experience | Presence::Gold |
                                          Presence::StashGold;

// A model whose header and vitals block are filled with distinct bytes, so that a write
// outside its window shows up.
CharacterData noisyModel(unsigned seed = 7)
{
    // Has to give the same model for the same seed: tests call this twice and use the second
    // result as the state before the change. ByteWindowCommit also expects the five Has flags to
    // start out false.
    return RandomCharacter(seed);
}

// Writes the level straight into the block, past CommitValue, so that a test of something else
// does not depend on the level's own commit.
void setLevel(CharacterData &m, std::uint32_t level)
{
    le::write32(m.VitalsBlock.data() + Vitals::CharLevel, level);
}

QByteArray nameBytes(const CharacterData &m)
{
    // The explicit length matters: without it the array would end at the first NUL and hide the
    // bytes after it.
    return QByteArray(reinterpret_cast<const char *>(m.CharacterHeader.data() + Header::CharName),
                      Header::CharNameLength);
}

// The array type makes the compiler insist on a literal of exactly the name's 16 bytes plus its
// terminator, which is not copied. A literal without a NUL of its own thus fills the field with an
// unterminated name.
void putName(CharacterData &m, const char (&bytes)[Header::CharNameLength + 1])
{
    std::memcpy(m.CharacterHeader.data() + Header::CharName, bytes, Header::CharNameLength);
}

// The whole model as the writer sees it, plus the mirrors (the writer reads them).
QByteArray snapshot(const CharacterData &m)
{
    QByteArray s = CharacterFileBytes(m);
    for (bool b : {m.HasStatPoints, m.HasSkillPoints, m.HasExperience, m.HasGold, m.HasStashGold})
        s += b ? '1' : '0';
    // The raw blocks are added beside the written file, so a changed byte shows even where the
    // file's bytes would not reveal it.
    s += QByteArray(reinterpret_cast<const char *>(m.CharacterHeader.data()), Header::Size);
    s += QByteArray(reinterpret_cast<const char *>(m.VitalsBlock.data()), Vitals::Size);
    return s;
}

// ---- name ----------------------------------------------------------------------------

TEST(CharName, ShorterNameKeepsTheBytesAfterItsNul)
{
    CharacterData m = noisyModel();
    putName(m, "JohnDoe\0\0\0\0\0\0\0\0\0");
    EXPECT_EQ(CharName(m), QStringLiteral("JohnDoe"));
    SetCharName(m, QStringLiteral("Al"));
    // Three bytes are written, 'A', 'l' and the NUL, over 'J', 'o' and 'h'. The rest of the old
    // name stays behind the NUL, where CharName no longer reads.
    EXPECT_EQ(nameBytes(m), QByteArray("Al\0nDoe\0\0\0\0\0\0\0\0\0", 16));
    EXPECT_EQ(CharName(m), QStringLiteral("Al"));
}

TEST(CharName, ClearingWritesOneNul)
{
    CharacterData m = noisyModel();
    putName(m, "JohnDoe\0XYZ\0\0\0\0\0");
    SetCharName(m, QString());
    // An empty name overwrites the 'J' and nothing else.
    EXPECT_EQ(nameBytes(m), QByteArray("\0ohnDoe\0XYZ\0\0\0\0\0", 16));
    EXPECT_EQ(CharName(m), QString());
}

// The longest name that still has room for its NUL: 15 characters and the terminator fill the 16
// bytes exactly.
TEST(CharName, FifteenCharactersEndWithTheNulAtTheLastNameByte)
{
    CharacterData m = noisyModel();
    const auto before = m.CharacterHeader;
    SetCharName(m, QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(nameBytes(m), QByteArray("ABCDEFGHIJKLMNO\0", 16));
    for (int i = 0; i < Header::Size; ++i) {
        if (i < Header::CharName || i >= Header::CharName + Header::CharNameLength) {
            EXPECT_EQ(m.CharacterHeader[i], before[i]) << "header byte " << i;
        }
    }
}

// With all 16 bytes in use there is no terminator. Reading has to stop at the field's end, and
// writing the 16 characters back must not push a NUL into the byte that follows.
TEST(CharName, NameWithoutNulIsWrittenBackAsItWas)
{
    CharacterData m = noisyModel();
    putName(m, "ABCDEFGHIJKLMNOP");
    const auto before = m.CharacterHeader;
    EXPECT_EQ(CharName(m), QStringLiteral("ABCDEFGHIJKLMNOP"));
    SetCharName(m, CharName(m));
    EXPECT_EQ(m.CharacterHeader, before);
}

TEST(CharName, NothingIsWrittenPastTheNameBytes)
{
    CharacterData m = noisyModel();
    const auto before = m.CharacterHeader;
    // Of 26 letters the first 16 are stored, without a NUL; the header on both sides of the field
    // must not change.
    SetCharName(m, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    EXPECT_EQ(nameBytes(m), QByteArray("ABCDEFGHIJKLMNOP", 16));
    EXPECT_EQ(m.CharacterHeader[Header::CharName + Header::CharNameLength],
              before[Header::CharName + Header::CharNameLength]);
    EXPECT_EQ(std::memcmp(m.CharacterHeader.data(), before.data(), Header::CharName), 0);
}

TEST(CharName, EightBitNamesRoundTrip)
{
    CharacterData m = noisyModel();
    putName(m, "\xC9tienne\xFF\x80\0\x01\x02\x03\x04\x05\x06");
    const auto before = m.CharacterHeader;
    SetCharName(m, CharName(m));
    EXPECT_EQ(m.CharacterHeader, before);
    // Seven characters of the name and the bytes FF and 80 make nine: each byte before the NUL
    // reads as one character, which a multi-byte decoding would not give. The bytes after the NUL
    // do not count but survive the write.
    EXPECT_EQ(CharName(m).size(), 9);
    // The escape takes four hex digits, so the final B is a letter of its own. The euro sign
    // becomes a question mark and the length stays three.
    SetCharName(m, QStringLiteral("A\u20ACB")); // no byte stands for the euro sign here
    EXPECT_EQ(nameBytes(m).left(4), QByteArray("A?B\0", 4));
}

// ---- difficulty ----------------------------------------------------------------------

TEST(AllowedDifficulty, ChoicesChangeOnlyBitsZeroTwoAndThree)
{
    struct Case {
        std::uint8_t before;
        int choice;
        std::uint8_t after;
    };
    // A valid choice keeps the bits of 0xF2 and sets the others to 0x00, 0x05 or 0x0D for choices
    // 0, 1 and 2. For example 0xF8 with choice 1 gives 0xF0 | 0x05 = 0xF5. A choice outside 0 to 2
    // leaves the byte alone, as the rows with 0x5A show.
    const Case cases[] = {
        {0xF8, 1, 0xF5}, {0xFF, 0, 0xF2}, {0x00, 2, 0x0D},  {0x00, 0, 0x00}, {0x0D, 1, 0x05},
        {0x02, 2, 0x0F}, {0xFF, 2, 0xFF}, {0x5A, -1, 0x5A}, {0x5A, 3, 0x5A}, {0x5A, 99, 0x5A},
    };
    for (const Case &c : cases) {
        CharacterData m;
        m.CharacterHeader[Header::ProgressByte] = c.before;
        SetAllowedDifficulty(m, c.choice);
        EXPECT_EQ(m.CharacterHeader[Header::ProgressByte], c.after)
            << "byte " << int(c.before) << " choice " << c.choice;
    }
}

TEST(AllowedDifficulty, IndexIsReadFromBitsTwoAndThree)
{
    struct Case {
        std::uint8_t byte;
        int index;
    };
    // Bit 3 decides first: with it set the index is 2 whatever bit 2 holds. Otherwise bit 2 gives
    // 1 or 0. Bit 0 has no say, so 0x01 still reads as 0.
    const Case cases[] = {{0x00, 0}, {0x01, 0}, {0xF3, 0}, {0x04, 1}, {0x05, 1},
                          {0xF7, 1}, {0x08, 2}, {0x0C, 2}, {0x0D, 2}, {0xFF, 2}};
    for (const Case &c : cases) {
        CharacterData m;
        m.CharacterHeader[Header::ProgressByte] = c.byte;
        EXPECT_EQ(AllowedDifficultyIndex(m), c.index) << "byte " << int(c.byte);
    }
    EXPECT_EQ(DifficultyNames(), (QStringList{"Normal", "Nightmare", "Hell"}));
}

// Goes through all 256 starting bytes for each valid choice, so no leftover bit can make a choice
// read back as another. The mask 0xF2 covers the bits a choice must not touch.
TEST(AllowedDifficulty, EveryChoiceReadsBackAsItself)
{
    for (int choice = 0; choice < 3; ++choice) {
        for (int byte = 0; byte < 256; ++byte) {
            CharacterData m;
            m.CharacterHeader[Header::ProgressByte] = std::uint8_t(byte);
            SetAllowedDifficulty(m, choice);
            ASSERT_EQ(AllowedDifficultyIndex(m), choice);
            ASSERT_EQ(m.CharacterHeader[Header::ProgressByte] & 0xF2, byte & 0xF2);
        }
    }
}

// ---- commits -------------------------------------------------------------------------

enum class Place { Header, Vitals };

// A run of bytes in one of the two blocks, where a commit may write. The number of bytes is 2 or
// 4; windowBits reads anything other than 2 as 4.
struct Window {
    Place place;
    int offset;
    int bytes;
};

// A text as typed, the text the field shows afterwards, and the bits stored. Typed and shown
// differ where the number wraps or was typed in hex.
struct CommitCase {
    SheetValue value;
    const char *text;
    const char *shown;
    Window window;
    std::uint32_t stored; // the bits in the window (low 16 for a 2-byte window)
};

// Reads the bits as unsigned and little-endian, without going through the sheet's own code. A
// 2-byte window comes back with the upper 16 bits zero, so its rows list 0xFFFF rather than
// 0xFFFFFFFF for -1.
std::uint32_t windowBits(const CharacterData &m, const Window &w)
{
    const std::uint8_t *base =
        (w.place == Place::Header ? m.CharacterHeader.data() : m.VitalsBlock.data()) + w.offset;
    return w.bytes == 2 ? le::read16(base) : le::read32(base);
}

class ByteWindowCommit : public ::testing::TestWithParam<CommitCase> {};

// Commits one value into a noisy model and compares both blocks byte by byte with an identical
// model, so a write that is too wide or lands at the wrong offset names the byte it hit.
TEST_P(ByteWindowCommit, StoresInItsWindowOnlyAndShowsTheStoredValue)
{
    const CommitCase &c = GetParam();
    CharacterData m = noisyModel();
    const CharacterData before = noisyModel();
    const CommitResult result = CommitValue(m, c.value, QString::fromLatin1(c.text));
    ASSERT_TRUE(result.ok()) << result.failure->toStdString();
    EXPECT_FALSE(result.goldCapped);
    EXPECT_EQ(result.shown, QString::fromLatin1(c.shown));
    // Read again from the model, which shows that the text returned by the commit is that of the
    // stored value and not an echo of the input.
    EXPECT_EQ(ShownText(m, c.value), result.shown);
    EXPECT_EQ(windowBits(m, c.window), c.stored);
    for (int i = 0; i < Header::Size; ++i) {
        const bool inside = c.window.place == Place::Header && i >= c.window.offset &&
                            i < c.window.offset + c.window.bytes;
        if (!inside) {
            ASSERT_EQ(m.CharacterHeader[i], before.CharacterHeader[i]) << "header byte " << i;
        }
    }
    for (int i = 0; i < Vitals::Size; ++i) {
        const bool inside = c.window.place == Place::Vitals && i >= c.window.offset &&
                            i < c.window.offset + c.window.bytes;
        if (!inside) {
            ASSERT_EQ(m.VitalsBlock[i], before.VitalsBlock[i]) << "block byte " << i;
        }
    }
    // These values are always present in the file and must not switch on a flag of the optional
    // ones.
    EXPECT_FALSE(m.HasStatPoints || m.HasSkillPoints || m.HasExperience || m.HasGold ||
                 m.HasStashGold);
}

// The rows below use these windows. The two staminas and the select-screen level take 2 bytes, the
// others 4.
constexpr Window CharSelectLevelAt{Place::Header, Header::CharSelectLevel, 2};
constexpr Window StrengthAt{Place::Header, Header::Strength, 4};
constexpr Window EnergyAt{Place::Header, Header::Energy, 4};
constexpr Window DexterityAt{Place::Header, Header::Dexterity, 4};
constexpr Window VitalityAt{Place::Header, Header::Vitality, 4};
constexpr Window MaxLifeAt{Place::Vitals, Vitals::MaxLife, 4};
constexpr Window LifeAt{Place::Vitals, Vitals::Life, 4};
constexpr Window MaxManaAt{Place::Vitals, Vitals::MaxMana, 4};
constexpr Window ManaAt{Place::Vitals, Vitals::Mana, 4};
constexpr Window MaxStaminaAt{Place::Vitals, Vitals::MaxStamina, 2};
constexpr Window StaminaAt{Place::Vitals, Vitals::Stamina, 2};
constexpr Window CharLevelAt{Place::Vitals, Vitals::CharLevel, 4};

// Numbers too large for a 2-byte window keep their low 16 bits: 65537 is 0x10001 and stores 1,
// -32769 is 0xFFFF7FFF and stores 0x7FFF. The select-screen level is shown unsigned, so -1 becomes
// 65535, while stamina is signed and shows 65535 as -1. A dollar sign marks hex, and a leading
// space or plus sign is accepted.
INSTANTIATE_TEST_SUITE_P(
    Rows, ByteWindowCommit,
    ::testing::Values(
        CommitCase{SheetValue::CharSelectLevel, "999", "999", CharSelectLevelAt, 999},
        CommitCase{SheetValue::CharSelectLevel, "-1", "65535", CharSelectLevelAt, 0xFFFF},
        CommitCase{SheetValue::CharSelectLevel, "65536", "0", CharSelectLevelAt, 0},
        CommitCase{SheetValue::CharSelectLevel, "65537", "1", CharSelectLevelAt, 1},
        CommitCase{SheetValue::CharSelectLevel, "$FFFF", "65535", CharSelectLevelAt, 0xFFFF},
        CommitCase{SheetValue::Strength, "-5", "-5", StrengthAt, 0xFFFFFFFB},
        CommitCase{SheetValue::Strength, " 2147483647", "2147483647", StrengthAt, 0x7FFFFFFF},
        CommitCase{SheetValue::Energy, "$80000000", "-2147483648", EnergyAt, 0x80000000},
        CommitCase{SheetValue::Dexterity, "0", "0", DexterityAt, 0},
        CommitCase{SheetValue::Vitality, "+25", "25", VitalityAt, 25},
        CommitCase{SheetValue::MaxLife, "100", "100", MaxLifeAt, 100},
        CommitCase{SheetValue::MaxLife, "16777216", "16777216", MaxLifeAt, 0x01000000},
        CommitCase{SheetValue::Life, "-1", "-1", LifeAt, 0xFFFFFFFF},
        CommitCase{SheetValue::MaxMana, "-16777216", "-16777216", MaxManaAt, 0xFF000000},
        CommitCase{SheetValue::Mana, "$FFFFFFFF", "-1", ManaAt, 0xFFFFFFFF},
        CommitCase{SheetValue::MaxStamina, "32767", "32767", MaxStaminaAt, 0x7FFF},
        CommitCase{SheetValue::MaxStamina, "32768", "-32768", MaxStaminaAt, 0x8000},
        CommitCase{SheetValue::Stamina, "-1", "-1", StaminaAt, 0xFFFF},
        CommitCase{SheetValue::Stamina, "65535", "-1", StaminaAt, 0xFFFF},
        CommitCase{SheetValue::Stamina, "65536", "0", StaminaAt, 0},
        CommitCase{SheetValue::Stamina, "-32769", "32767", StaminaAt, 0x7FFF},
        CommitCase{SheetValue::CharLevel, "99", "99", CharLevelAt, 99},
        CommitCase{SheetValue::CharLevel, "-3", "-3", CharLevelAt, 0xFFFFFFFD}));

// The four windows lie one byte past the start of their 4-byte slots, so each one's top byte is
// the first byte of the slot after it. MaxLife spans bytes 1 to 4, Life 5 to 8 and Mana 13 to 16.
TEST(CommitValue, LifeAndManaReadTheFirstByteOfTheNextSlot)
{
    CharacterData m;
    m.VitalsBlock[0] = 0xEE; // outside every window
    m.VitalsBlock[1] = 50;
    m.VitalsBlock[4] = 1; // first byte of the second slot: top 8 bits of MaxLife
    // Byte 4 counts 2 to the power of 24, so its 1 adds 16777216 to the 50 in byte 1. The 0xEE in
    // byte 0 must not count.
    EXPECT_EQ(ShownText(m, SheetValue::MaxLife), QString::number(16777216 + 50));
    m.VitalsBlock[8] = 0x80; // top byte of Life
    EXPECT_EQ(ShownText(m, SheetValue::Life), QStringLiteral("-2147483648"));
    m.VitalsBlock[16] = 0xFF; // top byte of Mana
    EXPECT_EQ(ShownText(m, SheetValue::Mana), QString::number(-16777216));
}

TEST(CommitValue, ChangingMaxLifeTouchesBlockBytesOneToFourOnly)
{
    CharacterData m = noisyModel();
    auto expected = m.VitalsBlock;
    ASSERT_TRUE(CommitValue(m, SheetValue::MaxLife, QStringLiteral("100")).ok());
    // 100 is 0x64 in the lowest byte. The three bytes above it are cleared, including byte 4, the
    // first of the next slot.
    expected[1] = 0x64;
    expected[2] = expected[3] = expected[4] = 0;
    EXPECT_EQ(m.VitalsBlock, expected);
}

TEST(CommitValue, RejectedTextChangesNothing)
{
    struct Case {
        SheetValue value;
        const char *text;
        QString message;
    };
    // Trailing space is refused although a leading one is accepted. Whole numbers must fit a
    // signed 32-bit value, so 2147483648 fails. Experience is parsed as a floating point number
    // and has its own message, and a number beyond the signed 64-bit range, such as 1e19, fails
    // with a third.
    const Case cases[] = {
        {SheetValue::CharLevel, "abc", "'abc' is not a valid integer value"},
        {SheetValue::Strength, "", "'' is not a valid integer value"},
        {SheetValue::Stamina, "12 ", "'12 ' is not a valid integer value"},
        {SheetValue::CharSelectLevel, "1.5", "'1.5' is not a valid integer value"},
        {SheetValue::StatPoints, "x", "'x' is not a valid integer value"},
        {SheetValue::SkillPoints, "-", "'-' is not a valid integer value"},
        {SheetValue::Gold, "2147483648", "'2147483648' is not a valid integer value"},
        {SheetValue::StashGold, "ten", "'ten' is not a valid integer value"},
        {SheetValue::Experience, "12a", "'12a' is not a valid floating point value"},
        {SheetValue::Experience, "", "'' is not a valid floating point value"},
        {SheetValue::Experience, "1e19", "Invalid floating point operation"},
        {SheetValue::Experience, "-9.3e18", "Invalid floating point operation"},
    };
    for (const Case &c : cases) {
        CharacterData m = noisyModel();
        // Gives the optional values something other than zero, with flags and mirrors in
        // agreement, so that a failed commit that cleared or overwrote one of them would change
        // the snapshot.
        m.SetStatPresenceFlags(Presence::StatPoints | Presence::Gold);
        m.HasStatPoints = m.HasGold = true;
        m.StatPoints = 4;
        m.Gold = 7;
        m.Experience = 9;
        setLevel(m, 1);
        const QByteArray before = snapshot(m);
        const CommitResult result = CommitValue(m, c.value, QString::fromLatin1(c.text));
        ASSERT_FALSE(result.ok()) << c.text;
        EXPECT_EQ(*result.failure, c.message);
        // A refused text brings back nothing to show; the failure message is the result.
        EXPECT_TRUE(result.shown.isEmpty());
        EXPECT_FALSE(result.goldCapped);
        EXPECT_EQ(snapshot(m), before) << c.text;
    }
}

// ---- points, experience and gold: mirrors and presence bits -------------------------

struct MirrorCase {
    SheetValue value;
    const char *text;
    const char *shown;
    // Whether the value must be held afterwards: the state of both its Has flag and its presence
    // bit.
    bool present;
};

class MirroredCommit : public ::testing::TestWithParam<MirrorCase> {};

// A pointer to member lets one test body read and set the flag of whichever value it is given. The
// default case answers for StashGold, so passing a value that has no flag would silently pick that
// one.
bool CharacterData::*mirrorOf(SheetValue v)
{
    switch (v) {
    case SheetValue::StatPoints:
        return &CharacterData::HasStatPoints;
    case SheetValue::SkillPoints:
        return &CharacterData::HasSkillPoints;
    case SheetValue::Experience:
        return &CharacterData::HasExperience;
    case SheetValue::Gold:
        return &CharacterData::HasGold;
    default:
        return &CharacterData::HasStashGold;
    }
}

// Must pair the same values as mirrorOf, since the tests check the flag and the bit together. Its
// default case is StashGold too.
std::uint32_t presenceBitOf(SheetValue v)
{
    switch (v) {
    case SheetValue::StatPoints:
        return Presence::StatPoints;
    case SheetValue::SkillPoints:
        return Presence::SkillPoints;
    case SheetValue::Experience:
        return Presence::Experience;
    case SheetValue::Gold:
        return Presence::Gold;
    default:
        return Presence::StashGold;
    }
}

// Runs each row from an absent and from a present start, so a commit that could set the flag but
// not clear it, or the reverse, fails in one of the two.
TEST_P(MirroredCommit, SetsTheMirrorAndItsBitOnly)
{
    const MirrorCase &c = GetParam();
    for (const bool startPresent : {false, true}) {
        CharacterData m = noisyModel();
        // Level 99 has a cap of 1000000, so the largest gold row goes in uncapped.
        setLevel(m, 99);
        // Every other bit set, and the other mirrors in the opposite state, so that a change
        // outside this value's bit shows up.
        const std::uint32_t others = 0xFFFFFFFFu & ~AllPresenceBits;
        m.SetStatPresenceFlags(others | (startPresent ? presenceBitOf(c.value) : 0));
        m.*mirrorOf(c.value) = startPresent;
        const CommitResult result = CommitValue(m, c.value, QString::fromLatin1(c.text));
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.shown, QString::fromLatin1(c.shown));
        EXPECT_EQ(m.*mirrorOf(c.value), c.present) << c.text;
        // The exact flags word is compared, so a commit that disturbed a neighbouring bit fails
        // even if its own bit is right.
        EXPECT_EQ(m.StatPresenceFlags(), others | (c.present ? presenceBitOf(c.value) : 0));
    }
}

// Points count as present when above zero: -3 is stored and shown but not held. Experience drops
// the fraction and keeps the low 32 bits as an unsigned number, so -1 becomes 4294967295 and 1e10
// becomes 10000000000 - 2 * 4294967296 = 1410065408. 4294967296 wraps to 0 and is then absent. The
// 9223372036854775807 row needs more precision than a double has, which would round it up past the
// signed 64-bit range.
INSTANTIATE_TEST_SUITE_P(
    Rows, MirroredCommit,
    ::testing::Values(MirrorCase{SheetValue::StatPoints, "5", "5", true},
                      MirrorCase{SheetValue::StatPoints, "0", "0", false},
                      MirrorCase{SheetValue::StatPoints, "-3", "-3", false},
                      MirrorCase{SheetValue::StatPoints, "$FFFFFFFF", "-1", false},
                      MirrorCase{SheetValue::SkillPoints, "1", "1", true},
                      MirrorCase{SheetValue::SkillPoints, "0", "0", false},
                      MirrorCase{SheetValue::SkillPoints, "-2147483648", "-2147483648", false},
                      MirrorCase{SheetValue::Experience, "12.9", "12", true},
                      MirrorCase{SheetValue::Experience, "-0.5", "0", false},
                      MirrorCase{SheetValue::Experience, "0", "0", false},
                      MirrorCase{SheetValue::Experience, "-1", "4294967295", true},
                      MirrorCase{SheetValue::Experience, "4294967295", "4294967295", true},
                      MirrorCase{SheetValue::Experience, "4294967296", "0", false},
                      MirrorCase{SheetValue::Experience, "4294967297.5", "1", true},
                      MirrorCase{SheetValue::Experience, "1e10", "1410065408", true},
                      MirrorCase{SheetValue::Experience, "9223372036854775807", "4294967295", true},
                      MirrorCase{SheetValue::Experience, "-9223372036854775808", "0", false},
                      MirrorCase{SheetValue::Gold, "1000", "1000", true},
                      MirrorCase{SheetValue::Gold, "0", "0", false},
                      MirrorCase{SheetValue::StashGold, "1000000", "1000000", true},
                      MirrorCase{SheetValue::StashGold, "0", "0", false}));

// 77.99 gives 77, where rounding would give 78. The separator is taken from the system's locale,
// so the test passes whether that is a point or a comma.
TEST(CommitValue, ExperienceIsStoredFromTheTruncatedNumber)
{
    CharacterData m;
    ASSERT_TRUE(CommitValue(m, SheetValue::Experience, QStringLiteral("1.5e3")).ok());
    EXPECT_EQ(m.Experience, 1500u);
    const QString separator = QLocale::system().decimalPoint();
    ASSERT_TRUE(CommitValue(m, SheetValue::Experience, "77" + separator + "99").ok());
    EXPECT_EQ(m.Experience, 77u);
}

// ---- gold cap ------------------------------------------------------------------------

TEST(GoldCap, GrowsEveryFiveLevels)
{
    struct Case {
        std::uint32_t level;
        std::uint32_t cap;
    };
    // The cap is (level / 5 + 1) * 50000 with whole division: level 94 gives 19 * 50000 = 950000,
    // level 95 gives 20 * 50000. The last two rows need the product to wrap at 32 bits: 0xFFFFFFFF
    // / 5 + 1 is 858993460, and times 50000 that leaves 40000.
    const Case cases[] = {
        {0, 50000},
        {1, 50000},
        {4, 50000},
        {5, 100000},
        {7, 100000},
        {9, 100000},
        {10, 150000},
        {94, 950000},
        {95, 1000000},
        {99, 1000000},
        {100, 1050000},
        // Unsigned 32-bit arithmetic wraps: level 0xFFFFFFFF (shown as -1) gives 40000.
        {0x7FFFFFFF, 20000},
        {0xFFFFFFFFu, 40000},
    };
    for (const Case &c : cases) {
        CharacterData m;
        setLevel(m, c.level);
        EXPECT_EQ(GoldCap(m), c.cap) << "level " << c.level;
    }
}

// A level, a typed amount and what becomes of it. The amount is tried for the gold carried and for
// the stash, which share one cap.
struct GoldCase {
    std::uint32_t level;
    const char *text;
    const char *shown;
    bool capped;
};

class GoldCommit : public ::testing::TestWithParam<GoldCase> {};

TEST_P(GoldCommit, AmountsAboveTheCapAreReplacedByIt)
{
    const GoldCase &c = GetParam();
    for (const SheetValue value : {SheetValue::Gold, SheetValue::StashGold}) {
        // A new model for each of the two amounts, so the first commit's flag cannot make the
        // second one pass.
        CharacterData m;
        setLevel(m, c.level);
        const CommitResult result = CommitValue(m, value, QString::fromLatin1(c.text));
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.goldCapped, c.capped) << c.text;
        EXPECT_EQ(result.shown, QString::fromLatin1(c.shown)) << c.text;
        const std::int32_t stored = value == SheetValue::Gold ? m.Gold : m.StashGold;
        EXPECT_EQ(QString::number(stored), result.shown);
        // No amount here is stored as a negative, so the flag must be on exactly when the stored
        // amount is not zero.
        EXPECT_EQ(m.*mirrorOf(value), stored != 0);
    }
}

// Level 7 gives a cap of 100000, level 4 gives 50000 and level 5 starts the next step. An amount
// equal to the cap is not reported as capped. Negative amounts end at the cap and not at zero, as
// they would in an unsigned comparison, where -5 is 4294967291.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, GoldCommit,
    ::testing::Values(GoldCase{7, "100000", "100000", false}, GoldCase{7, "99999", "99999", false},
                      GoldCase{7, "100001", "100000", true},
                      GoldCase{7, "2147483647", "100000", true}, GoldCase{7, "-5", "100000", true},
                      GoldCase{7, "-1", "100000", true}, GoldCase{7, "0", "0", false},
                      GoldCase{4, "50000", "50000", false}, GoldCase{4, "50001", "50000", true},
                      GoldCase{5, "50001", "50001", false},
                      GoldCase{99, "1000000", "1000000", false},
                      GoldCase{99, "1000001", "1000000", true},
                      GoldCase{99, "$FFFFFFFF", "1000000", true}));

// The cap is applied when gold is committed, not when the level changes. At level 7 the 100000 is
// allowed; going down to level 1, where the cap is 50000, leaves it alone, and so does going up to
// 99.
TEST(GoldCap, LevelChangesDoNotRecheckGold)
{
    CharacterData m;
    setLevel(m, 7);
    ASSERT_TRUE(CommitValue(m, SheetValue::Gold, QStringLiteral("100000")).ok());
    ASSERT_TRUE(CommitValue(m, SheetValue::CharLevel, QStringLiteral("1")).ok());
    EXPECT_EQ(m.Gold, 100000);
    ASSERT_TRUE(CommitValue(m, SheetValue::CharLevel, QStringLiteral("99")).ok());
    EXPECT_EQ(m.Gold, 100000);
    // Back at level 1, committing the amount already stored is enough to cut it to 50000, and the
    // result says so.
    setLevel(m, 1);
    const CommitResult again = CommitValue(m, SheetValue::Gold, QStringLiteral("100000"));
    EXPECT_TRUE(again.goldCapped);
    EXPECT_EQ(m.Gold, 50000);
}

// ---- presence flags ------------------------------------------------------------------

TEST(SyncPresenceFlags, WritesTheFiveMirrorsAndKeepsEveryOtherBit)
{
    CharacterData m;
    // The flags say everything is present while the mirrors of a new model are all false. The sync
    // must follow the mirrors and clear those five bits.
    m.SetStatPresenceFlags(0xFFFFFFFFu);
    SyncPresenceFlags(m);
    EXPECT_EQ(m.StatPresenceFlags(), 0xFFFFFFFFu & ~AllPresenceBits);
    m.HasStatPoints = true;
    m.HasStashGold = true;
    SyncPresenceFlags(m);
    EXPECT_EQ(m.StatPresenceFlags(),
              (0xFFFFFFFFu & ~AllPresenceBits) | Presence::StatPoints | Presence::StashGold);
    m.SetStatPresenceFlags(0);
    // The stat points and stash gold mirrors are still true from above, so with these three all
    // five are on. The flags word starts at zero here, so a bit that was merely kept would be
    // missing.
    m.HasSkillPoints = m.HasExperience = m.HasGold = true;
    SyncPresenceFlags(m);
    EXPECT_EQ(m.StatPresenceFlags(), AllPresenceBits);
}

// Takes a model through a real file and back, since the presence bits decide which values the file
// holds and so how long it is. The folder is made anew for each test.
class PresenceRoundTrip : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Writes over the same file each time, so a returned size belongs to the latest save. The
    // checks are EXPECTs because an ASSERT cannot be used in a function that returns a value.
    CharacterData saveAndReopen(const CharacterData &m, qint64 *size = nullptr)
    {
        const QString path = dir.filePath(QStringLiteral("c.d2s"));
        EXPECT_EQ(WriteCharacterFile(path, m), std::nullopt);
        if (size)
            *size = QFileInfo(path).size();
        CharacterData back;
        EXPECT_TRUE(ReadCharacterFile(path, back));
        return back;
    }
};

TEST_F(PresenceRoundTrip, CommittedValuesAreSavedAndReadBack)
{
    CharacterData m = noisyModel();
    // None of the five values is present, but an unrelated bit is set, which must come through
    // both round trips.
    m.SetStatPresenceFlags(0x00000001);
    // Gives a gold cap of 550000, well above the two amounts committed below.
    setLevel(m, 50);
    qint64 emptySize = 0;
    // Saved for its size alone, as the base for the comparison after the commits.
    saveAndReopen(m, &emptySize);
    ASSERT_TRUE(CommitValue(m, SheetValue::StatPoints, QStringLiteral("7")).ok());
    ASSERT_TRUE(CommitValue(m, SheetValue::SkillPoints, QStringLiteral("3")).ok());
    ASSERT_TRUE(CommitValue(m, SheetValue::Experience, QStringLiteral("4294967295")).ok());
    ASSERT_TRUE(CommitValue(m, SheetValue::Gold, QStringLiteral("12345")).ok());
    ASSERT_TRUE(CommitValue(m, SheetValue::StashGold, QStringLiteral("54321")).ok());
    qint64 fullSize = 0;
    CharacterData back = saveAndReopen(m, &fullSize);
    // Five values of 4 bytes each.
    EXPECT_EQ(fullSize, emptySize + 20);
    EXPECT_EQ(back.StatPresenceFlags(), 0x00000001 | AllPresenceBits);
    EXPECT_TRUE(back.HasStatPoints && back.HasSkillPoints && back.HasExperience && back.HasGold &&
                back.HasStashGold);
    EXPECT_EQ(ShownText(back, SheetValue::StatPoints), QStringLiteral("7"));
    EXPECT_EQ(ShownText(back, SheetValue::SkillPoints), QStringLiteral("3"));
    EXPECT_EQ(ShownText(back, SheetValue::Experience), QStringLiteral("4294967295"));
    EXPECT_EQ(ShownText(back, SheetValue::Gold), QStringLiteral("12345"));
    EXPECT_EQ(ShownText(back, SheetValue::StashGold), QStringLiteral("54321"));
    EXPECT_EQ(back.VitalsBlock, m.VitalsBlock);

    // A negative number of points and zero gold both count as absent, so the file loses two values
    // of 4 bytes.
    ASSERT_TRUE(CommitValue(back, SheetValue::StatPoints, QStringLiteral("-3")).ok());
    ASSERT_TRUE(CommitValue(back, SheetValue::Gold, QStringLiteral("0")).ok());
    qint64 size = 0;
    CharacterData again = saveAndReopen(back, &size);
    EXPECT_EQ(size, fullSize - 8);
    EXPECT_FALSE(again.HasStatPoints);
    EXPECT_FALSE(again.HasGold);
    // The -3 was never written, so it comes back as zero.
    EXPECT_EQ(ShownText(again, SheetValue::StatPoints), QStringLiteral("0"));
    EXPECT_EQ(ShownText(again, SheetValue::Gold), QStringLiteral("0"));
    EXPECT_EQ(ShownText(again, SheetValue::StashGold), QStringLiteral("54321"));
    EXPECT_EQ(again.StatPresenceFlags(),
              0x00000001 | Presence::SkillPoints | Presence::Experience | Presence::StashGold);
}

// A loaded file may mark a value present although it is zero. Saving must not drop it, or opening
// and saving would alter the file. Committing the field's own text, 0, does remove the value and
// its bit.
TEST_F(PresenceRoundTrip, PresentZeroIsKeptUntilItsFieldIsCommitted)
{
    struct Case {
        SheetValue value;
        std::uint32_t bit;
    };
    const Case cases[] = {{SheetValue::StatPoints, Presence::StatPoints},
                          {SheetValue::SkillPoints, Presence::SkillPoints},
                          {SheetValue::Experience, Presence::Experience},
                          {SheetValue::Gold, Presence::Gold},
                          {SheetValue::StashGold, Presence::StashGold}};
    for (const Case &c : cases) {
        CharacterData m;
        m.SetStatPresenceFlags(c.bit);
        m.*mirrorOf(c.value) = true;
        qint64 size = 0;
        CharacterData back = saveAndReopen(m, &size);
        // 645 bytes is what this otherwise empty model takes with no optional value; the zero that
        // is present adds its 4 bytes.
        EXPECT_EQ(size, 645 + 4);
        EXPECT_TRUE(back.*mirrorOf(c.value));
        ASSERT_TRUE(CommitValue(back, c.value, ShownText(back, c.value)).ok());
        EXPECT_FALSE(back.*mirrorOf(c.value));
        EXPECT_EQ(back.StatPresenceFlags(), 0u);
        saveAndReopen(back, &size);
        EXPECT_EQ(size, 645);
    }
}

// Compares the whole list, so adding, removing or moving an entry has to be done here as well.
// Each current value comes before its maximum.
TEST(CommitValue, StatsOrderIsStrengthToMaxStamina)
{
    const std::array<SheetValue, 10> expected = {
        SheetValue::Strength, SheetValue::Energy,    SheetValue::Dexterity, SheetValue::Vitality,
        SheetValue::Life,     SheetValue::MaxLife,   SheetValue::Mana,      SheetValue::MaxMana,
        SheetValue::Stamina,  SheetValue::MaxStamina};
    EXPECT_EQ(StatsCommitOrder, expected);
}

// The values are put into the model directly, as if loaded, so no cap or presence rule applies:
// gold of -7 is shown as it is. The same 16 bits pattern rules hold as for commits, with the
// select-screen level unsigned and stamina signed.
TEST(ShownText, LoadedValuesShowAsTheirFieldsDo)
{
    CharacterData m;
    le::write16(m.CharacterHeader.data() + Header::CharSelectLevel, 0xFFFF);
    le::write32(m.CharacterHeader.data() + Header::Vitality, 0xFFFFFFFF);
    le::write16(m.VitalsBlock.data() + Vitals::MaxStamina, 0x8000);
    m.Experience = 0xFFFFFFFF;
    m.Gold = -7;
    m.StashGold = std::numeric_limits<std::int32_t>::min();
    m.StatPoints = -1;
    EXPECT_EQ(ShownText(m, SheetValue::CharSelectLevel), QStringLiteral("65535"));
    EXPECT_EQ(ShownText(m, SheetValue::Vitality), QStringLiteral("-1"));
    EXPECT_EQ(ShownText(m, SheetValue::MaxStamina), QStringLiteral("-32768"));
    EXPECT_EQ(ShownText(m, SheetValue::Experience), QStringLiteral("4294967295"));
    EXPECT_EQ(ShownText(m, SheetValue::Gold), QStringLiteral("-7"));
    EXPECT_EQ(ShownText(m, SheetValue::StashGold), QStringLiteral("-2147483648"));
    EXPECT_EQ(ShownText(m, SheetValue::StatPoints), QStringLiteral("-1"));
    // Was not set above: an untouched field shows 0 and not an empty text.
    EXPECT_EQ(ShownText(m, SheetValue::Stamina), QStringLiteral("0"));
}

} // namespace

namespace {

// Every value's place, as the lists of what differs take it, is where a commit stores it.
TEST(SheetValuePlaces, AreWhereACommitStoresTheValue)
{
    // Counts through the enumeration by number, so StashGold has to stay its last value and there
    // may be no gaps. A value added before it is tested without a change here.
    for (int v = 0; v <= int(SheetValue::StashGold); ++v) {
        const auto value = SheetValue(v);
        SCOPED_TRACE(SheetValueLabel(value));
        CharacterData m;
        const SheetValuePlace place = PlaceOf(value);
        // All bits of a value in the header or the vitals block; a positive one for the
        // optional values, which only then are held.
        const bool optional = place.block == SheetValuePlace::Block::Optional;
        // -1 sets every bit of its window, and a new model is zero elsewhere, so the nonzero bytes
        // mark exactly where the commit wrote. The optional values get 1 because most negative
        // amounts would leave their bit off or be capped.
        ASSERT_TRUE(
            CommitValue(m, value, optional ? QStringLiteral("1") : QStringLiteral("-1")).ok());
        const std::uint8_t *bytes = nullptr;
        int size = 0;
        switch (place.block) {
        case SheetValuePlace::Block::Header:
            bytes = m.CharacterHeader.data();
            size = Header::Size;
            break;
        case SheetValuePlace::Block::Vitals:
            bytes = m.VitalsBlock.data();
            size = Vitals::Size;
            break;
        case SheetValuePlace::Block::Optional:
            // Started from no flags at all, so the word must equal the value's own bit.
            EXPECT_EQ(m.StatPresenceFlags(), place.presence);
            EXPECT_NE(ShownText(m, value), QStringLiteral("0"));
            // Goes on to the next value of the outer loop: an optional value has no window in the
            // blocks to compare.
            continue;
        }
        for (int i = 0; i < size; ++i) {
            const bool inside = i >= place.offset && i < place.offset + place.size;
            // Fails in both directions: for a byte written outside the stated place, and for one
            // inside it that the commit left at zero.
            EXPECT_EQ(bytes[i] != 0, inside) << "byte " << i;
        }
    }
}

} // namespace
