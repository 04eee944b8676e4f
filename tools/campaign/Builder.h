#pragma once

#include "campaign/Arena.h"

#include <cstdint>

namespace hearthline {

inline constexpr int kHandMadeLevels = 20;
inline constexpr int kCampaignLevels = 100;

/// Invents the campaign's level of this index, and has bots play it until it is as hard as its place asks.
Level BuildLevel(Arena& arena, const HouseData& common, int index, std::uint64_t seed);

/// Nudges the houses of a level until the survey finds no fault, also on a phone's screen if one is given; false if
/// small moves cannot do that, when the level keeps the moves that leave it sound and hide the least on the phone.
bool Tidy(Level& level, const std::vector<Outline>& shapes, std::uint64_t seed, const PhoneView* phone = nullptr);

}  // namespace hearthline
