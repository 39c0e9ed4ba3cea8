#include "sheet.h"

#include "byteorder.h"
#include "conversion.h"

#include <algorithm>

namespace {

// ProgressByte: bits 2-3 give the difficulty the character may play; bit 0 is set with
// them when a difficulty above Normal is allowed.
constexpr std::uint8_t DifficultyBits = 0x0C;
constexpr int DifficultyShift = 2;

struct DifficultyChange {
    std::uint8_t set;
    std::uint8_t keep; // AND mask applied after `set`
};
constexpr DifficultyChange DifficultyChanges[] = {
    {0x00, 0xF2}, // Normal: clear bits 0, 2, 3
    {0x05, 0xF7}, // Nightmare: set bits 0, 2, clear bit 3
    {0x0D, 0xFF}, // Hell: set bits 0, 2, 3
};

struct PresenceBit {
    std::uint32_t mask;
    bool CharacterFixedPart::*mirror;
};
constexpr PresenceBit PresenceBits[] = {
    {Presence::StatPoints, &CharacterData::HasStatPoints},
    {Presence::SkillPoints, &CharacterData::HasSkillPoints},
    {Presence::Experience, &CharacterData::HasExperience},
    {Presence::Gold, &CharacterData::HasGold},
    {Presence::StashGold, &CharacterData::HasStashGold},
};

// Loaders return the stored bits zero-extended; storers take the low bits the place holds.
using Load = std::uint32_t (*)(const CharacterData &);
using Store = void (*)(CharacterData &, std::uint32_t);

template <int Offset> std::uint32_t loadHeader16(const CharacterData &m)
{
    return le::read16(m.CharacterHeader.data() + Offset);
}
template <int Offset> void storeHeader16(CharacterData &m, std::uint32_t v)
{
    le::write16(m.CharacterHeader.data() + Offset, static_cast<std::uint16_t>(v));
}
template <int Offset> std::uint32_t loadHeader32(const CharacterData &m)
{
    return le::read32(m.CharacterHeader.data() + Offset);
}
template <int Offset> void storeHeader32(CharacterData &m, std::uint32_t v)
{
    le::write32(m.CharacterHeader.data() + Offset, v);
}
template <int Offset> std::uint32_t loadVitals16(const CharacterData &m)
{
    return le::read16(m.VitalsBlock.data() + Offset);
}
template <int Offset> void storeVitals16(CharacterData &m, std::uint32_t v)
{
    le::write16(m.VitalsBlock.data() + Offset, static_cast<std::uint16_t>(v));
}
template <int Offset> std::uint32_t loadVitals32(const CharacterData &m)
{
    return le::read32(m.VitalsBlock.data() + Offset);
}
template <int Offset> void storeVitals32(CharacterData &m, std::uint32_t v)
{
    le::write32(m.VitalsBlock.data() + Offset, v);
}
template <std::int32_t CharacterFixedPart::*Member> std::uint32_t loadTail(const CharacterData &m)
{
    return static_cast<std::uint32_t>(m.*Member);
}
template <std::int32_t CharacterFixedPart::*Member>
void storeTail(CharacterData &m, std::uint32_t v)
{
    m.*Member = static_cast<std::int32_t>(v);
}
std::uint32_t loadExperience(const CharacterData &m)
{
    return m.Experience;
}
void storeExperience(CharacterData &m, std::uint32_t v)
{
    m.Experience = v;
}

enum class Shown { Unsigned16, Signed16, Signed32, Unsigned32 };
enum class Convert { Integer, Floating };
enum class Mirror { None, WhenPositive, WhenNotZero };

struct ValueRow {
    SheetValue value;
    Load load;
    Store store;
    Shown shown;
    Convert convert;
    bool goldCap;
    Mirror mirror;
    bool CharacterFixedPart::*mirrorFlag;
};

// One row per value, in the order of SheetValue.
constexpr ValueRow ValueRows[] = {
    {SheetValue::CharSelectLevel, loadHeader16<Header::CharSelectLevel>,
     storeHeader16<Header::CharSelectLevel>, Shown::Unsigned16, Convert::Integer, false,
     Mirror::None, nullptr},
    {SheetValue::Strength, loadHeader32<Header::Strength>, storeHeader32<Header::Strength>,
     Shown::Signed32, Convert::Integer, false, Mirror::None, nullptr},
    {SheetValue::Energy, loadHeader32<Header::Energy>, storeHeader32<Header::Energy>,
     Shown::Signed32, Convert::Integer, false, Mirror::None, nullptr},
    {SheetValue::Dexterity, loadHeader32<Header::Dexterity>, storeHeader32<Header::Dexterity>,
     Shown::Signed32, Convert::Integer, false, Mirror::None, nullptr},
    {SheetValue::Vitality, loadHeader32<Header::Vitality>, storeHeader32<Header::Vitality>,
     Shown::Signed32, Convert::Integer, false, Mirror::None, nullptr},
    {SheetValue::MaxLife, loadVitals32<Vitals::MaxLife>, storeVitals32<Vitals::MaxLife>,
     Shown::Signed32, Convert::Integer, false, Mirror::None, nullptr},
    {SheetValue::Life, loadVitals32<Vitals::Life>, storeVitals32<Vitals::Life>, Shown::Signed32,
     Convert::Integer, false, Mirror::None, nullptr},
    {SheetValue::MaxMana, loadVitals32<Vitals::MaxMana>, storeVitals32<Vitals::MaxMana>,
     Shown::Signed32, Convert::Integer, false, Mirror::None, nullptr},
    {SheetValue::Mana, loadVitals32<Vitals::Mana>, storeVitals32<Vitals::Mana>, Shown::Signed32,
     Convert::Integer, false, Mirror::None, nullptr},
    {SheetValue::MaxStamina, loadVitals16<Vitals::MaxStamina>, storeVitals16<Vitals::MaxStamina>,
     Shown::Signed16, Convert::Integer, false, Mirror::None, nullptr},
    {SheetValue::Stamina, loadVitals16<Vitals::Stamina>, storeVitals16<Vitals::Stamina>,
     Shown::Signed16, Convert::Integer, false, Mirror::None, nullptr},
    {SheetValue::CharLevel, loadVitals32<Vitals::CharLevel>, storeVitals32<Vitals::CharLevel>,
     Shown::Signed32, Convert::Integer, false, Mirror::None, nullptr},
    {SheetValue::StatPoints, loadTail<&CharacterData::StatPoints>,
     storeTail<&CharacterData::StatPoints>, Shown::Signed32, Convert::Integer, false,
     Mirror::WhenPositive, &CharacterData::HasStatPoints},
    {SheetValue::SkillPoints, loadTail<&CharacterData::SkillPoints>,
     storeTail<&CharacterData::SkillPoints>, Shown::Signed32, Convert::Integer, false,
     Mirror::WhenPositive, &CharacterData::HasSkillPoints},
    {SheetValue::Experience, loadExperience, storeExperience, Shown::Unsigned32, Convert::Floating,
     false, Mirror::WhenNotZero, &CharacterData::HasExperience},
    {SheetValue::Gold, loadTail<&CharacterData::Gold>, storeTail<&CharacterData::Gold>,
     Shown::Signed32, Convert::Integer, true, Mirror::WhenNotZero, &CharacterData::HasGold},
    {SheetValue::StashGold, loadTail<&CharacterData::StashGold>,
     storeTail<&CharacterData::StashGold>, Shown::Signed32, Convert::Integer, true,
     Mirror::WhenNotZero, &CharacterData::HasStashGold},
};

// Where each value lies in the file and the label of its field, in the order of SheetValue.
struct ValuePlace {
    SheetValue value;
    const char *label;
    SheetValuePlace place;
};
using B = SheetValuePlace::Block;
using V = SheetValue;
// clang-format off
constexpr ValuePlace ValuePlaces[] = {
    {V::CharSelectLevel, SheetLabel::CharSelectLevel, {B::Header,   Header::CharSelectLevel, 2, 0}},
    {V::Strength,        SheetLabel::Strength,        {B::Header,   Header::Strength,        4, 0}},
    {V::Energy,          SheetLabel::Energy,          {B::Header,   Header::Energy,          4, 0}},
    {V::Dexterity,       SheetLabel::Dexterity,       {B::Header,   Header::Dexterity,       4, 0}},
    {V::Vitality,        SheetLabel::Vitality,        {B::Header,   Header::Vitality,        4, 0}},
    {V::MaxLife,         SheetLabel::MaxLife,         {B::Vitals,   Vitals::MaxLife,         4, 0}},
    {V::Life,            SheetLabel::Life,            {B::Vitals,   Vitals::Life,            4, 0}},
    {V::MaxMana,         SheetLabel::MaxMana,         {B::Vitals,   Vitals::MaxMana,         4, 0}},
    {V::Mana,            SheetLabel::Mana,            {B::Vitals,   Vitals::Mana,            4, 0}},
    {V::MaxStamina,      SheetLabel::MaxStamina,      {B::Vitals,   Vitals::MaxStamina,      2, 0}},
    {V::Stamina,         SheetLabel::Stamina,         {B::Vitals,   Vitals::Stamina,         2, 0}},
    {V::CharLevel,       SheetLabel::CharLevel,       {B::Vitals,   Vitals::CharLevel,       4, 0}},
    {V::StatPoints,      SheetLabel::StatPoints,      {B::Optional, 0, 4, Presence::StatPoints}},
    {V::SkillPoints,     SheetLabel::SkillPoints,     {B::Optional, 0, 4, Presence::SkillPoints}},
    {V::Experience,      SheetLabel::Experience,      {B::Optional, 0, 4, Presence::Experience}},
    {V::Gold,            SheetLabel::Gold,            {B::Optional, 0, 4, Presence::Gold}},
    {V::StashGold,       SheetLabel::StashGold,       {B::Optional, 0, 4, Presence::StashGold}},
};
// clang-format on

constexpr bool rowsInValueOrder()
{
    if (std::size(ValueRows) != std::size(ValuePlaces))
        return false;
    for (std::size_t i = 0; i < std::size(ValueRows); ++i) {
        if (static_cast<std::size_t>(ValueRows[i].value) != i ||
            static_cast<std::size_t>(ValuePlaces[i].value) != i)
            return false;
    }
    return true;
}
static_assert(rowsInValueOrder());

const ValueRow &rowOf(SheetValue value)
{
    return ValueRows[static_cast<std::size_t>(value)];
}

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
    const auto *end = std::find(name, name + Header::CharNameLength, std::uint8_t(0));
    return QString::fromLatin1(reinterpret_cast<const char *>(name), end - name);
}

