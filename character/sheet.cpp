/*
 * Moves the sheet's values between the text of a field and the bytes of a character record, driven
 * by tables. A SheetValue indexes ValueRows, whose row tells how to load, store, convert, cap and
 * show it. CommitValue converts the text first, then stores, caps gold, reads the result back for
 * the field and updates the flag of an optional value, from which SyncPresenceFlags rewrites the
 * header bits. The gold cap comes from the level stored at that moment, so the level must be
 * committed before the gold; a later level change leaves the gold as it is.
 */
#include "sheet.h"

#include "byteorder.h"
#include "conversion.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace {

// ProgressByte: bits 2-3 give the difficulty the character may play; bit 0 is set with
// them when a difficulty above Normal is allowed.
constexpr std::uint8_t DifficultyBits = 0x0C;
constexpr int DifficultyShift = 2;

// Two steps, because one mask cannot both set and clear bits. Going from Hell to Nightmare, 0x0D |
// 0x05 is 0x0D, and & 0xF7 gives 0x05. Bit 1 and bits 4-7 survive in each row.
struct DifficultyChange {
    std::uint8_t set;
    std::uint8_t keep; // AND mask applied after `set`
};
// Indexed by the selector's choice, so the rows must stay in the order of DifficultyNames.
constexpr DifficultyChange DifficultyChanges[] = {
    {0x00, 0xF2}, // Normal: clear bits 0, 2, 3
    {0x05, 0xF7}, // Nightmare: set bits 0, 2, clear bit 3
    {0x0D, 0xFF}, // Hell: set bits 0, 2, 3
};

struct PresenceBit {
    std::uint32_t mask;
    bool CharacterFixedPart::*mirror;
};
// SyncPresenceFlags and PlaceOf both walk this table. An optional value without an entry here
// would get no header bit and would report a presence of 0.
constexpr PresenceBit PresenceBits[] = {
    {Presence::StatPoints, &CharacterData::HasStatPoints},
    {Presence::SkillPoints, &CharacterData::HasSkillPoints},
    {Presence::Experience, &CharacterData::HasExperience},
    {Presence::Gold, &CharacterData::HasGold},
    {Presence::StashGold, &CharacterData::HasStashGold},
};

// Where a value is kept, as a pair of functions: the loader returns the stored bits
// zero-extended, the storer takes the low bits the place holds; and where that is in the file.
struct Place {
    // Plain function pointers, so that template instances for different members and widths fit one
    // constexpr table.
    std::uint32_t (*load)(const CharacterData &);
    void (*store)(CharacterData &, std::uint32_t);
    SheetValuePlace::Block block;
    int offset;
    int size;
};

// A little-endian word of 16 or 32 bits at an offset of one of the fixed blocks.
template <auto Block, int Offset, int Bits> std::uint32_t loadWord(const CharacterData &m)
{
    const std::uint8_t *p = (m.*Block).data() + Offset;
    // A 16-bit word is widened without its sign; ShownText casts it back where the value is
    // signed.
    return Bits == 16 ? le::read16(p) : le::read32(p);
}
template <auto Block, int Offset, int Bits> void storeWord(CharacterData &m, std::uint32_t v)
{
    std::uint8_t *p = (m.*Block).data() + Offset;
    // The high half is dropped for a 16-bit place: 70000 is stored as 4464.
    if constexpr (Bits == 16)
        le::write16(p, static_cast<std::uint16_t>(v));
    else
        le::write32(p, v);
}
// The block is recognised by the type of its member pointer. This holds only while the header and
// the vitals block are arrays of different types; with equal types, vitals places would be
// reported as Header.
template <auto Block, int Offset, int Bits>
constexpr Place Word{loadWord<Block, Offset, Bits>, storeWord<Block, Offset, Bits>,
                     std::is_same_v<decltype(Block), decltype(&CharacterData::CharacterHeader)>
                         ? SheetValuePlace::Block::Header
                         : SheetValuePlace::Block::Vitals,
                     Offset, Bits / 8};
template <int Offset> constexpr Place Header16 = Word<&CharacterData::CharacterHeader, Offset, 16>;
template <int Offset> constexpr Place Header32 = Word<&CharacterData::CharacterHeader, Offset, 32>;
template <int Offset> constexpr Place Vitals16 = Word<&CharacterData::VitalsBlock, Offset, 16>;
template <int Offset> constexpr Place Vitals32 = Word<&CharacterData::VitalsBlock, Offset, 32>;

