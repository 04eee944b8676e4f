#pragma once

#include "data/player/DataEnums.h"
#include "data/player/ReactivePlayerDailyData.h"
#include "data/player/ReactivePlayerData.h"
#include "data/player/ReactivePlayerWeeklyData.h"
#include "data/player/ReactiveSessionData.h"
#include "data/player/ReactiveWaveSessionData.h"
#include "data/shop/IapShopItem.h"
#include "data/shop/SubsciptionItem.h"
#include "platform/core/DateTime.h"

#include <vector>

namespace hearthline {

class IEventAggregator;

/// The owner of the player's records, each of which is loaded or made on first use.
namespace PlayerDataController {

ReactivePlayerData& PlayerData();
ReactivePlayerDailyData& PlayerDailyData();
ReactivePlayerWeeklyData& PlayerWeeklyData();
ReactiveSessionData& SessionData();
ReactiveWaveSessionData& WaveSessionData();
IEventAggregator& EventAggregator();

/// The epoch day of the daily file.
int LastEpochDate();
void SetLastEpochDate(int day);
/// The week of the year of the weekly file.
int LastEpochWeek();
void SetLastEpochWeek(int week);
/// The time service's last answer, as year * 1000 + day of the year; -1 before the first.
int LastLoggedEpochDate();
void SetLastLoggedEpochDate(int day);

/// Marks the player record and the daily record for the next save check.
void Save();
/// Writes every record that has changed.
void CheckSave();
/// Renews the daily and weekly records whose time is over, and has the badges look again.
void OnNewDay();

bool IsFinishStage1();

/// The value that a binding names by its source and a number of that source's enumeration.
/// Null for a view, which has no such values.
ReactiveProperty<int>* GetProperty(BindingFrom bindingFrom, int value);

// Shop stock.

/// Whether the item can still be bought.
bool IsShopPriceStockOn(const IapShopItem& item);
/// Counts purchases of the item against its stock.
void FillShopPriceStock(const IapShopItem& item, int amount);

// Subscriptions.

bool IsSubscriptionOn(SubscriptionKey key);
/// Whether it is on and today's reward has not been taken.
bool IsSubscriptionReceivable(SubscriptionKey key);
SubcriptionStatus GetSubscriptionStatus(SubscriptionKey key);
DateTime GetSubscriptionExpiredDate(SubscriptionKey key);
/// Announces the subscription's present status.
void OnNextSubscription(SubscriptionKey key);

// Buying. Prices are paid from the wallet, shop items through the store. With `useAddCurrency` the
// dialog counts the first product into the wallet instead of listing them all.

void TryToBuyWithDialog(const std::vector<Product>& prices, const std::vector<Product>& products,
                        bool useAddCurrency = false);
void TryToBuyWithDialog(const std::vector<IapShopItem>& shopItems, const std::vector<Product>& products,
                        bool useAddCurrency = false);
void TryToBuyWithoutDialog(const std::vector<Product>& prices, const std::vector<Product>& products);
void TryToBuyWithoutDialog(const std::vector<IapShopItem>& shopItems, const std::vector<Product>& products);

}  // namespace PlayerDataController
}  // namespace hearthline
