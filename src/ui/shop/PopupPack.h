#pragma once

#include "data/shop/StoreProductKey.h"
#include "framework/locators/IndexScript.h"
#include "framework/views/BaseView.h"

#include <vector>

namespace hearthline {

class Button;
class RewardView;

/// Shows the products of one shop item, as many as it has cells for.
class PopupPack : public BaseView, public IIndexScript {
public:
    StoreProductKey Key = StoreProductKey::Undefined;
    Ref<Button> BtnClose;
    std::vector<Ref<RewardView>> RewardViews;

    int Id() const override { return static_cast<int>(Key); }
    bool IgnoreType() const override { return false; }

    PopupPack& Show();

    DESCRIBE(PopupPack, BaseView, Key, BtnClose, RewardViews)
};

}  // namespace hearthline
