/*
 * Answers questions about the shop's lists by scanning them for a key, and keeps the store
 * descriptors complete. Lookups hand out pointers into the vectors, so a caller must check for
 * null and must not hold a pointer across a change to the list.
 */
#include "data/databases/ShopDatabase.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace hearthline {
namespace {

// `field` is a pointer to a member, so one search serves item types whose keys have different
// names and types. Among duplicates the first in list order wins.
template <class Item, class Key>
const Item* FindByKey(const std::vector<Item>& items, Key Item::*field, Key key) {
    const auto found = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.*field == key; });
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

const IapShopItem* ShopDatabase::GetItem(StoreProductKey key) const {
    const IapShopItem* item = FindByKey(shopItems, &IapShopItem::storeProductKey, key);
    if (!item) Log::Error("not found{}", EnumName(key));
    return item;
}

const SubsciptionItem* ShopDatabase::GetItem(SubscriptionKey key) const {
    return FindByKey(subscriptionItems, &SubsciptionItem::key, key);
}

const AdsItem* ShopDatabase::GetItem(AdsItemKey key) const {
    return FindByKey(adsItems, &AdsItem::key, key);
}

std::optional<Trade> ShopDatabase::GetTrade(ExchangeItemKey key, int exchangeIndex, int stockIndex) const {
    const ExchangeItem* item = FindByKey(exchangeItems, &ExchangeItem::key, key);
    if (!item) return std::nullopt;
    return item->GetTrade(exchangeIndex, stockIndex);
}

bool ShopDatabase::IsAnySpaceBoxReceivable() const {
    return IsAnyReceivable(AdsItemKey::SpaceBox0, AdsItemKey::SpaceBox2);
}

bool ShopDatabase::IsAnyGalaxyBoxReceivable() const {
    return IsAnyReceivable(AdsItemKey::GalaxyBox0, AdsItemKey::GalaxyBox2);
}

// Both ends count, and the test compares enum values, so the boxes of one family must stay next to
// each other in `AdsItemKey`; a key placed between them would be counted too.
bool ShopDatabase::IsAnyReceivable(AdsItemKey first, AdsItemKey last) const {
    return std::any_of(adsItems.begin(), adsItems.end(), [&](const AdsItem& offer) {
        return offer.key >= first && offer.key <= last &&
               offer.GetState(CustomAdsCondition::None) == AdsRewardItemState::ReadyToReceive;
    });
}

void ShopDatabase::UpdateList() {
    std::vector<StoreProductDescriptor>& descriptors = storeProductDescriptors;
    // Suppose the keys are A, B, C and the list holds B, B, A. A is left alone, B is reported but
    // both entries stay, and C is appended with only its key set. The sort then gives A, B, B, C.
    for (const StoreProductKey key : EnumValues<StoreProductKey>()) {
        const auto count = std::count_if(descriptors.begin(), descriptors.end(),
                                         [key](const StoreProductDescriptor& entry) { return entry.key == key; });
        if (count > 1) {
            Log::Error("Duplicate {}", EnumName(key));
        } else if (count == 0) {
            Log::Info("Missing {} => create one", EnumName(key));
            descriptors.emplace_back().key = key;
        }
    }
    // Stable, so that duplicates keep their relative order from one run to the next.
    std::stable_sort(descriptors.begin(), descriptors.end(),
                     [](const StoreProductDescriptor& a, const StoreProductDescriptor& b) { return a.key < b.key; });
}

}  // namespace hearthline
