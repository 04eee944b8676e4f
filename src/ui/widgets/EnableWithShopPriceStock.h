#pragma once

#include "data/shop/StoreProductKey.h"
#include "framework/views/BaseView.h"

namespace hearthline {

/// Shows its object only while an item of the store is in stock.
class EnableWithShopPriceStock : public BaseView {
public:
    hearthline::StoreProductKey StoreProductKey{};

    void Register() override;

private:
    void Refresh();

    DESCRIBE(EnableWithShopPriceStock, BaseView, StoreProductKey)
};

}  // namespace hearthline
