/*
 * Declares the reward list of one subscription, which takes its status toggles from
 * `SubcriptionBindings` and can be picked by index among its siblings.
 */
#pragma once

#include "framework/locators/IndexScript.h"
#include "framework/pools/TemplateParent.h"
#include "ui/rewards/RewardView.h"
#include "ui/rewards/SubcriptionBindings.h"

#include <optional>
#include <vector>

namespace hearthline {

/// Lists a subscription's daily reward and lets the player take it.
class SubscriptionRewardPopup : public SubcriptionBindings, public IIndexScript {
public:
    Ref<Button> BtnTake;
    Ref<Button> BtnClose;
    Ref<Transform> Container;
    Ref<RewardView> Template;

    // This must stay the plain cast of the key, because `SubcriptionRewardManagerPopup::Show`
    // selects an entry by the same cast.
    int Id() const override { return static_cast<int>(Key); }
    bool IgnoreType() const override { return false; }

    hearthline::TemplateParent<RewardView>& TemplateParent();
    void Show();

    void Register() override;

private:
    const std::vector<Product>& Rewards() const;
    void Take();

    // Empty until `TemplateParent()` is first called, so reach it through that method.
    std::optional<hearthline::TemplateParent<RewardView>> _parent;

    DESCRIBE(SubscriptionRewardPopup, SubcriptionBindings, BtnTake, BtnClose, Container, Template)
};

}  // namespace hearthline
