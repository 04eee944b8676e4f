#pragma once

#include "data/ads/AdsItem.h"
#include "data/shop/ExchangeItem.h"
#include "data/shop/IapShopItem.h"
#include "data/shop/SubsciptionItem.h"

#include <optional>
#include <vector>

namespace hearthline {

/// Everything that the shop sells or offers, and the pools that random products are drawn from.
struct ShopDatabase {
    std::vector<StoreProductDescriptor> storeProductDescriptors;
    std::vector<IapShopItem> shopItems;
    std::vector<AdsItem> adsItems;
    std::vector<ExchangeItem> exchangeItems;
    std::vector<SubsciptionItem> subscriptionItems;
    std::vector<ProductGroup> galaxyBoxData;
    std::vector<ProductGroup> spaceBoxData;
    ProductGroup spinData;
    /// The weighted indexes of the two families of fragments.
    ProductGroup convertPlaneCard;
    ProductGroup convertSupportCard;
    std::vector<Product> revivalPrices;

    /// The first item with the key, or null; a missing store item is also logged.
    const IapShopItem* GetItem(StoreProductKey key) const;
    const SubsciptionItem* GetItem(SubscriptionKey key) const;
    const AdsItem* GetItem(AdsItemKey key) const;

    std::optional<Trade> GetTrade(ExchangeItemKey key, int exchangeIndex, int stockIndex) const;
    ShopItemCollection GetShopItemCollection() const { return {shopItems}; }

    bool IsAnySpaceBoxReceivable() const;
    bool IsAnyGalaxyBoxReceivable() const;

    /// Gives every store key a descriptor, reports those that have several, and sorts them.
    void UpdateList();

private:
    bool IsAnyReceivable(AdsItemKey first, AdsItemKey last) const;

    DESCRIBE_RECORD(ShopDatabase, storeProductDescriptors, shopItems, adsItems, exchangeItems, subscriptionItems,
                    galaxyBoxData, spaceBoxData, spinData, convertPlaneCard, convertSupportCard, revivalPrices)
    COMMANDS(UpdateList)
};

}  // namespace hearthline
