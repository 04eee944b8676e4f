/*
 * Weighs prices against the wallet and carries out the exchange. The constructors all lead to the
 * one that runs Calculate, so affordability is known from the start. It is a snapshot, though:
 * after the wallet changes, Calculate must run again before IsAffordable and SpendAndClaim reflect
 * the new state. Spending takes the prices first, then logs, then claims the products.
 */
#include "data/shop/Trade.h"

#include "data/player/PlayerDataController.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticsController.h"

#include <utility>

namespace hearthline {

Trade::Trade(std::vector<hearthline::Product> prices, std::vector<hearthline::Product> products)
    : Prices(std::move(prices)), Products(std::move(products)) {
    Calculate();
}

Trade::Trade(std::vector<hearthline::Product> prices, const hearthline::Product& product)
    : Trade(std::move(prices), std::vector{product}) {}

Trade::Trade(const hearthline::Product& price, const hearthline::Product& product)
    : Trade(std::vector{price}, product) {}

Trade::Trade(const hearthline::Product& price) : Trade(std::vector{price}, std::vector<hearthline::Product>()) {}

const Product* Trade::Price() const {
    if (Prices.size() == 1) return &Prices.front();

    Log::Info("This trade contains more than one price");
    return nullptr;
}

const Product* Trade::Product() const {
    return Products.size() == 1 ? &Products.front() : nullptr;
}

void Trade::Calculate() {
    // Starting from an empty list lets this run repeatedly without keeping prices that have become
    // affordable since.
    _notEnough.clear();
    for (const hearthline::Product& price : Prices) {
        if (!PlayerDataController::PlayerData().IsAffordable(price)) _notEnough.push_back(price);
    }
}

std::vector<ClaimedProduct> Trade::SpendAndClaim() const {
    if (!IsAffordable()) {
        Log::Error("It's not affordable to claimed");
        return {};
    }

    ReactivePlayerData& player = PlayerDataController::PlayerData();
    for (const hearthline::Product& price : Prices) {
        // A payment goes through Claim as well, with the price's reversed quantity and marked as
        // spending.
        player.Claim(price.ReverseQuantity(), /*save=*/true, /*spend=*/true);
    }
    CheckLogSpendMoney();
    return player.Claim(Products, /*save=*/true);
}

bool Trade::IsSpendMoney() const {
    // The two size checks let CheckLogSpendMoney call front() on both lists without testing them
    // again.
    return Prices.size() == 1 && !Products.empty() && IsMoney(Prices.front().quantity);
}

void Trade::CheckLogSpendMoney() const {
    if (!IsSpendMoney()) return;

    const hearthline::Product& price = Prices.front();
    AnalyticsController::EventSpendVirtualCurrency(Products.front().GetEventName(), price.amount,
                                                   price.quantity == Quantity::Gold ? "gold" : "gem");
}

}  // namespace hearthline
