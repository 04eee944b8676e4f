/*
 * Moves the host's clock and runs frames to check the countdown texts and their completion
 * actions. A count writes its text as soon as it starts, runs its action once, and drops the
 * earlier action when it is started again. The views differ in whether they go on while hidden and
 * in where they get their target.
 */
#include "data/player/PlayerDataController.h"
#include "framework/helpers/Dates.h"
#include "platform/canvas/text/Text.h"
#include "support/RuntimeTest.h"
#include "ui/countdowns/CountDownView.h"

namespace hearthline {
namespace {

class CountDownTest : public RuntimeTest {
protected:
    static CountDownView& MakeView() {
        return Build<CountDownView>(R"({"rect": {}, "components": {"RichText": {}, "CountDownView": {"Txt": "."}}})");
    }

    int completions = 0;
};

TEST_F(CountDownTest, ShowsNoDaysAndNoNegativeTime) {
    CountDownView& view = MakeView();

    // 26 hours show as 02 because whole days are left out. This action adds 10, so the later
    // checks for 1 would reveal it if it ran after being replaced.
    view.StartCountDown(host.now.AddSeconds(26 * 3600), [this] { completions += 10; });
    EXPECT_EQ(view.Txt->text, "02:00:00");

    // A target in the past completes inside the call itself and shows zeros instead of a negative
    // time.
    view.StartCountDown(host.now.AddSeconds(-65), [this] { ++completions; });
    EXPECT_EQ(view.Txt->text, "00:00:00");
    EXPECT_EQ(completions, 1);

    // This passes the first target too, yet neither action may run now.
    host.now = host.now.AddDays(2);
    RunSeconds(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(CountDownTest, ItsActionMayStartItAgain) {
    CountDownView& view = MakeView();
    // The inner start happens while the first count is completing, so finishing must not clear
    // what it set up. The new target lies about 6 seconds in; after 3.5 seconds some 2.5 remain,
    // shown as 2.
    view.StartCountDown(host.now.AddSeconds(1),
                        [&] { view.StartCountDown(host.now.AddSeconds(5), [this] { ++completions; }); });

    RunSeconds(3.5);
    EXPECT_EQ(view.Txt->text, "00:00:02");
    RunSeconds(4);
    EXPECT_EQ(completions, 1);
}

TEST_F(CountDownTest, OnlyTheCountToMidnightGoesOnWhileHidden) {
    // Both targets fall on the same midnight, so hiding is the only difference. A total of 1 means
    // that the count adding 10 stood still.
    host.now = DateTime(2027, 3, 2, 23, 59, 58);
    CountDownView& toTime = MakeView();
    CountDownView& toMidnight = MakeView();
    toTime.StartCountDown(host.now.AddSeconds(2), [this] { completions += 10; });
    toMidnight.StartCountDownToNextDay([this] { ++completions; });

    toTime.Object().SetActive(false);
    toMidnight.Object().SetActive(false);
    RunSeconds(5);

    EXPECT_EQ(completions, 1);
}

TEST_F(CountDownTest, TheOthersFindTheirOwnTargetEachTimeTheyAreShown) {
    host.now = DateTime(2027, 3, 2, 22, 0, 0);
    // From 22:00 it is two hours to midnight and one more day to the start of the day after next,
    // hence `1DAYS-02:00:00`.
    PlayerDataController::PlayerData().subscriptions.Set(SubscriptionKey::DailyGem,
                                                         QuorlExtensions::GetEpochDate() + 2);
    const auto& day =
        Build<RichText>(R"({"rect": {}, "components": {"RichText": {}, "CountDownToNextDayScript": {}}})");
    const auto& subscription =
        Build<RichText>(R"({"rect": {}, "components": {"RichText": {}, "SubscriptionCountDownView": {"Text": "."}}})");
    EXPECT_EQ(day.text, "02:00:00");
    EXPECT_EQ(subscription.text, "1DAYS-02:00:00");

    RunSeconds(1.5);
    EXPECT_TRUE(day.text.starts_with("01:59:5")) << day.text;
    EXPECT_EQ(subscription.text, "1DAYS-01:59:58");

    subscription.Object().SetActive(false);
    // The subscription has now run out while its view was hidden. Showing it again must work the
    // remaining time out anew and stop at zero.
    host.now = host.now.AddDays(3);
    subscription.Object().SetActive(true);
    EXPECT_EQ(subscription.text, "00:00:00");
}

}  // namespace
}  // namespace hearthline
