#pragma once

#include "platform/outside/AdNetwork.h"
#include "platform/reactive/Subscription.h"

#include <set>

namespace hearthline {

/// Ads of our own, labelled as samples and drawn by the game from "Templates/Ads". They behave as a
/// phone's do: they take a moment to load, and the application is paused while one covers it.
class SampleAdNetwork : public AdNetwork {
public:
    static constexpr double kStartSeconds = 1;
    static constexpr double kLoadSeconds = 0.5;

    /// The kinds of ad that fail, for trying out how the game copes.
    std::set<AdKind> failingLoads;
    std::set<AdKind> failingShows;

    /// Every device is a test device here.
    void SetTestDevices(std::vector<std::string> /*deviceIds*/) override {}
    void Initialize(std::function<void()> onComplete) override;

    std::string SampleUnitId(AdKind kind) const override { return "sample/" + EnumName(kind); }
    AdSize AdaptiveBannerSize() const override;

    std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdSize size) override;
    std::unique_ptr<Ad> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<Ad> CreateRewarded(const std::string& unitId) override;

private:
    CompositeSubscription _timers;
};

}  // namespace hearthline
