/*
 * Fills one folder per fuzz target with small inputs, some whole and some cut short. main makes a
 * Corpus for each target and passes it to a seed function, which builds the bytes and hands them
 * to add, one numbered file per call. The character, location and item file seeds draw in turn
 * from one generator, so the order of those calls, and the number of draws in each, decides the
 * bytes of the later ones.
 */
#include "characterfile.h"
#include "diabloitem.h"
#include "itemfile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <memory>
#include <random>

// Writes the starting inputs of every fuzz target, each made by our own writers, into
// FOLDER/<target>/.

namespace {

class Corpus {
public:
    Corpus(const QString &root, const char *target) : mFolder(root + u'/' + QLatin1String(target))
    {
        QDir().mkpath(mFolder);
    }

    // Names run seed-000, seed-001 and so on, so a second run into the same folder writes over the
    // same files. A failed open or a short write ends the program.
    void add(const QByteArray &bytes)
    {
        QFile f(mFolder + QStringLiteral("/seed-%1").arg(mCount++, 3, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
            std::exit(1);
        }
    }

    [[nodiscard]] int count() const { return mCount; }

private:
    QString mFolder;
    int mCount = 0;
};

ItemRecord randomRecord(std::mt19937 &rng)
{
    ItemRecord r;
    for (auto &b : r)
        b = static_cast<std::uint8_t>(rng());
    return r;
}

void characterSeeds(Corpus &c, std::mt19937 &rng)
{
    const std::uint32_t all = Presence::StatPoints | Presence::SkillPoints | Presence::Experience |
                              Presence::Gold | Presence::StashGold;
    struct Shape {
        std::uint32_t flags;
        int items;
        int trailing;
    };
    const Shape shapes[] = {{0, 0, 0},    {all, 0, 0},        {Presence::Gold, 3, 10},
                            {all, 2, 26}, {0xFFFFFFFF, 1, 1}, {Presence::StatPoints, 5, 0}};
    for (const Shape &s : shapes) {
        CharacterData m;
        // A second draw is made only when the first divides by 4, so about three quarters of the
        // header bytes are zero.
        for (auto &b : m.CharacterHeader)
            b = static_cast<std::uint8_t>(rng() % 4 == 0 ? rng() : 0);
        m.SetStatPresenceFlags(s.flags);
        // The Has members repeat what s.flags says, so that they agree with the flags set above.
        m.HasStatPoints = s.flags & Presence::StatPoints;
        m.HasSkillPoints = s.flags & Presence::SkillPoints;
        m.HasExperience = s.flags & Presence::Experience;
        m.HasGold = s.flags & Presence::Gold;
        m.HasStashGold = s.flags & Presence::StashGold;
        m.Gold = 1000;
        m.Experience = 123456;
        // Kept equal by hand to the number of records the loop below appends.
        m.ItemCount = static_cast<std::uint16_t>(s.items);
        for (int i = 0; i < s.items; ++i)
            m.Items.emplace_back(randomRecord(rng));
        m.TrailingCount = s.trailing;
        c.add(CharacterFileBytes(m));
    }
    CharacterData empty;
    const QByteArray zero = CharacterFileBytes(empty);
    // Ends the file at several lengths, starting with no bytes at all; left() gives the whole
    // array when it is shorter than the size asked for.
    for (int size : {0, 100, 564, 581, 600})
        c.add(zero.left(size));
}

void locationSeeds(Corpus &c, std::mt19937 &rng)
{
    // Each grid position is in the last column of its container, such as column 5 of the 6 in the
    // stash.
    const ItemPosition positions[] = {{ItemLocation::Stash, 3, 5, 0},
                                      {ItemLocation::Inventory, 2, 9, 0},
                                      {ItemLocation::Belt, 1, 3, 0},
                                      {ItemLocation::Cube, 3, 2, 0},
                                      {ItemLocation::Equipped, 0, 0, 4}};
    for (const ItemPosition &p : positions) {
        DiabloItem item(randomRecord(rng));
        item.SetLocation(p);
        QByteArray bytes(reinterpret_cast<const char *>(item.RawBytes.data()), ItemRecordSize);
        // The location target takes its positions from the bytes after the record: 8 for the four
        // grids, 1 for the slot, 1 for the location kind and 12 for three whole ints, 22 in all.
        for (int i = 0; i < 24; ++i)
            bytes += static_cast<char>(rng());
        c.add(bytes);
    }
}

void itemFileSeeds(Corpus &c, std::mt19937 &rng)
{
    for (const char *text : {"", "Stone of Jordan", "two\nlines"}) {
        DiabloItem item(randomRecord(rng));
        item.SetRows(2);
        item.SetColumns(1);
        item.SetDescription(text);
        const QByteArray bytes = ItemFileBytes(item);
        c.add(bytes);
        // Stops inside the row count, which starts at byte 27: three of its four bytes remain.
        c.add(bytes.left(30));
        // "Stone of Jordan" becomes "Sto", a zero and "after": 9 bytes where 15 were written, and
        // the description read back ends at the zero.
        c.add(bytes.left(ItemFile::FixedSize + 3) + QByteArray(1, '\0') + "after");
    }
}

void conversionSeeds(Corpus &c)
{
    // Includes both ends of the 32-bit range, a trailing blank that must be refused, and 1e-5000,
    // which must give zero.
    const char *texts[] = {"0",         "  42",       "-2147483648", "2147483647", "+7",
                           "$FFFFFFFF", "0x7fffffff", "x1F",         "X0",         "12 ",
                           "1.5",       "-0,25",      "1e10",        ".5",         "3.E+4",
                           "1e-5000",   "9e4932",     "-0",          "",           "1,5e-3"};
    // First bytes cycle through 0, 2, 4 and 6, so a text's place in the list picks its separator;
    // inserting one shifts those after it.
    int i = 0;
    for (const char *text : texts) {
        // The first byte picks Latin-1 text and one of the decimal separators.
        c.add(QByteArray(1, static_cast<char>((i++ % 4) << 1)) + text);
    }
}

} // namespace

// Registry files as Wine writes them, with the game's keys and without.
void registrySeeds(Corpus &corpus)
{
    // Four backslashes here are two in the file, where each backslash of a path is itself escaped.
    corpus.add(QByteArrayLiteral("WINE REGISTRY Version 2\n;; All keys relative to "
                                 "\\\\User\\S-1-5-21-0-0-0-1000\n\n#arch=win64\n\n"
                                 "[Software\\\\Blizzard Entertainment\\\\Diablo II] "
                                 "1798934118\n#time=1dd9b14b88999d6\n\"Save Path\"="
                                 "\"C:\\\\Program Files\\\\Diablo II\\\\Save\\\\\"\n"));
    // No header line, CRLF line ends, a str(2) value, a character escape and a value that is not
    // text.
    corpus.add(QByteArrayLiteral("[Software\\\\Wow6432Node\\\\Blizzard Entertainment\\\\"
                                 "Diablo II] 1\r\n\"InstallPath\"=str(2):\"D:\\\\Games\\\\"
                                 "D2\\x00e9\"\r\n\"Other\"=dword:00000001\r\n"));
    corpus.add(QByteArrayLiteral("[Software\\\\Wine] 1\n\"Version\"=\"win10\"\n"));
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString root = QFile::decodeName(argv[1]);
    // A fixed seed gives the same bytes on every run.
    std::mt19937 rng(2026);
    Corpus character(root, "fuzz_character_file");
    characterSeeds(character, rng);
    // The same characters, for the lists of their differences.
    std::mt19937 sameRng(2026);
    Corpus difference(root, "fuzz_difference");
    characterSeeds(difference, sameRng);
    Corpus location(root, "fuzz_item_location");
    locationSeeds(location, rng);
    Corpus itemFile(root, "fuzz_item_file");
    itemFileSeeds(itemFile, rng);
    Corpus conversion(root, "fuzz_conversion");
    conversionSeeds(conversion);
    Corpus registry(root, "fuzz_wine_registry");
    registrySeeds(registry);
    std::printf("seed corpus: %d character files, %d records, %d item files, %d texts\n",
                character.count(), location.count(), itemFile.count(), conversion.count());
    return 0;
}
