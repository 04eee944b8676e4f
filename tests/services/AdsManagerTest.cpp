/*
 * Drives AdsManager against a network that keeps a record of each ad it is asked for and lets the
 * test fire that ad's events by hand. The fixture puts settings, network and analytics in place,
 * builds the manager and waits until each kind of ad has been requested once. The tests then load,
 * fail, show or close the latest ad and step the runtime's clock to see retries, gaps and rewards.
 * The manager owns the ads, and the network keeps only raw pointers with a token that tells
 * whether the ad still lives.
 */
#include "data/player/PlayerDataController.h"
#include "platform/core/Time.h"
#include "platform/outside/Outside.h"
#include "platform/storage/Storage.h"
#include "services/ads/AdsManager.h"
#include "support/ServiceTest.h"

namespace hearthline {
namespace {

/// A network whose ads do nothing but what the test makes them report.
class ScriptedNetwork : public AdNetwork {
public:
    // Derives from BannerAd so that one type can be returned for all three kinds.
    struct ScriptedAd : BannerAd {
        void Load() override {}
        bool IsLoaded() const override { return isLoaded; }
        // Showing uses the ad up, and ShowsInterstitial reads this flag to learn whether the ad
        // was shown.
        void Show() override { isLoaded = false; }
        int HeightInPixels() const override { return 0; }

        bool isLoaded = false;
        // The ad holds the only shared pointer, so a weak copy expires at the moment the ad is
        // destroyed.
        std::shared_ptr<bool> life = std::make_shared<bool>();
    };

    // The ad is not owned here, and its pointer dangles once the manager drops the ad; life tells
    // whether that has happened.
    struct Request {
        ScriptedAd* ad;
        std::weak_ptr<bool> life;
        std::string unitId;
        double time;
    };

    std::map<AdKind, std::vector<Request>> requests;
    std::vector<std::string> testDevices;

    void SetTestDevices(std::vector<std::string> deviceIds) override { testDevices = std::move(deviceIds); }
    // Completes within the call, so initialization adds no delay of its own to the times that the
    // tests measure.
    void Initialize(std::function<void()> onComplete) override { onComplete(); }
    std::string SampleUnitId(AdKind /*kind*/) const override { return "sample"; }
    AdSize AdaptiveBannerSize() const override { return {}; }
    std::unique_ptr<BannerAd> CreateBanner(const std::string& id, AdSize /*size*/) override {
        return Create(AdKind::Banner, id);
    }
    std::unique_ptr<Ad> CreateInterstitial(const std::string& id) override { return Create(AdKind::Interstitial, id); }
    std::unique_ptr<Ad> CreateRewarded(const std::string& id) override { return Create(AdKind::Rewarded, id); }

private:
    std::unique_ptr<ScriptedAd> Create(AdKind kind, const std::string& unitId) {
        auto ad = std::make_unique<ScriptedAd>();
        // The pointer stays good after the return, since moving a unique_ptr does not move the ad.
        requests[kind].push_back({ad.get(), ad->life, unitId, Time::Now()});
        return ad;
    }
};

class AdsManagerTest : public ServiceTest {
protected:
    AdsManagerTest() {
        Storage::Write("Settings.json",
                       R"({"bannerUnitId": "strip", "rewardedUnitId": "film", "testDeviceIds": ["mine"]})");
        Outside::Use(network);
        StartAnalytics();
        ads = Build<AdsManager>(
            R"({"components": {"AdsManager": {}, "AdsInstanceNetwork": {"testInterstitial": true}}})");
        // Afterwards each kind has at least one request. Latest depends on that, because back() of
        // an empty vector is undefined.
        RunSeconds(5.1);
    }

    ScriptedNetwork::Request Latest(AdKind kind) { return network->requests[kind].back(); }
    int Requests(AdKind kind) { return SizeOf(network->requests[kind]); }

    // The flag goes up before the event, so a handler that asks IsLoaded gets the right answer.
    // The returned events live inside the ad and may be used only as long as it does.
    AdEvents& Load(AdKind kind) {
        ScriptedNetwork::ScriptedAd& ad = *Latest(kind).ad;
        ad.isLoaded = true;
        ad.events.loaded();
        return ad.events;
    }

    /// Fails the latest load, and answers the seconds until the next request.
    int RetryDelay(AdKind kind) {
        // Time moves in steps of 0.1 seconds, and rounding removes what the last step overshoots.
        // If no request follows within 300 seconds, Latest is still the failed one, made no later
        // than the failure, so the answer is zero or less and matches no expected delay.
        const int before = Requests(kind);
        const double failedAt = Time::Now();
        Latest(kind).ad->events.failedToLoad("no fill");
        while (Requests(kind) == before && Time::Now() < failedAt + 300) runtime->Step(0.1);
        return RoundToInt(Latest(kind).time - failedAt);
    }

