/*
 * Turns an exchange index and a stock index into a Trade, whose constructor works out at once what
 * the wallet can pay.
 */
#include "data/shop/ExchangeItem.h"

#include "platform/core/Errors.h"

namespace hearthline {

Trade ExchangeData::GetPrice(int stock) const {
    const ExchangeStock& amounts = At(stocks, stock);
    return Trade(price.CloneAmount(amounts.x), return_.CloneAmount(amounts.y));
}

Trade ExchangeItem::GetTrade(int exchangeIndex, int stockIndex) const {
    return At(exchanges, exchangeIndex).GetPrice(stockIndex);
}

}  // namespace hearthline
