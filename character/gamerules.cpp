/*
 * Checks a character's level, experience, name, points and status against one another, and changes
 * the few that can be put right from the model itself. ExperienceOfLevel is the base of each
 * experience check and of the rule that a level is in range. CheckCharacter only reads the model
 * and returns findings; FixFinding takes a finding's kind, works from the model as it then stands,
 * and returns whether it made the change.
 */
#include "gamerules.h"

#include "byteorder.h"
#include "sheet.h"
#include "skills.h"

#include <numeric>

// The table holds the least experience of each level, level 1 at index 0, so a level's most is the
// next entry less one: level 5 runs from entry 4 to entry 5 minus 1. The range test must come
// before the lookups, since the level can be whatever a file holds.
std::optional<ExperienceRange> ExperienceOfLevel(std::int64_t level)
{
    if (level < 1 || level > MaxCharacterLevel)
        return std::nullopt;
    const std::uint32_t least = ExperienceTable[std::size_t(level - 1)];
    // The top level has no next entry to read, so its range is a single value.
    if (level == MaxCharacterLevel)
        return ExperienceRange{least, least};
    return ExperienceRange{least, ExperienceTable[std::size_t(level)] - 1};
}

// The four stored bytes are taken as signed: FF FF FF FF gives -1, which ExperienceOfLevel rejects
// like any other level below 1.
std::int32_t CharacterLevel(const CharacterData &model)
{
    return static_cast<std::int32_t>(le::read32(model.VitalsBlock.data() + Vitals::CharLevel));
}

// False also when the level itself is out of range, so a caller that must tell the two cases apart
// has to ask for the range as well.
bool ExperienceFitsLevel(const CharacterData &model)
{
    const auto range = ExperienceOfLevel(CharacterLevel(model));
    return range && model.Experience >= range->least && model.Experience <= range->most;
}

QString ExperienceCheckText(const CharacterData &model)
{
    if (ExperienceFitsLevel(model))
        return {};
    const std::int32_t level = CharacterLevel(model);
    const auto range = ExperienceOfLevel(level);
    if (!range)
        return QStringLiteral("The game's levels run from 1 to 99.");
    if (range->least == range->most)
        return QStringLiteral("Level %1 needs %2 experience.").arg(level).arg(range->least);
    return QStringLiteral("Level %1 needs %2 to %3 experience.")
        .arg(level)
        .arg(range->least)
        .arg(range->most);
}

// Sets the least experience of the level, whatever was there before. False when the level has no
// range or CommitValue refuses the value.
bool MatchExperienceToLevel(CharacterData &model)
{
    const auto range = ExperienceOfLevel(CharacterLevel(model));
    if (!range)
        return false;
    return CommitValue(model, SheetValue::Experience, QString::number(range->least)).ok();
}

bool IsNameTheGameTakes(const QString &name)
{
    if (name.size() < 2 || name.size() > 15)
        return false;
    int separators = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            continue;
        // The order of the tests matters: the count goes up only for a - or _ that stands inside
        // the name. "Al-Bo" passes, "Al-Bo_C" fails at its second separator, and a digit, a space
        // or an accented letter fails at the first test.
        if ((c != u'-' && c != u'_') || i == 0 || i == name.size() - 1 || ++separators > 1)
            return false;
    }
    return true;
}

bool HasStatus(const CharacterData &model, std::uint8_t bit)
{
    return (model.CharacterHeader[Status::Byte] & bit) != 0;
}

void SetStatus(CharacterData &model, std::uint8_t bit, bool set)
{
    std::uint8_t &byte = model.CharacterHeader[Status::Byte];
    // The operands are promoted to int, where ~bit also sets the high bits; the cast drops them
    // again.
    byte = static_cast<std::uint8_t>(set ? byte | bit : byte & ~bit);
}

namespace {

// Widened to 64 bits so that the sums and differences in CheckCharacter cannot overflow, however
// large the stored values are.
std::int64_t attribute(const CharacterData &model, int offset)
{
    return static_cast<std::int32_t>(le::read32(model.CharacterHeader.data() + offset));
}

// A sum that lies outside what a level gives and quests add.
bool outsidePoints(std::int64_t total, std::int64_t given, std::int64_t quests)
{
    // Both ends are allowed. For skills at level 10, given is 9, so a total from 9 to 9 + quests
    // passes, while 8 means that points are missing.
    return total < given || total > given + quests;
}

} // namespace

