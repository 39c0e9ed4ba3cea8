/*
 * Connects the class selector and the skill level fields to the model. The class is a 16-bit
 * header number, while levels are single bytes in SkillLevels; changing the class leaves those
 * bytes as they are.
 */
#include "skills.h"

#include "byteorder.h"
#include "conversion.h"

std::uint16_t CharClass(const CharacterData &model)
{
    return le::read16(model.CharacterHeader.data() + Header::CharClass);
}

void SetCharClass(CharacterData &model, int choice)
{
    le::write16(model.CharacterHeader.data() + Header::CharClass,
                static_cast<std::uint16_t>(choice));
}

int ClassSelectorIndex(const CharacterData &model)
{
    const std::uint16_t charClass = CharClass(model);
    return charClass < ClassCount ? int(charClass) : -1;
}

QString SkillLevelText(const CharacterData &model, int index)
{
    if (index < 0 || index >= SkillCount)
        return {};
    return QString::number(model.SkillLevels[std::size_t(index)]);
}

CommitResult CommitSkillLevel(CharacterData &model, int index, const QString &text)
{
    CommitResult result;
    if (index < 0 || index >= SkillCount) {
        result.shown = text;
        return result;
    }
    const auto level = TextToInteger(text);
    if (!level) {
        result.failure = InvalidIntegerMessage(text);
        return result;
    }
    // The cast wraps: 300 is stored as 44 and -1 as 255. The shown text is therefore read back
    // from the byte, not taken from the input.
    model.SkillLevels[std::size_t(index)] = static_cast<std::uint8_t>(*level);
    result.shown = SkillLevelText(model, index);
    return result;
}
