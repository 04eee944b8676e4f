#pragma once

#include "data/ads/AdsEnums.h"
#include "framework/views/BaseView.h"

namespace hearthline {

class AdsItemView;

/// The booster's tutorial: it blocks the board and spotlights an offer until that has paid out.
class TutorialAdsItem : public BaseView {
public:
    Ref<SceneObject> focusUi;
    Ref<AdsItemView> adsView;
    AdsItemKey finishKey = AdsItemKey::Freezer;

    void StartTutorial();
    /// Takes the spotlight away and stops waiting, without counting the tutorial as done.
    void Cancel();

private:
    void Finish();
    void MoveSpotlight();
    void LateUpdate() override;

    Subscription disposable;

    DESCRIBE(TutorialAdsItem, BaseView, focusUi, adsView, finishKey)
    METHODS(StartTutorial)
};

}  // namespace hearthline
