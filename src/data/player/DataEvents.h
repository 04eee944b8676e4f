#pragma once

#include "data/products/Product.h"
#include "framework/events/Message.h"

#include <vector>

namespace hearthline {

/// The player record has been written to its file.
struct PlayerDataChangedEvent : Message {};

/// The bought count of a shop item has changed.
struct OnShopPriceStockChangedEvent : Message {};

/// The player has paid `Prices` and received `Returns`.
struct BuySuccessEvent : Message {
    std::vector<Product> Prices;
    std::vector<Product> Returns;

    DESCRIBE(BuySuccessEvent, Message, Prices, Returns)
};

/// The player wanted `Returns` and could not pay `Prices`.
struct BuyFailedEvent : Message {
    std::vector<Product> Prices;
    std::vector<Product> Returns;

    DESCRIBE(BuyFailedEvent, Message, Prices, Returns)
};

}  // namespace hearthline
