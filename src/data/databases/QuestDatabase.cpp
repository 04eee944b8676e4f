/*
 * Turns achievement steps into quests and holds two commands that rewrite the stored data. Random
 * replaces the gift calendar with draws from a fixed pool, while Quest scales the rewards already
 * in the lists.
 */
#include "data/databases/QuestDatabase.h"

#include "game/grid/ListHelpers.h"
#include "platform/core/Errors.h"

#include <algorithm>

namespace hearthline {
namespace {

constexpr int kGiftDays = 30;
constexpr int kDailyQuestFactor = 3;
constexpr int kAchievementFactor = 2;
constexpr int kRandomIndex = -1;

// The two plane fragment gifts are listed twice each, so each holds two of the pool's 20 places.
std::vector<Product> GiftPool() {
    return {
        {Quantity::Gem, 30},
        {Quantity::Gem, 40},
        {Quantity::Gem, 50},
        {Quantity::Gold, 5000},
        {Quantity::Gold, 7500},
        {Quantity::Gold, 10000},
        {Quantity::GalaxyBox, 3, 0},
        {Quantity::GalaxyBox, 2, 1},
        {Quantity::GalaxyBox, 1, 2},
        {Quantity::SpaceBox, 3, 0},
        {Quantity::SpaceBox, 2, 1},
        {Quantity::SpaceBox, 1, 2},
        {Quantity::Spin, 3},
        {Quantity::Spin, 5},
        {Quantity::FragmentPlane, 5, kRandomIndex},
        {Quantity::FragmentPlane, 10, kRandomIndex},
        {Quantity::FragmentPlane, 5, kRandomIndex},
        {Quantity::FragmentPlane, 10, kRandomIndex},
        {Quantity::FragmentSpecialPlane, 3},
        {Quantity::FragmentSpecialSupport, 3},
    };
}

template <class Quest>
void MultiplyRewards(std::vector<Quest>& quests, int factor) {
    for (Quest& quest : quests) quest.Reward = quest.Reward.Multiple(factor);
}

}  // namespace

QuestDescriptor AchievementDescirptor::GetQuestDescriptor(int i) const {
    // The index is capped at the last step: with 3 steps, asking for 5 gives step 2. There must be
    // at least one step, since an empty list would turn the index into -1.
    const AchievementCondition& step = At(Conditions, std::min(i, SizeOf(Conditions) - 1));
    return {QuestEnum, step.Condition, step.Reward, Index};
}

void QuestDatabase::Random() {
    // Drawing does not shrink this constant pool, so the 30 days drawn from 20 entries always
    // contain repeats.
    const std::vector<Product> pool = GiftPool();
    DailyGifts.clear();
    for (int day = 0; day < kGiftDays; ++day) DailyGifts.push_back(MyArrayExtensions::TakeRandom(pool));
}

void QuestDatabase::Quest() {
    // The factors apply to the stored rewards, so each run builds on the last: a reward of 10 gems
    // in a daily quest becomes 30, then 90.
    MultiplyRewards(RandomDailyQuests, kDailyQuestFactor);
    MultiplyRewards(CertainDailyQuests, kDailyQuestFactor);
    for (AchievementDescirptor& achievement : Achievements) MultiplyRewards(achievement.Conditions, kAchievementFactor);
}

}  // namespace hearthline
