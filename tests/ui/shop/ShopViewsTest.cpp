/*
 * Checks the shop and reward views against the loaded databases: what a pack shows, when its popup
 * closes, how a subscription pays, and how stars are coloured and counted. Some tests build a
 * single view and call it directly, while others start the whole root because they need its popups
 * and dialogs. Purchases are announced through `SubjectController` and results are read from the
 * views or from the player data. The databases must be loaded first, which the fixture does before
 * each test.
 */
#include "data/databases/DatabaseLoader.h"
#include "data/databases/MyGameSettings.h"
#include "data/player/PlayerDataController.h"
#include "framework/events/SubjectController.h"
#include "framework/helpers/Dates.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/text/Text.h"
#include "support/RuntimeTest.h"
#include "ui/dialogs/MyDialogController.h"
#include "ui/popups/PopupDisplayer.h"
#include "ui/rewards/SubcriptionRewardManagerPopup.h"
#include "ui/screens/ScreenRoot.h"
#include "ui/shop/GenericShopSelectItem.h"
#include "ui/shop/PreviewShopItemPopup.h"
#include "ui/shop/ShopItemManagerPopup.h"
#include "ui/shop/StarStatusView.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

using testing::ElementsAre;

// Starts without a root, so a test that needs popups builds one itself or calls `StartUi`.
class ShopViewsTest : public RuntimeTest {
protected:
    ShopViewsTest() { DatabaseLoader::Load(); }

    // Gives the root a second to start before its instance is handed out.
    ScreenRoot& StartUi() {
        Scenes::Build(R"({"template": "Templates/Ui/Root"})");
        RunSeconds(1);
        return *ScreenRoot::Instance;
    }

    /// The amounts in the reward cells that are shown.
    static std::vector<std::string> Amounts(const Component& view) {
        // In the order of the cells, so a test can compare the whole list at once.
        std::vector<std::string> amounts;
        for (const Ref<RewardView>& cell : view.Object().GetComponentsInChildren<RewardView>()) {
            amounts.push_back(cell->TxtAmount->text);
        }
        return amounts;
    }
};

// The same pack has three rewards. The pack view has to make do with the two cells left to it,
// while the preview adds cells until all three are shown.
TEST_F(ShopViewsTest, APackFillsTheCellsThatItHasAndThePreviewMakesWhatItNeeds) {
    const SceneObject& page = Scenes::Build(R"({"template": "Templates/Test/Shop"})");
    ShopItemManagerPopup& packs = *page.GetComponentInChildren<ShopItemManagerPopup>();
    PreviewShopItemPopup& preview = *page.GetComponentInChildren<PreviewShopItemPopup>();
    PopupPack& starter = *packs.List().GetService(static_cast<int>(StoreProductKey::Pack2Starter));
    // The object and its entry in the list go together; an entry left behind would refer to a
    // destroyed cell.
    starter.RewardViews.back()->Object().Destroy();
    starter.RewardViews.pop_back();

    packs.Show(StoreProductKey::Pack2Starter);
    preview.Show(StoreProductKey::Pack2Starter);
    EXPECT_THAT(Amounts(packs), ElementsAre("5000", "120"));
    EXPECT_EQ(starter.RewardViews[1]->OtherText->text, "GEM");
    EXPECT_THAT(Amounts(preview), ElementsAre("5000", "120", "3"));

    // Shows a second pack in the same view: the cells of the first must no longer be among those
    // shown.
    packs.Show(StoreProductKey::Deal1);
    preview.Show(StoreProductKey::Gem6);
    EXPECT_THAT(Amounts(packs), ElementsAre("40", "2"));
    // A product without a pack must empty the preview, not leave the amounts of the one before.
    EXPECT_THAT(Amounts(preview), ElementsAre());
    EXPECT_EQ(Logged("not foundGem6"), 1);
}

TEST_F(ShopViewsTest, ThePackPopupClosesWhenItsOwnPackIsBought) {
    // A popup with a single pack, handed to the manager in place of its usual templates, so that
    // the test knows which purchase concerns it.
    host.assets["Packs.json"] = R"({"template": "Templates/Popups/Popup",
        "components": {"ShopItemManagerPopup": {"PackParent": ".", "Templates": ["@Deal"]}}})";
    host.assets["Deal.json"] =
        R"({"template": "Templates/Test/ShopPack", "components": {"PopupPack": {"Key": "Deal1"}}})";
    auto& root = Build<ScreenRoot>(R"({"template": "Templates/Ui/Root",
        "overrides": {"Popups/PopupManager": {"components": {"PopupManager": {"templates": ["@Packs"]}}}}})");
    RunSeconds(1);
    root.ShowPopup<ShopItemManagerPopup>(0, true)->Show(StoreProductKey::Deal1);

    // Another product is bought first. The second that follows gives a wrong close time to finish,
    // so it could not go unnoticed.
    SubjectController::OnShopItemBought().OnNext(StoreProductKey::Gem1);
    RunSeconds(1);
    EXPECT_TRUE(root.GetCurrentPopup());

    SubjectController::OnShopItemBought().OnNext(StoreProductKey::Deal1);
    RunSeconds(1);
    EXPECT_FALSE(root.GetCurrentPopup());
}

