#pragma once

#include "platform/outside/AdNetwork.h"
#include "services/ads/VideoAdsInstance.h"

#include <memory>
#include <string>
#include <vector>

namespace hearthline {

/// Keeps one ad of each kind loaded from the ad network, and pays a video's reward once the game is
/// back in front. Its unit ids and test devices come from the settings.
class AdsInstanceNetwork : public VideoAdsInstance {
public:
    enum class AdsState { Requesting, Failed, Loaded, Showing, Closed };

    /// Each of these uses the network's sample unit in place of the configured one.
    bool testBanner = false;
    bool testInterstitial = false;
    bool testVideo = false;

    std::string BannerId() const { return testBanner ? TestBannerId() : bannerId; }
    std::string InterstitialId() const { return testInterstitial ? TestInterstitialId() : interstitialId; }
    std::string VideoId() const { return testVideo ? TestVideoId() : videoId; }
    static std::string TestBannerId();
    static std::string TestInterstitialId();
    static std::string TestVideoId();

    void SetupAction(std::function<void()> onVideoAdsLoaded, std::function<void()> onVideoFinished) override;
    void ShowVideoAds() override;
    void LoadVideoAds() override {}
    bool IsVideoAdsReady() const override { return _rewardedAd && _rewardedAd->IsLoaded(); }
    bool IsInterstitialReady() const override { return _interstitial && _interstitial->IsLoaded(); }
    void ShowInterstitial() override;
    void CheckShowBanner() override;

    void OnFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override;

private:
    using Request = void (AdsInstanceNetwork::*)();

    void RequestAll();
    void RequestLater(Subscription& timer, int seconds, Request request);
    void Retire(std::unique_ptr<Ad> ad);

    void RequestBanner();
    void OnBannerLoaded();
    void OnBannerFailedToLoad(const std::string& error);
    void OnBannerClosed();

    void RequestInterstitial();
    void OnInterstitialLoaded();
    void OnInterstitialFailedToLoad(const std::string& error);
    void OnInterstitialFailedToShow(const std::string& error);
    void OnInterstitialClosed();

    void RequestRewardedAd();
    void OnRewardedLoaded();
    void OnRewardedFailedToLoad(const std::string& error);
    void OnRewardedFailedToShow(const std::string& error);
    void OnRewardedClosed();
    void OnRewardEarned();
    void PayIfDue();

    std::string bannerId;
    std::string interstitialId;
    std::string videoId;
    std::vector<std::string> testDeviceIds;
    bool _initialized = false;
    double _lastTimeFocus = 0;
    /// Ads that wait for the next frame to be destroyed, because one of their events may be running.
    std::vector<std::unique_ptr<Ad>> _retired;

    std::unique_ptr<BannerAd> _bannerView;
    AdsState _bannerState = AdsState::Requesting;
    AdSize _adaptiveSize;
    int _retryBannerAttempt = 0;
    Subscription _requestBanner;

    std::unique_ptr<Ad> _interstitial;
    int retryIntersAttempt = 0;
    Subscription _requestInterstitial;

    std::unique_ptr<Ad> _rewardedAd;
    /// Kept because its reward can be reported after its closing.
    std::unique_ptr<Ad> _closedRewardedAd;
    int _retryRewardAttempt = 0;
    Subscription _requestReward;
    bool _earned = false;
    /// The game has come back to the front since the last video began.
    bool _resumed = false;

    DESCRIBE(AdsInstanceNetwork, VideoAdsInstance, testBanner, testInterstitial, testVideo)
};

}  // namespace hearthline
