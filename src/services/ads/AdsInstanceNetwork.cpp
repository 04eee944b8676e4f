/*
 * Loads a banner, an interstitial and a rewarded video from the ad network, and replaces an ad
 * once it has closed or failed. SetupAction reads the settings and initializes the network, whose
 * answer starts RequestAll. A request cancels the pending timer of its kind, retires the old ad,
 * hooks up the events and loads; a failed load comes back to the same request through
 * RequestLater. The events hold a bare pointer to the adapter, so OnDestroy has to drop the ads.
 * The flags in AdsManager are shared with the facade, which sets AdsShowed before a show.
 */
#include "services/ads/AdsInstanceNetwork.h"

#include "framework/timing/Timers.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/outside/Outside.h"
#include "platform/reactive/Timers.h"
#include "platform/storage/Settings.h"
#include "services/ads/AdsManager.h"
#include "services/debug/UIDebugLog.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {
namespace {

constexpr int kFirstInterstitialDelay = 2;
constexpr int kFirstVideoDelay = 5;
/// Ads that were loaded longer ago than this may have expired.
constexpr double kStaleAfterSeconds = 1800;
// BannerShowed stays true for this long after the banner's page has closed.
constexpr float kBannerGraceSeconds = 8;
constexpr float kPanelToBannerHeight = 1.1F;

// A retry waits two to one of these powers, in seconds.
constexpr int kLeastRetryPower = 3;
// The longest wait for a banner or a video is 1 << 7 = 128 s; an interstitial goes up to 1 << 8 =
// 256 s.
constexpr int kMostRetryPower = 7;
constexpr int kMostInterstitialRetryPower = 8;

/// Counts a failed load, and answers how long to wait before the next.
int NextRetryDelay(int& attempts, int mostPower) {
    // The count goes up before it is used, and the clamp keeps the shift in range however long the
    // failures last. From 0, the first three failures wait 8 s each, the fourth 16 s and the fifth
    // 32 s, until `mostPower` caps it.
    ++attempts;
    return 1 << std::clamp(attempts, kLeastRetryPower, mostPower);
}

void ShowBannerPanel(int bannerHeight) {
    const Ref<ScreenRoot> root = ScreenRoot::Instance;
    if (!root) return;

    // The banner's height is in screen pixels and the panel's in canvas units, hence the division.
    // A banner of 150 pixels needs 165 with the margin, which is 55 units at 3 pixels per unit.
    // The width is kept.
    const Ref<RectTransform> panel = root->adaptivePanel->GetRectTransform();
    const float pixels = static_cast<float>(bannerHeight) * kPanelToBannerHeight;
    panel->SetSizeDelta({panel->SizeDelta().x, pixels / root->canvasForAdaptive->PixelsPerUnit()});
    root->canvasForAdaptive->SetEnabled(true);
}

void HideBannerPanel() {
    if (ScreenRoot::Instance) ScreenRoot::Instance->canvasForAdaptive->SetEnabled(false);
}

// Hides the panel while the banner's page is open; it comes back when a later banner has loaded.
void OnBannerOpening() {
    AdsManager::BannerShowed = true;
    HideBannerPanel();
    UIDebugLog::Log("HandleBannerAdOpened event received");
}

void OnInterstitialOpening() {
    AdsManager::InterstitialShowed = true;
    UIDebugLog::Log("HandleOnInterstitialAdOpened event received");
}

// Serves interstitials and rewarded videos alike, whatever the log line says. The amount arrives
// in millionths of the currency unit, so 2500000 micros are sent as a value of 2.5, next to the
// exact integer.
void OnPaid(const AdRevenue& revenue) {
    constexpr float kMicrosPerUnit = 1e6F;

    UIDebugLog::Log("HandleInterstitialAdPaidEvent event received");
    Outside::Analytics().SendEvent("paid_ad_impression",
                                   {{"valuemicros", revenue.micros},
                                    {"value", double{static_cast<float>(revenue.micros) / kMicrosPerUnit}},
                                    {"currency", revenue.currency},
                                    {"precision", EnumName(revenue.precision)}});
}

}  // namespace

