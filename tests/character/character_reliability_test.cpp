#include "characterfile.h"
#include "support/faultmatrix.h"
#include "support/randomcharacter.h"

#include <gtest/gtest.h>

#include <limits>

TEST(CharacterSaveFaults, EveryFailedSaveNamesItsStepAndKeepsTheOldFile)
{
    // About 324 KB: six 64 KB pieces after the header.
    const CharacterData m = RandomCharacter(7, {12000, 5, Presence::Gold});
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