    // Loads the latest interstitial, asks for it and answers whether it was used up. A refused ad
    // stays loaded, so the next call can offer the same one again.
    bool ShowsInterstitial(bool conditionLevel) {
        Load(AdKind::Interstitial);
        ads->ShowInterstitial("next_game", conditionLevel);
        return !Latest(AdKind::Interstitial).ad->isLoaded;
    }

    std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
    Ref<AdsManager> ads;
    int paid = 0;
};

TEST_F(AdsManagerTest, RequestsTheConfiguredUnitsOneAfterAnotherAndAgainAfterALongAbsence) {
    EXPECT_EQ(network->testDevices, (std::vector<std::string>{"SIMULATOR", "mine"}));
    EXPECT_EQ(Latest(AdKind::Banner).unitId, "strip");
    // The settings name no interstitial unit and testInterstitial is on, so the network's sample
    // unit is requested.
    EXPECT_EQ(Latest(AdKind::Interstitial).unitId, "sample");
    EXPECT_EQ(Latest(AdKind::Rewarded).unitId, "film");

    // Absences are not added up: the first two come to 2000 seconds, yet the check at the head of
    // the third pass still finds one request. Only the single absence of 1801 seconds brings new
    // ones.
    for (const double absence : {1000, 1000, 1801}) {
        EXPECT_EQ(Requests(AdKind::Banner), 1);
        runtime->SetFocus(false);
        runtime->Step(absence);
        runtime->SetFocus(true);
    }
    RunSeconds(5.1);

    EXPECT_EQ(Requests(AdKind::Banner), 2);
    EXPECT_NEAR(Latest(AdKind::Interstitial).time - Latest(AdKind::Banner).time, 2, 0.05);
    EXPECT_NEAR(Latest(AdKind::Rewarded).time - Latest(AdKind::Banner).time, 5, 0.05);
}

TEST_F(AdsManagerTest, RetriesWaitEverLongerAndOnlyTheBannersNeverRecover) {
    // For each kind, the longest delay and the delay after a successful load. An interstitial
    // climbs 8, 8, 8, 16, 32, 64, 128, 256, 256 and drops to 8 once one has loaded; a banner stops
    // at 128 and stays there even after a load.
    const std::map<AdKind, std::pair<int, int>> longestAndAfterALoad = {
        {AdKind::Banner, {128, 128}}, {AdKind::Interstitial, {256, 8}}, {AdKind::Rewarded, {128, 8}}};

    for (const auto& [kind, delays] : longestAndAfterALoad) {
        SCOPED_TRACE(EnumName(kind));
        for (const int expected : {8, 8, 8, 16, 32, 64, 128, delays.first, delays.first})
            EXPECT_EQ(RetryDelay(kind), expected);
        Load(kind);
        EXPECT_EQ(RetryDelay(kind), delays.second);
    }
}

TEST_F(AdsManagerTest, OnlyAFailedBannerIsAskedForAgainAndThenItsRetryIsOff) {
    ads->CheckShowBanner();
    EXPECT_EQ(Requests(AdKind::Banner), 1);

    Latest(AdKind::Banner).ad->events.failedToLoad("no fill");
    ads->CheckShowBanner();
    EXPECT_EQ(Requests(AdKind::Banner), 2);
    // Nine seconds outlast the first retry delay of eight, so a retry still pending from the
    // failure would show up as a third request.
    RunSeconds(9);
    EXPECT_EQ(Requests(AdKind::Banner), 2);
}

TEST_F(AdsManagerTest, TheBannerCountsAsOpenUntilEightSecondsAfterItsPageCloses) {
    AdEvents& banner = Load(AdKind::Banner);
    banner.opening();
    banner.closed();
    RunSeconds(7.9);
    EXPECT_TRUE(AdsManager::BannerShowed.Value());
    RunSeconds(0.2);
    EXPECT_FALSE(AdsManager::BannerShowed.Value());
}

TEST_F(AdsManagerTest, AnInterstitialNeedsTheThirdLevelAndTwentySecondsOfRealTime) {
    PlayerDataController::PlayerData().currentLevel.Set(1);
    EXPECT_FALSE(ShowsInterstitial(true));
    // Levels count from zero, so 2 is the third level.
    PlayerDataController::PlayerData().currentLevel.Set(2);
    EXPECT_TRUE(ShowsInterstitial(true));
    EXPECT_TRUE(AdsManager::AdsShowed.Value());

    const std::vector<std::string> events = Events();
    EXPECT_EQ(events[events.size() - 2], R"(analytics show_interstitial {"placement_name":"next_game"})");
    EXPECT_EQ(events.back(), R"(attribution af_ad_view {"af_adrev_ad_type":""})");

    // With the level condition off, level 0 is no obstacle, and the time since the last
    // interstitial alone decides: refused after 19.9 seconds, shown after 20.1.
    PlayerDataController::PlayerData().currentLevel.Set(0);
    // Game time stands still from here, so the gap can only run out if it is measured in real
    // time.
    Time::SetScale(0);
    RunSeconds(19.9);
    EXPECT_FALSE(ShowsInterstitial(false));
    RunSeconds(0.2);
    EXPECT_TRUE(ShowsInterstitial(false));

    // The ad opens and is never closed. The 21 seconds outlast the gap, so the refusal can only
    // come from the open ad.
    Latest(AdKind::Interstitial).ad->events.opening();
    RunSeconds(21);
    EXPECT_FALSE(ShowsInterstitial(false)) << "one is still open";
}

TEST_F(AdsManagerTest, WithNothingLoadedNothingIsShownOrSentAndTheGapIsNotUsedUp) {
    const std::size_t eventsBefore = Events().size();
    ads->ShowInterstitial("on_focus", false);
    ads->ShowVideoAds([this] { ++paid; });

    EXPECT_FALSE(AdsManager::AdsShowed.Value());
    EXPECT_EQ(Events().size(), eventsBefore);
    // An attempt that had started the gap would make this immediate show fail.
    EXPECT_TRUE(ShowsInterstitial(false));
}

TEST_F(AdsManagerTest, ARewardIsPaidOnceWhenItIsEarnedAndTheGameIsBackInWhateverOrder) {
    // Earned, closed and resumed; a bar is the moment at which the reward is due.
    for (const std::string order : {"ecr|", "cer|", "cre|", "re|c", "cr"}) {
        SCOPED_TRACE(order);
        paid = 0;
        AdEvents& video = Load(AdKind::Rewarded);
        const std::weak_ptr<bool> life = Latest(AdKind::Rewarded).life;
        ads->ShowVideoAds([this] { ++paid; });
        runtime->SetPaused(true);

        for (std::size_t i = 0; i < order.size(); ++i) {
            // The video reference points into the ad, so the ad must outlive each event still to
            // come.
            ASSERT_FALSE(life.expired());
            if (order[i] == 'e') video.earnedReward();
            if (order[i] == 'c') video.closed();
            if (order[i] == 'r') runtime->SetPaused(false);
            RunFrames(2);
            // In "cre|" the bar is at 3, so the reward is due after the third event (3 <= 2 + 1)
            // and not after the second. In "cr" find gives npos, the largest value, so nothing is
            // ever due.
            EXPECT_EQ(paid, order.find('|') <= i + 1 ? 1 : 0);
        }

        const int paidBefore = paid;
        // Another pause and resume must not pay the same reward again.
        runtime->SetPaused(true);
        runtime->SetPaused(false);
        EXPECT_EQ(paid, paidBefore);
    }
}

TEST_F(AdsManagerTest, AFailedShowFreesTheScreenAndAsksForAnotherAdWithoutDestroyingTheCaller) {
    for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
        AdEvents& events = Load(kind);
        const std::weak_ptr<bool> life = Latest(kind).life;
        kind == AdKind::Rewarded ? ads->ShowVideoAds(nullptr) : ads->ShowInterstitial("next_game", false);
        ASSERT_TRUE(AdsManager::AdsShowed.Value());

        // The event is called from inside the ad, so destroying the ad in the handler would pull
        // it from under the running call. It must still live right after the event and be gone two
        // frames later.
        events.failedToShow("broken");
        EXPECT_FALSE(AdsManager::AdsShowed.Value());
        EXPECT_EQ(Requests(kind), 2);
        EXPECT_FALSE(life.expired());
        RunFrames(2);
        EXPECT_TRUE(life.expired());
    }
}

TEST_F(AdsManagerTest, ReadinessIsPolledEveryThreeSeconds) {
    Load(AdKind::Rewarded);
    // The fixture's wait places the next poll between 1.8 and 2 seconds from here. A change to
    // that wait moves the poll and upsets these numbers.
    RunSeconds(1.8);
    EXPECT_FALSE(ads->VideoAdsReady.Value());
    RunSeconds(0.2);
    EXPECT_TRUE(ads->VideoAdsReady.Value());

    ads->ShowVideoAds(nullptr);
    RunSeconds(3);
    EXPECT_FALSE(ads->VideoAdsReady.Value());
}

TEST_F(AdsManagerTest, RevenueIsReportedInMicrosAndInUnits) {
    // A million micros make one unit, so 1,500,000 is reported as 1.5 beside the raw figure.
    Load(AdKind::Interstitial).paid({1'500'000, "EUR", AdPrecision::Estimated});
    EXPECT_EQ(
        Events().back(),
        R"(analytics paid_ad_impression {"valuemicros":1500000,"value":1.5,"currency":"EUR","precision":"Estimated"})");
}

TEST_F(AdsManagerTest, ASecondFacadeGoesAndLeavesTheFirst) {
    const Ref<AdsManager> second = ads->Object().AddComponent<AdsManager>();
    RunFrames(2);

    // The reference turns false once the second component is destroyed, and the banner count shows
    // that it requested nothing before it went.
    EXPECT_FALSE(second);
    EXPECT_EQ(AdsManager::Instance, ads);
    EXPECT_EQ(Requests(AdKind::Banner), 1);
}

}  // namespace
}  // namespace hearthline
