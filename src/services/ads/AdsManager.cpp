/*
 * Chooses an adapter for a video or an interstitial and tells the game when videos are ready or
 * paid. Start gives the adapters callbacks that feed OnVideoReady and OnVideoFinished, whose
 * handlers publish AdsReady and run the stored reward. A poll also keeps VideoAdsReady up to date.
 * Interstitials pass a check of time and level first, and the static flags are shared with the
 * adapters, which clear them as ads close or fail.
 */
#include "services/ads/AdsManager.h"

#include "data/player/PlayerDataController.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/outside/Outside.h"
#include "platform/reactive/Timers.h"
#include "services/analytics/AnalyticsController.h"
#include "services/debug/UIDebugLog.h"

namespace hearthline {
namespace {

constexpr double kTickSeconds = 1;
// With ticks of one second, readiness is checked every 3 s.
constexpr int kTicksBetweenPolls = 3;

void AttributeAdView() {
    Outside::Attribution().SendEvent("af_ad_view", {{"af_adrev_ad_type", ""}});
}

}  // namespace

void AdsManager::Start() {
    SingletonBehaviour::Start();
    // A second facade removes itself before it subscribes or sets up the adapters again.
    if (Instance) return Object().DestroyComponent(*this);

    // Subscribed before the adapters are set up, so a video reported during their setup is not
    // missed.
    OnVideoFinished.Subscribe([this] { OnVideoFinishHandler(); }).AddTo(*this);
    OnVideoReady.Subscribe([this] { OnVideoReadyHandler(); }).AddTo(*this);

    for (const Ref<VideoAdsInstance>& instance : AdsInstances()) {
        VideoAdsInstance& adapter = *instance;
        adapter.SetupAction([this] { OnVideoReady.OnNext(); }, [this] { OnVideoFinished.OnNext(); });
        // The key is the adapter's concrete type, since `adapter` is a reference to a polymorphic
        // object. Of two adapters with the same type, the later one stays in the map.
        ScreenContainer[typeid(adapter)] = instance;
    }

    Timers::Interval(kTickSeconds)
        .Where([](int tick) { return tick % kTicksBetweenPolls == 0; })
        .Subscribe([this] { PollVideo(); })
        .AddTo(*this);

    Instance = this;
}

void AdsManager::ShowVideoAds(std::function<void()> rewardedAction) {
    // One action is kept at a time, so a new call replaces the action of the one before.
    _rewardedAction = std::move(rewardedAction);

    const Ref<VideoAdsInstance> adapter = GetVideoAds();
    if (!adapter) return;

    // Set first, because an adapter clears it when the show fails.
    AdsShowed = true;
    adapter->ShowVideoAds();
    AttributeAdView();
}

void AdsManager::ShowInterstitial(const std::string& logName, bool conditionLevel) {
    if (!MayShowInterstitial(logName, conditionLevel)) return;
    if (InterstitialShowed) return Log::Info(Format("InterstitialShowed:{0}", InterstitialShowed.Value()));

    const Ref<VideoAdsInstance> adapter = GetInterstitialAds();
    if (!adapter) return;

    AdsShowed = true;
    adapter->ShowInterstitial();
    // Stamped once an adapter has been asked, so a call that was refused or found no ad does not
    // restart the gap.
    lastTimeShow = Time::RealNow();
    Log::Info("success show interstitial");

    AnalyticsController::LogEvent("show_interstitial", AnalyticsController::Parameter("placement_name", logName));
    AttributeAdView();
}

bool AdsManager::MayShowInterstitial(const std::string& logName, bool conditionLevel) {
    const std::int64_t gap = AnalyticsController::GetLongValue(RemoteConfigKey::interstitial_time_gap);
    const std::int64_t firstLevel = AnalyticsController::GetLongValue(RemoteConfigKey::start_level_show_interstitial);
    const std::int64_t level = std::int64_t{PlayerDataController::PlayerData().currentLevel.Value()} + 1;

    // The gap must be exceeded: with 60 s, an ad is refused at exactly 60 s. As lastTimeShow
    // starts at -999, the first one passes at once for any gap below 999.
    const bool isTime = Time::RealNow() - lastTimeShow > static_cast<double>(gap);
    // Without `conditionLevel` the level does not count. With it and a first level of 5, a stored
    // level of 4 counts as 5 and passes, while 3 counts as 4 and is refused.
    const bool isValid = isTime && (!conditionLevel || firstLevel <= level);
    Log::Info(
        Format("Show inter:{0} valid:{1} IsInterstitialAdsReady:{2}", logName, isValid, IsInterstitialAdsReady()));
    if (isValid) return true;

    // When both conditions fail, the log names the time.
    Log::Info("The interstitial is refused: {}", isTime ? "the level is too low" : "the last one is too recent");
    if (conditionLevel)
        Log::Info(Format("CurrentLevel:{0} ", level) + Format(" - start_level_show_interstitial:{0}", firstLevel));
    return false;
}

void AdsManager::CheckShowBanner() {
    for (const Ref<VideoAdsInstance>& adapter : AdsInstances()) adapter->CheckShowBanner();
}

bool AdsManager::IsVideoAdsReady() {
    return static_cast<bool>(GetVideoAds());
}

// Answers the first ready adapter, so their order in AdsInstances is their priority; null means
// that none is ready.
Ref<VideoAdsInstance> AdsManager::GetVideoAds() {
    for (const Ref<VideoAdsInstance>& adapter : AdsInstances()) {
        if (adapter->IsVideoAdsReady()) return adapter;
    }
    return nullptr;
}

Ref<VideoAdsInstance> AdsManager::GetInterstitialAds() {
    for (const Ref<VideoAdsInstance>& adapter : AdsInstances()) {
        if (adapter->IsInterstitialReady()) return adapter;
    }
    return nullptr;
}

const std::vector<Ref<VideoAdsInstance>>& AdsManager::AdsInstances() {
    // Collected on first use and then kept. While nothing has been found, each call searches
    // again.
    if (_adsInstances.empty()) _adsInstances = Object().GetComponents<VideoAdsInstance>();
    return _adsInstances;
}

void AdsManager::PollVideo() {
    const bool isReady = IsVideoAdsReady();
    // Acts on a change alone. A video that becomes ready is also announced through AdsReady; one
    // that is lost just updates the property.
    if (isReady == VideoAdsReady.Value()) return;

    VideoAdsReady.Set(isReady);
    if (isReady) OnVideoReadyHandler();
}

void AdsManager::OnVideoFinishHandler() {
    // A copy, since the reward may ask for the next video.
    if (const std::function<void()> reward = _rewardedAction) reward();
    // Published after the reward has run, so it tells whether another video is ready by then.
    AdsReady.OnNext(IsVideoAdsReady());
}

void AdsManager::OnVideoReadyHandler() {
    UIDebugLog::Log("OnVideoReadyHandler");
    // Asks again instead of assuming true. A single load can be announced twice, by the adapter's
    // event and by the next poll.
    AdsReady.OnNext(IsVideoAdsReady());
}

}  // namespace hearthline
