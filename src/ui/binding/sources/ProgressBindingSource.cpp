/*
 * Passes a real-number property's values to the progress actions, or follows nothing when there is
 * none.
 */
#include "ui/binding/sources/ProgressBindingSource.h"

namespace hearthline {

Subscription ProgressBindingSource::Follow() {
    const ReactiveProperty<float>* property = Property();
    return property ? property->Subscribe([this](float progress) { OnChanged(progress); }) : Subscription();
}

}  // namespace hearthline
