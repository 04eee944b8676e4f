#pragma once

#include <functional>
#include "platform/scene/Component.h"

namespace hearthline {

/// The adapter between the ads facade and one ad network.
class VideoAdsInstance : public Component {
public:
    std::function<void()> OnVideoAdsLoadedEvent;
    /// Runs when the reward of a video is due.
    std::function<void()> OnVideoAdsFinishedEvent;

    virtual void ShowVideoAds() = 0;
    virtual void LoadVideoAds() = 0;
    virtual bool IsVideoAdsReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void CheckShowBanner() = 0;

    virtual void SetupAction(std::function<void()> onVideoAdsLoaded, std::function<void()> onVideoFinished) {
        OnVideoAdsLoadedEvent = std::move(onVideoAdsLoaded);
        OnVideoAdsFinishedEvent = std::move(onVideoFinished);
    }

    DESCRIBE(VideoAdsInstance, Component)
};

}  // namespace hearthline
