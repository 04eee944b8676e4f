#pragma once

#include "platform/reflect/Enum.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hearthline {

ENUM(AdKind, Banner, Interstitial, Rewarded);

/// How exactly the network knows what an impression earned.
ENUM(AdPrecision, Unknown, Estimated, Exact);

/// What one impression earned.
struct AdRevenue {
    std::int64_t micros = 0;
    std::string currency;
    AdPrecision precision = AdPrecision::Unknown;
};

/// The size of a banner in screen pixels.
struct AdSize {
    int width = 0;
    int height = 0;
};

/// What an ad reports, always on the main thread; any of these may be left empty.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;

    /// The ad, or the page that a banner leads to, has taken the screen.
    std::function<void()> opening;
    std::function<void(const std::string& error)> failedToShow;
    std::function<void()> closed;

    std::function<void()> earnedReward;
    std::function<void(const AdRevenue&)> paid;
};

/// One ad, which reports nothing once destroyed and must not be destroyed inside its own event.
class Ad {
public:
    AdEvents events;

    virtual ~Ad() = default;

    /// Starts loading; a banner shows itself at the bottom of the screen when it has loaded.
    virtual void Load() = 0;

    /// True from the end of the load until the ad is shown.
    virtual bool IsLoaded() const = 0;

    /// Covers the application with a loaded interstitial or video; an ad shows only once.
    virtual void Show() = 0;
};

class BannerAd : public Ad {
public:
    /// It can change with the screen, and the banner then reports `loaded` again.
    virtual int HeightInPixels() const = 0;
};

/// The source of banners, interstitials and rewarded videos.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// Names the devices whose impressions are never counted as real ones.
    virtual void SetTestDevices(std::vector<std::string> deviceIds) = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;

    /// The unit that always serves sample ads of that kind.
    virtual std::string SampleUnitId(AdKind kind) const = 0;

    /// The size of a banner across the full width of the screen as it is now held.
    virtual AdSize AdaptiveBannerSize() const = 0;

    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdSize size) = 0;
    virtual std::unique_ptr<Ad> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<Ad> CreateRewarded(const std::string& unitId) = 0;
};

}  // namespace hearthline
