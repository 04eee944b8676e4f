#pragma once

#include "data/products/Product.h"

#include <vector>

namespace hearthline {

ENUM(SubscriptionKey, DailyGem);

/// What a subscription pays each day.
struct SubsciptionItem {
    SubscriptionKey key = SubscriptionKey::DailyGem;
    std::vector<Product> rewards;

    DESCRIBE_RECORD(SubsciptionItem, key, rewards)
};

/// How a subscription stands today.
struct SubcriptionStatus {
    SubscriptionKey Key = SubscriptionKey::DailyGem;
    bool IsTaken = false;
    bool IsReceivable = false;
    bool IsActive = false;
};

}  // namespace hearthline
