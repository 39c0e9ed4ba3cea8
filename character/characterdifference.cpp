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
#include <utility>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CharacterDifference", text);
}

// A label of the sheet without its colon ("Level:" gives "Level").
QString withoutColon(const char *label)
{
    QString text = QCoreApplication::translate("Sheet", label).trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

QString yesNo(bool on)
{
    return on ? tr(QT_TRANSLATE_NOOP("CharacterDifference", "yes"))
              : tr(QT_TRANSLATE_NOOP("CharacterDifference", "no"));
}

QString change(const QString &label, const QString &before, const QString &after)
{
    return tr(QT_TRANSLATE_NOOP("CharacterDifference", "%1: %2 → %3")).arg(label, before, after);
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

struct FixedImage {
    std::array<std::uint8_t, ImageSize> bytes{};
    // Whether the file holds the byte.
    std::array<bool, ImageSize> held{};

    template <std::size_t N> void put(int at, const std::array<std::uint8_t, N> &from)
    {
        put(at, from.data(), int(N), true);
    }
    void put(int at, const std::uint8_t *from, int size, bool isHeld)
    {
        std::copy_n(from, size, bytes.begin() + at);
        std::fill_n(held.begin() + at, size, isHeld);
    }
    void put32(int at, std::uint32_t value, bool isHeld)
    {
        std::uint8_t b[4];
        le::write32(b, value);
        put(at, b, 4, isHeld);
    }
};

FixedImage imageOf(const CharacterFixedPart &m)
{
    FixedImage image;
    image.put(AtHeader, m.CharacterHeader);
    image.put32(AtStatPoints, std::uint32_t(m.StatPoints), m.HasStatPoints);
    image.put32(AtSkillPoints, std::uint32_t(m.SkillPoints), m.HasSkillPoints);
    image.put(AtVitals, m.VitalsBlock);
    image.put32(AtExperience, m.Experience, m.HasExperience);
    image.put32(AtGold, std::uint32_t(m.Gold), m.HasGold);
    image.put32(AtStashGold, std::uint32_t(m.StashGold), m.HasStashGold);
    image.put(AtSkillsTag, m.SkillsTag);
    image.put(AtSkills, m.SkillLevels);
    image.put(AtItemsTag, m.ItemsTag);
    std::uint8_t count[2];
    le::write16(count, m.ItemCount);
    image.put(AtItemCount, count, 2, true);
    const int trailing = std::clamp<std::int32_t>(m.TrailingCount, 0, MaxTrailingBytes);
    image.put(AtTrailing, m.TrailingBytes.data(), trailing, true);
    return image;
}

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
struct SheetRow {
    SheetRowKind kind;
    SheetValue value;
};
using K = SheetRowKind;
using V = SheetValue;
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
    const int index = ClassSelectorIndex(m);
    return index >= 0 ? ClassNames()[index] : QString::number(CharClass(m));
}

// The bits of a record that a field of the item names.
void explainField(std::array<std::uint8_t, ItemRecordSize> &explained, const ItemField &field)
{
    if (!field.word) {
        explained[std::size_t(field.offset)] |= std::uint8_t(field.mask);
        return;
    }
    for (int k = 0; k < 4; ++k)
        explained[std::size_t(field.offset + k)] |= std::uint8_t(field.mask >> (8 * k));
}

const DiabloItem &itemOf(const std::uint8_t *record, DiabloItem &scratch)
{
    std::copy_n(record, ItemRecordSize, scratch.RawBytes.begin());
    return scratch;
}

class Builder {
public:
    Builder(const CharacterData &old, const CharacterData &now)
        : mOld(old), mNow(now), mA(imageOf(old)), mB(imageOf(now))
    {
    }

    std::vector<DifferenceLine> Build(std::span<const std::uint8_t *const> oldItems,
                                      std::span<const std::uint8_t *const> nowItems)
    {
        sheet();
        skills();
        progress();
        status();
        items(oldItems, nowItems);
        const std::size_t other = mOtherItemBytes + otherFixedBytes();
        if (other == 1) {
            add(tr(QT_TRANSLATE_NOOP("CharacterDifference", "1 other byte differs.")),
                tr(QT_TRANSLATE_NOOP("CharacterDifference", "Other bytes")), Part::OtherBytes);
        } else if (other > 1) {
            add(QCoreApplication::translate("CharacterDifference", "%n other bytes differ.",
                                            nullptr, int(other)),
                tr(QT_TRANSLATE_NOOP("CharacterDifference", "Other bytes")), Part::OtherBytes);
        }
        return std::move(mLines);
    }

private:
    using Part = DifferenceLine::Part;
    void add(QString text, QString subject, Part part = Part::Character)
    {
        mLines.push_back({std::move(text), std::move(subject), part});
    }
    void value(const QString &label, const QString &before, const QString &after)
    {
        add(change(label, before, after), label);
    }
    void explain(int at, int size, std::uint8_t mask = 0xFF)
    {
        for (int i = at; i < at + size; ++i)
            mExplained[std::size_t(i)] |= mask;
    }
    void explainHeaderBits(int offset, std::uint32_t bits)
    {
        for (int k = 0; k < 4; ++k)
            explain(AtHeader + offset + k, 1, std::uint8_t(bits >> (8 * k)));
    }

    [[nodiscard]] std::size_t otherFixedBytes() const
    {
        std::size_t count = 0;
        for (std::size_t i = 0; i < std::size_t(ImageSize); ++i) {
            if (mA.held[i] != mB.held[i])
                count += mExplained[i] != 0xFF;
            else if (mA.held[i])
                count += ((mA.bytes[i] ^ mB.bytes[i]) & ~mExplained[i]) != 0;
        }
        return count;
    }

    void sheet()
    {
        for (const SheetRow &row : SheetOrder) {
            switch (row.kind) {
            case K::Name: {
                const QString before = CharName(mOld);
                const QString after = CharName(mNow);
                if (before == after)
                    break;
                value(tr(QT_TRANSLATE_NOOP("CharacterDifference", "Name")), before, after);
                // The name and the NUL after the longer of the two; bytes past it are not
                // part of the name.
                explain(AtHeader + Header::CharName,
                        std::min<int>(Header::CharNameLength,
                                      int(std::max(before.size(), after.size())) + 1));
                break;
            }
            case K::Value: {
                const QString before = ShownText(mOld, row.value);
                const QString after = ShownText(mNow, row.value);
                if (before == after)
                    break;
                value(withoutColon(SheetValueLabel(row.value)), before, after);
                const SheetValuePlace place = PlaceOf(row.value);
                switch (place.block) {
                case SheetValuePlace::Block::Header:
                    explain(AtHeader + place.offset, place.size);
                    break;
                case SheetValuePlace::Block::Vitals:
                    explain(AtVitals + place.offset, place.size);
                    break;
                case SheetValuePlace::Block::Optional:
                    explain(optionalAt(place.presence), place.size);
                    explainHeaderBits(Header::StatPresenceFlags, place.presence);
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
                value(withoutColon(SheetLabel::Difficulty), names[before], names[after]);
                // Bit 0 is written with the choice, though not read.
                explain(AtHeader + Header::ProgressByte, 1, 0x0D);
                break;
            }
            case K::Class: {
                if (CharClass(mOld) == CharClass(mNow))
                    break;
                value(withoutColon(SheetLabel::Class), className(mOld), className(mNow));
                explain(AtHeader + Header::CharClass, 2);
                break;
            }
            }
        }
    }

    void skills()
    {
        // Named as the window's skill list names them, after the window's class.
        const QStringList names = ClassSkillNames(CharClass(mOld));
        for (int i = 0; i < SkillCount; ++i) {
            const std::uint8_t before = mOld.SkillLevels[std::size_t(i)];
            const std::uint8_t after = mNow.SkillLevels[std::size_t(i)];
            if (before == after)
                continue;
            const QString name =
                i < names.size()
                    ? names[i]
                    : tr(QT_TRANSLATE_NOOP("CharacterDifference", "Skill %1")).arg(i + 1);
            value(name, QString::number(before), QString::number(after));
            explain(AtSkills + i, 1);
        }
    }

    void progress()
    {
        const QStringList difficulties = DifficultyNames();
        const HeaderBytes &a = mOld.CharacterHeader;
        const HeaderBytes &b = mNow.CharacterHeader;
        for (int d = 0; d < Progress::DifficultyCount; ++d) {
            for (int act = 0; act < Progress::ActCount; ++act) {
                const QString where =
                    tr(QT_TRANSLATE_NOOP("CharacterDifference", "%1, Act %2"))
                        .arg(difficulties[d],
                             QCoreApplication::translate("Progress", ActNames[act]));
                const auto label = [&where](const QString &what) {
                    return tr(QT_TRANSLATE_NOOP("CharacterDifference", "%1, %2")).arg(where, what);
                };
                // Act I is open whatever its byte holds.
                if (IsActEnabled(a, d, act) != IsActEnabled(b, d, act)) {
                    value(label(QCoreApplication::translate("Progress", ActEnabledCaption)),
                          yesNo(IsActEnabled(a, d, act)), yesNo(IsActEnabled(b, d, act)));
                    explain(AtHeader + ActEnabledOffset(d, act), 1);
                }
                const std::uint32_t before = GetWaypointBits(a, d, act);
                const std::uint32_t after = GetWaypointBits(b, d, act);
                for (int k = 0; k < WaypointCount(act); ++k) {
                    const std::uint32_t bit = 1u << k;
                    if ((before & bit) == (after & bit))
                        continue;
                    value(label(QCoreApplication::translate(
                              "Progress", WaypointNames[std::size_t(act)][std::size_t(k)])),
                          yesNo(before & bit), yesNo(after & bit));
                    const int wordBit = Progress::WaypointBoxCount * act + k;
                    explain(AtHeader + Header::WaypointWords[d] + wordBit / 8, 1,
                            std::uint8_t(1u << (wordBit % 8)));
                }
                for (int q = 0; q < QuestCount(act); ++q) {
                    const std::uint16_t was = GetQuestWord(a, d, act, q);
                    const std::uint16_t is = GetQuestWord(b, d, act, q);
                    if (((was ^ is) & QuestFlag::Mask) == 0)
                        continue;
                    const QString quest = QCoreApplication::translate(
                        "Progress", QuestNames[std::size_t(act)][std::size_t(q)]);
                    for (const QuestFlagBox &box : QuestFlagBoxes) {
                        if ((was & box.flag) == (is & box.flag))
                            continue;
                        value(label(tr(QT_TRANSLATE_NOOP("CharacterDifference", "%1, %2"))
                                        .arg(quest,
                                             QCoreApplication::translate("Progress", box.caption))),
                              yesNo(was & box.flag), yesNo(is & box.flag));
                        const int offset = QuestWordOffset(d, act, q);
                        explain(AtHeader + offset, 1, std::uint8_t(box.flag));
                        explain(AtHeader + offset + 1, 1, std::uint8_t(box.flag >> 8));
                    }
                }
            }
        }
    }

    void status()
    {
        for (const auto &[bit, caption] : {std::pair{Status::Hardcore, Status::HardcoreCaption},
                                           std::pair{Status::Died, Status::DiedCaption}}) {
            const bool before = HasStatus(mOld, bit);
            const bool after = HasStatus(mNow, bit);
            if (before == after)
                continue;
            value(QCoreApplication::translate("Rules", caption), yesNo(before), yesNo(after));
            explain(AtHeader + Status::Byte, 1, bit);
        }
    }

    void items(std::span<const std::uint8_t *const> a, std::span<const std::uint8_t *const> b);

    const CharacterData &mOld;
    const CharacterData &mNow;
    FixedImage mA;
    FixedImage mB;
    std::array<std::uint8_t, ImageSize> mExplained{};
    std::size_t mOtherItemBytes = 0;
    std::vector<DifferenceLine> mLines;
};

constexpr std::uint32_t Unpaired = UINT32_MAX;

// Pairs the unpaired items of a (in file order) with unpaired items of b that have the same
// key, the earliest of b first.
template <typename Key, typename KeyOfA, typename KeyOfB>
void pairBy(std::vector<std::uint32_t> &pairOfA, std::vector<std::uint32_t> &pairOfB, KeyOfA keyA,
            KeyOfB keyB, std::vector<std::uint32_t> *paired)
{
    std::vector<std::pair<Key, std::uint32_t>> sorted;
    for (std::size_t j = 0; j < pairOfB.size(); ++j) {
        if (pairOfB[j] == Unpaired)
            sorted.emplace_back(keyB(j), std::uint32_t(j));
    }
    if (sorted.empty())
        return;
    std::sort(sorted.begin(), sorted.end());
    // The next unpaired entry of each run of equal keys, kept at the run's first entry.
    std::vector<std::uint32_t> next(sorted.size());
    for (std::size_t k = 0; k < sorted.size(); ++k)
        next[k] = std::uint32_t(k);
    for (std::size_t i = 0; i < pairOfA.size(); ++i) {
        if (pairOfA[i] != Unpaired)
            continue;
        const Key key = keyA(i);
        const auto first = std::lower_bound(sorted.begin(), sorted.end(), key,
                                            [](const std::pair<Key, std::uint32_t> &entry,
                                               const Key &k) { return entry.first < k; });
        if (first == sorted.end() || !(first->first == key))
            continue;
        const std::size_t run = std::size_t(first - sorted.begin());
        const std::size_t k = next[run];
        if (k >= sorted.size() || !(sorted[k].first == key))
            continue;
        next[run] = std::uint32_t(k + 1);
        pairOfA[i] = sorted[k].second;
        pairOfB[sorted[k].second] = std::uint32_t(i);
        if (paired)
            paired->push_back(std::uint32_t(i));
    }
}

ItemRecord recordOf(const std::uint8_t *bytes)
{
    ItemRecord record;
    std::copy_n(bytes, ItemRecordSize, record.begin());
    return record;
}

ItemRecord withoutPlace(const std::uint8_t *bytes)
{
    ItemRecord record = recordOf(bytes);
    for (int i = 0; i < ItemRecordSize; ++i)
        record[std::size_t(i)] &= std::uint8_t(~LocationBitsMask(i));
    return record;
}

std::uint32_t placeKey(const std::uint8_t *bytes)
{
    DiabloItem scratch;
    const ItemPosition p = itemOf(bytes, scratch).DecodeLocation();
    return std::uint32_t(p.location) << 24 | std::uint32_t(p.row & 0xFF) << 16 |
           std::uint32_t(p.column & 0xFF) << 8 | std::uint32_t(p.slot & 0xFF);
}

std::size_t bytesDiffering(const std::uint8_t *a, const std::uint8_t *b,
                           const std::array<std::uint8_t, ItemRecordSize> &explained)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < std::size_t(ItemRecordSize); ++i)
        count += ((a[i] ^ b[i]) & ~explained[i]) != 0;
    return count;
}