// One of the fixed part's own 32-bit members (the optional values of the tail).
template <auto Member> std::uint32_t loadMember(const CharacterData &m)
{
    return static_cast<std::uint32_t>(m.*Member);
}
template <auto Member> void storeMember(CharacterData &m, std::uint32_t v)
{
    // decltype of m.*Member is a reference, which must be stripped to get a value type to cast to.
    // The cast keeps the bit pattern, so a negative number loaded by loadMember comes back
    // unchanged.
    m.*Member = static_cast<std::remove_reference_t<decltype(m.*Member)>>(v);
}
template <auto Member>
constexpr Place InMember{loadMember<Member>, storeMember<Member>, SheetValuePlace::Block::Optional,
                         0, 4};

// How ShownText reads the loaded bits. It has no effect on what is stored.
enum class Shown { Unsigned16, Signed16, Signed32, Unsigned32 };
enum class Convert { Integer, Floating };
// When a commit raises the value's presence flag. The two rules differ for negative numbers: -1
// lowers the flag under WhenPositive and raises it under WhenNotZero.
enum class Mirror { None, WhenPositive, WhenNotZero };

// The mirrorFlag must be set whenever mirror is not None, since CommitValue then writes through it
// without a null check.
struct ValueRow {
    SheetValue value;
    Place place;
    Shown shown;
    Convert convert;
    bool goldCap;
    Mirror mirror;
    bool CharacterFixedPart::*mirrorFlag;
};

// One row per value, in the order of SheetValue.
constexpr ValueRow ValueRows[] = {
    {SheetValue::CharSelectLevel, Header16<Header::CharSelectLevel>, Shown::Unsigned16,
     Convert::Integer, false, Mirror::None, nullptr},
    {SheetValue::Strength, Header32<Header::Strength>, Shown::Signed32, Convert::Integer, false,
     Mirror::None, nullptr},
    {SheetValue::Energy, Header32<Header::Energy>, Shown::Signed32, Convert::Integer, false,
     Mirror::None, nullptr},
    {SheetValue::Dexterity, Header32<Header::Dexterity>, Shown::Signed32, Convert::Integer, false,
     Mirror::None, nullptr},
    {SheetValue::Vitality, Header32<Header::Vitality>, Shown::Signed32, Convert::Integer, false,
     Mirror::None, nullptr},
    {SheetValue::MaxLife, Vitals32<Vitals::MaxLife>, Shown::Signed32, Convert::Integer, false,
     Mirror::None, nullptr},
    {SheetValue::Life, Vitals32<Vitals::Life>, Shown::Signed32, Convert::Integer, false,
     Mirror::None, nullptr},
    {SheetValue::MaxMana, Vitals32<Vitals::MaxMana>, Shown::Signed32, Convert::Integer, false,
     Mirror::None, nullptr},
    {SheetValue::Mana, Vitals32<Vitals::Mana>, Shown::Signed32, Convert::Integer, false,
     Mirror::None, nullptr},
    {SheetValue::MaxStamina, Vitals16<Vitals::MaxStamina>, Shown::Signed16, Convert::Integer, false,
     Mirror::None, nullptr},
    {SheetValue::Stamina, Vitals16<Vitals::Stamina>, Shown::Signed16, Convert::Integer, false,
     Mirror::None, nullptr},
    {SheetValue::CharLevel, Vitals32<Vitals::CharLevel>, Shown::Signed32, Convert::Integer, false,
     Mirror::None, nullptr},
    {SheetValue::StatPoints, InMember<&CharacterData::StatPoints>, Shown::Signed32,
     Convert::Integer, false, Mirror::WhenPositive, &CharacterData::HasStatPoints},
    {SheetValue::SkillPoints, InMember<&CharacterData::SkillPoints>, Shown::Signed32,
     Convert::Integer, false, Mirror::WhenPositive, &CharacterData::HasSkillPoints},
    {SheetValue::Experience, InMember<&CharacterData::Experience>, Shown::Unsigned32,
     Convert::Floating, false, Mirror::WhenNotZero, &CharacterData::HasExperience},
    {SheetValue::Gold, InMember<&CharacterData::Gold>, Shown::Signed32, Convert::Integer, true,
     Mirror::WhenNotZero, &CharacterData::HasGold},
    {SheetValue::StashGold, InMember<&CharacterData::StashGold>, Shown::Signed32, Convert::Integer,
     true, Mirror::WhenNotZero, &CharacterData::HasStashGold},
};

