/*
 * Fills the preview with the description and the rewards of the item looked up by its key.
 */
#include "ui/shop/PreviewShopItemPopup.h"

#include "data/databases/DatabaseLoader.h"
#include "data/databases/ShopDatabase.h"
#include "data/products/MyGameExtensions.h"
#include "platform/canvas/text/Text.h"

namespace hearthline {

TemplateParent<RewardView>& PreviewShopItemPopup::TemplateParent() {
    // Built at the first call from the fields as they are then, so a later change of `Container`
    // or `Template` does not reach it.
    if (!_parent) _parent.emplace(Container, Template, /*viewFirst=*/true, /*deleteAllChildren=*/true);
    return *_parent;
}

void PreviewShopItemPopup::Show(StoreProductKey key) {
    const IapShopItem* found = DatabaseLoader::ShopDatabase->GetItem(key);
    // A default item takes the place of one that is not found, so the lines below need no null
    // check.
    const IapShopItem item = found ? *found : IapShopItem();
    TxtDescription->text = item.description;
    MyGameExtensions::SetRewardView(TemplateParent(), AsProducts(item.products));
}

}  // namespace hearthline
