#pragma once

#include "framework/views/BaseView.h"
#include "ui/binding/ToggleEvent.h"

#include <vector>

namespace hearthline {

class RxAnimator;

/// A reaction to an on/off value.
class BaseToggleBindingAction : public BaseView {
public:
    bool reverse = false;
    /// These receive the value after `reverse`.
    std::vector<Ref<BaseToggleBindingAction>> others;
    std::vector<Ref<RxAnimator>> animatorWhenOn;
    /// The broadcast that it obeys as well.
    ToggleEventEnum key = ToggleEventEnum::NotUse;

    void OnChanged(bool isOn);
    /// Shows the value as it is, and tells nobody else.
    virtual void Trigger(bool isOn) = 0;

    /// The last value that came through `OnChanged`, after `reverse`.
    bool CurrentValue() const { return _currentValue; }
    void SetCurrentValue(bool isOn) { _currentValue = isOn; }

    /// Fills `others` with the other toggle actions of this object.
    void LoadOfThis();

protected:
    void Register() override;

private:
    bool _currentValue = false;

    DESCRIBE(BaseToggleBindingAction, BaseView, reverse, others, animatorWhenOn, key)
    PROPERTIES(CurrentValue)
    METHODS(OnChanged, Trigger)
    COMMANDS(LoadOfThis)
};

using ToggleActions = std::vector<Ref<BaseToggleBindingAction>>;

}  // namespace hearthline
