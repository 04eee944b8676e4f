/*
 * Sends game actions and product events to a running GameRoot and checks the level, the popups,
 * the energy and the boosters that result. The fixture starts one plain level, and a test that
 * needs another index starts over it. Time moves on only when a test runs seconds, so two sends in
 * a row happen with nothing between them, and several tests depend on that. Level indexes count
 * from 0 while the label on the screen counts from 1.
 */
#include "data/ads/AdsEnums.h"
#include "data/player/PlayerDataController.h"
#include "data/products/Product.h"
#include "framework/events/SubjectController.h"
#include "game/flow/GameRoot.h"
#include "game/flow/LevelAnalytics.h"
#include "platform/canvas/text/Text.h"
#include "platform/core/Time.h"
#include "platform/outside/local/SampleAdViews.h"
#include "platform/storage/Storage.h"
#include "services/analytics/AnalyticsController.h"
#include "support/BoardTest.h"
#include "ui/popups/GameOverPopup.h"
#include "ui/popups/PausePopup.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/popups/WinPopup.h"

#include <climits>

namespace hearthline {
namespace {

class GameRootTest : public BoardTest {
protected:
    GameRootTest() { StartQuietLevel(kPlainLevel); }

    void StartQuietLevel(int index) { Start({Record(kPlayer, 0, -10, 5), Record(kRed, 0, 10, 5)}, {}, index); }

    void Kill() {
        Restart();
        arena.emplace();
    }

