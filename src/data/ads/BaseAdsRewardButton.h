#pragma once

#include <vector>
#include "framework/views/BaseView.h"

namespace hearthline {

class BaseToggleBindingAction;
class Button;

/// A button that plays a rewarded video, and can be pressed only while one is ready.
class BaseAdsRewardButton : public BaseView {
public:
    Ref<Button> watchAdsButton;
    /// Told whether a video is ready.
    std::vector<Ref<BaseToggleBindingAction>> playableBindings;

    void OnKernelLoaded() override;

    /// A video was watched to its end.
    virtual void OnRewarded() = 0;

private:
    Routine FollowVideoReadiness();
    void ShowPlayable(bool isReady);
    void WatchAds();

    DESCRIBE(BaseAdsRewardButton, BaseView, watchAdsButton, playableBindings)
};

}  // namespace hearthline
