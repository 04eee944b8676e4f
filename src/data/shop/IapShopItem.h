#pragma once

#include "data/products/Product.h"

#include <string>
#include <vector>

namespace hearthline {

/// For how long the purchases of an item count against its stock; `None` is unlimited.
ENUM(StockType, None, Daily, LifeTime, Custom, Subscription, Weekly);

/// Something that the shop sells through the store.
struct IapShopItem {
    StoreProductKey storeProductKey = StoreProductKey::Undefined;
    StockType stockType = StockType::None;
    int stock = 0;
    std::vector<StoreProductKey> additionalKeys;
    std::vector<ProductWithParameter> products;
    std::string description;
    bool takeRandom = false;

    hearthline::Product Price() const { return hearthline::Product(storeProductKey); }
    /// Null unless it gives exactly one.
    const ProductWithParameter* Product() const { return products.size() == 1 ? &products.front() : nullptr; }
    /// No stock type enables an item by itself; an unknown one throws.
    bool IsEnable() const;

    DESCRIBE_RECORD(IapShopItem, storeProductKey, stockType, stock, additionalKeys, products, description, takeRandom)
};

/// The shop's items apart from their database.
struct ShopItemCollection {
    std::vector<IapShopItem> shopItems;

    DESCRIBE_RECORD(ShopItemCollection, shopItems)
};

/// How the store lists a product.
struct StoreProductDescriptor {
    StoreProductKey key = StoreProductKey::Undefined;
    std::string storeProductId;
    float price = 0;
    std::string description;

    DESCRIBE_RECORD(StoreProductDescriptor, key, storeProductId, price, description)
};

/// A product with its price.
struct Merchandise {
    Product receive;
    Product price;

    DESCRIBE_RECORD(Merchandise, receive, price)
};

/// Merchandise as it is put on offer.
struct MerchandiseData {
    bool sale = false;
    Merchandise merchandise;
    std::vector<Product> otherPrices;

    DESCRIBE_RECORD(MerchandiseData, sale, merchandise, otherPrices)
};

}  // namespace hearthline
