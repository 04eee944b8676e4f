/*
 * Drives the popups of a loaded root through shows and closes and checks what is left at each
 * stage. A first show waits behind the loading overlay, then the popup moves in and reaches
 * `Showing`; a close moves it out and then runs the action it was given. Requests return before
 * that has happened, so the tests run time, and some break in halfway on purpose. Levels stack:
 * the current popup is that of the topmost level that holds one. The last test uses a parent with
 * a single level instead of the manager.
 */
#include "platform/canvas/Canvas.h"
#include "platform/canvas/events/PointerRouter.h"
#include "platform/core/Errors.h"
#include "platform/core/Time.h"
#include "support/UiTest.h"
#include "ui/dialogs/MyDialogController.h"
#include "ui/popups/InscreenPopupParent.h"
#include "ui/popups/PausePopup.h"
#include "ui/popups/PlainPopups.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/screens/ScreenLoading.h"
#include "ui/screens/ScreenRoot.h"

#include <random>

namespace hearthline {
namespace {

class PopupManagerTest : public UiTest {
protected:
    bool IsLoading() const { return root.screenLoading->Object().IsActive(); }

    /// Whether a press in the middle of the screen reaches the board.
    static bool IsBoardFree() { return !PointerRouter::HitAt({270, 480}); }

    // Shows a popup and gives it time for both the wait behind the overlay and the move in. Tests
    // that want to look at a popup on its way call `root.ShowPopup` directly.
    template <class T>
    Ref<T> Open(int level = 0) {
        const Ref<T> popup = root.ShowPopup<T>(level);
        RunSeconds(kSettled);
        return popup;
    }