void SetCharName(CharacterData &model, const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    auto *name = model.CharacterHeader.data() + Header::CharName;
    const auto length = std::min<qsizetype>(bytes.size(), Header::CharNameLength);
    std::copy_n(bytes.constData(), length, name);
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
    const int bits =
        (model.CharacterHeader[Header::ProgressByte] & DifficultyBits) >> DifficultyShift;
    return std::min(bits, 2);
}

CommitResult CommitValue(CharacterData &model, SheetValue value, const QString &text)
{
    const ValueRow &row = rowOf(value);
    std::uint32_t bits = 0;
    if (row.convert == Convert::Floating) {
        const auto number = TextToFloat(text);
        if (!number)
            return rejected(InvalidFloatMessage(text));
        const auto whole = TruncateToInt64(*number);
        if (!whole)
            return rejected(InvalidFloatOperationMessage());
        bits = static_cast<std::uint32_t>(static_cast<std::uint64_t>(*whole));
    } else {
        const auto number = TextToInteger(text);
        if (!number)
            return rejected(InvalidIntegerMessage(text));
        bits = static_cast<std::uint32_t>(*number);
    }
    row.store(model, bits);

    CommitResult result;
    if (row.goldCap) {
        const std::uint32_t cap = GoldCap(model);
        if (row.load(model) > cap) {
            row.store(model, cap);
            result.goldCapped = true;
        }
    }
    result.shown = ShownText(model, value);
    if (row.mirror != Mirror::None) {
        const std::uint32_t stored = row.load(model);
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
    const std::uint32_t bits = row.load(model);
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
    return ValuePlaces[static_cast<std::size_t>(value)].label;
}

SheetValuePlace PlaceOf(SheetValue value)
{
    return ValuePlaces[static_cast<std::size_t>(value)].place;
}

void SyncPresenceFlags(CharacterData &model)
{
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
    return (level / 5u) * 50000u + 50000u;
}