    static GameRoot& Root() { return *GameRoot::Instance; }
    static void Claim(ProductAction action) { SubjectController::OnProductEvent().OnNext(Product(action)); }
    static std::string LevelShown() { return Scenes::Find("LevelNumber")->GetComponent<Label>()->text; }
    static bool WasSent(const std::string& name) {
        // The quotes belong to the search, so that level_1 is not found inside "level_10". With no
        // event file yet, nothing was sent.
        return Storage::Read("Events.jsonl").value_or("").find('"' + name + '"') != std::string::npos;
    }
};

TEST_F(GameRootTest, PastItsEndTheCampaignGoesRoundWithoutTheTutorials) {
    const std::vector<Level>& levels = arena->Campaign();
    // The first four levels are left out after the first round, which makes a later round count -
    // 4 long. Index count is levels[4], 2 * count - 5 is the last level again, and 2 * count - 4
    // is levels[4] once more. Addresses are compared, so an equal copy would not pass.
    const int count = SizeOf(levels);

    EXPECT_EQ(&Root().GetLevel(count - 1), &levels.back());
    EXPECT_EQ(&Root().GetLevel(count), &levels[4]);
    EXPECT_EQ(&Root().GetLevel(2 * count - 5), &levels.back());
    EXPECT_EQ(&Root().GetLevel(2 * count - 4), &levels[4]);
}

TEST_F(GameRootTest, AnyLevelNumberStartsALevelAndNoneIsBelowTheFirst) {
    // A stored number below zero is played as 0. INT_MAX stays as it is and has to go through the
    // wrapping in GetLevel without overflowing.
    for (const int stored : {-7, INT_MIN, INT_MAX}) {
        PlayerDataController::PlayerData().currentLevel.Set(stored);
        Send(GameActionEvent::Retry);
        RunSeconds(1.5);
        EXPECT_EQ(GameRoot::CurrentLevel(), std::max(stored, 0));
        // GetLevel gets the raw number here, so it has to accept negative ones as well.
        EXPECT_EQ(Board().saved, Root().GetLevel(stored));
    }

    StartQuietLevel(0);
    Send(GameActionEvent::PreviousGame);
    EXPECT_EQ(GameRoot::CurrentLevel(), 0);
}

TEST_F(GameRootTest, AKillRightAfterAWinOrALevelChangeLosesNeither) {
    Send(GameActionEvent::ForceWin);
    // No time runs between the win and the kill, so the step to the next level has to be stored at
    // once and not when the popup opens. Index 7 is shown as "Level 8".
    Kill();
    EXPECT_EQ(Board().saved, arena->Campaign()[kPlainLevel + 1]);
    EXPECT_EQ(LevelShown(), "Level 8");

    Kill();
    // The board has started afresh here without a win, so NextGame itself makes the step from
    // index 7 to 8, and that too must be stored before the kill.
    Send(GameActionEvent::NextGame);
    Kill();
    EXPECT_EQ(LevelShown(), "Level 9");
}

TEST_F(GameRootTest, TheWinPopupNeverOpensInTheNextLevel) {
    Send(GameActionEvent::ForceWin);
    // The popup of the win is still to come when the next level is asked for. Five seconds are
    // enough for a forgotten one to show itself.
    Send(GameActionEvent::NextGame);
    RunSeconds(5);

    EXPECT_FALSE(GameProbe::ShownPopup());
    EXPECT_TRUE(GameProbe::IsReady());
}

TEST_F(GameRootTest, TheRatingPromptTakesThePlaceOfOneLevelStart) {
    const auto asksAt = AnalyticsController::GetLongValue(RemoteConfigKey::game_play_level_pass_to_rate);
    // Starting one below the remote value makes NextGame arrive exactly at the level that asks.
    StartQuietLevel(static_cast<int>(asksAt) - 1);
    Send(GameActionEvent::NextGame);
    RunSeconds(2);
    ASSERT_TRUE(Shows<RateUsPopup>());

    ASSERT_TRUE(finger.TryTap("btn_Retry"));
    RunSeconds(3);
    // The prompt only puts the start off: once it is left, the level at asksAt is played and not
    // the one after it.
    EXPECT_EQ(Board().saved, arena->Campaign()[asksAt]);
}

TEST_F(GameRootTest, APauseStopsTheEnergyAndTheBoosters) {
    const ReactiveProperty<int>& energy = PlayerDataController::PlayerData().energy;
    const int before = energy.Value();
    Claim(ProductAction::FrezeeAll);
    // Read before any time has run and before the pause, so the whole freeze is still ahead.
    const float duration = Kernel().freezerTime.Value();

    Send(GameActionEvent::Pause);
    RunSeconds(30);
    EXPECT_TRUE(Shows<PausePopup>());
    EXPECT_EQ(energy.Value(), before);

    Send(GameActionEvent::Resume);
    // The 30 paused seconds must not count. After the resume the freeze still holds 0.2 seconds
    // before its end and is over 0.2 seconds after it. The 5 energy come from these running
    // seconds alone.
    RunSeconds(duration - 0.2);
    EXPECT_TRUE(Kernel().icing.Value());
    RunSeconds(0.4);
    EXPECT_FALSE(Kernel().icing.Value());
    EXPECT_EQ(energy.Value(), before + 5);
}

TEST_F(GameRootTest, TheRatingPromptComesOnceAndNotAfterTheLevelsThatFollow) {
    const auto asksAt = AnalyticsController::GetLongValue(RemoteConfigKey::game_play_level_pass_to_rate);
    StartQuietLevel(static_cast<int>(asksAt) - 1);
    Send(GameActionEvent::NextGame);
    RunSeconds(2);
    ASSERT_TRUE(Shows<RateUsPopup>());
    ASSERT_TRUE(finger.TryTap("btn_Retry"));
    RunSeconds(3);

    // Two more levels are won and left through the win popup's own button, which gives the prompt
    // two chances to come back.
    for (int later = 0; later < 2; ++later) {
        Send(GameActionEvent::ForceWin);
        RunSeconds(3);
        ASSERT_TRUE(finger.TryTap("btn_NextGame"));
        RunSeconds(1);
        // The move to a later level may bring an interstitial.
        finger.TryTap("btn_ad_close");
        RunSeconds(3);
        EXPECT_FALSE(Shows<RateUsPopup>()) << "level " << GameRoot::CurrentLevel();
        EXPECT_TRUE(GameProbe::IsReady());
    }
}

TEST_F(GameRootTest, APauseInTheMomentBetweenAWinAndItsPopupIsIgnored) {
    Send(GameActionEvent::ForceWin);
    // The taps fall 0.2 and 0.8 seconds after the win, before its popup. Both must find the
    // button, or the test would prove nothing. A time scale of 1 at the end shows that neither
    // left the clock stopped.
    RunSeconds(0.2);
    ASSERT_TRUE(finger.TryTap("btn_Pause"));
    RunSeconds(0.6);
    ASSERT_TRUE(finger.TryTap("btn_Pause"));
    RunSeconds(2);

    EXPECT_TRUE(Shows<WinPopup>());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameRootTest, NoEnergyComesWhileTheWinOrTheGameOverPopupIsOpen) {
    const ReactiveProperty<int>& energy = PlayerDataController::PlayerData().energy;
    for (const auto ending : {GameActionEvent::ForceWin, GameActionEvent::ForceLose}) {
        StartQuietLevel(kPlainLevel);
        Send(ending);
        RunSeconds(3);
        // Taken only after three seconds, with the popup open, so that energy gained before it
        // does not spoil the comparison.
        const int before = energy.Value();
        RunSeconds(30);
        EXPECT_TRUE(Shows<WinPopup>() || Shows<GameOverPopup>()) << EnumName(ending);
        EXPECT_EQ(energy.Value(), before) << EnumName(ending);
    }
}

TEST_F(GameRootTest, ASecondFreezeDuringAFreezeIsRefused) {
    Claim(ProductAction::FrezeeAll);
    const float duration = Kernel().freezerTime.Value();
    RunSeconds(duration / 2);
    Claim(ProductAction::FrezeeAll);

    EXPECT_EQ(Board().CurrentGameData->froze, 1);
    // Half, half and 0.2 seconds lie just past the end of the first freeze. Had the second claim
    // started the time again, the ice would still be there.
    RunSeconds(duration / 2 + 0.2);
    EXPECT_FALSE(Kernel().icing.Value());
}

TEST_F(GameRootTest, ComingBackFromTheBannersPageShowsNoInterstitial) {
    // Long enough for an interstitial to be ready.
    RunSeconds(5);
    ASSERT_TRUE(finger.TryTap("btn_ad_banner"));
    RunSeconds(3);
    ASSERT_TRUE(SampleAdPage::Shown);
    ASSERT_TRUE(finger.TryTap("btn_ad_close"));
    RunSeconds(1);

    EXPECT_FALSE(SampleAdPage::Shown);
    EXPECT_EQ(Logged("success show interstitial"), 0);
}

TEST_F(GameRootTest, ABoosterIsOfferedFromTheFourthLevelRunsOnceAtATimeAndEndsWithItsLevel) {
    Claim(ProductAction::SpeedUp);
    Claim(ProductAction::SpeedUp);
    // The second claim is dropped while the first runs, so the level counts one. The running
    // booster is no longer offered, but the other one still is.
    EXPECT_EQ(Board().CurrentGameData->speedUp, 1);
    EXPECT_FALSE(Root().AdsConditionValid(CustomAdsCondition::SpeedUp));
    EXPECT_TRUE(Root().AdsConditionValid(CustomAdsCondition::Freezer));

    // Index 3 is the fourth level. The offer is open again because the booster of the level before
    // ended with it.
    StartQuietLevel(3);
    EXPECT_TRUE(Root().AdsConditionValid(CustomAdsCondition::SpeedUp));
    StartQuietLevel(2);
    EXPECT_FALSE(Root().AdsConditionValid(CustomAdsCondition::SpeedUp));
    // A booster cut off by a change of level does not report that it has run out.
    EXPECT_EQ(Logged("done speed up"), 0);
}

TEST_F(GameRootTest, ABoosterPaidBetweenLevelsDoesNoHarm) {
    Send(GameActionEvent::Retry);
    // Between Retry and the new level there is no game data, so a claim has nothing to be counted
    // in. It must neither crash nor carry over into the level that follows.
    ASSERT_FALSE(Board().CurrentGameData);
    Claim(ProductAction::FrezeeAll);
    Claim(ProductAction::SpeedUp);
    RunSeconds(3);

    EXPECT_TRUE(GameProbe::IsReady());
    EXPECT_FALSE(Kernel().icing.Value() || Kernel().speedUp.Value());
}

TEST_F(GameRootTest, EarlyLevelsAreReportedByNameAndThenEveryTenthForAWhile) {
    const auto remote = [](RemoteConfigKey key) { return static_cast<int>(AnalyticsController::GetLongValue(key)); };
    const int lastAttributed = remote(RemoteConfigKey::af_log_until_level);
    // The setting counts tens and its own ten is left out: with 5, level 40 would be sent and
    // level 50 not.
    const int firstTenthLeftOut = 10 * remote(RemoteConfigKey::af_level_log_by_10);
    const int lastNamed = remote(RemoteConfigKey::game_play_level_log_event_name_value);

    for (const auto& [level, isSent] : {std::pair(lastAttributed, true),
                                        {lastAttributed + 1, false},
                                        {firstTenthLeftOut - 10, true},
                                        {firstTenthLeftOut, false}}) {
        LogOnStartGame(level);
        EXPECT_EQ(WasSent("level_" + std::to_string(level)), isSent) << level;
    }

    LogOnStartGame(lastNamed + 1);
    EXPECT_TRUE(WasSent("game_scene_play_0007"));
    // The number is padded with zeros to four digits, as in 0007, so the search must be written
    // the same way.
    EXPECT_FALSE(WasSent(fmt::format("game_scene_play_{:04}", lastNamed + 1)));
}

TEST_F(GameRootTest, UnknownValuesAreRefused) {
    // The handlers are called directly with a number that has no enumerator. Each has to throw and
    // not pass over it in silence.
    EXPECT_THROW(Root().OnGameActionEventHandler(GameActionEvent{99}), ArgumentOutOfRangeError);
    EXPECT_THROW(Root().OnProductActionHandler(ProductAction{99}, 0, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(Root().AdsConditionValid(CustomAdsCondition{99}), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace hearthline
