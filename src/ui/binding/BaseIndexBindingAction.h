#pragma once

#include "ui/binding/BaseBindingAction.h"

#include <vector>

namespace hearthline {

/// A reaction to an integer. By itself it only passes the value on.
class BaseIndexBindingAction : public BaseBindingAction {
public:
    /// When above 0, the value is divided by `divide` and then reduced modulo `mod`.
    int divide = -1;
    int mod = -1;
    /// These receive the value as it came.
    std::vector<Ref<BaseIndexBindingAction>> others;
    /// These receive it after the division and the remainder.
    std::vector<Ref<BaseIndexBindingAction>> othersComputed;

    void OnChanged(int index);
    void OnShow(bool overwritten) override;

protected:
    /// Shows the computed value. An override calls this first.
    virtual void OnValueChanged(int computedValue);

    void PassOn(const std::vector<Ref<BaseIndexBindingAction>>& actions, int value) const;

private:
    bool _overwritten = true;
    int _index = 0;

    DESCRIBE(BaseIndexBindingAction, BaseBindingAction, divide, mod, others, othersComputed)
    METHODS(OnChanged)
};

using IndexActions = std::vector<Ref<BaseIndexBindingAction>>;

}  // namespace hearthline
