#pragma once

#include "platform/reflect/Json.h"

#include <string>

namespace hearthline {

struct Level;

/// What a playable level can hold. Every level that the campaign ships lies well inside these.
namespace LevelRanges {

inline constexpr int kMostHouses = 24;
inline constexpr int kMostObstacles = 16;
/// The board's edges for a house's or an obstacle's centre; the player's end is at negative z.
inline constexpr float kHalfWidth = 10.5F;
inline constexpr float kHalfLength = 16.5F;
inline constexpr float kMostHeight = 1;
/// The least distance between two houses' centres on the board, so that neither stands on the other.
inline constexpr float kHouseSpacing = 7;
inline constexpr int kMostPeople = 200;
inline constexpr int kHouseTemplates = 1;
inline constexpr int kObstacleTemplates = 4;
inline constexpr float kSlowestWalk = 1;
inline constexpr float kFastestWalk = 30;
inline constexpr float kShortestInterval = 0.2F;
inline constexpr float kLongestAttackInterval = 10;
inline constexpr float kLongestGrowthInterval = 30;
inline constexpr int kMostThresholds = 8;
inline constexpr int kMostLinkSlots = 6;
inline constexpr float kLongestWait = 120;
inline constexpr float kSmallestScale = 0.1F;
inline constexpr float kLargestScale = 4;
/// A rotation is written with four decimals, so its length is only near 1.
inline constexpr float kRotationLengthTolerance = 0.01F;

/// The first field of a level, as it is once the database's common values are in, that lies outside what a
/// playable level holds, as "houses[2].humanSpeed: 0 is not from 1 to 30"; empty when there is none.
std::string FirstFault(const Level& level);
/// The same for the level as its file writes it, which also tells a position of too few numbers from one at 0.
std::string FirstFault(const Level& level, const Json& text);
/// Only what the text shows and the level read from it does not: a position of too few numbers. It is cheap, where
/// the level's own check costs a few hundred thousand instructions.
std::string FirstFaultOfText(const Json& text);

}  // namespace LevelRanges
}  // namespace hearthline
