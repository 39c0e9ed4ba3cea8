#include "characterfile.h"
#include "filereader.h"
#include "support/faultfolders.h"
#include "support/faultmatrix.h"
#include "support/randomcharacter.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

TEST(CharacterSaveFaults, EveryFailedSaveNamesItsStepAndKeepsTheOldFile)
{
    // About 970 KB: four buffers of writes.
    const CharacterData m = RandomCharacter(7, {36000, 5, Presence::Gold});
    const faultmatrix::Expected expected{WriteFailure::CouldNotWrite, [](std::int64_t offset) {
                                             return offset < Header::Size
                                                        ? WriteFailure::HeaderFailed
                                                        : WriteFailure::ErrorWriting;
                                         }};
    faultmatrix::Runner runner([&m](const QString &path) { return WriteCharacterFile(path, m); },
                               CharacterFileBytes(m), expected);
    const faultmatrix::Tally tally = runner.run();
    faultmatrix::report("character save", tally);
    EXPECT_TRUE(tally.problems.empty());
    EXPECT_EQ(tally.intact, tally.injected);
    EXPECT_GE(tally.injected, 10);
}

// The writer reserved room for the trailing count as held, before limiting it to the 26
// bytes there can be: a model with a wild count asked for gigabytes.
TEST(CharacterSaveFaults, AWildTrailingCountReservesNoRoomForIt)
{
    CharacterData m;
    m.TrailingCount = std::numeric_limits<std::int32_t>::max();
    const QByteArray bytes = CharacterFileBytes(m);
    EXPECT_EQ(bytes.size(), 645 + MaxTrailingBytes);
    EXPECT_LT(bytes.capacity(), 4096);
    m.TrailingCount = -5;
    EXPECT_EQ(CharacterFileBytes(m).size(), 645);
}

namespace {

// Files the reader takes in several kinds of reads: shorter than the fixed blocks, exactly
// them with every optional value, and many item records over several chunks with trailing
// bytes.
std::vector<QByteArray> readFaultFiles()
{
    CharacterData all;
    all.SetStatPresenceFlags(Presence::StatPoints | Presence::SkillPoints | Presence::Experience |
                             Presence::Gold | Presence::StashGold);
    all.HasStatPoints = all.HasSkillPoints = all.HasExperience = all.HasGold = all.HasStashGold =
        true;
    return {CharacterFileBytes(CharacterData{}).left(100), CharacterFileBytes(all),
            CharacterFileBytes(RandomCharacter(3, {9000, 11, Presence::Gold}))};
}

} // namespace

// A read that fails (a bad sector, a dropped network share) is no end of the file: failing
// the first read, any one in the middle or the last, the open fails and the model stays as it
// was, where the reader used to take the failure for the end and show a short character,
// which the next save made the whole file.
TEST(CharacterReadFaults, AReadThatFailsAnywhereFailsTheOpen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("hero.d2s");
    int opens = 0;
    for (const QByteArray &bytes : readFaultFiles()) {
        SCOPED_TRACE(bytes.size());
        ASSERT_TRUE(faultfolders::writeAll(path, bytes));
        std::size_t reads = 0;
        SetReadFaultHook([&reads](std::int64_t, std::int64_t) { return ++reads > 0; });
        CharacterData whole;
        ASSERT_TRUE(ReadCharacterFile(path, whole));
        SetReadFaultHook({});
        ASSERT_EQ(CharacterFileBytes(whole).left(bytes.size()), bytes);
        ASSERT_GE(reads, 3u);
        for (std::size_t n = 0; n < reads; ++n) {
            SCOPED_TRACE(n);
            std::size_t call = 0;
            SetReadFaultHook([&](std::int64_t, std::int64_t) { return call++ != n; });
            CharacterData m;
            m.Gold = 123;
            m.Items.push_back(std::make_unique<DiabloItem>(ItemRecord{}));
            EXPECT_FALSE(ReadCharacterFile(path, m));
            SetReadFaultHook({});
            EXPECT_EQ(m.Gold, 123);
            EXPECT_EQ(m.Items.size(), 1u);
            ++opens;
        }
        // The format check reads the first eight bytes: when that read fails, so does it.
        SetReadFaultHook([](std::int64_t, std::int64_t) { return false; });
        EXPECT_EQ(CharacterFileFormat(path).kind, SaveFormat::Kind::Unreadable);
        SetReadFaultHook({});
    }
    std::printf("[ figures  ] %d opens with one failing read, every one refused\n", opens);
}

// The same with a read the system itself fails: /proc/self/mem is a regular file of size 0
// whose first bytes cannot be read (EIO).
TEST(CharacterReadFaults, AReadTheSystemFailsFailsTheOpen)
{
    const QString mem = QStringLiteral("/proc/self/mem");
    if (!QFileInfo(mem).isFile())
        GTEST_SKIP() << "no /proc/self/mem here";
    CharacterData m;
    m.Gold = 7;
    EXPECT_FALSE(ReadCharacterFile(mem, m));
    EXPECT_EQ(m.Gold, 7);
    EXPECT_EQ(CharacterFileFormat(mem).kind, SaveFormat::Kind::Unreadable);
}
