/*
 * Carries one purchase from payment to announcement. Try builds a Trade and goes one of three
 * ways: the wallet pays and the claim is shown and published, the store is asked, or the purchase
 * is refused. The store's way continues in Complete, handed over as a callback, which counts the
 * stock and grants the products before it shows and publishes them. Listeners learn the outcome
 * from the event aggregator, and a purchase made from shop items is also announced on a subject.
 */
#include "data/shop/Purchase.h"

#include "data/player/DataEvents.h"
#include "data/player/PlayerDataController.h"
#include "data/shop/Purchaser.h"
#include "data/shop/Trade.h"
#include "framework/events/EventAggregator.h"
#include "framework/events/SubjectController.h"
#include "framework/locators/ServiceManager.h"
#include "platform/core/Log.h"
#include "ui/dialogs/MyDialogController.h"
#include "ui/screens/ScreenRoot.h"

#include <utility>

namespace hearthline {
namespace {

MyDialogController& Dialogs() {
    return *ScreenRoot::Instance->dialogController;
}

/// Whether taking it back and counting it in again leaves the wallet as it was.
bool CanBeCounted(const Product& product) {
    return IsMoney(product.quantity) || product.quantity == Quantity::Medal;
}

/// Announces the actions and claims everything else.
std::vector<ClaimedProduct> Grant(const std::vector<Product>& products) {
    ReactivePlayerData& player = PlayerDataController::PlayerData();
    std::vector<ClaimedProduct> granted;
    for (const Product& product : products) {
        // A product that ClaimNonPhysicReward accepts does not enter the list, so the result can
        // be shorter than the products.
        if (!player.ClaimNonPhysicReward(product)) granted.push_back(player.Claim(product, /*save=*/true));
    }
    PlayerDataController::Save();
    return granted;
}

}  // namespace

Purchase::Purchase(std::vector<Product> prices, std::vector<Product> products, PurchaseDisplay display)
    : _prices(std::move(prices)), _products(std::move(products)), _display(display) {}

Purchase::Purchase(const std::vector<IapShopItem>& shopItems, std::vector<Product> products, PurchaseDisplay display)
    : _shopItems(shopItems), _products(std::move(products)), _display(display) {
    if (shopItems.empty()) throw ArgumentOutOfRangeError("shopItems", "A purchase needs at least one item");

    // One price for each item, in the same order, so the front price that AskStore buys belongs to
    // the first item, whose stock Complete fills.
    for (const IapShopItem& item : shopItems) _prices.push_back(item.Price());
}

void Purchase::Try() const {
    const Trade trade(_prices, _products);
    // If this fails, NotEnough holds at least one price, which makes the front() calls below
    // valid. The first lacking price alone decides between the store and a refusal.
    if (trade.IsAffordable()) {
        const std::vector<ClaimedProduct> claimed = trade.SpendAndClaim();
        Show(claimed);
        PublishSuccess(AsProducts(claimed));
    } else if (trade.NotEnough().front().quantity == Quantity::IapBuying) {
        AskStore();
    } else {
        Refuse(trade.NotEnough().front());
    }
}

void Purchase::Complete() const {
    // Entry 0 must exist here. AskStore ensures it by returning early when the purchase was built
    // from plain prices.
    PlayerDataController::FillShopPriceStock(At(_shopItems, 0), 1);

    const std::vector<ClaimedProduct> granted = Grant(_products);
    if (granted.empty() && _products.size() <= 1) {
        Log::Error("Not valid return products of IAP");
        return;
    }
    Show(granted);
    PublishSuccess(_products);
}

void Purchase::AskStore() const {
    if (_shopItems.empty()) {
        Log::Error("iap should use TryToBuyWithDialog<T>(IList<IapShopItem>");
        return;
    }
    // The callback holds a copy of the whole purchase, because the buying functions create it as a
    // temporary that is gone after Try returns. Capturing `this` would leave a later answer with a
    // dangling pointer.
    const auto complete = [purchase = *this] { purchase.Complete(); };
    ServiceManager::GetService<Purchaser>()->Buy(_prices.front().StoreProductKey(), complete);
}

void Purchase::Refuse(const Product& lacking) const {
    Dialogs().ShowNotEnough(lacking);

    BuyFailedEvent failure;
    failure.Prices = _prices;
    failure.Returns = _products;
    PlayerDataController::EventAggregator().Publish(failure);
}

void Purchase::Show(const std::vector<ClaimedProduct>& claimed) const {
    // The check for an empty list also guards the front() calls below.
    if (_display == PurchaseDisplay::Nothing || claimed.empty()) return;

    // Only the first claimed product is examined. If it cannot be counted, an AddCurrency purchase
    // falls back to the reward list.
    if (_display == PurchaseDisplay::AddCurrency && CanBeCounted(claimed.front())) {
        Dialogs().ShowRecount(claimed.front());
    } else {
        Dialogs().ShowReward(claimed);
    }
}

void Purchase::PublishSuccess(std::vector<Product> returns) const {
    BuySuccessEvent success;
    success.Prices = _prices;
    success.Returns = std::move(returns);
    PlayerDataController::EventAggregator().Publish(success);

    // A purchase from plain prices has no store key to announce. With several items, the first
    // one's key stands for all.
    if (!_shopItems.empty()) SubjectController::OnShopItemBought().OnNext(_shopItems.front().storeProductKey);
}

}  // namespace hearthline
