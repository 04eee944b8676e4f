/*
 * Sends an integer to the index actions as it is, then to the toggle triggers, which compare it
 * with their own value. If no integer property is found, `Follow` returns an empty subscription
 * and no action runs.
 */
#include "ui/binding/sources/IndexBindingSource.h"

#include "ui/binding/TriggerLists.h"

namespace hearthline {

ReactiveProperty<int>* IndexBindingSource::Property() const {
    return Check().As<ReactiveProperty<int>>();
}

void IndexBindingSource::OnChanged(int index) {
    QuorlExtensions::OnChangedAll(triggers, index);
    for (const IndexToToggleTrigger& trigger : toToggleTriggers) trigger.OnChanged(index);
}

void IndexBindingSource::Start() {
    CheckTriggers(*this, triggers);
}

Subscription IndexBindingSource::Follow() {
    const ReactiveProperty<int>* property = Property();
    return property ? property->Subscribe([this](int index) { OnChanged(index); }) : Subscription();
}

}  // namespace hearthline
