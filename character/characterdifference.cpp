/*
 * Compares two characters and turns what differs into translated lines. The fixed parts of both
 * are laid out as byte images with the same places. Sheet, Skills, Acts and Rules add lines for
 * the shown values that differ and mark their bits as explained, and Items pairs the item records
 * and describes those that differ. What differs without being explained is counted last as other
 * bytes, so code that adds a line must also mark its bits, or the difference is reported twice.
 * Between runs all this, and Texts and StepName read the finished lines.
 */
#include "characterdifference.h"

#include "byteorder.h"
#include "diabloitem.h"
#include "gamerules.h"
#include "itembasetypes.h"
#include "itemeditormodel.h"
#include "progress.h"
#include "sheet.h"
#include "skills.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>

namespace {

// A text of this file, marked with QT_TRANSLATE_NOOP where it is written.
QString translated(const char *text)
{
    // The lookup goes by context and source text together, so the context here has to be the one
    // given to QT_TRANSLATE_NOOP.
    return QCoreApplication::translate("CharacterDifference", text);
}

// A label of the sheet without its colon ("Level:" gives "Level").
QString withoutColon(const char *label)
{
    QString text = QCoreApplication::translate("Sheet", label).trimmed();
    // Trimmed before and after this step, since a translation may put a space in front of the
    // colon: "Niveau :" gives "Niveau".
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

QString yesNo(bool on)
{
    return on ? translated(QT_TRANSLATE_NOOP("CharacterDifference", "yes"))
              : translated(QT_TRANSLATE_NOOP("CharacterDifference", "no"));
}

QString change(const QString &label, const QString &before, const QString &after)
{
    // One call of arg fills all three places in one pass, so a character's name that itself holds
    // "%2" is shown as it is.
    return translated(QT_TRANSLATE_NOOP("CharacterDifference", "%1: %2 → %3"))
        .arg(label, before, after);
}

// Everything the writer writes but the item records, at fixed places whether the file holds
// them or not: the header, the five optional values, the vitals block, the skills with their
// tag, the items' tag and count, and the trailing bytes.
constexpr int AtHeader = 0;
constexpr int AtStatPoints = AtHeader + Header::Size;
constexpr int AtSkillPoints = AtStatPoints + 4;
constexpr int AtVitals = AtSkillPoints + 4;
constexpr int AtExperience = AtVitals + Vitals::Size;
constexpr int AtGold = AtExperience + 4;
constexpr int AtStashGold = AtGold + 4;
constexpr int AtSkillsTag = AtStashGold + 4;
constexpr int AtSkills = AtSkillsTag + 2;
constexpr int AtItemsTag = AtSkills + SkillCount;
constexpr int AtItemCount = AtItemsTag + 2;
constexpr int AtTrailing = AtItemCount + 2;
constexpr int ImageSize = AtTrailing + MaxTrailingBytes;

// One side of the comparison. An index means the same byte in both images, so they can be compared
// place by place even when one file lacks an optional value.
struct FixedImage {
    std::array<std::uint8_t, ImageSize> bytes{};
    // Whether the file holds the byte.
    std::array<bool, ImageSize> held{};

    template <std::size_t N> void Put(int at, const std::array<std::uint8_t, N> &from)
    {
        Put(at, from.data(), int(N), true);
    }
    void Put(int at, const std::uint8_t *from, int size, bool isHeld)
    {
        std::copy_n(from, size, bytes.begin() + at);
        std::fill_n(held.begin() + at, size, isHeld);
    }
    void Put32(int at, std::uint32_t value, bool isHeld)
    {
        // Low byte first: 0x0102 becomes 02 01 00 00.
        std::uint8_t b[4];
        le::write32(b, value);
        Put(at, b, 4, isHeld);
    }
};

FixedImage imageOf(const CharacterFixedPart &m)
{
    FixedImage image;
    image.Put(AtHeader, m.CharacterHeader);
    // An optional value that the file lacks still gets its bytes, but marked as not held.
    // OtherFixedBytes passes over them when the other file lacks the value too.
    image.Put32(AtStatPoints, std::uint32_t(m.StatPoints), m.HasStatPoints);
    image.Put32(AtSkillPoints, std::uint32_t(m.SkillPoints), m.HasSkillPoints);
    image.Put(AtVitals, m.VitalsBlock);
    image.Put32(AtExperience, m.Experience, m.HasExperience);
    image.Put32(AtGold, std::uint32_t(m.Gold), m.HasGold);
    image.Put32(AtStashGold, std::uint32_t(m.StashGold), m.HasStashGold);
    image.Put(AtSkillsTag, m.SkillsTag);
    image.Put(AtSkills, m.SkillLevels);
    image.Put(AtItemsTag, m.ItemsTag);
    std::uint8_t count[2];
    le::write16(count, m.ItemCount);
    image.Put(AtItemCount, count, 2, true);
    // A count out of range is brought to 0 or to the maximum, so that the copy stays inside the
    // image. Places past the count remain not held.
    const int trailing = std::clamp<std::int32_t>(m.TrailingCount, 0, MaxTrailingBytes);
    image.Put(AtTrailing, m.TrailingBytes.data(), trailing, true);
    return image;
}

// Gives the place in the image of the value that a presence flag stands for. The default answers
// for the stash gold, so a further optional value needs its own case here.
int optionalAt(std::uint32_t presence)
{
    switch (presence) {
    case Presence::StatPoints:
        return AtStatPoints;
    case Presence::SkillPoints:
        return AtSkillPoints;
    case Presence::Experience:
        return AtExperience;
    case Presence::Gold:
        return AtGold;
    default:
        return AtStashGold;
    }
}

// The sheet in the order of the character window.
enum class SheetRowKind { Name, Value, Difficulty, Class };
// The value is read only when the kind is Value; the other rows leave it at its default.
struct SheetRow {
    SheetRowKind kind;
    SheetValue value;
};
using K = SheetRowKind;
using V = SheetValue;
// The lines come out in this order. A value taken off the list gets no line, and a change of it is
// counted among the other bytes.
constexpr SheetRow SheetOrder[] = {
    {K::Name, {}},
    {K::Value, V::CharLevel},
    {K::Value, V::CharSelectLevel},
    {K::Difficulty, {}},
    {K::Value, V::Experience},
    {K::Class, {}},
    {K::Value, V::StatPoints},
    {K::Value, V::Strength},
    {K::Value, V::Energy},
    {K::Value, V::Dexterity},
    {K::Value, V::Vitality},
    {K::Value, V::Life},
    {K::Value, V::MaxLife},
    {K::Value, V::Mana},
    {K::Value, V::MaxMana},
    {K::Value, V::Stamina},
    {K::Value, V::MaxStamina},
    {K::Value, V::Gold},
    {K::Value, V::StashGold},
    {K::Value, V::SkillPoints},
};

QString className(const CharacterData &m)
{
    // A class without a place in the selector is shown by its number, so a change to or from it
    // can still be read.
    const int index = ClassSelectorIndex(m);
    return index >= 0 ? ClassNames()[index] : QString::number(CharClass(m));
}

// The bits of a record that a field of the item names.
void explainField(std::array<std::uint8_t, ItemRecordSize> &explained, const ItemField &field)
{
    // A byte field lies in one byte. A word field spans four, and its mask is split low byte
    // first: a mask of 0x00000F00 at offset 8 explains the low four bits of byte 9.
    if (!field.word) {
        explained[std::size_t(field.offset)] |= std::uint8_t(field.mask);
        return;
    }
    for (int k = 0; k < 4; ++k)
        explained[std::size_t(field.offset + k)] |= std::uint8_t(field.mask >> (8 * k));
}

const DiabloItem &itemOf(const std::uint8_t *record, DiabloItem &scratch)
{
    // The reference returned is scratch itself. It shows this record until the same scratch is
    // filled again, and Items relies on that when it goes on using before and after.
    std::copy_n(record, ItemRecordSize, scratch.RawBytes.begin());
    return scratch;
}

// Does one comparison. It keeps references to both characters, which must outlive it, and Build
// moves the lines out, so an object is good for one call.
class Builder {
public:
    Builder(const CharacterData &old, const CharacterData &now)
        : mOld(old), mNow(now), mA(imageOf(old)), mB(imageOf(now))
    {
    }

    std::vector<DifferenceLine> Build(std::span<const std::uint8_t *const> oldItems,
                                      std::span<const std::uint8_t *const> nowItems)
    {
        Sheet();
        Skills();
        Acts();
        Rules();
        Items(oldItems, nowItems);
        // This has to come last: the fixed bytes are judged by what the steps above explained, and
        // Items must have added its own bytes first.
        const std::size_t other = mOtherItemBytes + OtherFixedBytes();
        if (other == 1) {
            Add(translated(QT_TRANSLATE_NOOP("CharacterDifference", "1 other byte differs.")),
                translated(QT_TRANSLATE_NOOP("CharacterDifference", "Other bytes")),
                Part::OtherBytes);
        } else if (other > 1) {
            // Without a translation Qt just puts the number into this text and picks no singular,
            // so one byte has its own sentence above.
            Add(QCoreApplication::translate("CharacterDifference", "%n other bytes differ.",
                                            nullptr, int(other)),
                translated(QT_TRANSLATE_NOOP("CharacterDifference", "Other bytes")),
                Part::OtherBytes);
        }
        return std::move(mLines);
    }

private:
    using Part = DifferenceLine::Part;
    void Add(QString text, QString subject, Part part = Part::Character)
    {
        if (mLines.capacity() == 0)
            mLines.reserve(16);
        mLines.push_back({std::move(text), std::move(subject), part});
    }
    void Value(const QString &label, const QString &before, const QString &after)
    {
        Add(change(label, before, after), label);
    }
    // The place is one in the image, not in the file. Masks add up, so several fields that share a
    // byte can each explain their own bits.
    void Explain(int at, int size, std::uint8_t mask = 0xFF)
    {
        for (int i = at; i < at + size; ++i)
            mExplained[std::size_t(i)] |= mask;
    }
    void ExplainHeaderBits(int offset, std::uint32_t bits)
    {
        // The flags are spread over four bytes, low byte first: a flag of 0x200 is bit 1 of the
        // byte at offset + 1.
        for (int k = 0; k < 4; ++k)
            Explain(AtHeader + offset + k, 1, std::uint8_t(bits >> (8 * k)));
    }

    [[nodiscard]] std::size_t OtherFixedBytes() const
    {
        std::size_t count = 0;
        for (std::size_t i = 0; i < std::size_t(ImageSize); ++i) {
            // A byte that one file holds and the other lacks counts unless the whole of it is
            // explained. A byte held by both counts when a differing bit is left after the mask:
            // 0x01 and 0x05 differ in 0x04, so a mask of 0x04 settles them and a mask of 0x01 does
            // not. A byte that neither holds is passed over.
            if (mA.held[i] != mB.held[i])
                count += mExplained[i] != 0xFF;
            else if (mA.held[i])
                count += ((mA.bytes[i] ^ mB.bytes[i]) & ~mExplained[i]) != 0;
        }
        return count;
    }

    void Sheet()
    {
        for (const SheetRow &row : SheetOrder) {
            switch (row.kind) {
            case K::Name: {
                const QString before = CharName(mOld);
                const QString after = CharName(mNow);
                if (before == after)
                    break;
                Value(translated(QT_TRANSLATE_NOOP("CharacterDifference", "Name")), before, after);
                // The name and the NUL after the longer of the two; bytes past it are not
                // part of the name.
                Explain(AtHeader + Header::CharName,
                        std::min<int>(Header::CharNameLength,
                                      int(std::max(before.size(), after.size())) + 1));
                break;
            }
            case K::Value: {
                // The texts are compared, not the bytes. Where different bytes show the same text
                // there is no line and nothing is explained, so they count as other bytes.
                const QString before = ShownText(mOld, row.value);
                const QString after = ShownText(mNow, row.value);
                if (before == after)
                    break;
                Value(withoutColon(SheetValueLabel(row.value)), before, after);
                const SheetValuePlace place = PlaceOf(row.value);
                switch (place.block) {
                case SheetValuePlace::Block::Header:
                    Explain(AtHeader + place.offset, place.size);
                    break;
                case SheetValuePlace::Block::Vitals:
                    Explain(AtVitals + place.offset, place.size);
                    break;
                case SheetValuePlace::Block::Optional:
                    // Gaining or losing an optional value also changes its presence bit in the
                    // header. Both belong to the one line, so both are explained here.
                    Explain(optionalAt(place.presence), place.size);
                    ExplainHeaderBits(Header::StatPresenceFlags, place.presence);
                    break;
                }
                break;
            }
            case K::Difficulty: {
                const int before = AllowedDifficultyIndex(mOld);
                const int after = AllowedDifficultyIndex(mNow);
                if (before == after)
                    break;
                const QStringList names = DifficultyNames();
                // The indexes go straight into the list, so both must be places in it. The mask
                // below is bits 0, 2 and 3; a change in another bit of that byte is still counted.
                Value(withoutColon(SheetLabel::Difficulty), names[before], names[after]);
                // Bit 0 is written with the choice, though not read.
                Explain(AtHeader + Header::ProgressByte, 1, 0x0D);
                break;
            }
            case K::Class: {
                if (CharClass(mOld) == CharClass(mNow))
                    break;
                Value(withoutColon(SheetLabel::Class), className(mOld), className(mNow));
                Explain(AtHeader + Header::CharClass, 2);
                break;
            }
            }
        }
    }

    void Skills()
    {
        // Named as the window's skill list names them, after the window's class.
        const QStringList names = ClassSkillNames(CharClass(mOld));
        for (int i = 0; i < SkillCount; ++i) {
            const std::uint8_t before = mOld.SkillLevels[std::size_t(i)];
            const std::uint8_t after = mNow.SkillLevels[std::size_t(i)];
            if (before == after)
                continue;
            // A skill past the end of the class's names is shown by its number counted from 1, so
            // index 30 becomes "Skill 31".
            const QString name =
                i < names.size()
                    ? names[i]
                    : translated(QT_TRANSLATE_NOOP("CharacterDifference", "Skill %1")).arg(i + 1);
            Value(name, QString::number(before), QString::number(after));
            Explain(AtSkills + i, 1);
        }
    }

    void Acts()
    {
        const QStringList difficulties = DifficultyNames();
        const HeaderBytes &a = mOld.CharacterHeader;
        const HeaderBytes &b = mNow.CharacterHeader;
        for (int d = 0; d < Progress::DifficultyCount; ++d) {
            for (int act = 0; act < Progress::ActCount; ++act) {
                const QString where =
                    translated(QT_TRANSLATE_NOOP("CharacterDifference", "%1, Act %2"))
                        .arg(difficulties[d],
                             QCoreApplication::translate("Progress", ActNames[act]));
                const auto label = [&where](const QString &what) {
                    return translated(QT_TRANSLATE_NOOP("CharacterDifference", "%1, %2"))
                        .arg(where, what);
                };
                // Act I is open whatever its byte holds.
                if (IsActEnabled(a, d, act) != IsActEnabled(b, d, act)) {
                    Value(label(QCoreApplication::translate("Progress", ActEnabledCaption)),
                          yesNo(IsActEnabled(a, d, act)), yesNo(IsActEnabled(b, d, act)));
                    // The line tells of the whole byte, not of one bit in it. When both sides
                    // count as open, a difference in the byte gets no line and is left for the
                    // other bytes.
                    Explain(AtHeader + ActEnabledOffset(d, act), 1);
                }
                const std::uint32_t before = GetWaypointBits(a, d, act);
                const std::uint32_t after = GetWaypointBits(b, d, act);
                for (int k = 0; k < WaypointCount(act); ++k) {
                    const std::uint32_t bit = 1u << k;
                    if ((before & bit) == (after & bit))
                        continue;
                    Value(label(QCoreApplication::translate(
                              "Progress", WaypointNames[std::size_t(act)][std::size_t(k)])),
                          yesNo(before & bit), yesNo(after & bit));
                    // The waypoints of a difficulty's acts share one run of bits, WaypointBoxCount
                    // of them for each act. The bit number gives the byte and the bit in it: 19 is
                    // bit 3 of byte 2, as 19 / 8 is 2 and 19 % 8 is 3.
                    const int wordBit = Progress::WaypointBoxCount * act + k;
                    Explain(AtHeader + Header::WaypointWords[d] + wordBit / 8, 1,
                            std::uint8_t(1u << (wordBit % 8)));
                }
                for (int q = 0; q < QuestCount(act); ++q) {
                    const std::uint16_t was = GetQuestWord(a, d, act, q);
                    const std::uint16_t is = GetQuestWord(b, d, act, q);
                    // Bits outside the mask make no line and stay for the count of other bytes.
                    if (((was ^ is) & QuestFlag::Mask) == 0)
                        continue;
                    const QString quest = QCoreApplication::translate(
                        "Progress", QuestNames[std::size_t(act)][std::size_t(q)]);
                    for (const QuestFlagBox &box : QuestFlagBoxes) {
                        if ((was & box.flag) == (is & box.flag))
                            continue;
                        Value(label(translated(QT_TRANSLATE_NOOP("CharacterDifference", "%1, %2"))
                                        .arg(quest,
                                             QCoreApplication::translate("Progress", box.caption))),
                              yesNo(was & box.flag), yesNo(is & box.flag));
                        // The word lies low byte first, so the flag is split into two masks:
                        // 0x1000 gives 0x00 for the first byte and 0x10 for the second.
                        const int offset = QuestWordOffset(d, act, q);
                        Explain(AtHeader + offset, 1, std::uint8_t(box.flag));
                        Explain(AtHeader + offset + 1, 1, std::uint8_t(box.flag >> 8));
                    }
                }
            }
        }
    }

    void Rules()
    {
        // Both flags lie in one status byte. Each line explains just its own bit, so a change in
        // the rest of the byte is still counted.
        for (const auto &[bit, caption] : {std::pair{Status::Hardcore, Status::HardcoreCaption},
                                           std::pair{Status::Died, Status::DiedCaption}}) {
            const bool before = HasStatus(mOld, bit);
            const bool after = HasStatus(mNow, bit);
            if (before == after)
                continue;
            Value(QCoreApplication::translate("Rules", caption), yesNo(before), yesNo(after));
            Explain(AtHeader + Status::Byte, 1, bit);
        }
    }

    // Defined further down, after the matching functions and ItemTexts, which it needs.
    void Items(std::span<const std::uint8_t *const> a, std::span<const std::uint8_t *const> b);

    const CharacterData &mOld;
    const CharacterData &mNow;
    FixedImage mA;
    FixedImage mB;
    // The bits of each image byte that a line already tells of; 0xFF is the whole byte.
    std::array<std::uint8_t, ImageSize> mExplained{};
    // Counted by Items while it pairs the records, since the images do not hold them.
    std::size_t mOtherItemBytes = 0;
    std::vector<DifferenceLine> mLines;
};

// Marks an item without a partner, and in pairBy also a free slot and the end of a chain. This
// number and the one below it can therefore not serve as item indexes.
constexpr std::uint32_t Unpaired = UINT32_MAX;

// The three ways items are matched, in the order they are tried.
enum class Match { Whole, ApartFromPlace, Place };

std::array<std::uint8_t, ItemRecordSize> keptApartFromPlace()
{
    std::array<std::uint8_t, ItemRecordSize> kept{};
    // A set bit takes part in comparing two items wherever they lie; the bits of the place are
    // cleared.
    for (int i = 0; i < ItemRecordSize; ++i)
        kept[std::size_t(i)] = std::uint8_t(~LocationBitsMask(i));
    return kept;
}
const std::array<std::uint8_t, ItemRecordSize> KeptApartFromPlace = keptApartFromPlace();

// Spreads the bits over the whole word, as the table in pairBy starts from the low bits of a key.
// Each step can be undone, so different inputs give different results. Zero stays zero, which the
// constant added to the first word in keyOf avoids for a record that begins with zeros.
std::uint64_t mix(std::uint64_t x)
{
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    x *= 0x94D049BB133111EBull;
    return x ^ (x >> 32);
}

// The number an item is matched by: of its record, of its record without the bits of its
// place, or of its place. Items with equal numbers are compared by `equal` as well.
std::uint64_t placeKey(const ItemPosition &p)
{
    // Four fields of 16 bits: location 2, row 1, column 3 and slot 0 give 0x0002000100030000. The
    // casts to uint16_t keep a negative number in its own field, so that -1 becomes 0xFFFF there
    // and does not spill into the fields above.
    return std::uint64_t(p.location) << 48 | std::uint64_t(std::uint16_t(p.row)) << 32 |
           std::uint64_t(std::uint16_t(p.column)) << 16 | std::uint64_t(std::uint16_t(p.slot));
}

std::uint64_t keyOf(const std::uint8_t *record, Match match)
{
    if (match == Match::Place) {
        DiabloItem scratch;
        return placeKey(itemOf(record, scratch).DecodeLocation());
    }
    // The record is padded with zeros to four words of 8 bytes. The padding is the same for all
    // records, and the assertion makes a change of the record size stop the build here.
    static_assert(ItemRecordSize == 27);
    std::uint8_t bytes[32] = {};
    std::copy_n(record, ItemRecordSize, bytes);
    if (match == Match::ApartFromPlace) {
        // Items that `equal` accepts for this match must get the same number, so the mask has to
        // be the same in both functions.
        for (std::size_t i = 0; i < std::size_t(ItemRecordSize); ++i)
            bytes[i] &= KeptApartFromPlace[i];
    }
    std::uint64_t words[4];
    // Copied into words rather than read in place, since the byte array need not be aligned for
    // them.
    std::memcpy(words, bytes, sizeof words);
    std::uint64_t x = mix(words[0] + 0x9E3779B97F4A7C15ull);
    x = mix(x ^ words[1]);
    x = mix(x ^ words[2]);
    return mix(x ^ words[3]);
}

bool equal(const std::uint8_t *x, const std::uint8_t *y, Match match)
{
    // Different records can share a hashed number, so for the first two matches the bytes decide.
    // A place's number is not hashed but made of its fields, so items found under one number lie
    // in one place and nothing is left to compare.
    switch (match) {
    case Match::Whole:
        return std::memcmp(x, y, ItemRecordSize) == 0;
    case Match::ApartFromPlace:
        for (std::size_t i = 0; i < std::size_t(ItemRecordSize); ++i) {
            if ((x[i] ^ y[i]) & KeptApartFromPlace[i])
                return false;
        }
        return true;
    case Match::Place:
        break;
    }
    return true;
}

// Pairs the unpaired items of a with the unpaired items of b that match: of items that match
// each other, the earliest of a with the earliest of b, and so on. `paired` gets the items of
// a paired here, in file order.
void pairBy(Match match, std::span<const std::uint8_t *const> a,
            std::span<const std::uint8_t *const> b, std::vector<std::uint32_t> &pairOfA,
            std::vector<std::uint32_t> &pairOfB, std::vector<std::uint32_t> *paired)
{
    // An open table of the unpaired items of b by their number, each entry the first of a chain
    // of items with that number in file order.
    std::size_t unpairedB = 0;
    for (const std::uint32_t pair : pairOfB)
        unpairedB += pair == Unpaired;
    // With nothing left in b no item of a can find a partner, so the table is spared.
    if (unpairedB == 0)
        return;
    std::size_t capacity = 16;
    // The capacity is a power of two, so that a mask can stand for the remainder, and at least
    // twice the number of items: 20 items give 64 slots. At least half of the slots thus stay
    // free, which makes the search in slotOf end.
    while (capacity < unpairedB * 2)
        capacity *= 2;
    // A slot that has held a key stays taken when its chain runs empty, so that the keys
    // placed after it are found.
    constexpr std::uint32_t Free = Unpaired;
    constexpr std::uint32_t Emptied = Unpaired - 1;
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t first = Free;
        std::uint32_t last = Free;
    };
    std::vector<Slot> table(capacity);
    std::vector<std::uint32_t> next(b.size(), Unpaired);
    const auto slotOf = [&table, capacity](std::uint64_t key) -> Slot & {
        // Tries one slot after another from the key's low bits on, wrapping at the end. The result
        // is the key's own slot or the free one where the search stopped; callers tell them apart
        // by `first`.
        std::size_t at = std::size_t(key) & (capacity - 1);
        while (table[at].first != Free && table[at].key != key)
            at = (at + 1) & (capacity - 1);
        return table[at];
    };
    for (std::size_t j = 0; j < b.size(); ++j) {
        if (pairOfB[j] != Unpaired)
            continue;
        const std::uint64_t key = keyOf(b[j], match);
        Slot &slot = slotOf(key);
        // The items of b come in file order and join at the end of the chain, so the chain keeps
        // that order.
        if (slot.first == Free)
            slot = {key, std::uint32_t(j), std::uint32_t(j)};
        else {
            next[slot.last] = std::uint32_t(j);
            slot.last = std::uint32_t(j);
        }
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (pairOfA[i] != Unpaired)
            continue;
        Slot &slot = slotOf(keyOf(a[i], match));
        // A free slot means that b has no item with this number. The item of a stays unpaired and
        // is tried again by the next match.
        if (slot.first == Free)
            continue;
        std::uint32_t before = Unpaired;
        // The first equal item is taken out of the chain so that it gets no second partner. With
        // two equal items in a and one in b, the earlier of a is paired and the later left over. A
        // chain ends in Unpaired, but a chain run empty starts with Emptied, hence the two tests.
        for (std::uint32_t j = slot.first; j != Emptied && j != Unpaired; before = j, j = next[j]) {
            if (!equal(a[i], b[j], match))
                continue;
            // Out of the chain.
            const std::uint32_t after = next[j] == Unpaired ? Emptied : next[j];
            if (before == Unpaired)
                slot.first = after;
            else
                next[before] = next[j];
            if (slot.last == j)
                slot.last = before;
            pairOfA[i] = j;
            pairOfB[j] = std::uint32_t(i);
            if (paired)
                paired->push_back(std::uint32_t(i));
            break;
        }
    }
}

std::size_t bytesDiffering(const std::uint8_t *a, const std::uint8_t *b,
                           const std::array<std::uint8_t, ItemRecordSize> &explained)
{
    // A byte counts once, however many of its unexplained bits differ.
    std::size_t count = 0;
    for (std::size_t i = 0; i < std::size_t(ItemRecordSize); ++i)
        count += ((a[i] ^ b[i]) & ~explained[i]) != 0;
    return count;
}

// A translated text with the places %1 to %9, split once so that it is filled many times
// without being read again.
class Pattern {
public:
    explicit Pattern(const QString &text)
    {
        // Each piece is the text before a place and the index of the argument that follows it, and
        // the last has -1 for none. "%1: %2 → %3" becomes an empty text with 0, ": " with 1, " → "
        // with 2 and an empty text with -1. A place is one digit from 1 to 9, so "%10" is the
        // first argument and then a 0.
        qsizetype from = 0;
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            const int digit = text[i + 1].digitValue();
            if (text[i] != QLatin1Char('%') || digit < 1)
                continue;
            mPieces.push_back({text.mid(from, i - from), digit - 1});
            from = i + 2;
            ++i;
        }
        mPieces.push_back({text.mid(from), -1});
    }

