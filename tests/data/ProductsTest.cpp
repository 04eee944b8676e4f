/*
 * Checks what a claim does to the wallet, the daily quest count and the returned product, and what
 * counts as affordable. The tests go through one accessor, which supplies the starting data and
 * hands out the live player data, so the sums build on 100 gold and on the claims made earlier in
 * the same test. Multiplying a reward and the text form of product lists are covered at the end.
 */
#include "data/player/PlayerDataController.h"
#include "data/products/MyGameExtensions.h"
#include "framework/events/SubjectController.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

using testing::ElementsAre;

class ProductsTest : public RuntimeTest {
protected:
    ReactivePlayerData& Player() {
        // The asset is set before the player data is asked for, so that the first call can start
        // from 100 gold.
        host.assets["Profile0/Database/VeldmarkInitializedTestData.json"] = R"({"Data": [["Gold", 0, 100]]})";
        return PlayerDataController::PlayerData();
    }
};

TEST_F(ProductsTest, OnlySpendingCountsTowardTheDailyQuests) {
    // The wallet takes all three claims: 100 - 30 - 20 + 5 = 55. The quest counts 30, because the
    // second spending has its last flag off and the third claim is a gain.
    Player().Claim({Quantity::Gold, -30}, false, true);
    Player().Claim({Quantity::Gold, -20}, false, false);
    Player().Claim({Quantity::Gold, 5}, false, true);

    EXPECT_EQ(Player().gold.Value(), 55);
    EXPECT_EQ(PlayerDataController::PlayerDailyData().dailyQuestData.Get(QuestEnum::SpendGold), 30);
}

TEST_F(ProductsTest, AFullWalletDoesNotWrapAround) {
    // On top of the 100 gold already held, a plain int addition would overflow; the wallet must
    // stop at the maximum.
    Player().Claim({Quantity::Gold, std::numeric_limits<int>::max()}, false);
    EXPECT_EQ(Player().gold.Value(), std::numeric_limits<int>::max());
}

TEST_F(ProductsTest, AClaimResolvesTheIndex) {
    host.assets["Profile0/Database/ShopDatabase.json"] =
        R"({"convertPlaneCard": {"products": [{"index": 1}, {"index": 6, "parameter": 2}]}})";
    // Index -1 asks the database for one, here 6. An explicit 3 is kept though the list lacks it,
    // and gold's 5 comes back as 0.
    EXPECT_EQ(Player().Claim({Quantity::FragmentPlane, 1, -1}, false).index, 6);
    EXPECT_EQ(Player().Claim({Quantity::FragmentPlane, 1, 3}, false).index, 3);
    EXPECT_EQ(Player().Claim({Quantity::Gold, 1, 5}, false).index, 0);
}

TEST_F(ProductsTest, EnergyAndActionsGrantNothing) {
    Player().Claim({Quantity::Energy, 5}, true);
    EXPECT_EQ(Player().energy.Value(), 0);

    Player().Claim(Product(ProductAction::FrezeeAll), true);
    EXPECT_THROW(Player().Claim(Product(ProductAction::SpeedUp), true), ArgumentOutOfRangeError);
    EXPECT_EQ(Logged("Not define claim for this rewardEnergy"), 1);
    EXPECT_EQ(Logged("Not define claim"), 1);
}

TEST_F(ProductsTest, OnlyAnActionIsAnnounced) {
    std::vector<ProductAction> announced;
    SubjectController::OnProductEvent().Subscribe(
        [&](const Product& product) { announced.push_back(product.Action()); });

    EXPECT_FALSE(Player().ClaimNonPhysicReward({Quantity::Gold, 1}));
    EXPECT_TRUE(Player().ClaimNonPhysicReward(Product(ProductAction::SpeedUp)));
    EXPECT_THAT(announced, ElementsAre(ProductAction::SpeedUp));
}

TEST_F(ProductsTest, TellsWhatCanBePaid) {
    Player().levelProgress->levelStarList = {1};
    // The prices sit on both sides of each limit: 100 gold are held, and one stage has stars, so
    // stage 1 passes while 2 and 0 fail.
    const std::pair<Product, bool> prices[] = {
        {{Quantity::Gold, 100}, true},
        {{Quantity::Gold, 101}, false},
        {Product(StoreProductKey::Gem1), false},
        {{ProductCondition::FinishStage, 0, 1}, true},
        {{ProductCondition::FinishStage, 0, 2}, false},
        {{ProductCondition::FinishStage, 0, 0}, false},
    };
    for (const auto& [price, isAffordable] : prices) {
        EXPECT_EQ(Player().IsAffordable(price), isAffordable) << price.GetEventName() << " " << price.amount;
    }

    EXPECT_TRUE(Player().IsAffordable(std::vector<Product>()));
    EXPECT_THROW(Player().IsAffordable(Quantity::Spin, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(Player().IsAffordable(Product(ProductAction::AddHint)), ArgumentError);
}

TEST_F(ProductsTest, MultiplyingARewardGrantsTheDifference) {
    Product reward = Player().Claim({Quantity::Gem, 10}, true);
    // The claim has already paid 10, so tripling may add only 20; paying the new amount in full
    // would leave 40.
    reward.MultipleReward(3, true);
    EXPECT_EQ(reward.amount, 30);
    EXPECT_EQ(Player().diamond.Value(), 30);
}

TEST_F(ProductsTest, AListIsWrittenAndReadInGroupsOfThree) {
    const std::vector<Product> list{{Quantity::Gold, 100}, {Quantity::Gem, 5, 4}};
    EXPECT_EQ(MyGameExtensions::ListProductToString(list), "1,100,0,2,5,4");
    // Each group is quantity, amount and index. The lone 2 at the end is no full group and is
    // dropped.
    EXPECT_EQ(MyGameExtensions::ListProductFromString("1,100,0,2,5,4,2"), list);
    EXPECT_THROW(MyGameExtensions::ListProductFromString("1,gold,0"), FormatError);
}

}  // namespace
}  // namespace hearthline
