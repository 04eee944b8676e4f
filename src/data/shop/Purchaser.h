#pragma once

#include "data/shop/StoreProductKey.h"
#include "framework/locators/SingletonBehaviour.h"

#include <any>
#include <functional>
#include <string>

namespace hearthline {

/// The store-purchase service. No store stands behind it, so it only logs what it is asked for.
class Purchaser : public SingletonBehaviour {
public:
    /// The place for a store's own connection.
    std::any StoreController;

    /// A store would run `action` once the player has paid.
    void Buy(StoreProductKey storeProductKey, const std::function<void()>& action);
    std::string GetPrice(StoreProductKey key) const;
    std::string GetPriceText(StoreProductKey key) const;
};

}  // namespace hearthline
