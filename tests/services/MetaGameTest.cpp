/*
 * These tests play the whole game by script on a prepared save and check what surrounds the
 * levels: the daily gift, the boosters, the win popup's strip and the events sent along the way.
 * StartAt writes the save and starts the session, each later Play carries on from where the last
 * script stopped, and the static helpers read the running scene and kernel between scripts. A
 * script that kills the game is followed by one that waits for it to be ready again.
 */
#include "framework/events/SubjectController.h"
#include "framework/kernel/GameKernel.h"
#include "framework/views/BaseView.h"
#include "services/promotion/CrossAppManager.h"
#include "support/PlayTest.h"
#include "support/ServiceTest.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

class MetaGameTest : public PlayTest {
protected:
    // The save must be written before the first Play, because that call starts the session. Levels
    // count from zero here: StartAt(4) is reported as level 5, and StartAt(6) as level 7.
    void StartAt(int level) {
        session.host.files.Write("PlayerData.json", fmt::format(R"({{"currentLevel": {{"value": {}}}}})", level));
        Play("until ready true");
    }

    static bool IsShown(std::string_view name) { return static_cast<bool>(Scenes::Find(name, Inactive::Skip)); }
    static bool IsFrozen() { return BaseView::Kernel().icing.Value(); }
    static bool IsSpedUp() { return BaseView::Kernel().speedUp.Value(); }
};

TEST_F(MetaGameTest, TheDailyGiftIsGivenOnceADayAcrossKillsAndRestarts) {
    StartAt(4);
    const std::string takeGift = "wait 1\n tap btn_daily_gift\n until dialog DialogReward 2\n wait 4\n";
    Play(takeGift + "expect diamond 30\n kill");

    // The clock has not moved, so the gift taken before the kill must still count as today's: the
    // 30 diamonds stay and the button is hidden.
    Play("until ready true\n wait 1\n expect diamond 30");
    EXPECT_FALSE(IsShown("btn_daily_gift"));

    // 86400 seconds are one whole day, so the next start offers the gift again and 30 + 30 gives
    // 60.
    Play("clock 86400\n kill");
    Play("until ready true\n" + takeGift + "expect diamond 60");
}

TEST_F(MetaGameTest, TheFourthLevelTeachesTheFreezeAndGivesOneAway) {
    StartAt(3);
    Play("until popup ConfirmPopup 8\n tap btn_confirm\n wait 1\n expect ready false");
    EXPECT_TRUE(IsShown("Focus"));

    // The empty ad shows that this freeze is given without a video. The game, held not ready by
    // the lesson, becomes ready again with the same tap.
    Play("tap btn_freeze\n wait 0.1\n expect ad \"\"\n expect ready true");
    EXPECT_TRUE(IsFrozen());
    EXPECT_FALSE(IsShown("Focus"));
    EXPECT_EQ(ServiceTest::Events().back(), "analytics finish_tut_booster");
}

TEST_F(MetaGameTest, TheBoosterLessonEndsWithItsLevel) {
    StartAt(3);
    // Retry leaves the level while the lesson is still open, so its pointer must go and its
    // finishing event must not be sent.
    Play(
        "until popup ConfirmPopup 8\n tap btn_confirm\n wait 1\n tap btn_Pause\n until popup PausePopup\n tap "
        "btn_Retry\n wait 3\n expect ready true");
    EXPECT_FALSE(IsShown("Focus"));
    EXPECT_THAT(ServiceTest::Events(), testing::Not(testing::Contains("analytics finish_tut_booster")));
}