std::string AdsInstanceNetwork::TestBannerId() {
    return Outside::Ads().SampleUnitId(AdKind::Banner);
}

std::string AdsInstanceNetwork::TestInterstitialId() {
    return Outside::Ads().SampleUnitId(AdKind::Interstitial);
}

std::string AdsInstanceNetwork::TestVideoId() {
    return Outside::Ads().SampleUnitId(AdKind::Rewarded);
}

void AdsInstanceNetwork::SetupAction(std::function<void()> onVideoAdsLoaded, std::function<void()> onVideoFinished) {
    // The base class stores both callbacks first, so they are in place before the network can
    // report anything.
    VideoAdsInstance::SetupAction(std::move(onVideoAdsLoaded), std::move(onVideoFinished));

    bannerId = Settings::Text("bannerUnitId");
    interstitialId = Settings::Text("interstitialUnitId");
    videoId = Settings::Text("rewardedUnitId");
    testDeviceIds = Settings::List("testDeviceIds");

    std::vector<std::string> devices{"SIMULATOR"};
    devices.insert(devices.end(), testDeviceIds.begin(), testDeviceIds.end());
    Outside::Ads().SetTestDevices(std::move(devices));

    // The answer may come after the adapter is gone, so it holds a Ref and checks it. The unit ids
    // are read above because RequestAll leads to requests that use them.
    Outside::Ads().Initialize([self = Ref<AdsInstanceNetwork>(this)] {
        if (!self) return;
        self->_initialized = true;
        self->RequestAll();
    });
}

void AdsInstanceNetwork::ShowVideoAds() {
    if (!IsVideoAdsReady()) return;

    // Both flags are cleared before the show, so that a reward or a return left over from an
    // earlier video cannot pay for this one.
    _earned = false;
    _resumed = false;
    _rewardedAd->Show();
}

void AdsInstanceNetwork::ShowInterstitial() {
    if (IsInterstitialReady()) _interstitial->Show();
}

void AdsInstanceNetwork::CheckShowBanner() {
    // A banner that is loading or loaded is left alone. For a failed one this goes ahead of the
    // retry timer, which RequestBanner cancels.
    if (_bannerState == AdsState::Failed) RequestBanner();
}

void AdsInstanceNetwork::OnFocus(bool hasFocus) {
    if (!hasFocus) return;

    // The time is measured from one gain of focus to the next, not from the loading of the ads.
    // Gains at 100 s and 2000 s are 1900 s apart and reload everything; gains at 100 s and 1500 s
    // do not.
    if (Time::RealNow() - _lastTimeFocus > kStaleAfterSeconds) RequestAll();
    _lastTimeFocus = Time::RealNow();
}

void AdsInstanceNetwork::OnApplicationPause(bool isPaused) {
    // Going to the background clears the flag, so PayIfDue pays nothing then; coming back sets it
    // and pays a reward that was reported in the meantime.
    _resumed = !isPaused;
    PayIfDue();
}

void AdsInstanceNetwork::OnDestroy() {
    // The ads are destroyed at once rather than retired, since their events would otherwise call
    // into an adapter that no longer exists.
    _bannerView.reset();
    _interstitial.reset();
    _rewardedAd.reset();
    _closedRewardedAd.reset();
    _retired.clear();
}

void AdsInstanceNetwork::RequestAll() {
    // The banner is requested right away, the interstitial after 2 s and the video after 5 s, so
    // the loads do not all start together.
    RequestBanner();
    RequestLater(_requestInterstitial, kFirstInterstitialDelay, &AdsInstanceNetwork::RequestInterstitial);
    RequestLater(_requestReward, kFirstVideoDelay, &AdsInstanceNetwork::RequestRewardedAd);
}

void AdsInstanceNetwork::RequestLater(Subscription& timer, int seconds, Request request) {
    // One timer per kind is pending at most: a new wait replaces the old one, so repeated calls
    // postpone the request instead of doubling it.
    timer.Dispose();
    timer = QuorlExtensions::Timer(static_cast<float>(seconds), [this, request] { (this->*request)(); }).AddTo(*this);
}

