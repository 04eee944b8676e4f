#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>
#include "framework/locators/SingletonBehaviour.h"
#include "platform/core/Static.h"
#include "platform/reactive/ReactiveProperty.h"
#include "services/ads/VideoAdsInstance.h"

namespace hearthline {

/// The game's one way to ads: it decides whether one may be shown, and hands the request to the
/// adapters on its own object.
class AdsManager : public SingletonBehaviour {
public:
    /// Empty until the first facade has started.
    static inline Ref<AdsManager> Instance;
    /// An ad or an outside page has taken the screen, and the focus has not come back yet.
    static inline Static<bool> AdsShowed;
    /// The page behind the banner is open, or was a moment ago.
    static inline Static<bool> BannerShowed;
    static inline Static<bool> InterstitialShowed;
    /// Says whether a video is ready, each time one has loaded or paid.
    static inline Static<Subject<bool>> AdsReady;

    /// Whether a rewarded video is loaded, as last polled.
    ReactiveProperty<bool> VideoAdsReady;
    Subject<Unit> OnVideoFinished;
    Subject<Unit> OnVideoReady;
    std::map<std::type_index, Ref<VideoAdsInstance>> ScreenContainer;

    void Start() override;

    /// Shows a video if one is ready; the action runs when its reward is due.
    void ShowVideoAds(std::function<void()> rewardedAction);
    /// Shows an interstitial if one is ready, the last is long enough ago and, with `conditionLevel`,
    /// the player has come far enough. `logName` names the placement in analytics.
    void ShowInterstitial(const std::string& logName, bool conditionLevel);
    /// Asks again for a banner that failed to load.
    void CheckShowBanner();

    bool IsVideoAdsReady();
    bool IsInterstitialAdsReady() { return static_cast<bool>(GetInterstitialAds()); }
    Ref<VideoAdsInstance> GetInterstitialAds();
    const std::vector<Ref<VideoAdsInstance>>& AdsInstances();

private:
    static constexpr double kNeverShown = -999;

    Ref<VideoAdsInstance> GetVideoAds();
    bool MayShowInterstitial(const std::string& logName, bool conditionLevel);
    void PollVideo();
    void OnVideoFinishHandler();
    void OnVideoReadyHandler();

    std::vector<Ref<VideoAdsInstance>> _adsInstances;
    std::function<void()> _rewardedAction;
    double lastTimeShow = kNeverShown;

    DESCRIBE(AdsManager, SingletonBehaviour)
};

}  // namespace hearthline
