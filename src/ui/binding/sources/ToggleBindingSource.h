#pragma once

#include "framework/helpers/Compare.h"
#include "ui/binding/Bindings.h"
#include "ui/binding/sources/BaseBindingSource.h"

namespace hearthline {

/// Follows an integer as a switch, which is on for exactly 1.
class ToggleBindingSource : public BaseBindingSource {
public:
    ToggleActions triggers;

    /// Null, and logged, when there is no such integer.
    virtual ReactiveProperty<int>* Property();
    void OnChanged(bool isOn) { QuorlExtensions::OnChangedAll(triggers, isOn); }

private:
    Subscription Follow() override;

    DESCRIBE(ToggleBindingSource, BaseBindingSource, triggers)
    METHODS(OnChanged)
};

/// A switch that is on while an integer meets a condition.
class ToggleFromIndexBindingSource : public ToggleBindingSource {
public:
    MyEnumCondition condition = MyEnumCondition::Greater;
    int conditionValue = 0;
    /// The divisor of the conditions that divide.
    int mod = 0;
    ReactiveProperty<int> toggleProperty;

    ReactiveProperty<int>* Property() override { return &toggleProperty; }
    bool Valid(int input) const;
    void OnKernelLoaded() override;

    DESCRIBE(ToggleFromIndexBindingSource, ToggleBindingSource, condition, conditionValue, mod, toggleProperty)
};

/// A switch that is on while all the switches of `list1` are.
class ToggleCompositeBindingSource : public ToggleBindingSource {
public:
    ReactiveProperty<int> toggleProperty;
    std::vector<Ref<ToggleBindingSource>> list1;
    /// These only prompt it to look again.
    std::vector<Ref<ToggleFromIndexBindingSource>> list2;

    ReactiveProperty<int>* Property() override { return &toggleProperty; }
    bool CalValue() const;
    /// Fills both lists with the other sources of this object.
    void LoadAllChildren();
    void OnKernelLoaded() override;

private:
    void Watch(Ref<ToggleBindingSource> source);

    DESCRIBE(ToggleCompositeBindingSource, ToggleBindingSource, toggleProperty, list1, list2)
    COMMANDS(LoadAllChildren)
};

}  // namespace hearthline
