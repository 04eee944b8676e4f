/*
 * Gives each site of a sketch a house by its role, hands some plain neutral houses to the player
 * and the rivals, and only then adds guards and attack delays. The passes need this order, as the
 * later ones go by the colours that the earlier ones set. One generator, started from the seed,
 * makes the random choices, and strength never changes how many draws are made, so that a seed
 * gives the same neutral houses to begin with at any strength.
 */
#include "campaign/Casting.h"

#include "game/houses/Owner.h"
#include "platform/core/Errors.h"

#include <algorithm>
#include <array>

namespace hearthline {
namespace {

/// A value that follows the rivals' strength.
struct Ramp {
    float weakest;
    float strongest;

    // Rounds to the nearest half: the move gap at strength 0.4 is 5 - 3.5 * 0.4 = 3.6, which
    // becomes 3.5.
    float At(float strength) const { return std::round(LerpUnclamped(weakest, strongest, strength) * 2) / 2; }
    // A strength outside 0 to 1 runs past the ends: at -0.06 the rival count is 8 - 24 * 0.06 =
    // 6.56, so 7.
    int CountAt(float strength) const { return RoundToInt(LerpUnclamped(weakest, strongest, strength)); }
};

constexpr Ramp kRivalCount{8, 32};
constexpr Ramp kOutpostCount{5, 18};
constexpr Ramp kFirstMoveDelay{5, 1};
constexpr Ramp kMoveGap{5, 1.5F};
/// The share of the neutral houses that the strongest rivals hold from the start.
constexpr float kOutpostShare = 0.4F;
constexpr float kArmedRivalsFrom = 0.45F;

constexpr int kPlayerCount = 12;
constexpr int kHousesForSecondHome = 10;
constexpr int kSecondHomeCount = 6;

constexpr std::array kNeutralCapacities = {20, 25, 30, 30};
constexpr float kArmedNeutralChance = 0.15F;
constexpr int kGuardsOfArms = 7;

int SwordOrShield(RandomGenerator& dice) {
    return dice.Next(2) == 0 ? HouseKind::kSword : HouseKind::kShield;
}

void CastNeutral(HouseData& house, RandomGenerator& dice) {
    house.startQuantity = dice.Range(4, 13);
    house.maxQuantity = kNeutralCapacities[dice.Next(SizeOf(kNeutralCapacities))];
    if (dice.Range(0.0F, 1.0F) >= kArmedNeutralChance) return;

    house.houseType = SwordOrShield(dice);
    // Still fits, as even 13 and 7 make 20, the smallest capacity.
    house.startQuantity += kGuardsOfArms;
}

void CastPrize(HouseData& house, RandomGenerator& dice) {
    house.houseType = dice.Range(HouseKind::kSword, HouseKind::kSwordAndShield + 1);
    // Not capped here: Annex takes plain houses only, so a prize stays neutral and the last pass
    // of Cast caps it.
    house.startQuantity = dice.Range(12, 18) + (house.houseType == HouseKind::kSwordAndShield ? kGuardsOfArms : 0);
}

void CastRival(HouseData& house, int owner, float strength, RandomGenerator& dice) {
    house.color = owner;
    house.startQuantity = std::min(kRivalCount.CountAt(strength), house.maxQuantity);

    // Drawn even if the house stays plain, so that the houses after it get the same draws at any
    // strength.
    const int arms = SwordOrShield(dice);
    if (strength > dice.Range(kArmedRivalsFrom, 1.0F)) house.houseType = arms;
}

/// Hands the plain neutral house that is nearest to any house of these sides to its neighbour.
template <class Sides>
void Annex(Level& level, Sides isSide, int count) {
    HouseData* nearest = nullptr;
    int owner = Owner::kNeutral;
    float shortest = 0;

    for (HouseData& house : level.houses) {
        if (house.color != Owner::kNeutral || house.houseType != HouseKind::kPlain) continue;
        for (const HouseData& home : level.houses) {
            const float distance = glm::distance(house.position, home.position);
            // Until a house is found, the shortest distance means nothing, so the first fitting
            // pair is taken however far apart; a later tie changes nothing.
            if (!isSide(home.color) || (nearest && distance >= shortest)) continue;
            nearest = &house;
            owner = home.color;
            shortest = distance;
        }
    }
    if (!nearest) return;

    // The next call counts this house as a home too, so holdings can spread outwards.
    nearest->color = owner;
    nearest->startQuantity = std::min(count, nearest->maxQuantity);
}

int CountOf(const Level& level, int owner) {
    const auto isOwned = [owner](const HouseData& house) { return house.color == owner; };
    return static_cast<int>(std::count_if(level.houses.begin(), level.houses.end(), isOwned));
}

}  // namespace

Level Cast(const Sketch& sketch, const HouseData& common, float strength, int guards, std::uint64_t seed) {
    RandomGenerator dice(seed);
    Level level;
    level.impediment = sketch.Obstacles();

    for (const Sketch::Site& site : sketch.Sites()) {
        HouseData& house = level.houses.emplace_back(common);
        house.position = {site.place.x, 0, site.place.y};
        house.aiData.newAttackTimeGap = kMoveGap.At(Clamp01(strength));

        if (site.role == Role::Neutral) CastNeutral(house, dice);
        if (site.role == Role::Prize) CastPrize(house, dice);
        if (site.role == Role::Red) CastRival(house, Owner::kFirstEnemy, strength, dice);
        if (site.role == Role::Amber) CastRival(house, Owner::kSecondEnemy, strength, dice);
        if (site.role == Role::Player) {
            house.color = Owner::kPlayer;
            house.startQuantity = kPlayerCount;
        }
    }

    // Comes before the outposts, so that the player has first pick of the neutral houses.
    if (sketch.HouseCount() >= kHousesForSecondHome && CountOf(level, Owner::kPlayer) == 1) {
        Annex(
            level, [](int owner) { return owner == Owner::kPlayer; }, kSecondHomeCount);
    }
    // Strength 0.5 and 10 neutral houses give 0.5 * 0.4 * 10 = 2; a negative strength gives none.
    const int outposts = RoundToInt(strength * kOutpostShare * static_cast<float>(CountOf(level, Owner::kNeutral)));
    for (int i = 0; i < outposts; ++i) Annex(level, Owner::IsEnemy, kOutpostCount.CountAt(strength));

    for (HouseData& house : level.houses) {
        if (house.color == Owner::kNeutral)
            house.startQuantity = std::min(house.startQuantity + guards, house.maxQuantity);
        // Done after the handovers, so that outposts get the delay too.
        if (Owner::IsEnemy(house.color)) house.aiData.delayToAttack = kFirstMoveDelay.At(Clamp01(strength));
    }
    return level;
}

}  // namespace hearthline
