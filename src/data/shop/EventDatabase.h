#pragma once

#include "data/products/Product.h"

#include <vector>

namespace hearthline {

/// The timed shop events.
ENUM(EventEnum, NONE = -1, FatherDay = 0, SuperFatherDay);

/// A number of purchases of one store product.
struct ShopKeyPriceStock {
    StoreProductKey Key = StoreProductKey::Undefined;
    int Quantity = 0;

    DESCRIBE_RECORD(ShopKeyPriceStock, Key, Quantity)
};

/// The purchases that a shop event asks for, and what it pays for them.
struct EventDesctiptor {
    hearthline::EventEnum EventEnum = hearthline::EventEnum::FatherDay;
    std::vector<ShopKeyPriceStock> ShopKeyPriceConditions;
    std::vector<Product> Rewards;

    DESCRIBE_RECORD(EventDesctiptor, EventEnum, ShopKeyPriceConditions, Rewards)
};

/// The asset of all shop events.
struct EventDatabase {
    std::vector<EventDesctiptor> Desctiptors;

    DESCRIBE_RECORD(EventDatabase, Desctiptors)
};

}  // namespace hearthline
