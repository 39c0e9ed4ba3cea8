/*
 * Builds character data in memory: a filled-in sample, and a copy of a given character with the
 * kind of changes a play makes. ShowcaseCharacter stamps the header, then sets the sheet, the
 * progress and the items in turn; AfterAPlay copies first and then edits the copy. Sheet values
 * and skill levels of the sample go in as text through the commit functions, and require aborts
 * when one is refused. Items of both come from makeItem, which looks their type up by name.
 */
#include "samplecharacters.h"

#include "byteorder.h"
#include "itembasetypes.h"
#include "progress.h"
#include "sheet.h"
#include "skills.h"

#include <QByteArray>

#include <cstdlib>
#include <cstring>

namespace {

// A sample that cannot be built is a programming error of this file: stop at once.
void require(bool condition)
{
    // Unlike assert, this stays in builds with NDEBUG, so calls that do the work, such as
    // CommitSkillLevel, may stand inside the condition.
    if (!condition)
        std::abort();
}

// The ItemType code of the base type whose row in the base type table starts with name,
// e.g. "Crown" for "Crown (0xb4)".
std::uint32_t baseType(const char *name)
{
    const std::size_t length = std::strlen(name);
    for (int code = 0; code < ItemBaseTypeCount; ++code) {
        const char *row = ItemBaseTypes[static_cast<std::size_t>(code)];
        // The " (" has to follow directly, so "Ring" would pass over a row that began "Ring Mail
        // (". The second comparison runs only after the first has matched, which keeps row +
        // length within the row.
        if (std::strncmp(row, name, length) == 0 && std::strncmp(row + length, " (", 2) == 0)
            return static_cast<std::uint32_t>(code);
    }
    require(false);
    // Not reached, as require aborts; it gives the function a value on every path.
    return 0;
}

// Filled by position in the table below: {"Crown", slot(1), 0, 38, 50} is a quantity of 0 and a
// durability of 38 out of 50, and {"Key", place, 12} is a quantity of 12. The type must be the
// full name in the base type table.
struct SampleItem {
    const char *type;
    ItemPosition place;
    std::uint32_t quantity = 0;
    std::uint32_t durability = 0;
    std::uint32_t maxDurability = 0;
    bool socketed = false;
};

DiabloItem makeItem(const SampleItem &sample)
{
    ItemRecord record{};
    record[0] = 'J';
    record[1] = 'M';
    DiabloItem item(record);
    item.SetIdentified(1);
    item.SetSocketed(sample.socketed ? 1 : 0);
    item.SetItemType(baseType(sample.type));
    item.SetQuantity(sample.quantity);
    item.SetCurrentDurability(sample.durability);
    item.SetMaxDurability(sample.maxDurability);
    item.SetLocation(sample.place);
    // Reads the place back, so a position that does not survive being encoded in the record stops
    // the build here.
    require(item.DecodeLocation() == sample.place);
    return item;
}

// Row comes before column, and both count from 0.
ItemPosition grid(ItemLocation location, int row, int column)
{
    return {location, row, column, 0};
}

ItemPosition slot(int number)
{
    return {ItemLocation::Equipped, 0, 0, number};
}

void commit(CharacterData &data, SheetValue value, const char *text)
{
    const CommitResult result = CommitValue(data, value, QString::fromLatin1(text));
    // A result marked goldCapped is refused as well, even when it is ok.
    require(result.ok() && !result.goldCapped);
}

void setSheet(CharacterData &data)
{
    SetCharName(data, QStringLiteral("Isolde"));
    SetAllowedDifficulty(data, 1);
    SetCharClass(data, 3);
    // Committed from top to bottom. Each commit gets the whole data and may be judged by what
    // earlier entries set, so keep the levels first and each maximum ahead of its current value.
    const struct {
        SheetValue value;
        const char *text;
    } values[] = {
        {SheetValue::CharSelectLevel, "27"}, {SheetValue::CharLevel, "27"},
        {SheetValue::Strength, "75"},        {SheetValue::Energy, "25"},
        {SheetValue::Dexterity, "45"},       {SheetValue::Vitality, "75"},
        {SheetValue::MaxLife, "402"},        {SheetValue::Life, "388"},
        {SheetValue::MaxMana, "88"},         {SheetValue::Mana, "88"},
        {SheetValue::MaxStamina, "187"},     {SheetValue::Stamina, "170"},
        {SheetValue::StatPoints, "5"},       {SheetValue::SkillPoints, "1"},
        {SheetValue::Experience, "2750000"}, {SheetValue::Gold, "48250"},
        {SheetValue::StashGold, "120000"},
    };
    for (const auto &entry : values)
        commit(data, entry.value, entry.text);

    const struct {
        int skill;
        const char *level;
    } skills[] = {{0, "1"}, {1, "6"}, {2, "3"}, {5, "1"}, {8, "12"}, {13, "4"}, {20, "1"}};
    for (const auto &entry : skills)
        require(CommitSkillLevel(data, entry.skill, QString::fromLatin1(entry.level)).ok());
}

void setProgress(CharacterData &data)
{
    using namespace QuestFlag;
    constexpr std::uint16_t done = CompletionFlag1 | CompletionFlag2 | QuestStarted;
    HeaderBytes &header = data.CharacterHeader;
    // Normal: every act open and every waypoint found; acts I to III done, act IV under way.
    for (int act = 0; act < Progress::ActCount; ++act) {
        SetActEnabled(header, 0, act, true);
        // Sets one bit for each waypoint of the act: a count of 3 gives (1 << 3) - 1 = 7, binary
        // 111.
        SetWaypointBits(header, 0, act, (1u << WaypointCount(act)) - 1);
    }
    for (int act = 0; act < 3; ++act) {
        for (int quest = 0; quest < QuestCount(act); ++quest)
            SetQuestFlags(header, 0, act, quest, done);
    }
    SetQuestFlags(header, 0, 3, 0, done | Stage1 | Stage2);
    SetQuestFlags(header, 0, 3, 1, QuestStarted | Stage1 | ReturnForReward);
    // Comes after the quest flags above, so that they cannot overwrite what it sets.
    ApplyCowLevelPreset(header, 0);
    // Nightmare: act I begun.
    SetWaypointBits(header, 1, 0, 0x07);
    SetQuestFlags(header, 1, 0, 0, done);
    SetQuestFlags(header, 1, 0, 1, QuestStarted | Stage1);
}

void setItems(CharacterData &data)
{
    using L = ItemLocation;
    const SampleItem items[] = {
        {"Crown", slot(1), 0, 38, 50},
        {"Amulet", slot(2)},
        {"Plate Mail", slot(3), 0, 52, 60, true},
        {"Long Sword", slot(4), 0, 31, 44},
        {"Kite Shield", slot(5), 0, 29, 30},
        {"Ring", slot(6)},
        {"Belt", slot(8), 0, 12, 14},
        {"Boots", slot(9), 0, 10, 12},
        {"Heavy Gloves", slot(10), 0, 11, 12},
        {"Large Axe", grid(L::Stash, 0, 0), 0, 30, 30},
        {"Short Bow", grid(L::Stash, 0, 2), 0, 20, 20},
        {"Perfect Ruby", grid(L::Stash, 1, 3)},
        {"Skull", grid(L::Stash, 2, 5)},
        {"Broad Sword", grid(L::Stash, 3, 1), 0, 24, 32},
        {"Scroll of Town Portal", grid(L::Inventory, 0, 0)},
        {"Key", grid(L::Inventory, 0, 1), 12},
        {"Arrows", grid(L::Inventory, 1, 0), 200},
        {"Horadric Cube", grid(L::Inventory, 2, 4)},
        {"Chipped Ruby", grid(L::Inventory, 3, 9)},
        {"War Hammer", grid(L::Inventory, 1, 7), 0, 55, 55},
        {"Minor Healing Potion", grid(L::Belt, 0, 0)},
        {"Minor Healing Potion", grid(L::Belt, 0, 1)},
        {"Light Healing Potion", grid(L::Belt, 0, 2)},
        {"Light Healing Potion", grid(L::Belt, 0, 3)},
        {"Minor Mana Potion", grid(L::Belt, 1, 0)},
        {"Light Mana Potion", grid(L::Belt, 1, 1)},
        {"Flawed Topaz", grid(L::Cube, 0, 0)},
        {"Chipped Ruby", grid(L::Cube, 1, 1)},
        {"Skull", grid(L::Cube, 2, 2)},
    };
    for (const SampleItem &sample : items)
        data.Items.push_back(makeItem(sample));
    // The count is a field of its own beside the list, so it is set once the last item is in.
    data.ItemCount = static_cast<std::uint16_t>(data.Items.size());
}

} // namespace

