/*
 * Opens a pack and fills its reward cells from the shop item that `Key` names.
 */
#include "ui/shop/PopupPack.h"

#include "animation/RxAnimator.h"
#include "data/databases/DatabaseLoader.h"
#include "data/databases/ShopDatabase.h"
#include "platform/canvas/text/Text.h"
#include "ui/rewards/RewardView.h"

#include <algorithm>

namespace hearthline {

PopupPack& PopupPack::Show() {
    Object().SetActive(true);
    if (const Ref<RxAnimator> animator = GetComponent<RxAnimator>()) animator->Animator_In();
    // Cells are hidden first, so that none keeps a product from an earlier showing. If the item is
    // not found, the pack stays open with no cells.
    for (const Ref<RewardView>& cell : RewardViews) cell->Object().SetActive(false);

    const IapShopItem* item = DatabaseLoader::ShopDatabase->GetItem(Key);
    if (!item) return *this;

    // The shorter list sets the limit: with 4 cells and 2 products the last 2 cells stay hidden,
    // and with 2 cells and 4 products the last 2 products are not shown.
    for (std::size_t i = 0; i < std::min(RewardViews.size(), item->products.size()); ++i) {
        RewardView& cell = *RewardViews[i];
        cell.Object().SetActive(true);
        cell.SetData(item->products[i], false);
        if (cell.OtherText) cell.OtherText->text = item->products[i].GetName();
    }
    return *this;
}

}  // namespace hearthline