// Takes the reward, tries to take it again and then asks for the offer again; only the first may
// have an effect.
TEST_F(ShopViewsTest, ASubscribersRewardIsOfferedAndPaidOnce) {
    ScreenRoot& root = StartUi();
    ReactivePlayerData& player = PlayerDataController::PlayerData();
    // Starts from nothing, so the amount at the end is the payment alone.
    player.diamond.Set(0);
    // One past the current epoch date, so the subscription has not run out today.
    player.subscriptions.Set(SubscriptionKey::DailyGem, QuorlExtensions::GetEpochDate() + 1);

    PopupDisplayer::Instance->Check(SubscriptionKey::DailyGem);
    RunSeconds(1);
    const SubscriptionRewardPopup& entry =
        *root.GetCurrentPopup()->Object().GetComponentInChildren<SubscriptionRewardPopup>();
    EXPECT_THAT(Amounts(entry), ElementsAre("50", "500"));
    EXPECT_TRUE(entry.BtnTake->Object().IsActive());

    entry.BtnTake->Click();
    EXPECT_FALSE(entry.BtnTake->Object().IsActive());
    EXPECT_TRUE(root.dialogController->OnAnyShow());
    // Brings the hidden button back by hand to press it twice. The balance must stay at 50 and not
    // reach 100, so hiding the button cannot be all that prevents a second payment.
    entry.BtnTake->Object().SetActive(true);
    entry.BtnTake->Click();
    EXPECT_EQ(player.diamond.Value(), 50);

    root.dialogController->CloseAll();
    entry.BtnClose->Click();
    RunSeconds(1);
    // Today's reward has been taken, so this check must not bring the popup up again.
    PopupDisplayer::Instance->Check(SubscriptionKey::DailyGem);
    RunSeconds(1);
    EXPECT_FALSE(root.IsAnyPopupOrDialogShow());
}

TEST_F(ShopViewsTest, StarsStartAgainInEachTier) {
    auto& row = Build<StarStatusView>(R"({"template": "Templates/Test/StarRow"})");
    const auto looksAt = [&](int value) {
        row.OnChanged(value);
        std::string looks;
        for (const Ref<Image>& star : row.starImages) {
            // Writes a star as the index of its colour, so a row reads as one digit per star. A
            // colour that is not in the list would show as the size of the list.
            looks += std::to_string(std::find(row.colors.begin(), row.colors.end(), star->color) - row.colors.begin());
        }
        return looks;
    };

    // Counting starts at zero, so a value of 0 already lights one star and 4 lights all five.
    EXPECT_EQ(looksAt(0), "10000");
    EXPECT_EQ(looksAt(4), "11111");
    // 6 is one past the start of the second tier, which begins at 5, so two stars take colour 2
    // and the rest fall back to colour 0.
    EXPECT_EQ(looksAt(6), "22000");
    row.useFirstAsBg = false;
    // The rest now keep the colour of the tier before, 1, instead of the background.
    EXPECT_EQ(looksAt(6), "22111");
    // 10 would begin a third tier, for which there is no colour.
    EXPECT_THROW(row.OnChanged(10), IndexOutOfRangeError);
}

TEST_F(ShopViewsTest, AnItemsStarsRaiseItsHighestLevelAndEachFlagHasItsOwnBindings) {
    // Fixed here so that the level expected below does not depend on the loaded settings.
    DatabaseLoader::MyGameSettings->levelEachStar = 10;
    auto& item =
        Build<GenericShopSelectItem>(R"({"components": {"GenericShopSelectItem": {"LevelUpableBindings": ["Arrow"]}},
        "children": [{"name": "Arrow", "components": {"ToggleBindingSetActive": {}}}]})");
    const SceneObject& arrow = item.Object().Child(0);

    item.Star.Set(2);
    // Raises a different flag first: the arrow is bound to `LevelUpable` alone and must not react
    // to this one.
    item.IsIndicated.Set(true);
    // An item without stars already has one step of levels, so two stars give (2 + 1) * 10.
    EXPECT_EQ(item.MaxLevel.Value(), 30);
    EXPECT_FALSE(arrow.IsActive());
    item.LevelUpable.Set(true);
    EXPECT_TRUE(arrow.IsActive());
}

}  // namespace
}  // namespace hearthline
