/*
 * Declares a popup that keeps one reusable list of reward views and refills it whenever `Show` is
 * called.
 */
#pragma once

#include "data/shop/StoreProductKey.h"
#include "framework/pools/TemplateParent.h"
#include "ui/popups/InScreenPopup.h"
#include "ui/rewards/RewardView.h"

#include <optional>

namespace hearthline {

/// Describes a shop item and lists what it gives.
class PreviewShopItemPopup : public InScreenPopup {
public:
    // Must be set before `Show`, which writes to it without a check.
    Ref<RichText> TxtDescription;
    Ref<RichText> TxtName;
    Ref<Transform> Container;
    Ref<RewardView> Template;

    // The method shares its name with the class template, so the return type needs the namespace.
    hearthline::TemplateParent<RewardView>& TemplateParent();
    void Show(StoreProductKey key);

protected:
    void Prepare() override {}

private:
    // Empty until `TemplateParent()` is first called, because the fields it is built from are set
    // after construction.
    std::optional<hearthline::TemplateParent<RewardView>> _parent;

    DESCRIBE(PreviewShopItemPopup, InScreenPopup, TxtDescription, TxtName, Container, Template)
    METHODS(Show)
};

}  // namespace hearthline