QString itemName(const DiabloItem &item)
{
    return ItemBaseTypeName(item.ItemType());
}

void Builder::items(std::span<const std::uint8_t *const> a, std::span<const std::uint8_t *const> b)
{
    if (mOld.ItemCount != mNow.ItemCount) {
        add(change(tr(QT_TRANSLATE_NOOP("CharacterDifference", "Items")),
                   QString::number(mOld.ItemCount), QString::number(mNow.ItemCount)),
            tr(QT_TRANSLATE_NOOP("CharacterDifference", "Items")), Part::ItemCount);
        explain(AtItemCount, 2);
    }
    const auto same = [](const std::uint8_t *x, const std::uint8_t *y) {
        return std::memcmp(x, y, ItemRecordSize) == 0;
    };
    // The equal runs at both ends are the same items in the same order.
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && same(a[head], b[head]))
        ++head;
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           same(a[a.size() - 1 - tail], b[b.size() - 1 - tail]))
        ++tail;
    const auto middleA = a.subspan(head, a.size() - head - tail);
    const auto middleB = b.subspan(head, b.size() - head - tail);
    if (middleA.empty() && middleB.empty())
        return;

    std::vector<std::uint32_t> pairOfA(middleA.size(), Unpaired);
    std::vector<std::uint32_t> pairOfB(middleB.size(), Unpaired);
    pairBy<ItemRecord>(
        pairOfA, pairOfB, [&](std::size_t i) { return recordOf(middleA[i]); },
        [&](std::size_t j) { return recordOf(middleB[j]); }, nullptr);
    std::vector<std::uint32_t> moved;
    pairBy<ItemRecord>(
        pairOfA, pairOfB, [&](std::size_t i) { return withoutPlace(middleA[i]); },
        [&](std::size_t j) { return withoutPlace(middleB[j]); }, &moved);
    std::vector<std::uint32_t> changed;
    pairBy<std::uint32_t>(
        pairOfA, pairOfB, [&](std::size_t i) { return placeKey(middleA[i]); },
        [&](std::size_t j) { return placeKey(middleB[j]); }, &changed);

    DiabloItem before;
    DiabloItem after;
    for (std::size_t j = 0; j < middleB.size(); ++j) {
        if (pairOfB[j] != Unpaired)
            continue;
        const DiabloItem &item = itemOf(middleB[j], after);
        add(tr(QT_TRANSLATE_NOOP("CharacterDifference", "+ %1 (%2)"))
                .arg(itemName(item), PlaceName(item.DecodeLocation())),
            tr(QT_TRANSLATE_NOOP("CharacterDifference", "Add %1")).arg(itemName(item)), Part::Item);
    }
    for (std::size_t i = 0; i < middleA.size(); ++i) {
        if (pairOfA[i] != Unpaired)
            continue;
        const DiabloItem &item = itemOf(middleA[i], before);
        add(tr(QT_TRANSLATE_NOOP("CharacterDifference", "− %1 (%2)"))
                .arg(itemName(item), PlaceName(item.DecodeLocation())),
            tr(QT_TRANSLATE_NOOP("CharacterDifference", "Remove %1")).arg(itemName(item)),
            Part::Item);
    }
    std::array<std::uint8_t, ItemRecordSize> placeBits{};
    for (int i = 0; i < ItemRecordSize; ++i)
        placeBits[std::size_t(i)] = LocationBitsMask(i);
    for (const std::uint32_t i : moved) {
        const std::uint8_t *x = middleA[i];
        const std::uint8_t *y = middleB[pairOfA[i]];
        const QString from = PlaceName(itemOf(x, before).DecodeLocation());
        const QString to = PlaceName(itemOf(y, after).DecodeLocation());
        if (from == to) {
            // Bits of the place that change no place a player sees.
            mOtherItemBytes += bytesDiffering(x, y, {});
            continue;
        }
        const QString name = itemName(before);
        add(change(name, from, to),
            tr(QT_TRANSLATE_NOOP("CharacterDifference", "Move %1")).arg(name), Part::Item);
    }
    for (const std::uint32_t i : changed) {
        const std::uint8_t *x = middleA[i];
        const std::uint8_t *y = middleB[pairOfA[i]];
        itemOf(x, before);
        itemOf(y, after);
        std::array<std::uint8_t, ItemRecordSize> explained{};
        QStringList changes;
        const auto field = [&](const char *label, const QString &was, const QString &is,
                               std::initializer_list<ItemField> fields) {
            if (was == is)
                return;
            changes << tr(QT_TRANSLATE_NOOP("CharacterDifference", "%1 %2 → %3"))
                           .arg(tr(label), was, is);
            for (const ItemField &f : fields)
                explainField(explained, f);
        };
        const auto durability = [](const DiabloItem &item) {
            return QStringLiteral("%1 / %2")
                .arg(item.CurrentDurability())
                .arg(item.MaxDurability());
        };
        field(QT_TRANSLATE_NOOP("CharacterDifference", "Durability"), durability(before),
              durability(after), {ItemFields::CurrentDurability, ItemFields::MaxDurability});
        field(QT_TRANSLATE_NOOP("CharacterDifference", "Identified"), yesNo(before.Identified()),
              yesNo(after.Identified()), {ItemFields::Identified});
        field(QT_TRANSLATE_NOOP("CharacterDifference", "Socketed"), yesNo(before.Socketed()),
              yesNo(after.Socketed()), {ItemFields::Socketed});
        field(QT_TRANSLATE_NOOP("CharacterDifference", "Quantity"),
              QString::number(before.Quantity()), QString::number(after.Quantity()),
              {ItemFields::Quantity});
        field(QT_TRANSLATE_NOOP("CharacterDifference", "Item base type"), itemName(before),
              itemName(after), {ItemFields::ItemType});
        mOtherItemBytes += bytesDiffering(x, y, explained);
        if (changes.isEmpty())
            continue;
        const QString name = itemName(before);
        add(tr(QT_TRANSLATE_NOOP("CharacterDifference", "%1 (%2): %3"))
                .arg(name, PlaceName(before.DecodeLocation()),
                     changes.join(tr(QT_TRANSLATE_NOOP("CharacterDifference", ", ")))),
            tr(QT_TRANSLATE_NOOP("CharacterDifference", "Change %1")).arg(name), Part::Item);
    }
    // Items that are all there, each matched, may still lie in another order in the file.
    std::uint32_t last = 0;
    bool first = true;
    for (const std::uint32_t j : pairOfA) {
        if (j == Unpaired)
            continue;
        if (!first && j < last) {
            add(tr(QT_TRANSLATE_NOOP("CharacterDifference",
                                     "The items lie in another order in the file.")),
                tr(QT_TRANSLATE_NOOP("CharacterDifference", "Item order")));
            break;
        }
        last = j;
        first = false;
    }
}