// The label of each value's field, in the order of SheetValue.
constexpr std::pair<SheetValue, const char *> ValueLabels[] = {
    {SheetValue::CharSelectLevel, SheetLabel::CharSelectLevel},
    {SheetValue::Strength, SheetLabel::Strength},
    {SheetValue::Energy, SheetLabel::Energy},
    {SheetValue::Dexterity, SheetLabel::Dexterity},
    {SheetValue::Vitality, SheetLabel::Vitality},
    {SheetValue::MaxLife, SheetLabel::MaxLife},
    {SheetValue::Life, SheetLabel::Life},
    {SheetValue::MaxMana, SheetLabel::MaxMana},
    {SheetValue::Mana, SheetLabel::Mana},
    {SheetValue::MaxStamina, SheetLabel::MaxStamina},
    {SheetValue::Stamina, SheetLabel::Stamina},
    {SheetValue::CharLevel, SheetLabel::CharLevel},
    {SheetValue::StatPoints, SheetLabel::StatPoints},
    {SheetValue::SkillPoints, SheetLabel::SkillPoints},
    {SheetValue::Experience, SheetLabel::Experience},
    {SheetValue::Gold, SheetLabel::Gold},
    {SheetValue::StashGold, SheetLabel::StashGold},
};

// Compares the table sizes first, so that the loop cannot read past the shorter one. The sizes are
// compared with each other and not with the enum, so a new last SheetValue needs a row added to
// both tables by hand.
constexpr bool rowsInValueOrder()
{
    if (std::size(ValueRows) != std::size(ValueLabels))
        return false;
    for (std::size_t i = 0; i < std::size(ValueRows); ++i) {
        if (static_cast<std::size_t>(ValueRows[i].value) != i ||
            static_cast<std::size_t>(ValueLabels[i].first) != i)
            return false;
    }
    return true;
}
// rowOf and SheetValueLabel index the tables directly by the enum's number; a row out of order
// would silently edit or name another value, so it stops the build here.
static_assert(rowsInValueOrder());

const ValueRow &rowOf(SheetValue value)
{
    return ValueRows[static_cast<std::size_t>(value)];
}

// Leaves shown empty and goldCapped false. CommitValue returns this before its first store, which
// is what keeps the model unchanged on bad text.
CommitResult rejected(QString message)
{
    CommitResult result;
    result.failure = std::move(message);
    return result;
}

} // namespace

QString CharName(const CharacterData &model)
{
    const auto *name = model.CharacterHeader.data() + Header::CharName;
    // Without a NUL, find returns the end of the range, and the length below becomes the full
    // field.
    const auto *end = std::find(name, name + Header::CharNameLength, std::uint8_t(0));
    return QString::fromLatin1(reinterpret_cast<const char *>(name), end - name);
}

void SetCharName(CharacterData &model, const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    auto *name = model.CharacterHeader.data() + Header::CharName;
    const auto length = std::min<qsizetype>(bytes.size(), Header::CharNameLength);
    std::copy_n(bytes.constData(), length, name);
    // A full-length name has no room for the NUL: name[length] would then be the first byte after
    // the field. An empty text writes just this NUL, and CharName reads it back as empty.
    if (length < Header::CharNameLength)
        name[length] = 0;
}

QStringList DifficultyNames()
{
    return {QStringLiteral("Normal"), QStringLiteral("Nightmare"), QStringLiteral("Hell")};
}

void SetAllowedDifficulty(CharacterData &model, int choice)
{
    if (choice < 0 || choice >= int(std::size(DifficultyChanges)))
        return;
    const DifficultyChange &change = DifficultyChanges[choice];
    auto &byte = model.CharacterHeader[Header::ProgressByte];
    byte = static_cast<std::uint8_t>((byte | change.set) & change.keep);
}

int AllowedDifficultyIndex(const CharacterData &model)
{
    // Hell is written as both bits and reads here as 3; the limit of 2 keeps the result a valid
    // index into DifficultyNames.
    const int bits =
        (model.CharacterHeader[Header::ProgressByte] & DifficultyBits) >> DifficultyShift;
    return std::min(bits, 2);
}

