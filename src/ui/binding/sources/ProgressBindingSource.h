#pragma once

#include "ui/binding/Bindings.h"
#include "ui/binding/sources/BaseBindingSource.h"

namespace hearthline {

/// Follows a real number.
class ProgressBindingSource : public BaseBindingSource {
public:
    ProgressActions Triggers;

    /// Null when there is no such number.
    ReactiveProperty<float>* Property() const { return Check().As<ReactiveProperty<float>>(); }
    void OnChanged(float progress) { QuorlExtensions::OnChangedAll(Triggers, progress); }

private:
    Subscription Follow() override;

    DESCRIBE(ProgressBindingSource, BaseBindingSource, Triggers)
    METHODS(OnChanged)
};

}  // namespace hearthline