CharacterData ShowcaseCharacter()
{
    CharacterData data;
    le::write32(data.CharacterHeader.data() + Signature::Magic, Signature::MagicValue);
    le::write32(data.CharacterHeader.data() + Signature::Version, Signature::EarlyVersion);
    setSheet(data);
    setProgress(data);
    setItems(data);
    return data;
}

// The character passed in must have items at the two places looked up below, inventory row 0
// column 1 and belt row 0 column 2, or the search aborts; ShowcaseCharacter puts a key and a
// potion there.
CharacterData AfterAPlay(const CharacterData &before)
{
    CharacterData after;
    after.Fixed() = before.Fixed();
    before.Items.ForEachItem([&after](const DiabloItem *item) { after.Items.push_back(*item); });
    const auto raise = [&after](SheetValue value, int by) {
        // Adds to the number as shown and commits the sum as text: for the sample's gold, 48250 +
        // 1200 is committed as "49450". A negative step lowers the value, as for the skill points,
        // 1 to 0.
        const QString raised = QString::number(ShownText(after, value).toLongLong() + by);
        require(CommitValue(after, value, raised).ok());
    };
    raise(SheetValue::CharLevel, 1);
    raise(SheetValue::Gold, 1200);
    raise(SheetValue::SkillPoints, -1);
    // Written straight into the array, past CommitSkillLevel. The sum is an int and is cast back
    // to a byte, so 255 would wrap to 0.
    after.SkillLevels[3] = static_cast<std::uint8_t>(after.SkillLevels[3] + 1);
    // Adds the flag to the word already there, so its other bits stay. The indices count from 0:
    // Nightmare, act II, first quest.
    SetQuestFlags(after.CharacterHeader, 1, 1, 0,
                  GetQuestWord(after.CharacterHeader, 1, 1, 0) | QuestFlag::QuestStarted);
    // The items are found by their place, as the game keeps them.
    const auto at = [&after](const ItemPosition &place) {
        // Gives the index of the first item at the place. An index goes stale once the list
        // changes, so each edit below looks up its own.
        std::size_t index = 0;
        while (index < after.Items.size() && after.Items[index]->DecodeLocation() != place)
            ++index;
        require(index < after.Items.size());
        return index;
    };
    using L = ItemLocation;
    after.Items[at(grid(L::Inventory, 0, 1))]->SetLocation(grid(L::Stash, 1, 0));
    // One item goes here and one comes in next, which leaves the list as long as it was.
    after.Items.erase(at(grid(L::Belt, 0, 2)));
    after.Items.push_back(makeItem({"Short Sword", grid(L::Inventory, 1, 3), 0, 18, 24}));
    // The exclusive or flips the lowest bit whatever it held, so this byte is sure to change.
    after.CharacterHeader[100] ^= 0x01;
    return after;
}
