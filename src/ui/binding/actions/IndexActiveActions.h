#pragma once

#include "framework/helpers/Compare.h"
#include "framework/locators/IndexScript.h"
#include "framework/locators/LazyIndexServiceLocator.h"
#include "ui/binding/BaseIndexBindingAction.h"
#include "ui/binding/BaseToggleBindingAction.h"

#include <optional>
#include <vector>

namespace hearthline {

class RxAnimator;

/// Shows its object while the value meets a condition.
class IndexBindingSetActive : public BaseIndexBindingAction {
public:
    int value = 0;
    bool reverse = false;
    MyEnumCondition myEnumCondition = MyEnumCondition::Equal;
    int parameter = 0;
    std::vector<int> otherValues;
    /// These hide it, whatever the condition says.
    std::vector<int> exceptInputs;
    Ref<RxAnimator> rxAnimatorWhenActive;
    ToggleActions toggles;

private:
    void OnValueChanged(int index) override;

    DESCRIBE(IndexBindingSetActive, BaseIndexBindingAction, value, reverse, myEnumCondition, parameter, otherValues,
             exceptInputs, rxAnimatorWhenActive, toggles)
};

struct ActiveListItem {
    Ref<SceneObject> target;
    int activeValue = 0;
    bool reverse = false;

    DESCRIBE_RECORD(ActiveListItem, target, activeValue, reverse)
};

/// Shows each of several objects for its own value.
class IndexBindingSetActiveList : public BaseIndexBindingAction {
public:
    std::vector<ActiveListItem> items;

private:
    void OnValueChanged(int index) override;

    DESCRIBE(IndexBindingSetActiveList, BaseIndexBindingAction, items)
};

ENUM(IndexBindingType, Index, AdsState);

struct IndexBindingKey {
    IndexBindingType type = IndexBindingType::Index;
    int index = 0;

    DESCRIBE_RECORD(IndexBindingKey, type, index)
};

/// Shows what belongs to one state of an ad offer.
class AdsStateBindingAction : public BaseIndexBindingAction {
public:
    IndexBindingKey key;
    bool reverse = false;
    Ref<RxAnimator> rxAnimatorWhenActive;
    ToggleActions toggles;
    /// Whether its own object is switched too.
    bool activeThis = true;

private:
    void OnValueChanged(int index) override;

    DESCRIBE(AdsStateBindingAction, BaseIndexBindingAction, key, reverse, rxAnimatorWhenActive, toggles, activeThis)
};

/// Shows only the child with that number, which it makes from its template the first time.
class LazyLocatorIndexBindingAction : public BaseIndexBindingAction {
private:
    void OnValueChanged(int index) override;

    Ref<Transform> _container;
    std::vector<Ref<IndexScript>> _templates;
    std::optional<LazyIndexServiceLocator<IndexScript>> _locator;

    DESCRIBE(LazyLocatorIndexBindingAction, BaseIndexBindingAction, _container, _templates)
};

}  // namespace hearthline
