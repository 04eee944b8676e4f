/*
 * Switches a root between its play screen and two bare screens added for the tests, and checks
 * when the swap happens and what covers it. A switch to a screen for the first time waits behind
 * the loading overlay even if asked to be instant, while an animated one swaps behind the
 * interstitial cover. The waits run on real time, so tests stop game time to prove it. The last
 * two tests look at the overlay itself: that it catches touches unseen, and how its dots step.
 */
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/graphics/Graphic.h"
#include "platform/core/Errors.h"
#include "platform/core/Time.h"
#include "services/ads/AdsManager.h"
#include "support/UiTest.h"
#include "ui/popups/PlainPopups.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/screens/MenuScreens.h"
#include "ui/screens/ScreenLoading.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {
namespace {

class ScreenRootTest : public UiTest {
protected:
    // Subscribes and ignores the result; the tests judge a switch by the state of `root`.
    void Switch(ScreenEnum screen, bool instant) { root.ShowScreenAsObservable(screen, instant).Subscribe(); }

    // The menu and the upgrade screen lie on an inactive shelf, so they serve as templates and are
    // not shown themselves. The root has no template for other screens, which the test of a
    // missing screen relies on.
    ScreenRoot& root = LoadRoot(R"({"template": "Templates/Ui/Root",
        "components": {"ScreenRoot": {"screenTemplates": ["Shelf/Menu", "Shelf/Upgrade"]}},
        "children": [{"name": "Shelf", "active": false, "children": [
            {"name": "Menu", "components": {"MenuScreen": {}}},
            {"name": "Upgrade", "components": {"UpgradeScreen": {}}}]}]})");
};

TEST_F(ScreenRootTest, AFirstSwitchWaitsBehindTheOverlayEvenIfItIsToBeInstant) {
    Time::SetScale(0);
    root.ShowPopup<SettingPopup>();
    Switch(ScreenEnum::Upgrade, true);
    RunSeconds(0.2);
    // At 0.2 s the old screen still stands behind the overlay; at 0.3 s the swap is done.
    EXPECT_TRUE(root.IsPlayScreen());
    EXPECT_TRUE(root.screenLoading->Object().IsActive());

    RunSeconds(0.1);
    EXPECT_TRUE(root.Current().As<UpgradeScreen>());
    EXPECT_FALSE(root.playScreen->Object().IsActive());
    EXPECT_FALSE(root.screenLoading->Object().IsActive());
    // The settings were asked for before the switch and must not turn up on the new screen.
    EXPECT_FALSE(root.IsAnyPopupOrDialogShow());

    // The play screen exists already, so this instant switch is complete when the call returns.
    root.ShowScreenAsObservable<PlayScreen>(true).Subscribe();
    EXPECT_TRUE(root.IsPlayScreen());
}

TEST_F(ScreenRootTest, AnAnimatedSwitchSwapsBehindTheCoverOnRealTime) {
    Switch(ScreenEnum::Upgrade, false);
    // Finishes the first switch, so that the one below is not held up by a wait for a new screen.
    RunSeconds(1);
    Time::SetScale(0);

    root.ShowScreenAsObservable<PlayScreen, SettingPopup>(false, 0).Subscribe();
    RunSeconds(0.45);
    // The swap must not happen before the cover is nearly opaque, or the change would be seen.
    EXPECT_FALSE(root.IsPlayScreen());
    EXPECT_GT(root.interstitialScreen->alpha, 0.9F);

    RunSeconds(0.7);
    EXPECT_TRUE(root.IsPlayScreen());
    // The popup named in the call comes with the new screen, on level 0.
    EXPECT_TRUE(root.GetCurrentPopup().As<SettingPopup>());
    EXPECT_FALSE(root.interstitialScreen->Object().IsActive());
}

// A value that is not supported throws within the call; a screen that is supported but not found
// is only logged, and the switch ends with the play screen still on.
TEST_F(ScreenRootTest, AScreenThatDoesNotExistLeavesTheCurrentOne) {
    EXPECT_THROW(Switch(ScreenEnum::Shop, true), ArgumentOutOfRangeError);
    Switch(ScreenEnum::WorldMap, true);
    RunSeconds(1);

    EXPECT_EQ(Logged("not found WorldMapScreen"), 1);
    EXPECT_TRUE(root.playScreen->Object().IsActive());
}

// Asking for the menu again counts as a show even while it is the current screen, as the loop
// never leaves it. The list must hold 4 alone, so the rating must also be gone again by the fifth
// show.
TEST_F(ScreenRootTest, TheMenuAsksForARatingAtItsFourthShowOnly) {
    std::vector<int> askedAt;
    for (int show = 1; show <= 6; ++show) {
        Switch(ScreenEnum::Menu, true);
        RunSeconds(kSettled);
        if (root.GetCurrentPopup().As<RateUsPopup>()) askedAt.push_back(show);
    }
    EXPECT_THAT(askedAt, testing::ElementsAre(4));
}

TEST_F(ScreenRootTest, AScreenButtonWaitsUntilTheAdHasGone) {
    auto& button = Build<Button>(
        R"({"components": {"Button": {}, "ChangeScreenButton": {"screenEnum": "Upgrade", "showInterstitial": true}}})");
    RunFrames();
    button.Click();
    // Raised after the click but before any frame runs, so the button has to look at the flag
    // later and not just when it is pressed.
    AdsManager::AdsShowed = true;
    RunSeconds(1);
    EXPECT_TRUE(root.IsPlayScreen());

    // The flag is static, so it is lowered for the button to go on and does not stay raised.
    AdsManager::AdsShowed = false;
    RunSeconds(1);
    EXPECT_TRUE(root.Current().As<UpgradeScreen>());
}

TEST_F(ScreenRootTest, TheLoadingOverlayHoldsTouchesBackAndShowsNothingInItsQuarterOfASecond) {
    Switch(ScreenEnum::Upgrade, true);
    // One frame into the wait, while the overlay is still up.
    RunFrames(1);
    ASSERT_TRUE(root.screenLoading->Object().IsActive());

    const std::vector<Ref<Graphic>> graphics = root.screenLoading->Object().GetComponentsInChildren<Graphic>();
    // Without a graphic the loop below would check nothing and pass.
    ASSERT_FALSE(graphics.empty());
    for (const Ref<Graphic>& graphic : graphics) {
        // Fully transparent but still a target for touches: hiding the graphic by switching it off
        // would let presses through.
        EXPECT_EQ(graphic->color.a, 0) << graphic->Object().Name();
        EXPECT_TRUE(graphic->raycastTarget) << graphic->Object().Name();
    }
}

// One round takes four ticks, 0, 1, 2, 0, and its last zero meets the first of the next round.
// Seven ticks therefore read 0120 and then 012.
TEST_F(ScreenRootTest, TheLoadingDotsRestTwiceAsLongAtZero) {
    Scenes::Build(R"({"name": "Dots", "components": {"Text": {}, "IndexBindingTextChange": {},
        "BaseIndexBindingAction": {}, "ScreenLoading": {"StepBindings": [".", ".:BaseIndexBindingAction"]}}})");

    std::string steps;
    RunFrames(2);
    for (int tick = 0; tick < 7; ++tick) {
        // Read before time moves on, so the first digit is the state right after the start.
        steps += LabelOf("Dots");
        RunSeconds(0.25);
    }
    EXPECT_EQ(steps, "0120012");
}

}  // namespace
}  // namespace hearthline
