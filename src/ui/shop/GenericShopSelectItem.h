/*
 * Holds the state of a shop item as reactive properties, next to the actions that show it. Code
 * outside sets the properties, and the look follows once `Register` has joined the two sides.
 */
#pragma once

#include "framework/views/ResetBehaviour.h"
#include "platform/reactive/ReactiveProperty.h"
#include "ui/binding/BaseIndexBindingAction.h"
#include "ui/binding/BaseToggleBindingAction.h"

namespace hearthline {

class Button;

/// An item that can be unlocked, chosen and improved, whose look follows its state through bindings.
class GenericShopSelectItem : public ResetBehaviour {
public:
    // The field has the same name as its type, so the type has to be written with its namespace.
    Ref<hearthline::Button> Button;

    ReactiveProperty<bool> IsUnlocked;
    ReactiveProperty<bool> IsIndicated;
    ReactiveProperty<bool> LevelUpable;
    ReactiveProperty<bool> Evolutionable;
    // `Id`, `Level` and `MaxLevel` have no action list in this class, so a change to them is seen
    // only by those who subscribe to it.
    ReactiveProperty<int> Id;
    ReactiveProperty<int> Level;
    ReactiveProperty<int> SelectedType;
    ReactiveProperty<int> Star;
    /// Follows `Star`.
    ReactiveProperty<int> MaxLevel;
    ReactiveProperty<int> AdsToUnlock;

    // Optional, and moved only by a call to `SetTier`.
    Ref<BaseIndexBindingAction> TierBindings;
    // Boolean properties take toggle actions and whole numbers take index actions. A new list has
    // no effect until `Register` binds it to its property.
    ToggleActions IsUnlockedBindings;
    ToggleActions IsIndicatedBindings;
    ToggleActions LevelUpableBindings;
    ToggleActions EvolutionableBindings;
    IndexActions SelectedTypeBindings;
    IndexActions StarBindings;
    IndexActions AdsToUnlockBindings;

    void SetTier(int tier) const;

    void Register() override;
    void ResetView() override {}

    DESCRIBE(GenericShopSelectItem, ResetBehaviour, Button, IsUnlocked, IsIndicated, LevelUpable, Evolutionable, Id,
             Level, SelectedType, Star, MaxLevel, AdsToUnlock, TierBindings, IsUnlockedBindings, IsIndicatedBindings,
             LevelUpableBindings, EvolutionableBindings, SelectedTypeBindings, StarBindings, AdsToUnlockBindings)
};

}  // namespace hearthline
