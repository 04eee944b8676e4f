/*
 * Declares a view tied to one subscription, whose active, receivable and taken flags each drive
 * their own list of toggles.
 */
#pragma once

#include "data/shop/SubsciptionItem.h"
#include "framework/views/BaseView.h"
#include "ui/binding/BaseToggleBindingAction.h"

namespace hearthline {

/// Keeps its actions told how a subscription stands today.
class SubcriptionBindings : public BaseView {
public:
    // It is read at each event and each enabling, so a change reaches the toggles at the next of
    // these.
    SubscriptionKey Key = SubscriptionKey::DailyGem;
    ToggleActions ActiveBindings;
    ToggleActions ReceivableBindings;
    ToggleActions TakenBindings;

    void Binding(const SubcriptionStatus& status) const;

    void Register() override;
    void OnEnable() override;

    DESCRIBE(SubcriptionBindings, BaseView, Key, ActiveBindings, ReceivableBindings, TakenBindings)
};

}  // namespace hearthline
