#include "characterfile.h"
#include "gamerules.h"
#include "samplecharacters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string findingsOf(const CharacterData &character)
{
    std::string lines;
    for (const Finding &finding : CheckCharacter(character))
        lines += finding.text.toStdString() + "\n";
    return lines;
}

} // namespace

// The characters a new user is given to try are ones the game takes: Tools > Check Character
// finds nothing in them, also once they are written out and read back as makecharacter does.
TEST(SampleCharacters, TheGameTakesEverySample)
{
    const struct {
        const char *name;
        CharacterData character;
    } samples[] = {
        {"the showcase of makecharacter and the pictures", ShowcaseCharacter()},
    };
    for (const auto &sample : samples) {
        SCOPED_TRACE(sample.name);
        EXPECT_EQ(findingsOf(sample.character), "");
        CharacterData readBack;
        ReadCharacterBytes(CharacterFileBytes(sample.character), readBack);
        EXPECT_EQ(findingsOf(readBack), "");
        EXPECT_EQ(CharacterFileBytes(readBack), CharacterFileBytes(sample.character));
    }
}
