/*
 * Reads and edits act access, waypoints and quest words directly in the header bytes, so there is
 * no decoded copy to keep in step. The getters and setters check their indices before an offset or
 * shift is computed from them. Waypoint and quest setters read the whole word, replace the bits
 * they own and write it back, which leaves the neighbouring bits intact.
 */
#include "progress.h"

#include "byteorder.h"

namespace {

std::uint8_t *waypointWord(HeaderBytes &header, int difficulty)
{
    return header.data() + Header::WaypointWords[difficulty];
}

const std::uint8_t *waypointWord(const HeaderBytes &header, int difficulty)
{
    return header.data() + Header::WaypointWords[difficulty];
}

// Computed in 32 bits: for act IV the mask's upper four bits fall off the word.
std::uint32_t waypointMask(int act)
{
    return Progress::WaypointBitsMask << (Progress::WaypointBoxCount * act);
}

} // namespace

int WaypointCount(int act)
{
    if (act < 0 || act >= Progress::ActCount)
        return 0;
    return int(WaypointNames[std::size_t(act)].size());
}

int QuestCount(int act)
{
    if (act < 0 || act >= Progress::ActCount)
        return 0;
    return int(QuestNames[std::size_t(act)].size());
}

bool IsProgressIndex(int difficulty, int act)
{
    return difficulty >= 0 && difficulty < Progress::DifficultyCount && act >= 0 &&
           act < Progress::ActCount;
}

bool IsQuestIndex(int difficulty, int act, int quest)
{
    // QuestCount supplies the act's own limit: quest 3 is accepted for act index 0, which has six
    // quests, but not for act index 3, which has three.
    return IsProgressIndex(difficulty, act) && quest >= 0 && quest < QuestCount(act);
}

int ActEnabledOffset(int difficulty, int act)
{
    return Header::QuestBlocks + Header::QuestBlockSize * difficulty + Progress::ActBytes * act +
           Progress::ActEnabledByte;
}

// Does no range check, so the indices must be validated first. Difficulty 2, act 1, quest 2 gives
// 2*96 + 16 + 4 + 2*2 = 216 bytes past Header::QuestBlocks.
int QuestWordOffset(int difficulty, int act, int quest)
{
    return Header::QuestBlocks + Header::QuestBlockSize * difficulty + Progress::ActBytes * act +
           Progress::QuestWords + 2 * quest;
}

bool IsActEnabled(const HeaderBytes &header, int difficulty, int act)
{
    if (!IsProgressIndex(difficulty, act))
        return false;
    return act == 0 || header[std::size_t(ActEnabledOffset(difficulty, act))] != 0;
}

void SetActEnabled(HeaderBytes &header, int difficulty, int act, bool on)
{
    if (!IsProgressIndex(difficulty, act))
        return;
    std::uint8_t &byte = header[std::size_t(ActEnabledOffset(difficulty, act))];
    // Off writes 0 because IsActEnabled accepts any nonzero byte: clearing just bit 0 of 0x03
    // would leave 0x02, which still reads as enabled.
    byte = on ? std::uint8_t(byte | 0x01) : std::uint8_t(0x00);
}

std::uint32_t GetWaypointBits(const HeaderBytes &header, int difficulty, int act)
{
    if (!IsProgressIndex(difficulty, act))
        return 0;
    const std::uint32_t word = le::read32(waypointWord(header, difficulty));
    return (word >> (Progress::WaypointBoxCount * act)) & Progress::WaypointBitsMask;
}

void SetWaypointBits(HeaderBytes &header, int difficulty, int act, std::uint32_t bits)
{
    if (!IsProgressIndex(difficulty, act))
        return;
    const std::uint32_t word = le::read32(waypointWord(header, difficulty));
    const std::uint32_t mask = waypointMask(act);
    // Masking after the shift keeps surplus argument bits out of the next act: for act 0, 0x3FF is
    // placed as 0x1FF.
    const std::uint32_t placed = (bits << (Progress::WaypointBoxCount * act)) & mask;
    le::write32(waypointWord(header, difficulty), (word & ~mask) | placed);
}

std::uint16_t GetQuestWord(const HeaderBytes &header, int difficulty, int act, int quest)
{
    if (!IsQuestIndex(difficulty, act, quest))
        return 0;
    return le::read16(header.data() + QuestWordOffset(difficulty, act, quest));
}

void SetQuestFlags(HeaderBytes &header, int difficulty, int act, int quest, std::uint16_t flags)
{
    if (!IsQuestIndex(difficulty, act, quest))
        return;
    std::uint8_t *p = header.data() + QuestWordOffset(difficulty, act, quest);
    const std::uint16_t word = le::read16(p);
    // With word 0x2380 and flags 0x0001, the bits outside the mask keep 0x2380 and the stored
    // result is 0x2381.
    le::write16(p, std::uint16_t((word & ~QuestFlag::Mask) | (flags & QuestFlag::Mask)));
}

void ApplyCowLevelPreset(HeaderBytes &header, int difficulty)
{
    SetQuestFlags(header, difficulty, CowLevelAct, CowLevelQuest, CowLevelPreset);
}
