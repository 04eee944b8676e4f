/*
 * Redraws the rewards of every stage from weighted pools. Convert first checks the shape of the
 * data, then has DrawGroup fill each of the first three groups. DrawGroup builds a gold, a gem, a
 * plane and a support pool for the group and takes one product from each. The group number raises
 * amounts and box tiers, and the stage number decides between the early and the late pools.
 */
#include "data/databases/RewardDatabase.h"

#include "framework/helpers/Chance.h"
#include "platform/core/Errors.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace hearthline {
namespace {

// Serves both as the least number of stages and as the zero-based index of the first late one.
// With exactly 40 stages, indexes 0 to 39, all of them are early.
constexpr int kEarlyStages = 40;
constexpr int kGroups = 3;

// The weights of the pools' entries.
constexpr int kFragmentWeight = 10;
// Weights count against the whole pool. An early plane pool has six fragment entries of 10, a box
// of 2 and a spin of 2, so the box has 2 parts in 64.
constexpr int kRareWeight = 2;
constexpr int kLateSpaceBoxWeight = 5;

using Pool = std::vector<ProductWithParameter>;

/// A pool in which an amount that is named twice is twice as likely.
Pool Amounts(Quantity quantity, std::initializer_list<int> amounts) {
    Pool pool;
    // Each entry weighs 1, so repeats do the weighting: {5, 5, 10} gives 5 two times in three.
    for (const int amount : amounts) pool.emplace_back(quantity, amount, 0, 1);
    return pool;
}

Pool GoldPool(int group) {
    // There is one row per group here and in GemPool, so raising kGroups needs new rows in both.
    const std::array pools{Amounts(Quantity::Gold, {500, 1000, 1500, 2000}),
                           Amounts(Quantity::Gold, {1500, 2000, 3000}), Amounts(Quantity::Gold, {2000, 3000, 4000})};
    return At(pools, group);
}

Pool GemPool(int group) {
    const std::array pools{Amounts(Quantity::Gem, {5, 5, 10}), Amounts(Quantity::Gem, {10, 10, 15}),
                           Amounts(Quantity::Gem, {10, 10, 15, 20})};
    return At(pools, group);
}

/// One or two fragments of any of these indexes.
Pool Fragments(Quantity quantity, std::initializer_list<int> indexes) {
    Pool pool;
    for (const int amount : {1, 2}) {
        for (const int index : indexes) pool.emplace_back(quantity, amount, index, kFragmentWeight);
    }
    return pool;
}

/// A box of the group's own tier; late in the campaign also two of the tier below.
void AddBoxes(Pool& pool, Quantity box, int group, bool isLate, int weight) {
    pool.emplace_back(box, 1, group, weight);
    // Group 0 has no tier below it, and without this test its second box would get index -1. Late
    // group 2 offers one box of tier 2 or two of tier 1.
    if (isLate && group > 0) pool.emplace_back(box, 2, group - 1, weight);
}

Pool PlanePool(int group, bool isLate) {
    Pool pool = isLate ? Fragments(Quantity::FragmentPlane, {3, 4, 5}) : Fragments(Quantity::FragmentPlane, {0, 1, 2});
    AddBoxes(pool, Quantity::GalaxyBox, group, isLate, kRareWeight);
    pool.emplace_back(Quantity::Spin, 1, 0, kRareWeight);
    if (isLate && group > 0) pool.emplace_back(Quantity::Spin, 2, 0, kRareWeight);
    return pool;
}

Pool SupportPool(int group, bool isLate) {
    Pool pool =
        isLate ? Fragments(Quantity::FragmentSupport, {0, 1, 2, 3}) : Fragments(Quantity::FragmentSupport, {0, 1});
    // Late pools hold eight support fragment entries instead of four, and the box weight rises
    // with them. In late group 1 the two box entries have 10 parts in 90; at the rare weight they
    // would have 4 in 84.
    AddBoxes(pool, Quantity::SpaceBox, group, isLate, isLate ? kLateSpaceBoxWeight : kRareWeight);
    return pool;
}

ProductGroup DrawGroup(int group, bool isLate) {
    ProductGroup drawn;
    // The order of the pools is the order of the products in the group: gold, gems, plane,
    // support.
    for (const Pool& pool : {GoldPool(group), GemPool(group), PlanePool(group, isLate), SupportPool(group, isLate)}) {
        drawn.products.push_back(QuorlExtensions::TakeByWeight(pool).ToProductWithParameter());
    }
    return drawn;
}

}  // namespace

void RewardDatabase::Convert() {
    const auto lacksGroups = [](const StageReward& stage) { return SizeOf(stage.RewardGroups) < kGroups; };
    // The whole list is checked before anything is written, so a refusal leaves the old rewards
    // untouched.
    if (SizeOf(Data) < kEarlyStages || std::any_of(Data.begin(), Data.end(), lacksGroups)) {
        throw DataError(fmt::format("Convert needs at least {} stages with {} groups each", kEarlyStages, kGroups));
    }

    for (int stage = 0; stage < SizeOf(Data); ++stage) {
        for (int group = 0; group < kGroups; ++group) {
            // Replaces the group's products entirely. Groups past the third keep what they had.
            Data[stage].RewardGroups[group] = DrawGroup(group, stage >= kEarlyStages);
        }
    }
}

}  // namespace hearthline
