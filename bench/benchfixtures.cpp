/*
 * Builds a synthetic character in memory, serialises it with CharacterFileBytes and keeps the
 * results as files in one temporary folder. The path functions go through writtenOnce, which
 * writes a file on the first request and afterwards only returns its path, while the bytes
 * functions build anew on each call. The character's values come from constants and the item
 * index, with nothing random. A failure to make the folder or a file aborts the process.
 */
#include "benchfixtures.h"

#include "byteorder.h"
#include "characterfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace BenchFixtures {

namespace {

// The places an item of a typical character takes, in turn: every equipment slot, every cell
// of the stash, then cells of the inventory, the belt and the cube. The sixty items of the
// typical character fill the equipment and the stash, and part of the inventory.
ItemPosition positionFor(int index)
{
    // The index wraps after 102 places, so item 102 shares the place of item 0. Each step
    // subtracts the size of the area just passed: index 59 becomes 49, then 25, which in the
    // inventory gives 25 / 10 = 2 and 25 % 10 = 5.
    constexpr int Equipped = 10, Stash = 24, Inventory = 40, Belt = 16, Cube = 12;
    int n = index % (Equipped + Stash + Inventory + Belt + Cube);
    if (n < Equipped)
        return {ItemLocation::Equipped, 0, 0, n + 1};
    n -= Equipped;
    if (n < Stash)
        return {ItemLocation::Stash, n / 6, n % 6, 0};
    n -= Stash;
    if (n < Inventory)
        return {ItemLocation::Inventory, n / 10, n % 10, 0};
    n -= Inventory;
    if (n < Belt)
        return {ItemLocation::Belt, n / 4, n % 4, 0};
    n -= Belt;
    return {ItemLocation::Cube, n / 3, n % 3, 0};
}

std::unique_ptr<DiabloItem> makeItem(int index)
{
    auto item = std::make_unique<DiabloItem>();
    item->RawBytes[0] = 'J';
    item->RawBytes[1] = 'M';
    item->RawBytes[25] = 0x08; // placed by SetLocation below; byte 26 set so it is no cube item
    item->RawBytes[26] = 0x01;
    item->SetIdentified(index % 3 != 0);
    // Types step by 37 and wrap at 512: index 13 gives 481, index 14 gives 518 and so 6.
    item->SetItemType(static_cast<std::uint32_t>(index * 37 % 512));
    item->SetQuantity(static_cast<std::uint32_t>(index % 40));
    item->SetMaxDurability(static_cast<std::uint32_t>(20 + index % 200));
    // This stays within 10 to 19, below the smallest maximum of 20.
    item->SetCurrentDurability(static_cast<std::uint32_t>(10 + index % 10));
    item->SetLocation(positionFor(index));
    return item;
}

CharacterData typicalCharacter(int records)
{
    CharacterData m;
    auto *h = m.CharacterHeader.data();
    le::write32(h + Signature::Magic, Signature::MagicValue);
    le::write32(h + Signature::Version, Signature::EarlyVersion);
    const char name[] = "Benchmarker";
    // sizeof counts the terminating zero, so 12 bytes are copied.
    std::copy(name, name + sizeof name, h + Header::CharName);
    h[Header::ProgressByte] = 0x08;
    le::write16(h + Header::CharClass, 1);
    le::write16(h + Header::CharSelectLevel, 42);
    for (int d = 0; d < 3; ++d)
        le::write32(h + Header::WaypointWords[d], 0x1FF);
    le::write32(h + Header::Strength, 60);
    le::write32(h + Header::Energy, 120);
    le::write32(h + Header::Dexterity, 45);
    le::write32(h + Header::Vitality, 80);
    // The flags and the Has members name the same five values and are set together so that they
    // agree.
    m.SetStatPresenceFlags(Presence::StatPoints | Presence::SkillPoints | Presence::Experience |
                           Presence::Gold | Presence::StashGold);
    m.HasStatPoints = m.HasSkillPoints = m.HasExperience = m.HasGold = m.HasStashGold = true;
    m.StatPoints = 5;
    m.SkillPoints = 2;
    m.Experience = 3'500'000;
    m.Gold = 42'000;
    m.StashGold = 150'000;
    auto *v = m.VitalsBlock.data();
    le::write32(v + Vitals::MaxLife, 420);
    le::write32(v + Vitals::Life, 400);
    le::write32(v + Vitals::MaxMana, 300);
    le::write32(v + Vitals::Mana, 280);
    le::write16(v + Vitals::MaxStamina, 180);
    le::write16(v + Vitals::Stamina, 170);
    le::write32(v + Vitals::CharLevel, 42);
    for (int s = 0; s < SkillCount; ++s)
        m.SkillLevels[std::size_t(s)] = static_cast<std::uint8_t>(s % 7);
    m.SkillsTag = {'i', 'f'};
    m.ItemsTag = {'J', 'M'};
    // The count is 16 bits wide; without the clamp, 65536 records would be cast to 0.
    m.ItemCount = static_cast<std::uint16_t>(std::min(records, 0xFFFF));
    m.Items.reserve(std::size_t(records));
    for (int i = 0; i < records; ++i)
        m.Items.push_back(makeItem(i));
    m.TrailingCount = TypicalTrailingCount;
    for (int i = 0; i < TypicalTrailingCount; ++i)
        m.TrailingBytes[std::size_t(i)] = static_cast<std::uint8_t>(0xE0 + i);
    return m;
}

QTemporaryDir &folder()
{
    // Made on first use and removed with its contents when the process exits normally.
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    return dir;
}

// The cache is keyed by name alone: the name has to differ whenever records does, or the first
// file is returned again.
QString writtenOnce(const QString &name, QByteArray (*build)(int), int records)
{
    static std::map<QString, QString> written;
    const auto found = written.find(name);
    if (found != written.end())
        return found->second;
    const QString path = folder().filePath(name);
    QFile file(path);
    const QByteArray bytes = build(records);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    written.emplace(name, path);
    return path;
}

} // namespace

QByteArray TypicalCharacterBytes()
{
    return CharacterBytesWithItems(TypicalItemCount);
}

QByteArray CharacterBytesWithItems(int records)
{
    return CharacterFileBytes(typicalCharacter(records));
}

QString TypicalCharacterPath()
{
    return writtenOnce(QStringLiteral("typical.d2s"), CharacterBytesWithItems, TypicalItemCount);
}

QString CharacterPathWithItems(int records)
{
    return writtenOnce(QStringLiteral("items-%1.d2s").arg(records), CharacterBytesWithItems,
                       records);
}

QString OutputPath(const QString &name)
{
    // Only a path is made, not a file. A name equal to a fixture's would let a benchmark overwrite
    // that fixture, which writtenOnce would go on returning.
    return folder().filePath(name);
}

} // namespace BenchFixtures