CommitResult CommitValue(CharacterData &model, SheetValue value, const QString &text)
{
    const ValueRow &row = rowOf(value);
    std::uint32_t bits = 0;
    // The floating path accepts a fraction and cuts it off, so "12.9" stores 12. It also takes
    // 3000000000, which TextToInteger rejects as too large.
    if (row.convert == Convert::Floating) {
        const auto number = TextToFloat(text);
        if (!number)
            return rejected(InvalidFloatMessage(text));
        const auto whole = TruncateToInt64(*number);
        if (!whole)
            return rejected(InvalidFloatOperationMessage());
        // Keeps the low 32 bits of the 64-bit number: 4294967296 stores 0, and -1 stores
        // 4294967295.
        bits = static_cast<std::uint32_t>(static_cast<std::uint64_t>(*whole));
    } else {
        const auto number = TextToInteger(text);
        if (!number)
            return rejected(InvalidIntegerMessage(text));
        bits = static_cast<std::uint32_t>(*number);
    }
    row.place.store(model, bits);

    CommitResult result;
    if (row.goldCap) {
        const std::uint32_t cap = GoldCap(model);
        // The comparison is unsigned, so a negative amount counts as above the cap: at level 1,
        // "-1" is stored as 50000 and reported as capped.
        if (row.place.load(model) > cap) {
            row.place.store(model, cap);
            result.goldCapped = true;
        }
    }
    // Made after the store and the cap, so the field shows what was kept and not what was typed:
    // 70000 typed into a 16-bit value comes back as 4464.
    result.shown = ShownText(model, value);
    if (row.mirror != Mirror::None) {
        const std::uint32_t stored = row.place.load(model);
        // Uses the stored value, after any cap. The cast matters for points: -1 is 4294967295 as
        // loaded and would otherwise count as positive.
        model.*row.mirrorFlag = row.mirror == Mirror::WhenPositive
                                    ? static_cast<std::int32_t>(stored) > 0
                                    : stored != 0;
        SyncPresenceFlags(model);
    }
    return result;
}

QString ShownText(const CharacterData &model, SheetValue value)
{
    const ValueRow &row = rowOf(value);
    const std::uint32_t bits = row.place.load(model);
    // The same bits read differently by row: a 16-bit 0xFFFF shows as 65535 when unsigned and as
    // -1 when signed.
    switch (row.shown) {
    case Shown::Unsigned16:
        return QString::number(static_cast<std::uint16_t>(bits));
    case Shown::Signed16:
        return QString::number(static_cast<std::int16_t>(bits));
    case Shown::Signed32:
        return QString::number(static_cast<std::int32_t>(bits));
    case Shown::Unsigned32:
        return QString::number(bits);
    }
    return QString::number(bits);
}

const char *SheetValueLabel(SheetValue value)
{
    return ValueLabels[static_cast<std::size_t>(value)].second;
}

SheetValuePlace PlaceOf(SheetValue value)
{
    const ValueRow &row = rowOf(value);
    std::uint32_t presence = 0;
    // A value without a mirror has a null mirrorFlag, which equals no entry of the table, so its
    // presence stays 0.
    for (const PresenceBit &bit : PresenceBits) {
        if (row.mirrorFlag == bit.mirror)
            presence = bit.mask;
    }
    return {row.place.block, row.place.offset, row.place.size, presence};
}

void SyncPresenceFlags(CharacterData &model)
{
    // The mirrors decide: a presence bit changed directly in the header, without its mirror, is
    // overwritten by the next call. All five bits are rewritten, whichever value was committed.
    std::uint32_t flags = model.StatPresenceFlags();
    for (const PresenceBit &bit : PresenceBits) {
        if (model.*bit.mirror)
            flags |= bit.mask;
        else
            flags &= ~bit.mask;
    }
    model.SetStatPresenceFlags(flags);
}

std::uint32_t GoldCap(const CharacterData &model)
{
    const std::uint32_t level = le::read32(model.VitalsBlock.data() + Vitals::CharLevel);
    // The integer division comes first, so the cap rises in steps of five levels: levels 0-4 give
    // 50000, level 5 gives 100000 and level 99 gives 19 * 50000 + 50000 = 1000000. Very large
    // levels wrap modulo 2^32.
    return (level / 5u) * 50000u + 50000u;
}

QString GoldCapNote(const CharacterData &model, SheetValue value)
{
    // Level, cap and amount are read at the time of the call, so this belongs after the commit
    // that capped the gold and before any change of level.
    return QStringLiteral("Level %1 holds at most %2 gold; %3 is stored.")
        .arg(le::read32(model.VitalsBlock.data() + Vitals::CharLevel))
        .arg(GoldCap(model))
        .arg(ShownText(model, value));
}
