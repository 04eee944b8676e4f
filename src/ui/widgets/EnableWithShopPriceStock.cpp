/*
 * Switches its object on or off by the stock of one store item, on `Register` and again after each
 * stock event.
 */
#include "ui/widgets/EnableWithShopPriceStock.h"

#include "data/databases/DatabaseLoader.h"
#include "data/databases/ShopDatabase.h"
#include "data/player/DataEvents.h"
#include "data/player/PlayerDataController.h"

namespace hearthline {

void EnableWithShopPriceStock::Register() {
    BaseView::Register();
    Refresh();
    OnEvent<OnShopPriceStockChangedEvent>().Subscribe([this] { Refresh(); }).AddTo(*this);
}

void EnableWithShopPriceStock::Refresh() {
    const auto* item = DatabaseLoader::ShopDatabase->GetItem(StoreProductKey);
    // An item that is not found leaves the object as it is.
    if (item) Object().SetActive(PlayerDataController::IsShopPriceStockOn(*item));
}

}  // namespace hearthline
