/*
 * Loads the game's databases and checks what happens with good, missing and broken assets, and
 * with lookups that find nothing. The first test uses the shipped assets, the second swaps them
 * for made-up ones before loading, and the last two fill their settings objects in code.
 */
#include "data/databases/DatabaseLoader.h"
#include "data/databases/RemoteConfigSetting.h"
#include "data/databases/RewardDescriptors.h"
#include "framework/pools/PoolManager.h"
#include "platform/canvas/graphics/Sprite.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

using DatabasesTest = RuntimeTest;

TEST_F(DatabasesTest, TheShippedAssetsLoadWithoutAWordAndFillThePools) {
    auto& pools = Make<PoolManager>();
    // An empty log is the whole check on the shipped data: a bad asset would leave a line in it.
    EXPECT_EQ(log, std::vector<std::string>());
    EXPECT_FALSE(pools.GetEffectPool(EffectEnum::BombExplode)->Rent().IsUnused());

    pools.hudTextPool.Rent().SetText("+1");
    RunSeconds(1.5);
    // The text hands itself back to the pool within 1.5 s, without being returned by its user.
    EXPECT_TRUE(pools.hudTextPool.ActiveItems().empty());

    EXPECT_EQ(pools.GetEffectPool(EffectEnum::None), nullptr);
    EXPECT_EQ(pools.GetEffectPool(EffectEnum::BrickDestroy), nullptr);
    // Both lookups give null, but only one line is logged for the two.
    EXPECT_EQ(Logged("Not found pools for "), 1);
}

TEST_F(DatabasesTest, AMissingOrBrokenAssetIsReportedOnceAndCostsNoOther) {
    host.assetFolders.clear();
    host.assets["Profile0/Database/LevelConfigSettings.json"] = "{";
    host.assets["Profile0/Database/MyGameSettings.json"] = "{}";
    // The lone "{" is not valid JSON and raises one exception, which has to be announced to the
    // fixture. Loading twice must not add another.
    expectedExceptions = 1;

    DatabaseLoader::Load();
    DatabaseLoader::Load();
    EXPECT_EQ(Logged("PriceSetting not exist on Profile0/Database/PriceSetting"), 1);
    EXPECT_FALSE(DatabaseLoader::PriceSetting);
    // The sound asset is still loaded although others failed around it.
    EXPECT_TRUE(DatabaseLoader::MyGameSettings);
}

TEST_F(DatabasesTest, ARewardsLookDependsOnItsIndex) {
    // The box has one sprite for index 0 and a separate look for −1, the unspecified box. Index 1
    // is therefore just past the end.
    const RewardGameAsset box{
        Quantity::SpaceBox, Asset<Sprite>::Make(), {Asset<Sprite>::Make()}, "this box", "any box"};
    RewardDescriptors looks;
    looks.RewardGameAssets = {box};

    EXPECT_EQ(looks.GetRewardImage(Quantity::SpaceBox, 0), box.Sprites[0]);
    EXPECT_EQ(looks.GetRewardImage(Quantity::SpaceBox, -1), box.RandomSprite);
    EXPECT_EQ(looks.GetPreviewDescription(Quantity::SpaceBox, -1), "any box");

    EXPECT_THROW(looks.GetRewardImage(Quantity::SpaceBox, 1), IndexOutOfRangeError);
    EXPECT_EQ(Logged("Not found aset for productSpaceBox i=1"), 1);
    // An unknown quantity gives an empty sprite and a log line, while a bad index for a known one
    // throws.
    EXPECT_FALSE(looks.GetRewardImage(Quantity::Gold, 0));
    EXPECT_EQ(Logged("Cannot find RewardGameAsset forGold"), 1);
}

TEST_F(DatabasesTest, AddingTheRemoteDefaultsSparesThoseThatAreThere) {
    RemoteConfigSetting setting;
    setting.defaultConfigs.emplace_back().defaultInt = 9;

    setting.SetDefault();
    // The entry that was there is one of the seven and keeps its 9; the third was added with its
    // default.
    ASSERT_EQ(setting.defaultConfigs.size(), 7U);
    EXPECT_EQ(setting.defaultConfigs[0].defaultInt, 9);
    EXPECT_EQ(setting.defaultConfigs[2].ToText(), "20");
}

}  // namespace
}  // namespace hearthline
