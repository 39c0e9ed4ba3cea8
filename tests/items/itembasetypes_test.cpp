/*
 * Checks the table of item names that is indexed by the nine-bit item type code. One test guards
 * its size and null rows, one pins chosen rows to the character, and one parses each row to show
 * that the code printed in it equals its index, so a row inserted or dropped in the middle is
 * caught.
 */
#include "itembasetypes.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <cstring>

TEST(ItemBaseTypes, HasOneRowForEveryNineBitCode)
{
    // Nine bits give 2^9 = 512 codes, so any stored item type has a row.
    EXPECT_EQ(ItemBaseTypes.size(), 512u);
    for (const char *row : ItemBaseTypes)
        ASSERT_NE(row, nullptr);
}

TEST(ItemBaseTypes, EdgeRowsReadExactly)
{
    struct Row {
        int code;
        const char *text;
    };
    // The texts are pinned as they stand, with their mixed hex case, quotes and spacing. The picks
    // sit around changes in the table, such as 0xFF to 0x100, where the code grows to three
    // digits, and 0x168 to 0x169, where the named rows end.
    const Row rows[] = {
        {0x000, "Hand Axe (0x00)"},
        {0x00A, "Wand (0x0a)"},
        {0x02A, "Blade (0x2A)"},
        {0x04A, "Short War Bow (0x4a)"},
        {0x04F, "Repeating Crossbow (0x4f)"},
        {0x0B4, "Crown (0xb4)"},
        {0x0C3, "Ancient Armor(0xC3)"},
        {0x0EA, "Mesh Armor(0xEA)"},
        {0x0FE, "Demonhide boots (0xfe)"},
        {0x0FF, "Sharkskin boots (0xFF)"},
        {0x100, "Mesh Boots (0x100)"},
        {0x10B, "Elixir of Mana (0x10B)"},
        {0x10C, "\"Not translated\" (0x10C)"},
        {0x10F, "\"Not translated\" (0x10F)"},
        {0x110, "Stamina potion (0x110)"},
        {0x11F, "Bolts (0x11f)"},
        {0x119, "Ring (0x119)"},
        {0x133, "Unknown (0x133)"},
        {0x14A, "Perfect Saphirre (0x14a)"},
        {0x14E, "Flawless (0x14E)"},
        {0x168, "Perfect Skull (0x168)"},
        {0x169, "Unknown (0x169)"},
        {0x1AB, "Unknown (0x1AB)"},
        {0x1FF, "Unknown (0x1FF)"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.code);
        // STREQ compares characters; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(ItemBaseTypes[std::size_t(r.code)], r.text);
    }
}

TEST(ItemBaseTypes, EveryRowEndsWithItsOwnCode)
{
    // "name (0xNN)" with two digits below 0x100 and three from there on; only two rows lack
    // the blank.
    const QRegularExpression shape(QStringLiteral("^(.+?)( ?)\\(0x([0-9A-Fa-f]+)\\)$"));
    for (int code = 0; code < ItemBaseTypeCount; ++code) {
        SCOPED_TRACE(code);
        const auto m = shape.match(QString::fromLatin1(ItemBaseTypes[std::size_t(code)]));
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(m.captured(3).toInt(nullptr, 16), code);
        EXPECT_EQ(m.captured(3).size(), code < 0x100 ? 2 : 3);
        // The name group is lazy so that the blank lands in group 2. A greedy one would swallow it
        // and leave this group empty for each row.
        EXPECT_EQ(m.captured(2).isEmpty(), code == 0xC3 || code == 0xEA);
        // This holds in one direction: a lower code such as 0x133 may be Unknown too.
        if (code > 0x168) {
            EXPECT_EQ(m.captured(1), QStringLiteral("Unknown"));
        }
    }
}
