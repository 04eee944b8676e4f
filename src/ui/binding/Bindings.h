#pragma once

#include "platform/reactive/ReactiveProperty.h"
#include "ui/binding/BaseIndexBindingAction.h"
#include "ui/binding/BaseProgressBindingAction.h"
#include "ui/binding/BaseToggleBindingAction.h"

namespace hearthline {

namespace QuorlExtensions {

/// Pushes a value to each action in order; an empty entry is logged and skipped.
void OnChangedAll(const IndexActions& actions, int value);
void OnChangedAll(const ToggleActions& actions, bool isOn);
void OnChangedAll(const ProgressActions& actions, float value);

/// Makes actions follow a property, from its present value on, for as long as they live.
void Bindings(const ReactiveProperty<bool>& property, Ref<BaseToggleBindingAction> action);
void Bindings(const ReactiveProperty<bool>& property, const ToggleActions& actions);
void Bindings(const ReactiveProperty<int>& property, Ref<BaseIndexBindingAction> action);
void Bindings(const ReactiveProperty<int>& property, const IndexActions& actions);

}  // namespace QuorlExtensions

}  // namespace hearthline
