/*
 * Finds the first thing that makes a level unplayable and words it as a field and a problem, or
 * gives an empty string. One Checker goes through the checks by reference and keeps only the first
 * fault, so the order of the calls decides which one is reported. The number of houses and the
 * player's presence come first, then each house, the houses against each other, and the obstacles.
 * The JSON text can be checked too, for positions whose missing numbers the parsed level no longer
 * shows.
 */
#include "game/levels/LevelRanges.h"

#include "game/houses/Owner.h"
#include "game/levels/Level.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace hearthline::LevelRanges {
namespace {

/// Collects the first fault; the later checks then cost a comparison each.
class Checker {
public:
    const std::string& Fault() const { return _fault; }

    // Both ends count as inside. The three numbers share one type, which is why callers write 0.0F
    // beside a float.
    template <class Number>
    void Within(const std::string& field, Number value, Number lowest, Number highest) {
        // Written so that a NaN is outside too.
        if (!_fault.empty() || (value >= lowest && value <= highest)) return;
        _fault = fmt::format("{}: {} is not from {} to {}", field, value, lowest, highest);
    }

    // Each axis is checked under its own name, so the fault says which one is out.
    void Within(const std::string& field, Vec3 value, Vec3 lowest, Vec3 highest) {
        Within(field + ".x", value.x, lowest.x, highest.x);
        Within(field + ".y", value.y, lowest.y, highest.y);
        Within(field + ".z", value.z, lowest.z, highest.z);
    }

    void Fail(const std::string& field, const std::string& problem) {
        if (_fault.empty()) _fault = fmt::format("{}: {}", field, problem);
    }

private:
    std::string _fault;
};

// Centres may lie from -10.5 to 10.5 across, from -16.5 to 16.5 along, and up to one unit above or
// below 0.
constexpr Vec3 kBoardLow{-kHalfWidth, -kMostHeight, -kHalfLength};
constexpr Vec3 kBoardHigh{kHalfWidth, kMostHeight, kHalfLength};

void CheckAI(Checker& check, const std::string& at, const HouseAIData& ai) {
    check.Within(at + ".quantityToStartAttack", ai.quantityToStartAttack, 0, kMostPeople);
    check.Within(at + ".newAttackTimeGap", ai.newAttackTimeGap, 0.0F, kLongestWait);
    check.Within(at + ".delayToAttack", ai.delayToAttack, 0.0F, kLongestWait);
    check.Within(at + ".colorChangeDelayAttack", ai.colorChangeDelayAttack, 0.0F, kLongestWait);
}

void CheckHouse(Checker& check, const std::string& at, const HouseData& house) {
    check.Within(at + ".position", house.position, kBoardLow, kBoardHigh);
    check.Within(at + ".color", house.color, Owner::kNeutral, Owner::kSecondEnemy);
    check.Within(at + ".maxQuantity", house.maxQuantity, 1, kMostPeople);
    // The upper end follows the house's own maximum: with a maxQuantity of 20, a start of 25 is
    // out. A maximum below 1 has been reported by the line before, and std::max keeps this range
    // from turning upside down.
    check.Within(at + ".startQuantity", house.startQuantity, 0, std::max(house.maxQuantity, 1));
    // With a single template, 0 is the one id that passes.
    check.Within(at + ".id", house.id, 0, kHouseTemplates - 1);
    check.Within(at + ".humanSpeed", house.humanSpeed, kSlowestWalk, kFastestWalk);
    check.Within(at + ".houseType", house.houseType, HouseKind::kPlain, HouseKind::kSwordAndShield);
    check.Within(at + ".attackInterval", house.attackInterval, kShortestInterval, kLongestAttackInterval);
    check.Within(at + ".spawnHumanInterval", house.spawnHumanInterval, kShortestInterval, kLongestGrowthInterval);
    const int thresholds = static_cast<int>(house.amountAttackByQuantity.size());
    if (thresholds > kMostThresholds) {
        check.Fail(at + ".amountAttackByQuantity",
                   fmt::format("{} is more than {} thresholds", thresholds, kMostThresholds));
    }
    for (int i = 0; i < thresholds; ++i) {
        // A threshold of 0 is allowed, and the list need not be in order.
        check.Within(fmt::format("{}.amountAttackByQuantity[{}]", at, i), house.amountAttackByQuantity[i], 0,
                     kMostPeople);
    }
    check.Within(at + ".limitAttack", house.limitAttack, 1, kMostLinkSlots);
    CheckAI(check, at + ".aiData", house.aiData);
}

void CheckObstacle(Checker& check, const std::string& at, const ImpedimentData& obstacle) {
    check.Within(at + ".index", obstacle.index, 0, kObstacleTemplates - 1);
    check.Within(at + ".position", obstacle.position, kBoardLow, kBoardHigh);
    check.Within(at + ".scale", obstacle.scale, Vec3(kSmallestScale), Vec3(kLargestScale));
    const Quat& turn = obstacle.rotation;
    // A unit quaternion has length 1; from 0.99 to 1.01 passes, and one of four zeros fails with
    // length 0.
    const float length = std::sqrt(turn.x * turn.x + turn.y * turn.y + turn.z * turn.z + turn.w * turn.w);
    check.Within(at + ".rotation (its length)", length, 1 - kRotationLengthTolerance, 1 + kRotationLengthTolerance);
}

/// Checked only on a board whose houses are each sound, which also keeps their count small.
void CheckBoard(Checker& check, const std::vector<HouseData>& houses) {
    // The pairs below grow with the square of the count; 24 houses, the most that get past this
    // line, make 276.
    if (!check.Fault().empty()) return;
    // Any owner but the player will do, neutral included.
    const bool hasOther =
        std::any_of(houses.begin(), houses.end(), [](const HouseData& house) { return house.color != Owner::kPlayer; });
    if (!houses.empty() && !hasOther) check.Fail("houses", "all are the player's, so there is nothing to take");

    for (std::size_t a = 0; a < houses.size(); ++a) {
        // Since b stays below a, each pair is measured once and the later house is the one named
        // in the field.
        for (std::size_t b = 0; b < a; ++b) {
            // Height is left out. Offsets of 4 in x and 5 in z give about 6.4, which is too near,
            // while exactly 7 passes.
            const float apart = glm::distance(Vec2(houses[a].position.x, houses[a].position.z),
                                              Vec2(houses[b].position.x, houses[b].position.z));
            // Written so that a NaN is too near too.
            if (apart >= kHouseSpacing) continue;
            check.Fail(fmt::format("houses[{}].position", a),
                       fmt::format("{} from houses[{}], not {} or more", apart, b, kHouseSpacing));
        }
    }
}

/// A position written with fewer numbers would be read with the rest at 0, and so stand where nobody meant it to.
void CheckPositions(Checker& check, const std::string& list, const Json& text) {
    const auto items = text.find(list);
    if (items == text.end() || !items->is_array()) return;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const Json& item = (*items)[i];
        const auto position = item.is_object() ? item.find("position") : item.end();
        // Only an array of the wrong length is a fault here: [3, 5] is reported, and so is one of
        // four numbers, but an absent position passes.
        if (position == item.end() || !position->is_array() || position->size() == 3) continue;
        check.Fail(fmt::format("{}[{}].position", list, i),
                   fmt::format("{} numbers, where x, y and z are needed", position->size()));
    }
}

}  // namespace

