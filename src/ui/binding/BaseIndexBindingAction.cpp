/*
 * Receives an integer, hands it on raw to one list and reduced to another, and remembers the raw
 * value so that OnShow can replay it through the same path.
 */
#include "ui/binding/BaseIndexBindingAction.h"

#include "platform/core/Log.h"

#include <utility>

namespace hearthline {

void BaseIndexBindingAction::OnChanged(int index) {
    // OnShow(false) suspends storing for one call, and the exchange switches it on again for the
    // next. The raw index is kept, because a replay divides it again.
    if (std::exchange(_overwritten, true)) _index = index;
    PassOn(others, index);

    // With divide 10 and mod 3, 47 becomes 4 and then 1; `others` still got 47.
    int computed = index;
    if (divide > 0) computed /= divide;
    if (mod > 0) computed %= mod;
    OnValueChanged(computed);
}

void BaseIndexBindingAction::OnShow(bool overwritten) {
    _overwritten = overwritten;
    OnChanged(_index);
}

void BaseIndexBindingAction::OnValueChanged(int computedValue) {
    PassOn(othersComputed, computedValue);
}

void BaseIndexBindingAction::PassOn(const IndexActions& actions, int value) const {
    for (const Ref<BaseIndexBindingAction>& action : actions) {
        if (action) {
            action->OnChanged(value);
        } else {
            Log::ErrorAt(Object(), "Others null on" + Object().Description());
        }
    }
}

}  // namespace hearthline
