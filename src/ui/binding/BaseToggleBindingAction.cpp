/*
 * Feeds an on/off value to a subclass's Trigger by two routes: OnChanged, which also stores and
 * forwards it, and a broadcast, which does neither.
 */
#include "ui/binding/BaseToggleBindingAction.h"

#include "animation/RxAnimator.h"
#include "ui/SetupChecks.h"
#include "ui/binding/Bindings.h"

namespace hearthline {

void BaseToggleBindingAction::Register() {
    BaseView::Register();
    if (key == ToggleEventEnum::NotUse) return;

    const auto obey = [this](const ToggleEvent& event) {
        // The event's value goes straight to Trigger, so `reverse` does not apply to it.
        if (event.Key == key) Trigger(event.Value);
    };
    OnEvent<ToggleEvent>().Subscribe(obey).AddTo(*this);
}

void BaseToggleBindingAction::OnChanged(bool isOn) {
    // Acts as an exclusive or: on with reverse set becomes off, and off becomes on.
    const bool effective = isOn != reverse;
    _currentValue = effective;
    Trigger(effective);
    QuorlExtensions::OnChangedAll(others, effective);
    if (!effective) return;

    for (const Ref<RxAnimator>& animator : animatorWhenOn) {
        if (HasTarget(*this, animator)) animator->Animator_In();
    }
}

void BaseToggleBindingAction::LoadOfThis() {
    others = Object().GetComponents<BaseToggleBindingAction>();
    // This action must not stay in its own list, or OnChanged would call itself without end.
    std::erase(others, Ref<BaseToggleBindingAction>(this));
}

}  // namespace hearthline