std::string FirstFault(const Level& level, const Json& text) {
    // The text goes first, because a position of two numbers could pass the level's own check as
    // one with z at 0.
    const std::string fault = FirstFaultOfText(text);
    return fault.empty() ? FirstFault(level) : fault;
}

std::string FirstFaultOfText(const Json& text) {
    Checker check;
    if (text.is_object()) {
        CheckPositions(check, "houses", text);
        CheckPositions(check, "impediment", text);
    }
    return check.Fault();
}

std::string FirstFault(const Level& level) {
    Checker check;
    const int houses = static_cast<int>(level.houses.size());
    if (houses < 1 || houses > kMostHouses)
        check.Fail("houses", fmt::format("{} is not from 1 to {} houses", houses, kMostHouses));
    const bool hasPlayer = std::any_of(level.houses.begin(), level.houses.end(),
                                       [](const HouseData& house) { return house.color == Owner::kPlayer; });
    // An empty level has been reported above, so this speaks only when there are houses.
    if (houses > 0 && !hasPlayer) check.Fail("houses", "none is the player's (color 1)");
    // Stops at the first fault, which also spares building field names for the houses after it.
    for (int i = 0; i < houses && check.Fault().empty(); ++i)
        CheckHouse(check, fmt::format("houses[{}]", i), level.houses[i]);
    CheckBoard(check, level.houses);

    const int obstacles = static_cast<int>(level.impediment.size());
    if (obstacles > kMostObstacles) {
        check.Fail("impediment", fmt::format("{} is more than {} obstacles", obstacles, kMostObstacles));
    }
    // Once a house or the board has failed, no obstacle is looked at.
    for (int i = 0; i < obstacles && check.Fault().empty(); ++i) {
        CheckObstacle(check, fmt::format("impediment[{}]", i), level.impediment[i]);
    }
    return check.Fault();
}

}  // namespace hearthline::LevelRanges
