/*
 * Connects values to binding actions, either by one push through OnChangedAll or by a lasting
 * subscription through Bindings. The overloads for the separate action types share two templates,
 * and both templates test each reference before using it.
 */
#include "ui/binding/Bindings.h"

#include "platform/core/Log.h"

namespace hearthline {
namespace {

bool IsSet(const Entity* action) {
    if (!action) Log::Error("A binding action is missing");
    return action != nullptr;
}

template <class Action, class T>
void PushToAll(const std::vector<Ref<Action>>& actions, T value) {
    // An empty entry does not stop the push: the actions after it still get the value.
    for (const Ref<Action>& action : actions) {
        if (IsSet(action.Get())) action->OnChanged(value);
    }
}

template <class Action, class T>
void Follow(const ReactiveProperty<T>& property, Ref<Action> action) {
    // The test must come before the subscription, since both the callback and AddTo dereference
    // the action.
    if (!IsSet(action.Get())) return;
    // The subscription is tied to the action and not to the property's owner, so it ends with the
    // receiver.
    property.Subscribe([action](T value) { action->OnChanged(value); }).AddTo(*action);
}

}  // namespace

namespace QuorlExtensions {

void OnChangedAll(const IndexActions& actions, int value) {
    PushToAll(actions, value);
}

void OnChangedAll(const ToggleActions& actions, bool isOn) {
    PushToAll(actions, isOn);
}

void OnChangedAll(const ProgressActions& actions, float value) {
    PushToAll(actions, value);
}

void Bindings(const ReactiveProperty<bool>& property, Ref<BaseToggleBindingAction> action) {
    Follow(property, action);
}

void Bindings(const ReactiveProperty<bool>& property, const ToggleActions& actions) {
    for (const Ref<BaseToggleBindingAction>& action : actions) Follow(property, action);
}

void Bindings(const ReactiveProperty<int>& property, Ref<BaseIndexBindingAction> action) {
    Follow(property, action);
}

void Bindings(const ReactiveProperty<int>& property, const IndexActions& actions) {
    for (const Ref<BaseIndexBindingAction>& action : actions) Follow(property, action);
}

}  // namespace QuorlExtensions

}  // namespace hearthline
