/*
 * Runs the commands that fill in or rework the shop, reward and quest databases, on small data
 * made in each test. Every test sets up its lists, calls the command and reads the changed lists
 * back from the same object. Where a command draws at random, the checks name the allowed results,
 * not one outcome.
 */
#include "data/databases/QuestDatabase.h"
#include "data/databases/RewardDatabase.h"
#include "data/databases/ShopDatabase.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <set>

namespace hearthline {
namespace {

using DatabaseCommandsTest = RuntimeTest;

TEST_F(DatabaseCommandsTest, UpdateListFillsTheGapsAndKeepsDuplicatesInOrder) {
    ShopDatabase shop;
    shop.storeProductDescriptors = {{StoreProductKey::Gem1, "first"}, {StoreProductKey::Gem1, "second"}};

    shop.UpdateList();

    const auto& list = shop.storeProductDescriptors;
    // One entry for every enum value, plus the second Gem1, which is kept. Sorted by key,
    // Undefined comes first and the two Gem1 entries follow in their old order.
    ASSERT_EQ(list.size(), EnumValues<StoreProductKey>().size() + 1);
    EXPECT_EQ(list[0].key, StoreProductKey::Undefined);
    EXPECT_EQ(list[1].storeProductId, "first");
    EXPECT_EQ(list[2].storeProductId, "second");
    EXPECT_EQ(Logged("Duplicate Gem1"), 1);
    EXPECT_EQ(Logged("Missing Gold1 => create one"), 1);
}

TEST_F(DatabaseCommandsTest, ConvertDrawsLateStagesFromTheirOwnPools) {
    RewardDatabase rewards;
    rewards.Data.assign(39, StageReward{std::vector<ProductGroup>(3)});
    EXPECT_THROW(rewards.Convert(), DataError);
    // The refusal must come before the first stage is touched.
    EXPECT_TRUE(rewards.Data[0].RewardGroups[0].products.empty());

    // With 360 stages from 40 on, each late box is all but certain to be drawn at least once.
    rewards.Data.assign(400, StageReward{std::vector<ProductGroup>(3)});
    rewards.Convert();

    std::set<std::string> lateBoxes;
    for (int stage = 0; stage < SizeOf(rewards.Data); ++stage) {
        const auto& hardest = rewards.Data[stage].RewardGroups[2].products;
        ASSERT_EQ(hardest.size(), 4U);
        EXPECT_THAT(hardest[0].amount, testing::AnyOf(2000, 3000, 4000));
        if (hardest[2].quantity == Quantity::FragmentPlane) {
            // Checked both ways: indexes from 3 up belong to stages from 40 on, counted from zero,
            // and lower ones to the earlier stages.
            EXPECT_EQ(hardest[2].index >= 3, stage >= 40) << stage;
        }
        if (hardest[3].quantity == Quantity::SpaceBox && stage >= 40) {
            lateBoxes.insert(fmt::format("{} of {}", hardest[3].amount, hardest[3].index));
        }
    }
    // The set drops repeats and sorts, so the order of the draws does not matter.
    EXPECT_THAT(lateBoxes, testing::ElementsAre("1 of 2", "2 of 1"));
}

TEST_F(DatabaseCommandsTest, TheQuestCommandsRenewTheGiftsAndRaiseTheRewards) {
    const Product tenGems(Quantity::Gem, 10);
    QuestDatabase quests;
    quests.DailyGifts = {tenGems};
    quests.CertainDailyQuests = quests.RandomDailyQuests = {{QuestEnum::SpendGold, 1, tenGems}};
    quests.Achievements.emplace_back().Conditions = {{5, tenGems}, {50, tenGems}};

    quests.Random();
    quests.Quest();

    EXPECT_EQ(quests.DailyGifts.size(), 30U);
    EXPECT_EQ(quests.CertainDailyQuests[0].Reward.amount, 30);
    EXPECT_EQ(quests.RandomDailyQuests[0].Reward.amount, 30);
    // Only two conditions exist, so index 9 falls back to the last one. Its reward went from 10 to
    // 20, while the daily quests went from 10 to 30.
    const QuestDescriptor pastTheEnd = quests.Achievements[0].GetQuestDescriptor(9);
    EXPECT_EQ(pastTheEnd.Condition, 50);
    EXPECT_EQ(pastTheEnd.Reward.amount, 20);
}

}  // namespace
}  // namespace hearthline
