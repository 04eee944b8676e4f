/*
 * Drives toggle actions from an integer, directly, through a condition, or by combining other
 * switches. The two derived classes keep their result in `toggleProperty` and return it from
 * `Property`, so the inherited `Follow` and outside callers see the computed switch.
 */
#include "ui/binding/sources/ToggleBindingSource.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "ui/SetupChecks.h"

namespace hearthline {

ReactiveProperty<int>* ToggleBindingSource::Property() {
    auto* property = Check().As<ReactiveProperty<int>>();
    if (!property) Log::ErrorAt(Object(), "null");
    return property;
}

Subscription ToggleBindingSource::Follow() {
    const ReactiveProperty<int>* property = Property();
    return property ? property->Subscribe([this](int state) { OnChanged(state == 1); }) : Subscription();
}

bool ToggleFromIndexBindingSource::Valid(int input) const {
    switch (condition) {
        case MyEnumCondition::Greater:
        case MyEnumCondition::GreaterOrEqual:
        case MyEnumCondition::Equal:
        case MyEnumCondition::LessOrEqual:
        case MyEnumCondition::Less:
        case MyEnumCondition::Mod: return QuorlExtensions::Compare(condition, input, conditionValue, mod);
        case MyEnumCondition::DivideFloorToInt:
            // Without a divisor the switch keeps its present state.
            if (!Expect(*this, mod != 0, "The divisor is 0")) return toggleProperty.IsOn();
            // Dividing as real numbers makes the floor work below zero: with a divisor of 3, 7
            // gives 2 and -1 gives -1, where integer division would give 0.
            return FloorToInt(static_cast<double>(input) / mod) == conditionValue;
        default: throw ArgumentOutOfRangeError("condition");
    }
}

void ToggleFromIndexBindingSource::OnKernelLoaded() {
    // `Check` gives the input, while `Property` would give this switch's own result. Subscribing
    // before the base call means the result is already worked out when the actions get their first
    // value.
    if (const auto* input = Check().As<ReactiveProperty<int>>()) {
        input->Subscribe([this](int index) { toggleProperty.SetOn(Valid(index)); }).AddTo(*this);
    }
    ToggleBindingSource::OnKernelLoaded();
}

bool ToggleCompositeBindingSource::CalValue() const {
    // An empty list counts as on, while a null source or one without a property counts as off.
    return std::all_of(list1.begin(), list1.end(), [](const Ref<ToggleBindingSource>& source) {
        const ReactiveProperty<int>* property = source ? source->Property() : nullptr;
        return property && property->IsOn();
    });
}

void ToggleCompositeBindingSource::LoadAllChildren() {
    list1 = Object().GetComponents<ToggleBindingSource>();
    // As one of its own conditions it could never come on.
    std::erase(list1, Ref<ToggleBindingSource>(this));
    list2 = Object().GetComponents<ToggleFromIndexBindingSource>();
}

void ToggleCompositeBindingSource::OnKernelLoaded() {
    // The actions are bound first, so they may get the stored state before the computed one.
    ToggleBindingSource::OnKernelLoaded();
    toggleProperty.SetOn(CalValue());
    for (const Ref<ToggleBindingSource>& source : list1) Watch(source);
    for (const Ref<ToggleFromIndexBindingSource>& source : list2) Watch(source);
}

void ToggleCompositeBindingSource::Watch(Ref<ToggleBindingSource> source) {
    const ReactiveProperty<int>* property = HasTarget(*this, source) ? source->Property() : nullptr;
    if (property) property->Subscribe([this] { toggleProperty.SetOn(CalValue()); }).AddTo(*this);
}

}  // namespace hearthline
