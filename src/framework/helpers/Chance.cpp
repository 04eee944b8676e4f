/*
 * Makes random choices by weight or by rate, shuffles indexes and draws vectors. Weighted choices
 * run through Draw, which searches running sums; the IndexByWeight functions turn its missing
 * result into a logged 0. Shuffles use the generator kept in rng, while the other draws call
 * Random directly.
 */
#include "framework/helpers/Chance.h"

#include "platform/core/Static.h"

#include <numeric>

namespace hearthline::QuorlExtensions {

namespace {

constexpr int kRoundingSteps = 1000;
constexpr int kRateSteps = 10000;

Static<std::optional<RandomGenerator>> rng;

template <class Weight, class Add>
std::optional<int> Draw(const std::vector<Weight>& weights, Add add) {
    if (weights.empty()) return std::nullopt;

    std::vector<Weight> sums(weights.size());
    std::partial_sum(weights.begin(), weights.end(), sums.begin(), add);
    // Weights 2, 3 and 5 give the sums 2, 5 and 10. A drawn 4 passes over 2 and stops at 5, which
    // is index 1. A weight of 0 repeats the sum before it and is never chosen.
    const Weight drawn = Random::Range(Weight(0), sums.back());
    for (int i = 0; i < SizeOf(sums); ++i) {
        if (sums[i] > drawn) return i;
    }
    // Reached when no sum exceeds the drawn value, as when all weights are 0.
    return std::nullopt;
}

float RandomSign() {
    return Random::Range(0, 2) == 0 ? -1.0F : 1.0F;
}

}  // namespace

std::optional<int> DrawByWeight(const std::vector<int>& weights) {
    return Draw(weights, SaturatingAdd);
}

int IndexByWeight(int itemCount, const std::vector<int>& weights) {
    if (itemCount == 1) return 0;
    const std::optional<int> index = DrawByWeight(weights);
    if (!index) Log::Error("Error:GetByWeight");
    return index.value_or(0);
}

int IndexByWeight(int itemCount, const std::vector<float>& weights) {
    if (itemCount == 1) return 0;
    const std::optional<int> index = Draw(weights, std::plus<>());
    if (!index) Log::Error("Error");
    return index.value_or(0);
}

RandomGenerator& ShuffleGenerator() {
    if (!rng) rng = Random::NewGenerator();
    return *rng;
}

std::vector<int> ShuffledIndexList(int listCount) {
    // This also replaces the generator that later Shuffle calls draw from.
    rng = Random::NewGenerator();
    // A negative count gives an empty list.
    std::vector<int> indexes(std::max(listCount, 0));
    std::iota(indexes.begin(), indexes.end(), 0);
    Shuffle(indexes);
    return indexes;
}

int RandomToInt(float n) {
    const auto drawn = static_cast<float>(Random::Range(0, kRoundingSteps));
    // For 2.25 the fraction gives 250, so draws up to 250 return 3 and higher ones return 2.
    return SaturatingAdd(FloorToInt(n), (n - std::floor(n)) * kRoundingSteps >= drawn ? 1 : 0);
}

bool GetByRate(float rate) {
    return Random::Range(0, kRateSteps) <= TruncateToInt(rate * kRateSteps);
}

Vec2 GetRandomRangeVector2(float range) {
    // Braces, unlike parentheses, fix the order of the draws.
    return Vec2{Random::Range(-range, range), Random::Range(-range, range)};
}

Vec2 GetRandomRangeVector2(float range1, float range2) {
    // Both signs are drawn before both sizes; changing this order would change the results of a
    // seeded sequence.
    const Vec2 signs{RandomSign(), RandomSign()};
    return signs * Vec2{Random::Range(range1, range2), Random::Range(range1, range2)};
}

}  // namespace hearthline::QuorlExtensions
