/*
 * Offers the daily gift for as long as the player's daily record says it has not been taken. The
 * record is looked at once the kernel has loaded and again on later enablings, and both paths end
 * in the same refresh. A press marks the gift as taken, claims the configured reward and saves,
 * and only then opens the reward dialog and hides the button.
 */
#include "data/ads/DailyGiftHandler.h"

#include "animation/RxAnimator.h"
#include "animation/audio/RxAudioManager.h"
#include "data/databases/MyGameSettings.h"
#include "data/player/PlayerDataController.h"
#include "framework/kernel/RxKernel.h"
#include "platform/canvas/controls/Button.h"
#include "ui/dialogs/MyDialogController.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {

void DailyGiftHandler::Register() {
    BaseView::Register();
    DisposeWith(TakeGift->OnClick([this] { Take(); }), *this);
}

void DailyGiftHandler::OnKernelLoaded() {
    BaseView::OnKernelLoaded();
    Refresh();
}

void DailyGiftHandler::OnEnable() {
    // Without a kernel, enabling does nothing; OnKernelLoaded makes the first refresh instead.
    if (RxKernel::Instance) Refresh();
}

void DailyGiftHandler::Refresh() {
    const bool isWaiting = !PlayerDailyData().dailyGiftChecked;
    TakeGift->Object().SetActive(isWaiting);
    if (isWaiting) RxAnimator->Animator_In();
}

void DailyGiftHandler::Take() {
    RxAudioManager::AudioClickButton();
    PlayerDailyData().dailyGiftChecked = true;
    const ClaimedProduct gift = PlayerData().Claim(MyGameSettings()->dailyReward, true);

    // Both records are written, or the next start would find the gift paid and still on offer.
    PlayerDataController::Save();

    ScreenRoot()->dialogController->ShowReward(gift);
    TakeGift->Object().SetActive(false);
}

}  // namespace hearthline
