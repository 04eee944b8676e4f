/*
 * Opens the reward popup on its level and selects the daily gems entry if that reward can be
 * taken. Without a reward, the overload with no argument still opens the popup, while the one with
 * a key does nothing.
 */
#include "ui/rewards/SubcriptionRewardManagerPopup.h"

#include "data/player/PlayerDataController.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {

void SubcriptionRewardManagerPopup::CheckShow() {
    Open();
    if (PlayerDataController::IsSubscriptionReceivable(SubscriptionKey::DailyGem)) Show(SubscriptionKey::DailyGem);
}

void SubcriptionRewardManagerPopup::CheckShow(SubscriptionKey /*key*/) {
    if (!PlayerDataController::IsSubscriptionReceivable(SubscriptionKey::DailyGem)) return;

    Show(SubscriptionKey::DailyGem);
    Open();
}

void SubcriptionRewardManagerPopup::Open() const {
    ScreenRoot()->ShowPopup<SubcriptionRewardManagerPopup>(kPopupLevel, false);
}

}  // namespace hearthline