    void AppendTo(QString &out, std::initializer_list<QStringView> args) const
    {
        for (const Piece &piece : mPieces) {
            out += piece.text;
            // Arguments are taken by number, so a translation may reorder or repeat them; a number
            // without an argument adds nothing. The texts put in are not searched for places
            // themselves.
            if (piece.arg >= 0 && std::size_t(piece.arg) < args.size())
                out += args.begin()[piece.arg];
        }
    }
    [[nodiscard]] QString operator()(std::initializer_list<QStringView> args) const
    {
        QString out;
        // This is the exact length when each argument is used once. Otherwise the string grows or
        // keeps some spare room.
        qsizetype size = 0;
        for (const Piece &piece : mPieces)
            size += piece.text.size();
        for (const QStringView arg : args)
            size += arg.size();
        out.reserve(size);
        AppendTo(out, args);
        return out;
    }

private:
    struct Piece {
        QString text;
        int arg;
    };
    std::vector<Piece> mPieces;
};

// A number as text, without making a string of it.
class Digits {
public:
    explicit Digits(std::uint32_t value)
    {
        // The digits come out lowest first and are turned round below. Ten places hold the largest
        // value, 4294967295, and the do loop gives 0 its one digit.
        char16_t reversed[10];
        int count = 0;
        do {
            reversed[count++] = char16_t(u'0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (count > 0)
            mText[mSize++] = reversed[--count];
    }
    // "C / M", as the item editor's tool tip shows a durability.
    Digits(std::uint32_t current, std::uint32_t most) : Digits(current)
    {
        const Digits second(most);
        // The literal's array ends in a NUL, which the loop meets too and must leave out. The
        // whole text takes at most 10 + 3 + 10 = 23 of the 32 characters.
        for (const char16_t c : u" / ")
            if (c != 0)
                mText[mSize++] = c;
        for (qsizetype i = 0; i < second.mSize; ++i)
            mText[mSize++] = second.mText[i];
    }
    // The view points into the object and must not outlive it. A temporary made as an argument
    // lasts until the full call has ended, which is enough for the calls in Items.
    [[nodiscard]] QStringView View() const { return {mText, mSize}; }

private:
    char16_t mText[32] = {};
    qsizetype mSize = 0;
};

// The texts of the item lines, translated once for all items.
class ItemTexts {
public:
    QString Name(const DiabloItem &item)
    {
        // A type past the table has no place to be remembered in and is looked up each time. In
        // the table a null string marks a name that was not asked for yet.
        const std::uint32_t type = item.ItemType();
        if (type >= mNames.size())
            return ItemBaseTypeName(type);
        QString &name = mNames[type];
        if (name.isNull())
            name = ItemBaseTypeName(type);
        return name;
    }
    QString Place(const DiabloItem &item)
    {
        const ItemPosition p = item.DecodeLocation();
        const std::uint64_t key = placeKey(p);
        // A record's place bits give a few hundred places at most.
        auto found = mPlaces.find(key);
        if (found == mPlaces.end())
            found = mPlaces.emplace(key, PlaceName(p)).first;
        return found->second;
    }

    // These texts are translated when the object is made. Items makes it after its early return,
    // so unchanged items cost no translations.
    const QString yes = yesNo(true);
    const QString no = yesNo(false);
    const Pattern added{translated(QT_TRANSLATE_NOOP("CharacterDifference", "+ %1 (%2)"))};
    const Pattern removed{translated(QT_TRANSLATE_NOOP("CharacterDifference", "− %1 (%2)"))};
    const Pattern moved{translated(QT_TRANSLATE_NOOP("CharacterDifference", "%1: %2 → %3"))};
    const Pattern changed{translated(QT_TRANSLATE_NOOP("CharacterDifference", "%1 (%2): %3"))};
    const Pattern field{translated(QT_TRANSLATE_NOOP("CharacterDifference", "%1 %2 → %3"))};
    const QString comma = translated(QT_TRANSLATE_NOOP("CharacterDifference", ", "));
    const QString durability = translated(QT_TRANSLATE_NOOP("CharacterDifference", "Durability"));
    const QString identified = translated(QT_TRANSLATE_NOOP("CharacterDifference", "Identified"));
    const QString socketed = translated(QT_TRANSLATE_NOOP("CharacterDifference", "Socketed"));
    const QString quantity = translated(QT_TRANSLATE_NOOP("CharacterDifference", "Quantity"));
    const QString baseType = translated(QT_TRANSLATE_NOOP("CharacterDifference", "Item base type"));

private:
    std::array<QString, ItemBaseTypeCount> mNames;
    std::unordered_map<std::uint64_t, QString> mPlaces;
};

void Builder::Items(std::span<const std::uint8_t *const> a, std::span<const std::uint8_t *const> b)
{
    // The stored counts are compared here, not the lengths of a and b.
    if (mOld.ItemCount != mNow.ItemCount) {
        Add(change(translated(QT_TRANSLATE_NOOP("CharacterDifference", "Items")),
                   QString::number(mOld.ItemCount), QString::number(mNow.ItemCount)),
            translated(QT_TRANSLATE_NOOP("CharacterDifference", "Items")), Part::ItemCount);
        Explain(AtItemCount, 2);
    }
    const auto same = [](const std::uint8_t *x, const std::uint8_t *y) {
        return std::memcmp(x, y, ItemRecordSize) == 0;
    };
    // The equal runs at both ends are the same items in the same order.
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && same(a[head], b[head]))
        ++head;
    std::size_t tail = 0;
    // The bounds leave out what head took, so no record falls into both runs. With X, X in a and
    // one X in b, head takes a pair, tail finds nothing left in b, and the second X of a stays in
    // the middle to be reported as removed.
    while (tail < a.size() - head && tail < b.size() - head &&
           same(a[a.size() - 1 - tail], b[b.size() - 1 - tail]))
        ++tail;
    const auto middleA = a.subspan(head, a.size() - head - tail);
    const auto middleB = b.subspan(head, b.size() - head - tail);
    if (middleA.empty() && middleB.empty())
        return;

    std::vector<std::uint32_t> pairOfA(middleA.size(), Unpaired);
    std::vector<std::uint32_t> pairOfB(middleB.size(), Unpaired);
    // From strict to loose, each pass working on what the one before left. Were place ignored
    // first, two equal items that stayed where they were could be paired crosswise and reported as
    // moved. Identical items need no line, so this pass collects nothing; the other two give the
    // indexes in middleA for the lines below.
    pairBy(Match::Whole, middleA, middleB, pairOfA, pairOfB, nullptr);
    std::vector<std::uint32_t> moved;
    pairBy(Match::ApartFromPlace, middleA, middleB, pairOfA, pairOfB, &moved);
    std::vector<std::uint32_t> changed;
    pairBy(Match::Place, middleA, middleB, pairOfA, pairOfB, &changed);

    ItemTexts texts;
    DiabloItem before;
    DiabloItem after;
    // What has no partner after the three passes is new when it is in b and gone when it is in a.
    for (std::size_t j = 0; j < middleB.size(); ++j) {
        if (pairOfB[j] != Unpaired)
            continue;
        const DiabloItem &item = itemOf(middleB[j], after);
        const QString name = texts.Name(item);
        Add(texts.added({name, texts.Place(item)}), name, Part::ItemAdded);
    }
    for (std::size_t i = 0; i < middleA.size(); ++i) {
        if (pairOfA[i] != Unpaired)
            continue;
        const DiabloItem &item = itemOf(middleA[i], before);
        const QString name = texts.Name(item);
        Add(texts.removed({name, texts.Place(item)}), name, Part::ItemRemoved);
    }
    for (const std::uint32_t i : moved) {
        const std::uint8_t *x = middleA[i];
        const std::uint8_t *y = middleB[pairOfA[i]];
        // Fills before as well, which gives the name further down. The two records agree apart
        // from the place, so one name serves both.
        const QString from = texts.Place(itemOf(x, before));
        const QString to = texts.Place(itemOf(y, after));
        if (from == to) {
            // Bits of the place that change no place a player sees.
            mOtherItemBytes += bytesDiffering(x, y, {});
            continue;
        }
        const QString name = texts.Name(before);
        Add(texts.moved({name, from, to}), name, Part::ItemMoved);
    }
    QString changes;
    changes.reserve(160);
    for (const std::uint32_t i : changed) {
        const std::uint8_t *x = middleA[i];
        const std::uint8_t *y = middleB[pairOfA[i]];
        itemOf(x, before);
        itemOf(y, after);
        std::array<std::uint8_t, ItemRecordSize> explained{};
        // Kept from item to item with its room.
        changes.resize(0);
        // Adds one change to the item's text and explains the bits behind it. Two calls build up a
        // text such as "Identified no → yes, Quantity 3 → 5".
        const auto field = [&](const QString &label, QStringView was, QStringView is,
                               std::initializer_list<ItemField> fields) {
            if (!changes.isEmpty())
                changes += texts.comma;
            texts.field.AppendTo(changes, {label, was, is});
            for (const ItemField &f : fields)
                explainField(explained, f);
        };
        // Both numbers are shown as one text, as in "Durability 12 / 30 → 30 / 30", so both fields
        // are explained even when just one of them changed.
        if (before.CurrentDurability() != after.CurrentDurability() ||
            before.MaxDurability() != after.MaxDurability())
            field(texts.durability,
                  Digits(before.CurrentDurability(), before.MaxDurability()).View(),
                  Digits(after.CurrentDurability(), after.MaxDurability()).View(),
                  {ItemFields::CurrentDurability, ItemFields::MaxDurability});
        // The numbers are compared as yes or no, since the text shows no more than that.
        const auto flag = [&](const QString &label, std::uint32_t was, std::uint32_t is,
                              const ItemField &f) {
            if ((was != 0) != (is != 0))
                field(label, was ? texts.yes : texts.no, is ? texts.yes : texts.no, {f});
        };
        flag(texts.identified, before.Identified(), after.Identified(), ItemFields::Identified);
        flag(texts.socketed, before.Socketed(), after.Socketed(), ItemFields::Socketed);
        if (before.Quantity() != after.Quantity())
            field(texts.quantity, Digits(before.Quantity()).View(), Digits(after.Quantity()).View(),
                  {ItemFields::Quantity});
        if (before.ItemType() != after.ItemType())
            field(texts.baseType, texts.Name(before), texts.Name(after), {ItemFields::ItemType});
        // This takes in the bits of the place too, which can differ although both records decode
        // to the same place. An item with such differences alone gets no line but is counted here.
        mOtherItemBytes += bytesDiffering(x, y, explained);
        if (changes.isEmpty())
            continue;
        const QString name = texts.Name(before);
        Add(texts.changed({name, texts.Place(before), changes}), name, Part::ItemChanged);
    }
    // Items that are all there, each matched, may still lie in another order in the file.
    std::uint32_t last = 0;
    bool first = true;
    // Going through a in file order, the partners in b must rise; partners 2 and then 0 mean
    // another order. Items without a partner are skipped, so an addition or removal alone is not
    // taken for a new order. The middle is enough to look at, because the runs at both ends are in
    // step, and one line tells it all.
    for (const std::uint32_t j : pairOfA) {
        if (j == Unpaired)
            continue;
        if (!first && j < last) {
            Add(translated(QT_TRANSLATE_NOOP("CharacterDifference",
                                             "The items lie in another order in the file.")),
                QString(), Part::ItemOrder);
            break;
        }
        last = j;
        first = false;
    }
}

std::vector<const std::uint8_t *> recordsOf(const ItemList &items)
{
    // The pointers lead into the list's own storage, so the list has to stay as it is while they
    // are in use.
    std::vector<const std::uint8_t *> records;
    records.reserve(items.size());
    items.ForEachRecordRun([&records](const std::uint8_t *run, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            records.push_back(run + i * ItemRecordSize);
    });
    return records;
}

} // namespace

