#pragma once

#include "data/shop/IapShopItem.h"

#include <vector>

namespace hearthline {

/// How a purchase shows what it granted.
enum class PurchaseDisplay { Nothing, RewardList, AddCurrency };

/// One attempt to buy products, from the wallet or through the store.
class Purchase {
public:
    Purchase(std::vector<Product> prices, std::vector<Product> products, PurchaseDisplay display);
    /// The items must be at least one.
    Purchase(const std::vector<IapShopItem>& shopItems, std::vector<Product> products, PurchaseDisplay display);

    /// Pays from the wallet, asks the store, or tells the player what is lacking.
    void Try() const;
    /// Grants the products once the store has been paid.
    void Complete() const;

private:
    void AskStore() const;
    void Refuse(const Product& lacking) const;
    void Show(const std::vector<ClaimedProduct>& claimed) const;
    void PublishSuccess(std::vector<Product> returns) const;

    std::vector<IapShopItem> _shopItems;
    std::vector<Product> _prices;
    std::vector<Product> _products;
    PurchaseDisplay _display;
};

}  // namespace hearthline
