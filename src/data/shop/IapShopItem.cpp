/*
 * Tests the stock type first, so a value outside the enum throws before the constant answer is
 * reached.
 */
#include "data/shop/IapShopItem.h"

#include "platform/core/Errors.h"

namespace hearthline {

bool IapShopItem::IsEnable() const {
    if (!IsDefined(stockType)) throw ArgumentOutOfRangeError("stockType");
    return false;
}

}  // namespace hearthline
