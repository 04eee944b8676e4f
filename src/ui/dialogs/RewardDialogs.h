#pragma once

#include "data/products/Product.h"
#include "framework/pools/TemplateParent.h"
#include "ui/dialogs/DialogView.h"
#include "ui/rewards/RewardView.h"

#include <optional>
#include <vector>

namespace hearthline {

class QuantityImageView;

/// Shows one reward that the player has been given.
class DialogReward : public DialogView {
public:
    Ref<hearthline::RewardView> RewardView;
    Ref<Button> BtnMessageOK;

    using DialogView::Show;
    void Show(const Product& product, bool doubled);

    void Register() override;

    DESCRIBE(DialogReward, DialogView, RewardView, BtnMessageOK)
};

/// Shows several rewards that the player has been given.
class DialogRewards : public DialogView {
public:
    Ref<Transform> ParentViews;
    Ref<RewardView> Template;
    Ref<Button> BtnMessageOk;

    hearthline::TemplateParent<RewardView>& TemplateParent();

    using DialogView::Show;
    /// A subscription among them gets no cell.
    void Show(const std::vector<ClaimedProduct>& products, bool doubled);

    void Register() override;

private:
    std::optional<hearthline::TemplateParent<RewardView>> _parent;

    DESCRIBE(DialogRewards, DialogView, ParentViews, Template, BtnMessageOk)
};

/// Explains one kind of goods.
class DialogQuantityPreview : public DialogView {
public:
    Ref<QuantityImageView> ImgView;
    Ref<hearthline::RewardView> RewardView;
    Ref<RichText> TxtDescription;

    using DialogView::Show;
    void Show(const Product& product) { Show(product.quantity, product.index); }
    void Show(Quantity quantity, int index);

    DESCRIBE(DialogQuantityPreview, DialogView, ImgView, RewardView, TxtDescription)
};

}  // namespace hearthline
