#pragma once

#include "ui/shop/EntryPopup.h"
#include "ui/shop/PopupPack.h"

namespace hearthline {

/// Offers one shop pack, and closes when that pack is bought.
class ShopItemManagerPopup : public EntryPopup<PopupPack> {
public:
    void Show(StoreProductKey key);
    void ClosePopup() override;

protected:
    void Register() override;

private:
    Ref<PopupPack> _current;

    DESCRIBE(ShopItemManagerPopup, EntryPopup<PopupPack>)
    METHODS(Show)
};

}  // namespace hearthline
