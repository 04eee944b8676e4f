/*
 * Writes configured amounts into the player's integer properties, skipping a property that is not
 * found. The script keeps its `action` showing the amount, at registration and after each `Add`.
 */
#include "ui/binding/sources/PlayerDataIndexChange.h"

#include "data/player/PlayerDataController.h"

namespace hearthline {

ReactiveProperty<int>* PlayerDataIndexChange::Property() const {
    return PlayerDataController::GetProperty(bindingFrom, propertyName);
}

void PlayerDataIndexChange::Execute() const {
    ReactiveProperty<int>* property = Property();
    // With a property at 10 and an amount of 5, adding gives 15 and setting gives 5.
    if (property) property->Set(add ? SaturatingAdd(property->Value(), changeValue) : changeValue);
}

void PlayerDataIndexChangeScript::Execute() const {
    // The changes run in order, so a later one to the same property works on the earlier result.
    data.Execute();
    for (const PlayerDataIndexChange& other : others) other.Execute();
}

void PlayerDataIndexChangeScript::Add(int a) {
    data.changeValue = SaturatingAdd(data.changeValue, a);
    if (action) action->OnChanged(data.changeValue);
}

void PlayerDataIndexChangeScript::Register() {
    BaseView::Register();
    if (action) action->OnChanged(data.changeValue);
}

void ExecuteAll(const DataChangeScripts& scripts) {
    for (const Ref<PlayerDataIndexChangeScript>& script : scripts) {
        if (script) script->Execute();
    }
}

}  // namespace hearthline
