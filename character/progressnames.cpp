/*
 * Holds the waypoint and quest captions of each act and publishes them as spans over constant
 * arrays. The span sizes are also what WaypointCount and QuestCount return, so adding or removing
 * a quest caption changes which quest indices are accepted.
 */
#include "progress.h"

namespace {

// Waypoint k of an act is bit k-1 of the act's waypoint bits.
constexpr const char *ActIWaypoints[] = {
    "Rogue Encampment", "Cold Plains", "Stony Field",    "Dark Wood", "Black Marsh",
    "Outer Cloister",   "Jail",        "Inner Cloister", "Catacombs",
};
constexpr const char *ActIIWaypoints[] = {
    "Lut Gholein", "Sewers",         "Dry Hills",        "Halls of the Dead",  "Far Oasis",
    "Lost City",   "Pallace Cellar", "Arcane Sanctuary", "Canyon of the Magi",
};
constexpr const char *ActIIIWaypoints[] = {
    "Kurast Docks",  "Spider Forest", "Great Marsh", "Flayer Jungle",   "Lower Kurast",
    "Kurast Bazaar", "Upper Kurast",  "Travincal",   "Durance of Hate",
};
constexpr const char *ActIVWaypoints[] = {
    "Pandemonium Fortress",
    "City of the Damned",
    "River of Flame",
};

// Quest q of an act is the act's quest word q.
constexpr const char *ActIQuests[] = {
    "Den of Evil",         "Sister's Burial Grounds", "Tools of the Trade",
    "The Search for Cain", "The Forgotten Tower",     "Sisters to the Slaughter",
};
constexpr const char *ActIIQuests[] = {
    "Radament's Lair",  "The Horadric Staff", "Tainted Sun",
    "Arcane Sanctuary", "The Summoner",       "The Seven Tombs",
};
constexpr const char *ActIIIQuests[] = {
    "Lam Esen's Tomb", "Blade of the Old Religion", "Khalim's Will",
    "The Golden Bird", "The Blackened Temple",      "The Guardian",
};
// Three entries limit act IV to quest indices 0 to 2, so IsQuestIndex refuses index 3 here.
constexpr const char *ActIVQuests[] = {
    "The Fallen Angel",
    "Terror's End",
    "Hell's Forge",
};

} // namespace

// The outer position is the act index, 0 to 3. The spans copy no text; they point at the arrays
// above, which have static storage and stay valid for the whole run.
const std::array<std::span<const char *const>, Progress::ActCount> WaypointNames = {
    ActIWaypoints, ActIIWaypoints, ActIIIWaypoints, ActIVWaypoints};

const std::array<std::span<const char *const>, Progress::ActCount> QuestNames = {
    ActIQuests, ActIIQuests, ActIIIQuests, ActIVQuests};
