#pragma once

#include "data/ads/AdsEnums.h"
#include "data/player/SerializableDictionary.h"
#include "data/products/Product.h"
#include "platform/core/DateTime.h"

#include <vector>

namespace hearthline {

class ReactivePlayerData;

/// An offer that pays for watching rewarded videos.
struct AdsItem {
    AdsItemKey key = AdsItemKey::SpaceBox0;
    AdsItemCountDownType countDownType = AdsItemCountDownType::Unlimited;
    /// Videos for each payout; 0 counts as 1.
    int timesToClaim = 1;
    /// Payouts in each period, unless the offer is unlimited.
    int maxInDay = 1;
    std::vector<ProductWithParameter> products;
    /// Pays one product drawn by weight instead of all.
    bool takeRandom = false;
    /// Seconds until the next video, after a video and after a payout.
    int adsTimeGap = 0;
    int adsRewardGap = 0;

    // The maps of the record that `countDownType` names; a weekly offer has none, and throws.
    /// Videos since the last payout.
    IntegerSerializableDictionary& AdsRewardCounter() const;
    /// Payouts in this period.
    IntegerSerializableDictionary& AdsRewardTaken() const;
    /// When the next video may be watched.
    LongSerializableDictionary& AdsTimeTick() const;
    static ReactivePlayerData& PlayerData();

    DateTime NextVideoTime() const;
    void DelayNextVideo(int seconds) const;

    /// No condition is valid before there is a game root to decide it.
    AdsRewardItemState GetState(CustomAdsCondition condition) const;
    /// Whether there is a video to watch or a reward to take.
    bool IsReady(CustomAdsCondition condition) const;

    /// Announces the actions among the rewards, and gives the goods for the caller to claim.
    std::vector<Product> TakeReward() const;
    void ResetStock() const;

    DESCRIBE_RECORD(AdsItem, key, countDownType, timesToClaim, maxInDay, products, takeRandom, adsTimeGap, adsRewardGap)
};

}  // namespace hearthline
