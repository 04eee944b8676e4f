/*
 * Polls on a timer until no popup or dialog is showing, then checks the suggested packs once.
 * Loading the kernel starts the poll, while `Check` is a separate entrance that opens the reward
 * popup for a subscription whose reward can be taken.
 */
#include "ui/popups/PopupDisplayer.h"

#include "data/player/PlayerDataController.h"
#include "platform/core/Errors.h"
#include "platform/reactive/Timers.h"
#include "ui/rewards/SubcriptionRewardManagerPopup.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {

void PopupDisplayer::Register() {
    BaseView::Register();
    Instance = this;
}

void PopupDisplayer::OnKernelLoaded() {
    BaseView::OnKernelLoaded();
    StartCheckShow(-1);
}

void PopupDisplayer::StartCheckShow(float time) {
    // With -1 from `OnKernelLoaded` and the default `TimeShow`, a look comes every 3 seconds. Busy
    // looks are dropped before `Take(1)`, so they don't use up the single check.
    Timers::Interval(time < 0 ? TimeShow : time)
        .Where([this] { return FreeToShowPopup(); })
        .Take(1)
        .Subscribe([this] { CheckShow(); })
        .AddTo(*this);
}

void PopupDisplayer::CheckShow() {
    // This game has no pack that it would suggest unasked.
    for (const StoreProductKey pack : PackSuggestions) {
        if (!IsDefined(pack)) throw ArgumentOutOfRangeError("PackSuggestions", EnumName(pack));
    }
}

void PopupDisplayer::Check(SubscriptionKey key) {
    if (!PlayerDataController::IsSubscriptionReceivable(key)) return;

    SessionData().SubscriptionRewardShowed.Set(key, true);
    ScreenRoot()->ShowPopup<SubcriptionRewardManagerPopup>(SubcriptionRewardManagerPopup::kPopupLevel)->Show(key);
}

bool PopupDisplayer::FreeToShowPopup() const {
    return !ScreenRoot()->IsAnyPopupOrDialogShow();
}

}  // namespace hearthline
