#include "diabloitem.h"
#include "filereader.h"
#include "itemfile.h"
#include "support/faultfolders.h"
#include "support/faultmatrix.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

ItemRecord countingRecord()
{
    ItemRecord r;
    for (int i = 0; i < ItemRecordSize; ++i)
        r[std::size_t(i)] = static_cast<std::uint8_t>(0x11 * i + 3);
    return r;
}

void exportFaults(const DiabloItem &item, const char *what)
{
    const faultmatrix::Expected expected{ItemFileFailure::OpenFailed,
                                         [](std::int64_t) { return ItemFileFailure::WriteFailed; }};
    faultmatrix::Runner runner([&item](const QString &path) { return WriteItemFile(path, item); },
                               ItemFileBytes(item), expected);
    const faultmatrix::Tally tally = runner.run();
    faultmatrix::report(what, tally);
    EXPECT_TRUE(tally.problems.empty());
    EXPECT_EQ(tally.intact, tally.injected);
}

} // namespace

TEST(ItemExportFaults, EveryFailedExportNamesItAndKeepsTheOldFile)
{
    DiabloItem item(countingRecord());
    item.SetDescription("Stone of Jordan");
    exportFaults(item, "item export");

    // A description long enough for the export to take several writes.
    DiabloItem big(countingRecord());
    big.SetDescription(QByteArray(300 * 1024, 'd'));
    exportFaults(big, "item export, long description");
}

// SetLocation worked out the place as row * 64 + column * 2 in int: a wild row overflowed,
// which is undefined. The place is an 8-bit sum; only location bits change.
TEST(ItemLocationRegression, AnyRowAndColumnGiveAByteAndTouchOnlyLocationBits)
{
    constexpr int Min = std::numeric_limits<int>::min();
    constexpr int Max = std::numeric_limits<int>::max();
    struct Case {
        ItemLocation location;
        int row;
        int column;
        std::uint8_t place; // bits 1 to 7 of byte 15
    };
    const Case cases[] = {
        {ItemLocation::Stash, Min, Min, 0x00}, {ItemLocation::Inventory, Max, Max, 0xBE},
        {ItemLocation::Cube, -1, -2, 0xBC},    {ItemLocation::Belt, Max, 1, 0xFA},
        {ItemLocation::Belt, Min, Max, 0xFE},  {ItemLocation::Stash, 4, 16, 0x20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.location));
        DiabloItem item(countingRecord());
        const ItemRecord before = item.RawBytes;
        item.SetLocation({c.location, c.row, c.column, 0});
        EXPECT_EQ(item.RawBytes[15] & 0xFE, c.place);
        for (int i = 0; i < ItemRecordSize; ++i)
            EXPECT_EQ((item.RawBytes[i] ^ before[i]) & ~LocationBitsMask(i), 0) << "byte " << i;
    }
}

// A read of an item file that fails is no short file: failing the read of the fixed fields or
// the one of the description gives no item, where a partial one used to be loaded.
TEST(ItemReadFaults, AReadThatFailsAnywhereGivesNoItem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ring.item");
    DiabloItem item(countingRecord());
    item.SetDescription("Stone of Jordan");
    ASSERT_TRUE(faultfolders::writeAll(path, ItemFileBytes(item)));
    std::size_t reads = 0;
    SetReadFaultHook([&reads](std::int64_t, std::int64_t) { return ++reads > 0; });
    ASSERT_TRUE(ReadItemFile(path));
    SetReadFaultHook({});
    ASSERT_EQ(reads, 2u);
    for (std::size_t n = 0; n < reads; ++n) {
        std::size_t call = 0;
        SetReadFaultHook([&](std::int64_t, std::int64_t) { return call++ != n; });
        EXPECT_FALSE(ReadItemFile(path)) << "read " << n;
        SetReadFaultHook({});
    }
    // A read the system fails: /proc/self/mem cannot be read at its start (EIO).
    if (QFileInfo(QStringLiteral("/proc/self/mem")).isFile()) {
        EXPECT_FALSE(ReadItemFile(QStringLiteral("/proc/self/mem")));
    }
}