    // Must stay above `popups`, which is initialised from it; members are set up in the order they
    // are declared.
    ScreenRoot& root = LoadRoot();
    PopupManager& popups = *root.popupManager;
};

TEST_F(PopupManagerTest, AFirstShowWaitsBehindTheOverlayAlsoWhileTimeStandsStill) {
    // With game time stopped, the wait can only end if it counts real time.
    Time::SetScale(0);
    const Ref<PausePopup> popup = root.ShowPopup<PausePopup>();
    RunSeconds(0.2);
    EXPECT_TRUE(IsLoading());
    EXPECT_FALSE(popup->Object().IsActive());
    // The overlay must catch touches while the popup that will cover the board is still inactive.
    EXPECT_FALSE(IsBoardFree());

    RunSeconds(kSettled);
    EXPECT_FALSE(IsLoading());
    // With no overlay and no dialog left, the root's own canvas is switched off; a dialog keeps it
    // on, as a test below shows.
    EXPECT_FALSE(root.canvas->IsEnabled());
    EXPECT_EQ(popup->state, PopupState::Showing);
    EXPECT_EQ(root.GetCurrentPopup(), popup);
}

TEST_F(PopupManagerTest, AShowThatIsCalledOffDuringItsWaitLeavesNothingBehind) {
    bool hasSequelRun = false;
    root.ShowPopup<PausePopup>();
    popups.CloseCurrentPopup([&] { hasSequelRun = true; });
    // A popup that is still waiting has nothing to move out, so the action runs within the call.
    EXPECT_TRUE(hasSequelRun);

    root.ShowPopup<RateUsPopup>();
    popups.CloseAllPopUp();
    EXPECT_FALSE(IsLoading());

    // Runs past the wait, so that a show that had not really been called off would come up here.
    RunSeconds(kSettled);
    EXPECT_FALSE(popups.IsAnyPopupShow());
    EXPECT_TRUE(IsBoardFree());
    // The popup that was called off would have stopped play.
    EXPECT_EQ(Time::Scale(), 1);
}

// The second request comes 0.15 s after the first. At 0.3 s the overlay must still be there for
// the second wait, which is then only 0.15 s old, and the end of one wait must not hide it for
// both.
TEST_F(PopupManagerTest, TheOverlayStaysForEveryWaitAndLeavesADialogVisible) {
    root.ShowPopup<PausePopup>(0);
    RunSeconds(0.15);
    root.ShowPopup<RateUsPopup>(1);
    root.dialogController->ShowMessage("Hello");
    RunSeconds(0.15);
    EXPECT_TRUE(IsLoading());

    RunSeconds(kSettled);
    EXPECT_FALSE(IsLoading());
    // The dialog is drawn on this canvas, so the end of the overlay must not switch it off.
    EXPECT_TRUE(root.canvas->IsEnabled());
}

TEST_F(PopupManagerTest, ANewPopupIsPreparedAtOnceAndMovesInAfterTheOldOneHasGone) {
    const auto settings = Open<SettingPopup>();
    std::vector<std::string> steps;
    settings->OnClose = [&] { steps.emplace_back("closed"); };
    // Fetched from the locator ahead of the show, because `onOpen` has to be set before the
    // request that runs it.
    popups.Locator().GetService<PolicyPopup>()->onOpen = [&] { steps.emplace_back("opened"); };

    const auto policy = root.ShowPopup<PolicyPopup>();
    EXPECT_EQ(root.GetCurrentPopup(), policy);
    // The scale of a popup that has not begun to move in. It must be the same four frames later,
    // while the settings are still moving out.
    const Vec3 hiddenScale = policy->GetTransform().LocalScale();
    RunFrames(4);
    EXPECT_EQ(policy->GetTransform().LocalScale(), hiddenScale);

    RunSeconds(kSettled);
    // "opened" comes first: the new popup is prepared on request, and the old one reports its
    // close only when it has gone.
    EXPECT_THAT(steps, testing::ElementsAre("opened", "closed"));
    EXPECT_FALSE(settings->Object().IsActive());
    EXPECT_EQ(policy->state, PopupState::Showing);
}

TEST_F(PopupManagerTest, ClosingTakesTheTopmostLevelAndThenRunsItsAction) {
    const auto pause = Open<PausePopup>();
    const auto settings = Open<SettingPopup>(1);
    // The settings on level 1 cover the pause on level 0, so the tap must not reach the button
    // below.
    Tap("btn_Resume");
    EXPECT_THAT(actions, testing::Not(testing::Contains(GameActionEvent::Resume)));

    int sequels = 0;
    popups.CloseCurrentPopup([&] { ++sequels; });
    // A popup that is moving out still counts as the current one, and the action waits for it.
    EXPECT_EQ(root.GetCurrentPopup(), settings);
    EXPECT_EQ(sequels, 0);
    RunSeconds(kSettled);
    EXPECT_EQ(root.GetCurrentPopup(), pause);
    EXPECT_EQ(sequels, 1);

    popups.CloseAllPopUp();
    // Nothing is left to close, so the action is not run, unlike that of a show called off during
    // its wait.
    popups.CloseCurrentPopup([&] { ++sequels; });
    EXPECT_EQ(sequels, 1);
}

TEST_F(PopupManagerTest, APopupThatIsMovingOutComesBackAndTheCloseActionIsNotLost) {
    const auto settings = Open<SettingPopup>();
    int sequels = 0;
    popups.CloseCurrentPopup([&] { ++sequels; });
    RunFrames(4);

    // Asks for the popup four frames into its way out. The action of the broken-off close must
    // still run, and only once.
    Open<SettingPopup>();
    EXPECT_EQ(settings->state, PopupState::Showing);
    EXPECT_TRUE(settings->Object().IsActive());
    EXPECT_EQ(sequels, 1);
}

TEST_F(PopupManagerTest, ShowingThePopupThatIsMovingInDoesNotDisturbIt) {
    const auto settings = root.ShowPopup<SettingPopup>();
    int opened = 0;
    // Set after the first request, so it counts only a further opening, which a repeated show must
    // not cause.
    settings->onOpen = [&] { ++opened; };
    RunFrames(4);

    Open<SettingPopup>();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(settings->state, PopupState::Showing);
}

// Looks at once, without running time. Level 1 is only hidden and still holds the settings, which
// is why they remain the current popup although the pause is the one to be seen.
TEST_F(PopupManagerTest, AnInstantShowHidesTheOtherLevelsWithoutEmptyingThem) {
    const auto settings = Open<SettingPopup>(1);
    const auto pause = root.ShowPopup<PausePopup>(0, true);

    EXPECT_EQ(pause->state, PopupState::Showing);
    EXPECT_TRUE(pause->Object().IsActive());
    EXPECT_FALSE(settings->Object().IsActive());
    EXPECT_EQ(root.GetCurrentPopup(), settings);
}

// An enum value or a level that is not supported throws. A popup that is merely not found is
// logged and gives an empty reference, and must not leave the board blocked.
TEST_F(PopupManagerTest, RefusesWhatItCannotShow) {
    EXPECT_THROW(root.ShowPopup(InScreenPopupEnum::Gift, 0, false), ArgumentOutOfRangeError);
    EXPECT_THROW(root.ShowPopup<SettingPopup>(7), IndexOutOfRangeError);

    EXPECT_FALSE(root.ShowPopup<VictoryPopup>());
    EXPECT_EQ(Logged("not found VictoryPopup"), 1);
    EXPECT_TRUE(IsBoardFree());
}

TEST_F(PopupManagerTest, AfterAnyOrderOfRequestsEachLevelShowsItsOwnPopupAndNothingElse) {
    // Pointers, because a `type_info` cannot be copied into an array.
    const std::array classes{&typeid(SettingPopup), &typeid(PolicyPopup), &typeid(PausePopup), &typeid(RateUsPopup)};
    // A fixed seed, so a failing round comes back at the next run.
    std::minstd_rand random(1);

    for (int round = 0; round < 100; ++round) {
        for (int request = 0; request < 5; ++request) {
            // 0 to 7 show one of four classes on level 0 or 1, 8 to 10 close the current popup and
            // 11 closes all. A choice of 6 gives 6 % 4 = 2 and 6 / 4 = 1, the pause on level 1.
            const auto choice = random() % 12;
            if (choice < 8) popups.ShowPopup(*classes[choice % 4], static_cast<int>(choice / 4), false);
            if (choice >= 8 && choice < 11) popups.CloseCurrentPopup();
            if (choice == 11) popups.CloseAllPopUp();
            // 0 to 11 frames, so the next request may fall into the same frame, a wait or a
            // movement.
            RunFrames(static_cast<int>(random() % 12));
        }
        RunSeconds(kSettled);

        std::size_t held = 0;
        for (const PopupManagerLevel& level : popups.levels) {
            const Ref<InScreenPopup> popup = level.CurrentPopup();
            // The block must be on exactly when the level holds a popup; left on by itself it
            // would lock the board.
            ASSERT_EQ(level.uiBlock->IsActive(), static_cast<bool>(popup)) << round;
            if (!popup) continue;
            ++held;
            ASSERT_EQ(popup->state, PopupState::Showing) << round;
            // Compared exactly: a movement cut short by a later request would leave another scale.
            ASSERT_EQ(popup->GetTransform().LocalScale().x, 1) << round;
        }
        // Finds popups that are still about but that no level holds any more.
        ASSERT_EQ(popups.Object().GetComponentsInChildren<InScreenPopup>().size(), held) << round;
        ASSERT_FALSE(IsLoading()) << round;
    }
}

// Needs no manager: the parent makes the popup from its own template and switches its own block on
// and off.
TEST_F(PopupManagerTest, ASingleLevelParentShowsAndClosesItsOwnPopups) {
    auto& parent = Build<InscreenPopupParent>(R"({"rect": {}, "children": [{"name": "Block", "active": false}],
        "components": {"InscreenPopupParent": {"UIBlock": "Block", "LocatorTemplates": ["@Templates/Popups/SettingPopup"]}}})");

    parent.ShowPopup(InScreenPopupEnum::Setting);
    RunSeconds(kSettled);
    EXPECT_EQ(parent.CurrentPopup()->state, PopupState::Showing);
    EXPECT_TRUE(IsShown("Block"));

    parent.CloseCurrentPopup();
    RunSeconds(kSettled);
    EXPECT_FALSE(parent.CurrentPopup());
    EXPECT_FALSE(IsShown("Block"));
}

}  // namespace
}  // namespace hearthline
