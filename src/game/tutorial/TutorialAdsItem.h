#pragma once

#include "data/ads/AdsEnums.h"
#include "framework/views/BaseView.h"
#include "platform/core/Time.h"

#include <optional>

namespace hearthline {

class AdsItemView;

/// The booster's tutorial: it stills and blocks the board and spotlights an offer until that has paid out.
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
    /// The rival, the growth and the people wait with the player, who can do nothing but tap the offer.
    std::optional<Time::Hold> _stillTime;

    DESCRIBE(TutorialAdsItem, BaseView, focusUi, adsView, finishKey)
    METHODS(StartTutorial)
};

}  // namespace hearthline
