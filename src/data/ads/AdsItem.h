#pragma once

#include "data/ads/AdsEnums.h"
#include "data/player/SerializableDictionary.h"
#include "data/products/Product.h"

#include <vector>

namespace hearthline {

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

    AdsRewardItemState GetState(CustomAdsCondition condition) const;

    DESCRIBE_RECORD(AdsItem, key, countDownType, timesToClaim, maxInDay, products, takeRandom, adsTimeGap, adsRewardGap)
};

}  // namespace hearthline