// Takes over an ad that is being replaced, often from inside one of its own events, where
// destroying it would pull the running callback away. An empty pointer is ignored, so callers need
// not check.
void AdsInstanceNetwork::Retire(std::unique_ptr<Ad> ad) {
    if (!ad) return;

    _retired.push_back(std::move(ad));
    Timers::After(0, Timers::Clock::Real).Subscribe([this] { _retired.clear(); }).AddTo(*this);
}

void AdsInstanceNetwork::RequestBanner() {
    if (!_initialized) return;

    UIDebugLog::Log("AdsInstanceNetwork: RequestBanner");
    // The request may come ahead of a retry that is still waiting; without this the timer would
    // later replace the new banner.
    _requestBanner.Dispose();
    Retire(std::move(_bannerView));

    _adaptiveSize = Outside::Ads().AdaptiveBannerSize();
    _bannerView = Outside::Ads().CreateBanner(BannerId(), _adaptiveSize);
    _bannerView->events = {
        .loaded = [this] { OnBannerLoaded(); },
        .failedToLoad = [this](const std::string& error) { OnBannerFailedToLoad(error); },
        .opening = OnBannerOpening,
        .closed = [this] { OnBannerClosed(); },
    };
    // Set before the load starts, so that a result reported during the call is not overwritten.
    _bannerState = AdsState::Requesting;
    _bannerView->Load();
}

void AdsInstanceNetwork::OnBannerLoaded() {
    UIDebugLog::Log("The banner has loaded");
    _bannerState = AdsState::Loaded;
    if (_bannerView) ShowBannerPanel(_bannerView->HeightInPixels());
}

void AdsInstanceNetwork::OnBannerFailedToLoad(const std::string& error) {
    // This state is what lets CheckShowBanner ask again before the wait is over.
    _bannerState = AdsState::Failed;
    HideBannerPanel();

    const int delay = NextRetryDelay(_retryBannerAttempt, kMostRetryPower);
    UIDebugLog::Log(Format("The banner failed to load; next try in {0} s: {1}", delay, error));
    Retire(std::move(_bannerView));
    RequestLater(_requestBanner, delay, &AdsInstanceNetwork::RequestBanner);
}

void AdsInstanceNetwork::OnBannerClosed() {
    RequestBanner();
    // The timer touches nothing but the static flag, so it needs neither a capture nor a tie to
    // this adapter.
    QuorlExtensions::Timer(kBannerGraceSeconds, [] { AdsManager::BannerShowed = false; });
    UIDebugLog::Log("HandleBannerAdClosed event received");
    HideBannerPanel();
}

void AdsInstanceNetwork::RequestInterstitial() {
    UIDebugLog::Log("AdsInstanceNetwork: RequestInterstitial");
    _requestInterstitial.Dispose();
    Retire(std::move(_interstitial));

    _interstitial = Outside::Ads().CreateInterstitial(InterstitialId());
    _interstitial->events = {
        .loaded = [this] { OnInterstitialLoaded(); },
        .failedToLoad = [this](const std::string& error) { OnInterstitialFailedToLoad(error); },
        .opening = OnInterstitialOpening,
        .failedToShow = [this](const std::string& error) { OnInterstitialFailedToShow(error); },
        .closed = [this] { OnInterstitialClosed(); },
        .paid = OnPaid,
    };
    // The load comes last, when the events are attached, so no result can be missed.
    _interstitial->Load();
}

void AdsInstanceNetwork::OnInterstitialLoaded() {
    // The next failure raises this to 2, which the clamp turns into the shortest wait of 8 s.
    retryIntersAttempt = 1;
    UIDebugLog::Log("HandleOnInterstitialAdLoaded event received");
}

