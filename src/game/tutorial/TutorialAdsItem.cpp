/*
 * Stops time and input and waits for the awaited offer's reward, which ends the tutorial.
 * Meanwhile each late update keeps the spotlight on the offer. The open subscription is what marks
 * the tutorial as waiting, and the hold on time lasts as long as `_stillTime` has a value.
 */
#include "game/tutorial/TutorialAdsItem.h"

#include "data/ads/AdsItemView.h"
#include "framework/events/SubjectController.h"
#include "framework/kernel/GameKernel.h"
#include "game/flow/LevelAnalytics.h"

namespace hearthline {

void TutorialAdsItem::StartTutorial() {
    Kernel().disableInput.Set(true);
    // A second start drops the wait of the first, so one reward cannot finish twice.
    disposable.Dispose();
    _stillTime.emplace();

    MoveSpotlight();
    focusUi->SetActive(true);
    adsView->ForceReceivable();

    const auto isAwaited = [this](AdsItemKey key) { return key == finishKey; };
    disposable =
        SubjectController::OnAdsRewarded().Where(isAwaited).Take(1).Subscribe([this] { Finish(); }).AddTo(*this);
}

void TutorialAdsItem::Cancel() {
    disposable.Dispose();
    _stillTime.reset();
    if (focusUi) focusUi->SetActive(false);
}

void TutorialAdsItem::Finish() {
    LogTutorialFinished("finish_tut_booster");
    focusUi->SetActive(false);
    _stillTime.reset();
    Kernel().disableInput.Set(false);
}

void TutorialAdsItem::MoveSpotlight() {
    focusUi->GetTransform().SetPosition(adsView->GetTransform().Position());
}

void TutorialAdsItem::LateUpdate() {
    // The offer moves when the window changes its shape.
    if (!disposable.IsDisposed()) MoveSpotlight();
}

}  // namespace hearthline
