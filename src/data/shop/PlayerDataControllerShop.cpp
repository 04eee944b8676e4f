/*
 * Counts purchases against an item's stock, derives the state of subscriptions and starts
 * purchases. Checking and filling the stock both pick their counter through BoughtCounts, so a
 * purchase is counted where the next check looks. Subscription state is not stored as such: it is
 * worked out on request from an end day in the player data and a mark in the daily data. The
 * buying functions only choose a display and leave the rest to a temporary Purchase.
 */
#include "data/player/DataEvents.h"
#include "data/player/PlayerDataController.h"
#include "data/shop/Purchase.h"
#include "framework/events/EventAggregator.h"
#include "framework/events/SubjectController.h"
#include "framework/helpers/Dates.h"

namespace hearthline::PlayerDataController {
namespace {

// Gives a reference to the counter inside the player's data, so the Add in FillShopPriceStock
// changes that data directly. A type without a counter throws.
IntegerSerializableDictionary& BoughtCounts(StockType stockType) {
    switch (stockType) {
        case StockType::Daily: return PlayerDailyData().shopPriceStock;
        case StockType::Weekly: return PlayerWeeklyData().shopPriceStock;
        case StockType::LifeTime: return PlayerData().shopPriceStockLifeTime;
        default: throw ArgumentOutOfRangeError("stockType");
    }
}

PurchaseDisplay DialogFor(bool useAddCurrency) {
    return useAddCurrency ? PurchaseDisplay::AddCurrency : PurchaseDisplay::RewardList;
}

}  // namespace

bool IsShopPriceStockOn(const IapShopItem& item) {
    switch (item.stockType) {
        case StockType::None: return true;
        case StockType::Custom: return false;
        case StockType::Subscription: throw Error("not defined");
        // With a stock of 3, counts of 0 to 2 leave the item on, and a count of 3 turns it off.
        default: return BoughtCounts(item.stockType).Get(item.storeProductKey) < item.stock;
    }
}

void FillShopPriceStock(const IapShopItem& item, int amount) {
    // These types keep no count, so leaving here avoids the throw in BoughtCounts and an event
    // about a change that did not happen.
    if (item.stockType == StockType::None || item.stockType == StockType::Custom) return;

    BoughtCounts(item.stockType).Add(item.storeProductKey, amount);
    EventAggregator().Publish(OnShopPriceStockChangedEvent());
}

bool IsSubscriptionOn(SubscriptionKey key) {
    // The stored number is the first day that is no longer covered: with 100 stored, day 99 is
    // active and day 100 is not.
    return QuorlExtensions::GetEpochDate() < PlayerData().subscriptions.Get(key);
}

bool IsSubscriptionReceivable(SubscriptionKey key) {
    return GetSubscriptionStatus(key).IsReceivable;
}

SubcriptionStatus GetSubscriptionStatus(SubscriptionKey key) {
    SubcriptionStatus status;
    status.Key = key;
    status.IsActive = IsSubscriptionOn(key);
    // The daily mark matters only while the subscription runs, so an expired one is neither taken
    // nor receivable.
    status.IsTaken = status.IsActive && PlayerDailyData().subscriptionChecked.Get(key);
    status.IsReceivable = status.IsActive && !status.IsTaken;
    return status;
}

DateTime GetSubscriptionExpiredDate(SubscriptionKey key) {
    return DateTime::Epoch().AddDays(PlayerData().subscriptions.Get(key));
}

void OnNextSubscription(SubscriptionKey key) {
    SubjectController::OnSubscription().OnNext(GetSubscriptionStatus(key));
}

void TryToBuyWithDialog(const std::vector<Product>& prices, const std::vector<Product>& products, bool useAddCurrency) {
    Purchase(prices, products, DialogFor(useAddCurrency)).Try();
}

void TryToBuyWithDialog(const std::vector<IapShopItem>& shopItems, const std::vector<Product>& products,
                        bool useAddCurrency) {
    Purchase(shopItems, products, DialogFor(useAddCurrency)).Try();
}

void TryToBuyWithoutDialog(const std::vector<Product>& prices, const std::vector<Product>& products) {
    Purchase(prices, products, PurchaseDisplay::Nothing).Try();
}

void TryToBuyWithoutDialog(const std::vector<IapShopItem>& shopItems, const std::vector<Product>& products) {
    Purchase(shopItems, products, PurchaseDisplay::Nothing).Try();
}

}  // namespace hearthline::PlayerDataController
