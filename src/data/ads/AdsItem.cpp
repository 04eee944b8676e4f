/*
 * Works out where an offer stands and what it pays. The offer itself is configuration; its
 * counters and waiting time live in the player's records, and FromRecord picks the record by
 * countDownType. GetState turns those numbers into one state, and TakeReward turns the products
 * into goods. Nothing here calls PlayerDataController::Save; AdsItemView does so after it counts a
 * video or a payout.
 */
#include "data/ads/AdsItem.h"

#include "data/player/PlayerDataController.h"
#include "framework/helpers/Chance.h"
#include "game/flow/BaseGameRoot.h"
#include "platform/core/Errors.h"

namespace hearthline {
namespace {

/// Picks one of the three maps that each of the records has.
template <class Pick>
auto& FromRecord(AdsItemCountDownType countDownType, Pick pick) {
    // The branches share one deduced return type, so the picked map must have the same type in the
    // three records. A write through the result changes the record's own map.
    switch (countDownType) {
        case AdsItemCountDownType::Unlimited: return *pick(PlayerDataController::PlayerData());
        case AdsItemCountDownType::Daily: return *pick(PlayerDataController::PlayerDailyData());
        case AdsItemCountDownType::WaveSession: return *pick(PlayerDataController::WaveSessionData());
        default: throw ArgumentOutOfRangeError("countDownType");
    }
}

}  // namespace

IntegerSerializableDictionary& AdsItem::AdsRewardCounter() const {
    return FromRecord(countDownType, [](auto& record) { return &record.adsRewardCounter; });
}

IntegerSerializableDictionary& AdsItem::AdsRewardTaken() const {
    return FromRecord(countDownType, [](auto& record) { return &record.adsRewardTaken; });
}

LongSerializableDictionary& AdsItem::AdsTimeTick() const {
    return FromRecord(countDownType, [](auto& record) { return &record.adsTimeTick; });
}

ReactivePlayerData& AdsItem::PlayerData() {
    return PlayerDataController::PlayerData();
}

DateTime AdsItem::NextVideoTime() const {
    const DateTime stored = DateTime::FromBinary(AdsTimeTick().Get(key));

    // Only a clock that has been set back makes a wait longer than any gap, and it could last for years.
    return stored > DateTime::Now().AddSeconds(std::max(adsTimeGap, adsRewardGap)) ? DateTime() : stored;
}

// Replaces the earlier time instead of adding to it; 0 seconds lets the next video start at once.
void AdsItem::DelayNextVideo(int seconds) const {
    AdsTimeTick().Set(key, DateTime::Now().AddSeconds(seconds).ToBinary());
}

AdsRewardItemState AdsItem::GetState(CustomAdsCondition condition) const {
    const Ref<BaseGameRoot> root = BaseGameRoot::baseGameRoot;
    if (!root || !root->AdsConditionValid(condition)) return AdsRewardItemState::CustomConditionNotValid;

    const bool isLimited = countDownType != AdsItemCountDownType::Unlimited;
    // The cap comes before the video count, so an offer with its payouts used up is Completed even
    // when enough videos have been watched.
    if (isLimited && AdsRewardTaken().Get(key) == maxInDay) return AdsRewardItemState::Completed;
    // With timesToClaim 3, counts 0 to 2 go on to the time check and 3 is ready, whatever the
    // waiting time.
    if (AdsRewardCounter().Get(key) >= std::max(timesToClaim, 1)) return AdsRewardItemState::ReadyToReceive;
    return DateTime::Now() >= NextVideoTime() ? AdsRewardItemState::ReadyToWatchAds
                                              : AdsRewardItemState::WaitingForTimeCondition;
}

bool AdsItem::IsReady(CustomAdsCondition condition) const {
    const AdsRewardItemState state = GetState(condition);
    return state == AdsRewardItemState::ReadyToWatchAds || state == AdsRewardItemState::ReadyToReceive;
}

std::vector<Product> AdsItem::TakeReward() const {
    const std::vector<ProductWithParameter> rewards =
        takeRandom ? std::vector{QuorlExtensions::TakeByWeight(products)} : products;

    std::vector<Product> goods;
    for (const Product& reward : rewards) {
        // The random part is settled once, so the reward tried as an action and the one handed
        // back are the same.
        const ClaimedProduct resolved = reward.ConvertRandom();
        if (!PlayerData().ClaimNonPhysicReward(resolved)) goods.push_back(resolved);
    }
    return goods;
}

// Clears the videos watched; the payouts taken and the waiting time stay.
void AdsItem::ResetStock() const {
    AdsRewardCounter().Set(key, 0);
}

}  // namespace hearthline
