/*
 * Checks a level's data before it is built, so that bad indices and extreme numbers are refused as
 * a whole instead of failing halfway through. CanBuild limits the number of pieces first, then
 * tests every house and impediment against the templates and the limits below. It only reads, and
 * gives no reason for a refusal.
 */
#include "game/board/GameBoard.h"

#include "data/databases/GamePlaySettings.h"

#include <algorithm>
#include <cmath>

namespace hearthline {
namespace {

// Far beyond any real level, and small enough that none within them can stall a frame or exhaust the memory.
constexpr std::size_t kMostPieces = 100;
constexpr int kMostPeople = 1000;
constexpr float kLargestMeasure = 1000;
constexpr float kShortestInterval = 0.01F;
constexpr float kSlowestWalk = 0.1F;

// NaN fails the comparison and infinity exceeds the limit, so both are refused.
bool IsModest(float value) {
    return std::abs(value) <= kLargestMeasure;
}

bool IsModest(Vec3 vector) {
    return IsModest(vector.x) && IsModest(vector.y) && IsModest(vector.z);
}

bool IsCount(int people) {
    return people >= 0 && people <= kMostPeople;
}

/// An interval of 0 or less makes a house that does nothing, which is harmless.
bool IsInterval(float seconds) {
    // Thus 0 and 0.01 pass while 0.005 is refused, as it would act far too often within a frame.
    return seconds <= 0 || seconds >= kShortestInterval;
}

bool IsSound(const HouseData& house) {
    // The walking speed matters only if the house sends people, which takes both intervals above
    // 0. A house with either at 0 may have a speed of 0.
    const bool sends = house.attackInterval > 0 && house.spawnHumanInterval > 0;
    return HasIndex(BaseTowerGameView::GamePlaySettings().pathColors, house.color) && IsModest(house.position) &&
           IsCount(house.startQuantity) && IsCount(house.maxQuantity) && IsInterval(house.attackInterval) &&
           IsInterval(house.spawnHumanInterval) && (!sends || house.humanSpeed >= kSlowestWalk) &&
           IsModest(house.aiData.colorChangeDelayAttack) && house.amountAttackByQuantity.size() <= kMostPieces;
}

bool IsSound(const ImpedimentData& impediment) {
    // A single length covers the whole rotation, for one NaN or infinite component spoils it.
    return IsModest(impediment.position) && IsModest(impediment.scale) && IsModest(glm::length(impediment.rotation));
}

}  // namespace

bool GameBoard::CanBuild(const Level& level) const {
    // A level needs at least one house, as IsWin would call an empty board lost. Impediments may
    // be absent.
    if (level.houses.empty() || level.houses.size() > kMostPieces || level.impediment.size() > kMostPieces)
        return false;

    const auto canBuildHouse = [this](const HouseData& house) {
        // The same id picks the house and its floor in BuildHouses, so both template lists must
        // have it.
        return HasIndex(houseTemplates, house.id) && HasIndex(floorTemplates, house.id) && IsSound(house);
    };
    const auto canBuildImpediment = [this](const ImpedimentData& impediment) {
        return HasIndex(impedimentTemplates, impediment.index) && IsSound(impediment);
    };
    return std::all_of(level.houses.begin(), level.houses.end(), canBuildHouse) &&
           std::all_of(level.impediment.begin(), level.impediment.end(), canBuildImpediment);
}

}  // namespace hearthline
