#pragma once

#include "data/products/Product.h"
#include "framework/views/FrameworkView.h"

#include <vector>

namespace hearthline {

class BaseIndexBindingAction;
class Button;
class Image;
class RichText;

/// The cell that shows one product; each of its parts is optional.
class RewardView : public FrameworkView {
public:
    Ref<hearthline::Image> Image;
    Ref<RichText> TxtAmount;
    /// The claimed mark.
    Ref<SceneObject> Claimed;
    Ref<SceneObject> FragmentIcon;
    Ref<RichText> OtherText;
    Ref<Button> PreviewButton;
    std::vector<Ref<BaseIndexBindingAction>> AmountBindings;
    Ref<BaseIndexBindingAction> TierBindings;

    const hearthline::Product& Product() const { return _product; }

    void SetData(const hearthline::Product& product, bool claimed = false);
    void SetClaimed(bool claimed);
    void SetImage(Quantity quantity, int index);
    /// Shows how much of the product the player holds in place of its amount.
    void LoadInventory();

    void Register() override;
    /// `SetData` sets every part, so a reused cell has nothing to restore.
    void ResetView() {}

private:
    void Preview() const;

    hearthline::Product _product;

    DESCRIBE(RewardView, FrameworkView, Image, TxtAmount, Claimed, FragmentIcon, OtherText, PreviewButton,
             AmountBindings, TierBindings)
};

}  // namespace hearthline