// The lines hold texts of their own, so the result no longer needs old and now after the return.
CharacterDifference CharacterDifference::Between(const CharacterData &old, const CharacterData &now)
{
    const std::vector<const std::uint8_t *> a = recordsOf(old.Items);
    const std::vector<const std::uint8_t *> b = recordsOf(now.Items);
    CharacterDifference difference;
    difference.mLines = Builder(old, now).Build(a, b);
    return difference;
}

// For callers that have the item records apart from the character. The functions that read the
// sheet take a CharacterData, so one is made around each fixed part. Its item list stays empty,
// which does no harm because Builder takes the records from the spans.
CharacterDifference CharacterDifference::Between(const CharacterFixedPart &old,
                                                 std::span<const std::uint8_t *const> oldItems,
                                                 const CharacterFixedPart &now,
                                                 std::span<const std::uint8_t *const> nowItems)
{
    CharacterData before;
    before.Fixed() = old;
    CharacterData after;
    after.Fixed() = now;
    CharacterDifference difference;
    difference.mLines = Builder(before, after).Build(oldItems, nowItems);
    return difference;
}

QStringList CharacterDifference::Texts() const
{
    // Equal characters give one line that says so, so the result is never empty.
    if (mLines.empty())
        return {translated(QT_TRANSLATE_NOOP("CharacterDifference", "No differences."))};
    QStringList texts;
    texts.reserve(qsizetype(mLines.size()));
    for (const DifferenceLine &line : mLines)
        texts << line.text;
    return texts;
}

