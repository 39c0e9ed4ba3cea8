#pragma once

#include "characterfile.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// What the game (versions 1.00 to 1.06) takes from a character, from its published data
// tables. Nothing here refuses a value: the checks say where a character breaks a rule, and
// each fix changes only the value it names.

inline constexpr int MaxCharacterLevel = 99;

// The least experience of each level, 1 to 99; the most of a level is the next one's least
// minus 1, and level 99 holds exactly its least, the game's maximum.
inline constexpr std::array<std::uint32_t, MaxCharacterLevel> ExperienceTable = {
    0u,          500u,        1500u,       3750u,       7875u,       14175u,      22680u,
    32886u,      44396u,      57715u,      72144u,      90180u,      112725u,     140906u,
    176132u,     220165u,     275207u,     344008u,     430010u,     537513u,     671891u,
    839864u,     1049830u,    1312287u,    1640359u,    2050449u,    2563061u,    3203826u,
    3902260u,    4663553u,    5493363u,    6397855u,    7383752u,    8458379u,    9629723u,
    10906488u,   12298162u,   13815086u,   15468534u,   17270791u,   19235252u,   21376515u,
    23710491u,   26254525u,   29027522u,   32050088u,   35344686u,   38935798u,   42850109u,
    47116709u,   51767302u,   56836449u,   62361819u,   68384473u,   74949165u,   82104680u,
    89904191u,   98405658u,   107672256u,  117772849u,  128782495u,  140783010u,  153863570u,
    168121381u,  183662396u,  200602101u,  219066380u,  239192444u,  261129853u,  285041630u,
    311105466u,  339515048u,  370481492u,  404234916u,  441026148u,  481128591u,  524840254u,
    572485967u,  624419793u,  681027665u,  742730244u,  809986056u,  883294891u,  963201521u,
    1050299747u, 1145236814u, 1248718217u, 1361512946u, 1484459201u, 1618470619u, 1764543065u,
    1923762030u, 2097310703u, 2286478756u, 2492671933u, 2717422497u, 2962400612u, 3229426756u,
    3520485254u,
};

struct ExperienceRange {
    std::uint32_t least = 0;
    std::uint32_t most = 0;
};

// The experience a level holds; nothing for a level outside 1 to 99.
[[nodiscard]] std::optional<ExperienceRange> ExperienceOfLevel(std::int64_t level);
// The level as the vitals block stores it (signed 32-bit).
[[nodiscard]] std::int32_t CharacterLevel(const CharacterData &model);
// Whether the experience lies in the level's range; false for a level outside 1 to 99.
[[nodiscard]] bool ExperienceFitsLevel(const CharacterData &model);
// The line the character window shows while the experience does not fit the level; empty
// while it does.
[[nodiscard]] QString ExperienceCheckText(const CharacterData &model);
// Stores the least experience of the level, as a commit of the experience field would (its
// presence flag and mirror included). False, with nothing changed, for a level outside 1 to 99.
bool MatchExperienceToLevel(CharacterData &model);

// A name the game takes: 2 to 15 letters A-Z and a-z, with at most one "-" or "_", which is
// neither first nor last.
[[nodiscard]] bool IsNameTheGameTakes(const QString &name);
inline const QString NameRuleText =
    QStringLiteral("The game takes 2 to 15 letters, with at most one - or _ inside the name.");

// The character's status, header byte 24: bit 2 hardcore, bit 3 has died. The other bits stay.
namespace Status {
inline constexpr int Byte = 24;
inline constexpr std::uint8_t Hardcore = 0x04;
inline constexpr std::uint8_t Died = 0x08;
// The captions of the two boxes that show them, in English (translated in the context "Rules").
inline constexpr const char *HardcoreCaption = QT_TRANSLATE_NOOP("Rules", "Hardcore");
inline constexpr const char *DiedCaption = QT_TRANSLATE_NOOP("Rules", "Has died");
} // namespace Status

[[nodiscard]] bool HasStatus(const CharacterData &model, std::uint8_t bit);
void SetStatus(CharacterData &model, std::uint8_t bit, bool set);

// The game's points: each level after the first gives 5 stat points and 1 skill point; quests
// give at most 15 stat points and 12 skill points more over the three difficulties.
inline constexpr int StatPointsPerLevel = 5;
inline constexpr int QuestStatPoints = 15;
inline constexpr int QuestSkillPoints = 12;

struct StartingAttributes {
    // The class's whole name, as the check's texts say it (the class selector shortens one).
    const char *className;
    int strength, dexterity, vitality, energy;
};
// By the class index of CharClass.
inline constexpr std::array<StartingAttributes, 5> ClassStart = {{
    {"Amazon", 20, 25, 20, 15},
    {"Sorceress", 10, 25, 10, 35},
    {"Necromancer", 15, 25, 15, 25},
    {"Paladin", 25, 20, 25, 15},
    {"Barbarian", 30, 20, 25, 10},
}};

// One way a character breaks the game's rules, in the order the check lists them.
enum class FindingKind {
    ExperienceAgainstLevel,
    CharSelectLevel,
    LevelOutOfRange,
    Name,
    StatPoints,
    SkillPoints,
    DeadHardcore,
};

struct Finding {
    FindingKind kind;
    QString text;
    bool fixable = false;
};

// Every rule the character breaks, in the order of FindingKind; empty for a clean character.
[[nodiscard]] std::vector<Finding> CheckCharacter(const CharacterData &model);
inline const QString NoProblemsText = QStringLiteral("No problems found.");
// Mends one finding: the experience becomes the level's least, the char-select level the
// level, the hardcore character alive again. False, with nothing changed, where the finding
// has no fix or no longer applies.
bool FixFinding(CharacterData &model, FindingKind kind);
