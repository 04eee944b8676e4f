/*
 * Plays the daily gift for a player with a running subscription, from the tap on the gift through
 * the reward popup to its closing, and checks the diamonds at the end.
 */
#include "data/player/PlayerDataController.h"
#include "framework/helpers/Dates.h"
#include "support/PlayTest.h"

namespace hearthline {
namespace {

using SubscriberTest = PlayTest;

TEST_F(SubscriberTest, TheDailyGiftLeadsToTheSubscriptionsRewardWhichCanBeTakenAndClosed) {
    Play("wait 0.1");
    ReactivePlayerData& player = PlayerDataController::PlayerData();
    player.currentLevel.Set(6);
    // Stored as tomorrow's epoch date, and set before the gift is tapped, because the script
    // expects the subscription's popup to follow it.
    player.subscriptions.Set(SubscriptionKey::DailyGem, QuorlExtensions::GetEpochDate() + 1);

    Play(R"(until ready true
            tap btn_daily_gift
            wait 1
            tap btn_ok
            until popup SubcriptionRewardManagerPopup 2
            tap btn_take
            wait 1
            tap btn_ok
            wait 1
            tap btn_close
            until popup "" 2)");

    EXPECT_EQ(State("diamond"), "80");
}

}  // namespace
}  // namespace hearthline
