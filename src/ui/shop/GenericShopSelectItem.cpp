/*
 * Connects the item's reactive state to the binding actions that draw it, and derives the level
 * cap from the star count. The tier is the exception: it is not kept as state, but passed straight
 * to its action by `SetTier`.
 */
#include "ui/shop/GenericShopSelectItem.h"

#include "data/databases/DatabaseLoader.h"
#include "data/databases/MyGameSettings.h"
#include "ui/binding/Bindings.h"

namespace hearthline {

void GenericShopSelectItem::SetTier(int tier) const {
    if (TierBindings) TierBindings->OnChanged(tier);
}

void GenericShopSelectItem::Register() {
    ResetBehaviour::Register();
    // Stars count from 0, so with 10 levels for each star, star 0 gives a cap of 10 and star 2
    // gives 30. The callback captures `this`, which is why the subscription is tied to the item.
    Star.Subscribe([this](int star) { MaxLevel.Set(DatabaseLoader::MyGameSettings->levelEachStar * (star + 1)); })
        .AddTo(*this);

    QuorlExtensions::Bindings(IsUnlocked, IsUnlockedBindings);
    QuorlExtensions::Bindings(IsIndicated, IsIndicatedBindings);
    QuorlExtensions::Bindings(LevelUpable, LevelUpableBindings);
    QuorlExtensions::Bindings(Evolutionable, EvolutionableBindings);
    QuorlExtensions::Bindings(SelectedType, SelectedTypeBindings);
    QuorlExtensions::Bindings(Star, StarBindings);
    QuorlExtensions::Bindings(AdsToUnlock, AdsToUnlockBindings);
}

}  // namespace hearthline
