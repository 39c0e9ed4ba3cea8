/*
 * Supplies the captions for the class selector and for the skill list of a class. Both tables are
 * addressed by position: the class number picks the class name and the row of skills, and the
 * place within a row is the index that SkillLevelText and CommitSkillLevel use for the level byte.
 * Reordering entries would therefore attach captions to other stored values without any change to
 * the stored bytes. The two functions turn the tables into new string lists on each call.
 */
#include "skills.h"

namespace {

// The position is the class number stored in the header, so entry 2 is the caption for class 2. An
// initializer shorter than ClassCount would still compile and leave null pointers at the end, so a
// larger ClassCount needs new entries here and a new row in SkillNameTable.
const char *const ClassNameTable[ClassCount] = {"Amazon", "Sorceress", "Necro", "Paladin",
                                                "Barbarian"};

// Skill names of each class, in the order of the thirty skill level bytes. The spellings
// are the program's own and are kept as they are.
const char *const SkillNameTable[ClassCount][SkillCount] = {
    // Amazon
    {"Magic Arrow",
     "Fire Arrow",
     "Inner Sight",
     "Critical Sight",
     "Jab",
     "Cold Arrow",
     "Multiple Shot",
     "Dodge",
     "Power Strike",
     "Poison Javelin",
     "Exploding Arrow",
     "Slow Missiles",
     "Avoid",
     "Impale",
     "Lightning Bolt",
     "Ice Arrow",
     "Guided Arrow",
     "Penetrate",
     "Charged Strike",
     "Plague Javelin",
     "Strafe",
     "Immolation Arrow",
     "Decoy",
     "Evade",
     "Fend",
     "Freezing Arrow",
     "Valkyrie",
     "Pierce",
     "Lightning Strike",
     "Lightning Fury"},
    // Sorceress
    {"Fire Bolt",      "Warmth",          "Charged Bolt",  "Ice Bolt",
     "Frozen Armor",   "Inferno",         "Static Field",  "Telekenesis",
     "Frost Nova",     "Ice Blast",       "Blaze",         "Fire Ball",
     "Nova",           "Lightning",       "Shiver Armor",  "Fire Wall",
     "Enchantment",    "Chain Lightning", "Teleport",      "Glacial Spike",
     "Meteor",         "Thunder Strom",   "Energy Shield", "Blizzard",
     "Chilling Armor", "Fire Mastery",    "Hydra",         "Lightning Mastery",
     "Frozen Orb",     "Cold Mastery"},
    // Necro
    {"Amplify Damage", "Teeth",       "Bone Armor",       "Skeleton Mastery", "Raise Skeleton",
     "Dim Vision",     "Weaken",      "Poison Dagger",    "Corpe Explosion",  "Clay Golem",
     "Iron Maiden",    "Terror",      "Bone Wall",        "Golem Mastery",    "Raise Skeletal Mage",
     "Confuse",        "Life Trap",   "Poison Explosion", "Bone Spear",       "Blood Golem",
     "Attract",        "Decrepify",   "Bone Prison",      "Summon Resist",    "Iron Golem",
     "Lower Resist",   "Poison Nova", "Bone Spirit",      "Fire Golem",       "Revive"},
    // Paladin
    {"Sacrifice",
     "Smite",
     "Might",
     "Prayer",
     "Resist Fire",
     "Holy Bolt",
     "Holy Fire",
     "Thorns",
     "Defiance",
     "Resist Cold",
     "Zeal",
     "Charge",
     "Blessed Aim",
     "Cleansing",
     "Resist Lightning",
     "Vengence",
     "Blessed Hammer",
     "Concentration",
     "Holy Freeze",
     "Vigor",
     "Conversion",
     "Holy Shield",
     "Holy Shock",
     "Sanctuary",
     "Meditation",
     "Fist of Heavens",
     "Fanaticism",
     "Conviction",
     "Redemtion",
     "Salvation"},
    // Barbarian
    {"Bash",
     "Sword Mastery",
     "Axe Mastery",
     "Mace Mastery",
     "Howl",
     "Find Potion",
     "Leap",
     "Double Swing",
     "Pole Arm Mastery",
     "Throwing Mastery",
     "Spear Mastery",
     "Taunt",
     "Shout",
     "Stun",
     "Double Throw",
     "Increased Stamina",
     "Find Item",
     "Leap Attack",
     "Concentrate",
     "Iron Skin",
     "Battle Cry",
     "Frenzy",
     "Increased Speed",
     "Battle Orders",
     "Grim Wand",
     "Whirlwind",
     "Berserk",
     "Natural Resistance",
     "War Cry",
     "Battle Command"},
};

} // namespace

// List positions equal class numbers, which lets ClassSelectorIndex return the stored class
// directly as the selector entry.
QStringList ClassNames()
{
    QStringList names;
    for (const char *name : ClassNameTable)
        names << QString::fromLatin1(name);
    return names;
}

QStringList ClassSkillNames(std::uint32_t classIndex)
{
    QStringList names;
    // The parameter is unsigned, so this one test also stops a -1 passed as the index, which
    // arrives as 4294967295, and the stored class 65535 that stands for no selection.
    if (classIndex >= ClassCount)
        return names;
    // Keeps table order, so class 1 gives "Frost Nova" at position 8, the caption for
    // SkillLevels[8] of that class.
    for (const char *name : SkillNameTable[classIndex])
        names << QString::fromLatin1(name);
    return names;
}
