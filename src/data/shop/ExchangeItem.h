#pragma once

#include "data/shop/Trade.h"

#include <vector>

namespace hearthline {

ENUM(ExchangeItemKey, OpenGalaxyBox, OpenSpaceBox, ByGemOpenGalaxyBox, ByGemOpenSpaceBox, Spin = 10, ByGemSpin,
     ByGoldSpin);

/// One size of an exchange: `x` of the price buys `y` of the return.
struct ExchangeStock {
    int x = 0;
    int y = 0;

    DESCRIBE_RECORD(ExchangeStock, x, y)
};

/// One kind of product changed into another, in several sizes.
struct ExchangeData {
    Product price;
    Product return_;
    std::vector<ExchangeStock> stocks;

    Trade GetPrice(int stock) const;

    DESCRIBE_RECORD(ExchangeData, price, return_, stocks)
};

/// The exchanges that the shop offers under one key.
struct ExchangeItem {
    ExchangeItemKey key = ExchangeItemKey::OpenGalaxyBox;
    std::vector<ExchangeData> exchanges;

    Trade GetTrade(int exchangeIndex, int stockIndex) const;

    DESCRIBE_RECORD(ExchangeItem, key, exchanges)
};

}  // namespace hearthline