// The words for one change as the name of a step, where the line itself would give the values. A
// line about the order has no subject, so its text is fixed; the parts that are not single items
// are named by the subject alone.
QString DifferenceLine::Subject() const
{
    const auto named = [this](const char *pattern) {
        return QCoreApplication::translate("CharacterDifference", pattern).arg(subject);
    };
    switch (part) {
    case Part::ItemAdded:
        return named(QT_TRANSLATE_NOOP("CharacterDifference", "Add %1"));
    case Part::ItemRemoved:
        return named(QT_TRANSLATE_NOOP("CharacterDifference", "Remove %1"));
    case Part::ItemMoved:
        return named(QT_TRANSLATE_NOOP("CharacterDifference", "Move %1"));
    case Part::ItemChanged:
        return named(QT_TRANSLATE_NOOP("CharacterDifference", "Change %1"));
    case Part::ItemOrder:
        return QCoreApplication::translate("CharacterDifference", "Item order");
    case Part::Character:
    case Part::ItemCount:
    case Part::OtherBytes:
        break;
    }
    return subject;
}

QString CharacterDifference::StepName() const
{
    // True when a line tells of an item or of the order. The line with the item count then merely
    // follows from the others and is left out: one added item makes the two lines "Items: 4 → 5"
    // and "+ ...", and the step is still called "Add" with the item's name, not "2 changes". A
    // count line without item lines does count.
    const bool itemLines = std::any_of(mLines.begin(), mLines.end(), [](const DifferenceLine &l) {
        return l.part != DifferenceLine::Part::Character &&
               l.part != DifferenceLine::Part::ItemCount &&
               l.part != DifferenceLine::Part::OtherBytes;
    });
    std::vector<const DifferenceLine *> counted;
    for (const DifferenceLine &line : mLines) {
        if (line.part != DifferenceLine::Part::ItemCount || !itemLines)
            counted.push_back(&line);
    }
    // No lines give an empty name, a single one its own subject, and more just their number.
    if (counted.empty())
        return {};
    if (counted.size() == 1)
        return counted.front()->Subject();
    return QCoreApplication::translate("CharacterDifference", "%n changes", nullptr,
                                       int(counted.size()));
}
