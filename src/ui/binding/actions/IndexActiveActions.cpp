/*
 * Turns an integer into the visibility of objects. The overrides first let the base pass the value
 * to othersComputed, then decide what is on; two of them also play an animation and forward the
 * result to toggles.
 */
#include "ui/binding/actions/IndexActiveActions.h"

#include "animation/RxAnimator.h"
#include "ui/SetupChecks.h"
#include "ui/binding/Bindings.h"

#include <algorithm>

namespace hearthline {

void IndexBindingSetActive::OnValueChanged(int index) {
    BaseIndexBindingAction::OnValueChanged(index);

    const bool isExcepted = std::find(exceptInputs.begin(), exceptInputs.end(), index) != exceptInputs.end();
    // The exception is tested outside the comparison with reverse, so an excepted index gives off
    // even where reverse would turn a failed condition into on.
    const bool isOn =
        !isExcepted && QuorlExtensions::Compare(myEnumCondition, index, value, parameter, otherValues) != reverse;

    Object().SetActive(isOn);
    if (isOn && rxAnimatorWhenActive) rxAnimatorWhenActive->Animator_In();
    QuorlExtensions::OnChangedAll(toggles, isOn);
}

void IndexBindingSetActiveList::OnValueChanged(int index) {
    BaseIndexBindingAction::OnValueChanged(index);
    for (const ActiveListItem& item : items) {
        // Items are judged separately, so several can show at once: at index 2, those with
        // activeValue 2 show unless reversed, and reversed items with another activeValue show
        // too.
        if (HasTarget(*this, item.target)) item.target->SetActive((index == item.activeValue) != item.reverse);
    }
}

void AdsStateBindingAction::OnValueChanged(int index) {
    BaseIndexBindingAction::OnValueChanged(index);

    const bool isOn = (index == key.index) != reverse;
    if (activeThis) Object().SetActive(isOn);
    if (isOn && rxAnimatorWhenActive) rxAnimatorWhenActive->Animator_In();
    QuorlExtensions::OnChangedAll(toggles, isOn);
}

void LazyLocatorIndexBindingAction::OnValueChanged(int index) {
    BaseIndexBindingAction::OnValueChanged(index);
    if (!HasTarget(*this, _container)) return;

    // The locator is built at the first value that finds a container, and then kept, so that
    // children already made are used again.
    if (!_locator) _locator.emplace(_container, _templates);
    // Hiding all children first leaves at most one showing, and none if the locator has no child
    // for the index.
    _locator->DeactiveAll();
    if (const Ref<IndexScript> child = _locator->GetService(index)) child->Object().SetActive(true);
}

}  // namespace hearthline
