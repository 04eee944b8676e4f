#pragma once

#include "ui/binding/BaseIndexBindingAction.h"
#include "ui/binding/BaseToggleBindingAction.h"

namespace hearthline {

/// Logs the empty entries of a list of triggers, or that it has none at all.
void CheckTriggers(const Component& owner, const IndexActions& triggers);

class SourceIndexBinding : public BaseView {};

/// Hands an integer to a list of actions.
class BaseIndexBinding : public SourceIndexBinding {
public:
    IndexActions Triggers;
    bool LogOnChanged = false;

    void OnChanged(int isOn);
    void Start() override { CheckTriggers(*this, Triggers); }

    DESCRIBE(BaseIndexBinding, SourceIndexBinding, Triggers, LogOnChanged)
    METHODS(OnChanged)
};

/// Hands an on/off value to a list of actions.
class BaseToggleBinding : public BaseView {
public:
    ToggleActions Triggers;

    void Trigger(bool isOn);
    void Start() override;

    DESCRIBE(BaseToggleBinding, BaseView, Triggers)
    METHODS(Trigger)
};

}  // namespace hearthline
