#pragma once

// Characters whose raw bytes are noise from a seeded generator, for the tests that need a
// large or irregular character: a write outside its window, a byte lost or moved, or a
// truncated save shows up in their bytes.

#include "characterfile.h"

#include <cstdint>
#include <memory>
#include <random>

struct RandomCharacterShape {
    int records = 0;            // whole item records, each 27 noisy bytes
    int trailing = 0;           // trailing bytes after the records
    std::uint32_t presence = 0; // the presence bits set; their values are noise too
};

inline CharacterData RandomCharacter(std::uint32_t seed, RandomCharacterShape shape = {})
{
    std::mt19937 rng(seed);
    CharacterData m;
    for (auto &b : m.CharacterHeader)
        b = static_cast<std::uint8_t>(rng());
    for (auto &b : m.VitalsBlock)
        b = static_cast<std::uint8_t>(rng());
    m.SetStatPresenceFlags(shape.presence);
    m.HasStatPoints = shape.presence & Presence::StatPoints;
    m.HasSkillPoints = shape.presence & Presence::SkillPoints;
    m.HasExperience = shape.presence & Presence::Experience;
    m.HasGold = shape.presence & Presence::Gold;
    m.HasStashGold = shape.presence & Presence::StashGold;
    m.StatPoints = static_cast<std::int32_t>(rng());
    m.SkillPoints = static_cast<std::int32_t>(rng());
    m.Experience = rng();
    m.Gold = static_cast<std::int32_t>(rng());
    m.StashGold = static_cast<std::int32_t>(rng());
    m.ItemCount = static_cast<std::uint16_t>(shape.records);
    for (int i = 0; i < shape.records; ++i) {
        ItemRecord r;
        for (auto &b : r)
            b = static_cast<std::uint8_t>(rng());
        m.Items.emplace_back(r);
    }
    m.TrailingCount = shape.trailing;
    for (int i = 0; i < shape.trailing; ++i)
        m.TrailingBytes[std::size_t(i)] = static_cast<std::uint8_t>(rng());
    return m;
}