void AdsInstanceNetwork::OnInterstitialFailedToLoad(const std::string& error) {
    const int delay = NextRetryDelay(retryIntersAttempt, kMostInterstitialRetryPower);
    UIDebugLog::Log(Format("HandleOnInterstitialAdFailedToLoad event received with message: ({0}) {1}", delay, error));
    Retire(std::move(_interstitial));
    RequestLater(_requestInterstitial, delay, &AdsInstanceNetwork::RequestInterstitial);
}

void AdsInstanceNetwork::OnInterstitialFailedToShow(const std::string& error) {
    // The facade set this before asking for the show; no ad has taken the screen, so it is taken
    // back here.
    AdsManager::AdsShowed = false;
    RequestInterstitial();
    UIDebugLog::Log("The interstitial failed to show: " + error);
}

void AdsInstanceNetwork::OnInterstitialClosed() {
    // The facade refuses further interstitials while this is true. The ad has been used up, so the
    // next one is requested at once.
    AdsManager::InterstitialShowed = false;
    UIDebugLog::Log("HandleOnInterstitialAdClosed event received");
    RequestInterstitial();
}

void AdsInstanceNetwork::RequestRewardedAd() {
    UIDebugLog::Log("AdsInstanceNetwork: CreateAndLoadRewardedAd");
    _requestReward.Dispose();
    Retire(std::move(_rewardedAd));

    _rewardedAd = Outside::Ads().CreateRewarded(VideoId());
    _rewardedAd->events = {
        .loaded = [this] { OnRewardedLoaded(); },
        .failedToLoad = [this](const std::string& error) { OnRewardedFailedToLoad(error); },
        .failedToShow = [this](const std::string& error) { OnRewardedFailedToShow(error); },
        .closed = [this] { OnRewardedClosed(); },
        .earnedReward = [this] { OnRewardEarned(); },
        .paid = OnPaid,
    };
    _rewardedAd->Load();
}

void AdsInstanceNetwork::OnRewardedLoaded() {
    _retryRewardAttempt = 1;
    UIDebugLog::Log(Format("The rewarded video has loaded: {0}", IsVideoAdsReady()));
    // Through the facade's callback this ends in AdsReady, which tells listeners whether a video
    // is ready.
    if (OnVideoAdsLoadedEvent) OnVideoAdsLoadedEvent();
}

void AdsInstanceNetwork::OnRewardedFailedToLoad(const std::string& error) {
    const int delay = NextRetryDelay(_retryRewardAttempt, kMostRetryPower);
    UIDebugLog::Log(Format("HandleOnRewardAdFailedToLoad retryDelay-{0} :{1}", delay, error));
    Retire(std::move(_rewardedAd));
    RequestLater(_requestReward, delay, &AdsInstanceNetwork::RequestRewardedAd);
}

void AdsInstanceNetwork::OnRewardedFailedToShow(const std::string& error) {
    AdsManager::AdsShowed = false;
    RequestRewardedAd();
    UIDebugLog::Log("The rewarded video failed to show: " + error);
}

void AdsInstanceNetwork::OnRewardedClosed() {
    // The closed video moves into the kept slot and the one kept before it is retired: when B
    // closes, B is kept and A goes. This leaves _rewardedAd empty, so the request below has
    // nothing to retire and B can still report its reward.
    Retire(std::exchange(_closedRewardedAd, std::move(_rewardedAd)));
    RequestRewardedAd();
    UIDebugLog::Log(Format("HandleRewardedAdClosed _earned {0}", _earned));
}

void AdsInstanceNetwork::OnRewardEarned() {
    UIDebugLog::Log("HandleUserEarnedReward");
    _earned = true;
    // Pays now if the game is already back; otherwise OnApplicationPause pays on the return.
    PayIfDue();
}

/// The network reports the reward and the device the return to the game, in either order.
void AdsInstanceNetwork::PayIfDue() {
    if (!_earned || !_resumed) return;

    // Cleared before the callback, so a reward is paid once and a video started from the callback
    // keeps its own flags.
    _earned = false;
    if (OnVideoAdsFinishedEvent) OnVideoAdsFinishedEvent();
}

}  // namespace hearthline
