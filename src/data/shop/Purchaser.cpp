/*
 * Answers store requests without a store: Buy writes a log line and does not run its action, so
 * Purchase::Complete is not reached through it.
 */
#include "data/shop/Purchaser.h"

#include "services/debug/UIDebugLog.h"

namespace hearthline {

void Purchaser::Buy(StoreProductKey /*storeProductKey*/, const std::function<void()>& /*action*/) {
    UIDebugLog::Log("Buy(ShopItemKey ShopItemKey, Action action)");
}

std::string Purchaser::GetPrice(StoreProductKey /*key*/) const {
    return "dummy";
}

std::string Purchaser::GetPriceText(StoreProductKey key) const {
    return EnumName(key);
}

}  // namespace hearthline
