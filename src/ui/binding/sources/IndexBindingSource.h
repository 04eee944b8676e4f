#pragma once

#include "ui/binding/Bindings.h"
#include "ui/binding/sources/BaseBindingSource.h"

namespace hearthline {

/// Switches its actions on for one value of an integer and off for every other.
struct IndexToToggleTrigger {
    int value = 0;
    ToggleActions triggers;

    void OnChanged(int data) const { QuorlExtensions::OnChangedAll(triggers, data == value); }

    DESCRIBE_RECORD(IndexToToggleTrigger, value, triggers)
};

/// Follows an integer.
class IndexBindingSource : public BaseBindingSource {
public:
    std::vector<IndexToToggleTrigger> toToggleTriggers;
    IndexActions triggers;

    /// Null when there is no such integer.
    ReactiveProperty<int>* Property() const;
    void OnChanged(int index);
    void Start() override;

private:
    Subscription Follow() override;

    DESCRIBE(IndexBindingSource, BaseBindingSource, toToggleTriggers, triggers)
    METHODS(OnChanged)
};

}  // namespace hearthline