std::vector<const std::uint8_t *> recordsOf(const ItemList &items)
{
    std::vector<const std::uint8_t *> records;
    records.reserve(items.size());
    items.forEachRecordRun([&records](const std::uint8_t *run, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            records.push_back(run + i * ItemRecordSize);
    });
    return records;
}

} // namespace

CharacterDifference CharacterDifference::Between(const CharacterData &old, const CharacterData &now)
{
    const std::vector<const std::uint8_t *> a = recordsOf(old.Items);
    const std::vector<const std::uint8_t *> b = recordsOf(now.Items);
    CharacterDifference difference;
    difference.mLines = Builder(old, now).Build(a, b);
    return difference;
}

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
    if (mLines.empty())
        return {tr(QT_TRANSLATE_NOOP("CharacterDifference", "No differences."))};
    QStringList texts;
    texts.reserve(qsizetype(mLines.size()));
    for (const DifferenceLine &line : mLines)
        texts << line.text;
    return texts;
}

QString CharacterDifference::StepName() const
{
    const bool itemLines = std::any_of(mLines.begin(), mLines.end(), [](const DifferenceLine &l) {
        return l.part == DifferenceLine::Part::Item;
    });
    std::vector<const DifferenceLine *> counted;
    for (const DifferenceLine &line : mLines) {
        if (line.part != DifferenceLine::Part::ItemCount || !itemLines)
            counted.push_back(&line);
    }
    if (counted.empty())
        return {};
    if (counted.size() == 1)
        return counted.front()->subject;
    return QCoreApplication::translate("CharacterDifference", "%n changes", nullptr,
                                       int(counted.size()));
}
