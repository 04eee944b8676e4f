/*
 * Remembers which pack is on show, so that buying it, and not some other item, closes the popup.
 */
#include "ui/shop/ShopItemManagerPopup.h"

#include "framework/events/SubjectController.h"

namespace hearthline {

void ShopItemManagerPopup::Show(StoreProductKey key) {
    // `PopupPack::Id()` is its `Key` as an `int`, hence the same cast here.
    _current = ShowOnly(static_cast<int>(key));
}

void ShopItemManagerPopup::ClosePopup() {
    EntryPopup::ClosePopup();
    // Once cleared, a later purchase of the same key no longer passes the filter in `Register`.
    _current = nullptr;
}

void ShopItemManagerPopup::Register() {
    EntryPopup::Register();
    SubjectController::OnShopItemBought()
        .Where([this](StoreProductKey bought) { return _current && _current->Key == bought; })
        .Subscribe([this] { ClosePopup(); })
        .AddTo(*this);
}

}  // namespace hearthline
