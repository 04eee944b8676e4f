/*
 * Stores the rating answer in the preferences and, in retry mode, turns a close without a sequel
 * into a `Retry` event. The mode lasts until the popup is dismissed, so it must be set anew for
 * each show that needs it.
 */
#include "ui/popups/RateUsPopup.h"

#include "framework/events/SubjectController.h"
#include "platform/storage/Preferences.h"
#include "ui/buttons/BuiltInButton.h"

namespace hearthline {
namespace {

constexpr const char* kRatedKey = "rate_us";

}  // namespace

bool RateUsPopup::RateUs() {
    return Preferences::GetInt(kRatedKey) == 1;
}

void RateUsPopup::SetRateUs(bool hasRated) {
    Preferences::SetInt(kRatedKey, hasRated ? 1 : 0);
}

void RateUsPopup::SetCloseAsRetry() {
    _closesAsRetry = true;
    UpdateRetryButton();
}

void RateUsPopup::OnClosedWithoutSequel() {
    if (_closesAsRetry) SubjectController::OnGameActionEvent().OnNext(GameActionEvent::Retry);
}

void RateUsPopup::Prepare() {
    ShowToday = true;
    // `OnDismissed` resets the mode without touching the button, so the button is brought back in
    // line here.
    UpdateRetryButton();
}

void RateUsPopup::UpdateRetryButton() {
    if (!retryButton) return;
    retryButton->Enum = BuiltInFunction::Retry;
    retryButton->Object().SetActive(_closesAsRetry);
}

}  // namespace hearthline
