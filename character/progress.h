#pragma once

#include "characterfile.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <span>

// Act access, waypoints and quest progress, per difficulty, inside the header.
//
// Each difficulty d (0 Normal, 1 Nightmare, 2 Hell) has a 96-byte quest block and a 32-bit
// waypoint word. Act a (0 to 3 for acts I to IV) owns 16 bytes of the block: the act byte at
// block offset 16a, three bytes nobody interprets, then one 16-bit quest word per quest.
// Block bytes 64 to 95 belong to no act. In the waypoint word act a owns bits 9a to 9a+8;
// act IV starts at bit 27, so only five of its nine bits fit in the word.
//
// The operations take indices that are in range (see IsProgressIndex and IsQuestIndex). With
// any other index a getter returns 0 or false and a setter changes nothing, so no byte
// outside the quest blocks and waypoint words is ever read or written.

using HeaderBytes = std::array<std::uint8_t, Header::Size>;

namespace Progress {
inline constexpr int DifficultyCount = 3;
inline constexpr int ActCount = 4;
inline constexpr int WaypointBoxCount = 9; // waypoint bits per act
inline constexpr int MaxQuestCount = 6;
inline constexpr int ActBytes = 16;      // an act's share of a quest block
inline constexpr int ActEnabledByte = 0; // block offset within the act's share
inline constexpr int QuestWords = 4;     // first quest word within the act's share
inline constexpr std::uint32_t WaypointBitsMask = 0x1FF;
} // namespace Progress

// The eleven bits of a quest word that the editor shows and writes. Bits 7, 8, 9, 13 and 14
// are not flags and are carried unchanged.
namespace QuestFlag {
inline constexpr std::uint16_t CompletionFlag1 = 1u << 0;
inline constexpr std::uint16_t ReturnForReward = 1u << 1;
inline constexpr std::uint16_t QuestStarted = 1u << 2;
inline constexpr std::uint16_t Stage4 = 1u << 3;
inline constexpr std::uint16_t Stage1 = 1u << 4;
inline constexpr std::uint16_t Stage2 = 1u << 5;
inline constexpr std::uint16_t Stage3 = 1u << 6;
inline constexpr std::uint16_t Stage5 = 1u << 10;
inline constexpr std::uint16_t Stage6 = 1u << 11;
inline constexpr std::uint16_t CompletionFlag2 = 1u << 12;
inline constexpr std::uint16_t QuestCompletedMultiplayer = 1u << 15;

// 0x7F of the low byte and 0x9C of the high byte.
inline constexpr std::uint16_t Mask = CompletionFlag1 | ReturnForReward | QuestStarted | Stage4 |
                                      Stage1 | Stage2 | Stage3 | Stage5 | Stage6 | CompletionFlag2 |
                                      QuestCompletedMultiplayer;
} // namespace QuestFlag

// The flags the COW LEVEL preset leaves set in act I's "The Search for Cain"; the other
// flags are cleared.
inline constexpr int CowLevelAct = 0;
inline constexpr int CowLevelQuest = 3;
inline constexpr std::uint16_t CowLevelPreset =
    QuestFlag::ReturnForReward | QuestFlag::QuestStarted | QuestFlag::Stage4 |
    QuestFlag::CompletionFlag2 | QuestFlag::QuestCompletedMultiplayer;

// The quest group's boxes in the order it shows them, each with the flag it shows and its
// caption, in English (translated in the context "Progress").
struct QuestFlagBox {
    std::uint16_t flag;
    const char *caption;
};
inline constexpr QuestFlagBox QuestFlagBoxes[] = {
    {QuestFlag::QuestStarted, QT_TRANSLATE_NOOP("Progress", "Quest Started")},
    {QuestFlag::CompletionFlag1, QT_TRANSLATE_NOOP("Progress", "Completion Flag 1")},
    {QuestFlag::CompletionFlag2, QT_TRANSLATE_NOOP("Progress", "Completion Flag 2")},
    {QuestFlag::ReturnForReward,
     QT_TRANSLATE_NOOP("Progress", "Return for reward (free imbues and hirelings:)")},
    {QuestFlag::Stage1, QT_TRANSLATE_NOOP("Progress", "Stage 1 (for multi-part quests)")},
    {QuestFlag::Stage2, QT_TRANSLATE_NOOP("Progress", "Stage 2")},
    {QuestFlag::Stage3, QT_TRANSLATE_NOOP("Progress", "Stage 3")},
    {QuestFlag::Stage4, QT_TRANSLATE_NOOP("Progress", "Stage 4")},
    {QuestFlag::Stage5, QT_TRANSLATE_NOOP("Progress", "Stage 5")},
    {QuestFlag::Stage6, QT_TRANSLATE_NOOP("Progress", "Stage 6")},
    {QuestFlag::QuestCompletedMultiplayer,
     QT_TRANSLATE_NOOP("Progress", "Quest Completed (multiplayer)")},
};

// The act selector's entries, acts I to IV, and the caption of the act's box.
inline constexpr const char *ActNames[Progress::ActCount] = {"I", "II", "III", "IV"};
inline constexpr const char *ActEnabledCaption = QT_TRANSLATE_NOOP("Progress", "Enabled");

// Captions of waypoint boxes 1 to 9 per act; act IV has three waypoints.
extern const std::array<std::span<const char *const>, Progress::ActCount> WaypointNames;
// The quests of each act in file order; act IV has three.
extern const std::array<std::span<const char *const>, Progress::ActCount> QuestNames;

[[nodiscard]] int WaypointCount(int act);
[[nodiscard]] int QuestCount(int act);

[[nodiscard]] bool IsProgressIndex(int difficulty, int act);
[[nodiscard]] bool IsQuestIndex(int difficulty, int act, int quest);

// Header offsets of an act's byte and of a quest word.
[[nodiscard]] int ActEnabledOffset(int difficulty, int act);
[[nodiscard]] int QuestWordOffset(int difficulty, int act, int quest);

// Act I always counts as enabled, whatever its byte holds.
[[nodiscard]] bool IsActEnabled(const HeaderBytes &header, int difficulty, int act);
// On sets bit 0 of the act byte and keeps its other bits; off clears the whole byte.
void SetActEnabled(HeaderBytes &header, int difficulty, int act, bool on);

// The act's nine bits of the waypoint word, waypoint k in bit k-1. For act IV only result
// bits 0 to 4 come from the word (word bits 27 to 31).
[[nodiscard]] std::uint32_t GetWaypointBits(const HeaderBytes &header, int difficulty, int act);
// Stores the act's bits; for act IV argument bits 5 to 8 have no room and are dropped.
void SetWaypointBits(HeaderBytes &header, int difficulty, int act, std::uint32_t bits);

[[nodiscard]] std::uint16_t GetQuestWord(const HeaderBytes &header, int difficulty, int act,
                                         int quest);
// Stores the eleven QuestFlag bits of flags; the word's other bits keep their values.
void SetQuestFlags(HeaderBytes &header, int difficulty, int act, int quest, std::uint16_t flags);
// SetQuestFlags(difficulty, act I, "The Search for Cain", CowLevelPreset).
void ApplyCowLevelPreset(HeaderBytes &header, int difficulty);