TEST_F(MetaGameTest, ABoosterCostsAWholeVideoAndIsOfferedAgainOnlyWhenItIsOver) {
    StartAt(4);
    // The video is closed after 4 seconds, too early to earn the booster, so speeding up must stay
    // off.
    Play("wait 8\n tap btn_speed_up\n until ad rewarded 1\n wait 4\n tap btn_ad_close\n wait 4");
    EXPECT_FALSE(IsSpedUp());

    // The pairs hold function pointers, not results, so each check below reads the state at that
    // moment.
    for (const auto& [button, isRunning] : {std::pair{"btn_speed_up", &IsSpedUp}, std::pair{"btn_freeze", &IsFrozen}}) {
        // After a full 30 second video the two checks bracket the booster's end: it still runs 7.8
        // seconds after the close and is over at 7.8 + 0.4 = 8.2. The button is hidden for as long
        // as the booster runs.
        Play(fmt::format("tap {}\n until ad rewarded 1\n wait 30\n tap btn_ad_close\n wait 7.8\n expect ad \"\"",
                         button));
        EXPECT_TRUE(isRunning()) << button;
        EXPECT_FALSE(IsShown(button));

        Play("wait 0.4");
        EXPECT_FALSE(isRunning()) << button;
        EXPECT_TRUE(IsShown(button));
    }
}

TEST_F(MetaGameTest, AFirstSessionSendsItsEventsInOrderAndSchedulesItsReminders) {
    StartAt(4);
    EXPECT_FALSE(IsShown("Strip"));
    Play("wait 8\n tap btn_freeze\n wait 6\n tap btn_ad_close\n wait 1\n autoplay 400\n wait 3.5");
    EXPECT_TRUE(IsShown("Strip"));
    Play("tap btn_NextGame\n until ad interstitial 1\n wait 1");

    const char* paid =
        R"(analytics paid_ad_impression {"valuemicros":0,"value":0.0,"currency":"USD","precision":"Exact"})";
    const char* adView = R"(attribution af_ad_view {"af_adrev_ad_type":""})";
    // ElementsAre fixes the order and the number of events, so one more event anywhere in this
    // path fails the test. The rewarded video notes its view and its payment before show_video,
    // while for the interstitial the button's click falls between the view and the payment.
    EXPECT_THAT(
        ServiceTest::Events(),
        testing::ElementsAre("analytics app_loading", "analytics my_first_open", "attribution LaunchApp",
                             "analytics app_loading", "engine TEST", R"(attribution start_game {"start_game":""})",
                             R"(attribution level_5 {"level_value":"5"})", "analytics game_scene_play_0005",
                             R"(analytics play_level {"level_name":5})", adView, paid,
                             R"(analytics show_video {"placement_name":"Action_0"})",
                             R"(analytics show_interstitial {"placement_name":"next_game"})", adView,
                             "analytics NextGame_clicked", paid));
    EXPECT_THAT(session.host.files.Read("Notifications.json"), testing::HasSubstr(R"("due":"2027-03-03T15:00:00")"));
    EXPECT_TRUE(session.host.requestedUrls.empty());
}

TEST_F(MetaGameTest, TheWinPopupPromotesOtherTitlesFromTheFifthLevelAfterThreeSeconds) {
    // Skipping inactive objects makes this count only a strip that is on show, not one that waits
    // hidden in the popup.
    const auto showsStrip = [] { return Scenes::FindComponents<CrossAppManager>(Inactive::Skip).size() == 1; };
    StartAt(3);
    Play("autoplay 240\n expect popup WinPopup\n wait 4");
    EXPECT_FALSE(showsStrip());

    // Waiting for no popup first keeps the second WinPopup check from being met by the popup of
    // the level before. This win is on the fifth level, where the strip is absent after 2 seconds
    // and present after 3.5.
    Play("tap btn_NextGame\n until popup \"\"\n autoplay 240\n expect popup WinPopup\n wait 2");
    EXPECT_FALSE(showsStrip());
    Play("wait 1.5");
    EXPECT_TRUE(showsStrip());
}

TEST_F(MetaGameTest, ALossIsReportedWithItsLevelNumber) {
    StartAt(6);
    SubjectController::OnGameActionEvent().OnNext(GameActionEvent::ForceLose);

    // Events returns a new vector on each call, so it is kept here for both iterators below to
    // belong to the same one.
    const std::vector<std::string> events = ServiceTest::Events();
    EXPECT_THAT(std::vector(events.end() - 2, events.end()),
                testing::ElementsAre(R"(attribution lose_game {"lose_game":""})",
                                     R"(analytics play_level_lose {"level_name":7})"));
}

}  // namespace
}  // namespace hearthline
