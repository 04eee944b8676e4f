#pragma once

#include "data/products/Product.h"

#include <vector>

namespace hearthline {

/// Prices against products, and whether the wallet could pay when it was last calculated.
class Trade {
public:
    std::vector<hearthline::Product> Prices;
    std::vector<hearthline::Product> Products;

    Trade(std::vector<hearthline::Product> prices, std::vector<hearthline::Product> products);
    Trade(std::vector<hearthline::Product> prices, const hearthline::Product& product);
    Trade(const hearthline::Product& price, const hearthline::Product& product);
    explicit Trade(const hearthline::Product& price);

    /// Each is null unless there is exactly one.
    const hearthline::Product* Price() const;
    const hearthline::Product* Product() const;

    bool IsAffordable() const { return _notEnough.empty(); }
    /// The prices that the wallet cannot pay.
    const std::vector<hearthline::Product>& NotEnough() const { return _notEnough; }
    void Calculate();

    /// Pays and gives what was granted, which is nothing if the trade is not affordable.
    std::vector<ClaimedProduct> SpendAndClaim() const;
    /// Whether it buys something for one price in gold or gems.
    bool IsSpendMoney() const;
    void CheckLogSpendMoney() const;

private:
    std::vector<hearthline::Product> _notEnough;
};

}  // namespace hearthline