std::vector<Finding> CheckCharacter(const CharacterData &model)
{
    std::vector<Finding> findings;
    const std::int32_t level = CharacterLevel(model);
    const auto range = ExperienceOfLevel(level);
    // A level without a range is left to the LevelOutOfRange finding below, so it is not reported
    // twice.
    if (range && !ExperienceFitsLevel(model)) {
        findings.push_back(
            {FindingKind::ExperienceAgainstLevel,
             QStringLiteral("Experience %1 does not fit level %2, which needs %3 to %4.")
                 .arg(model.Experience)
                 .arg(level)
                 .arg(range->least)
                 .arg(range->most),
             true});
    }
    const std::uint16_t shownLevel =
        le::read16(model.CharacterHeader.data() + Header::CharSelectLevel);
    if (shownLevel != level) {
        // The last value is true for just those levels that FixFinding accepts for this kind: the
        // field has 16 bits.
        findings.push_back({FindingKind::CharSelectLevel,
                            QStringLiteral("The level on the character-select screen, %1, "
                                           "differs from the level, %2.")
                                .arg(shownLevel)
                                .arg(level),
                            level >= 0 && level <= 65535});
    }
    if (!range) {
        findings.push_back(
            {FindingKind::LevelOutOfRange,
             QStringLiteral("Level %1 lies outside the game's levels, 1 to 99.").arg(level)});
    }
    const QString name = CharName(model);
    if (!IsNameTheGameTakes(name)) {
        findings.push_back(
            {FindingKind::Name, QStringLiteral("The name \"%1\" is not one the game takes: 2 to 15 "
                                               "letters, with at most one - or _ inside the name.")
                                    .arg(name)});
    }
    const std::uint16_t classIndex = CharClass(model);
    // The class index comes from the model and may lie past the table; such a class gets no check
    // of its stat points.
    if (range && classIndex < ClassStart.size()) {
        const StartingAttributes &start = ClassStart[classIndex];
        // Points spent above the class's start plus those unspent: 5 above the start and 3 unspent
        // make 8. An attribute below its start counts as negative and can hide a surplus in
        // another.
        const std::int64_t total = attribute(model, Header::Strength) - start.strength +
                                   attribute(model, Header::Dexterity) - start.dexterity +
                                   attribute(model, Header::Vitality) - start.vitality +
                                   attribute(model, Header::Energy) - start.energy +
                                   std::int64_t(model.StatPoints);
        const std::int64_t given = std::int64_t(StatPointsPerLevel) * (level - 1);
        if (outsidePoints(total, given, QuestStatPoints)) {
            findings.push_back(
                {FindingKind::StatPoints,
                 QStringLiteral("Attributes and unspent stat points come to %1 above the %2's "
                                "start; level %3 gives %4, and quests at most 15 more.")
                     .arg(total)
                     .arg(QLatin1String(start.className))
                     .arg(level)
                     .arg(given)});
        }
    }
    if (range) {
        // The 64-bit zero sets the type the sum is made in.
        const std::int64_t total =
            std::accumulate(model.SkillLevels.begin(), model.SkillLevels.end(), std::int64_t(0)) +
            std::int64_t(model.SkillPoints);
        const std::int64_t given = level - 1;
        if (outsidePoints(total, given, QuestSkillPoints)) {
            findings.push_back({FindingKind::SkillPoints,
                                QStringLiteral("Skill levels and unspent skill points come to "
                                               "%1; level %2 gives %3, and quests at most 12 "
                                               "more.")
                                    .arg(total)
                                    .arg(level)
                                    .arg(given)});
        }
    }
    if (HasStatus(model, Status::Hardcore) && HasStatus(model, Status::Died)) {
        findings.push_back({FindingKind::DeadHardcore,
                            QStringLiteral("This hardcore character has died: the game lets it "
                                           "be viewed, not played."),
                            true});
    }
    return findings;
}

bool FixFinding(CharacterData &model, FindingKind kind)
{
    switch (kind) {
    case FindingKind::ExperienceAgainstLevel:
        // Experience that already fits is left alone; without this test it would drop to the least
        // of its level.
        return !ExperienceFitsLevel(model) && MatchExperienceToLevel(model);
    case FindingKind::CharSelectLevel: {
        const std::int32_t level = CharacterLevel(model);
        if (level < 0 || level > 65535)
            return false;
        return CommitValue(model, SheetValue::CharSelectLevel, QString::number(level)).ok();
    }
    case FindingKind::DeadHardcore:
        // Both bits are tested again, as the model may have changed since the finding was made.
        // Only Died is cleared, so the character stays hardcore.
        if (!HasStatus(model, Status::Hardcore) || !HasStatus(model, Status::Died))
            return false;
        SetStatus(model, Status::Died, false);
        return true;
    // These kinds leave the model as it is and return false.
    case FindingKind::LevelOutOfRange:
    case FindingKind::Name:
    case FindingKind::StatPoints:
    case FindingKind::SkillPoints:
        break;
    }
    return false;
}
