/*
 * Ties a watch button to the ads manager. OnKernelLoaded hooks up the click and starts a routine
 * that waits for the manager and then follows its readiness; a rewarded video comes back through
 * OnRewarded, which AdsItemView overrides.
 */
#include "data/ads/BaseAdsRewardButton.h"

#include "platform/canvas/controls/Button.h"
#include "platform/core/Log.h"
#include "services/ads/AdsManager.h"
#include "ui/binding/Bindings.h"

namespace hearthline {

void BaseAdsRewardButton::OnKernelLoaded() {
    BaseView::OnKernelLoaded();
    DisposeWith(watchAdsButton->OnClick([this] { WatchAds(); }), *this);
    DisposeWith(RunRoutine(FollowVideoReadiness()), *this);
}

Routine BaseAdsRewardButton::FollowVideoReadiness() {
    // WatchAds needs the manager, so the button is switched off until there is one.
    if (!AdsManager::Instance) ShowPlayable(false);
    while (!AdsManager::Instance) co_await NextFrame();

    DisposeWith(AdsManager::Instance->VideoAdsReady.Subscribe([this](bool isReady) { ShowPlayable(isReady); }), *this);
}

void BaseAdsRewardButton::ShowPlayable(bool isReady) {
    watchAdsButton->interactable = isReady;
    QuorlExtensions::OnChangedAll(playableBindings, isReady);
}

void BaseAdsRewardButton::WatchAds() {
    Log::Info("dummy Watch ads");
    AdsManager::Instance->ShowVideoAds([self = Ref<BaseAdsRewardButton>(this)] {
        if (self) self->OnRewarded();
    });
}

}  // namespace hearthline
