/*
 * Takes a component through its callbacks and ties routines, timers and subscriptions to its life.
 * `MatchActivity` compares what should run with `_running` and calls back only on a change. What
 * must end on disabling and what lasts until destruction are kept in two separate collections.
 */
#include "platform/scene/Component.h"

#include "platform/core/ClassName.h"
#include "platform/core/Guard.h"
#include "platform/reactive/Timers.h"
#include "platform/scene/BoundAction.h"
#include "platform/scene/World.h"

#include <fmt/core.h>

namespace hearthline {

void Component::SetEnabled(bool isEnabled) {
    enabled = isEnabled;
    if (_created) MatchActivity();
}

Subscription Component::StartRoutine(Routine routine) {
    // On an inactive object this is already disposed, so the routine takes not even its first
    // step.
    Subscription lifetime = Subscription::Open().UntilDisabled(*this);
    RunRoutine(std::move(routine), lifetime);
    return lifetime;
}

void Component::CallLater(std::string_view method, float seconds) {
    Call(method, Timers::After(seconds));
}

void Component::CallRepeating(std::string_view method, float firstAfter, float period) {
    CallLater(method, firstAfter);
    // A second timer waits out the same delay before the interval. Both are listed under the
    // method's name, so `CancelCalls` stops both.
    Call(method, Timers::After(firstAfter).Then(Timers::Interval(period).AsUnit()));
}

void Component::Call(std::string_view method, const Observable<Unit>& moments) {
    // Drops finished timers here, so the list does not grow with every call.
    std::erase_if(_delayedCalls, [](const DelayedCall& call) { return call.timer.IsDisposed(); });
    const BoundAction action{this, std::string(method), ""};
    _delayedCalls.push_back({action.method, moments.Subscribe([action] { action.Invoke(); }).AddTo(*this)});
}

void Component::CancelCalls(std::string_view method) {
    for (const DelayedCall& call : _delayedCalls) {
        if (method.empty() || call.method == method) call.timer.Dispose();
    }
}

std::string Component::Description() const {
    return fmt::format("{} ({})", _object ? _object->Name() : "", ClassName(typeid(*this)));
}

void Component::Create() {
    // Marked as created before the callback, so a nested call cannot run `OnCreate` twice.
    if (IsDestroyed() || std::exchange(_created, true)) return;
    Guarded([this] { OnCreate(); });
}

void Component::MatchActivity() {
    const bool isObjectActive = _object->IsActiveInHierarchy();
    const bool shouldRun = _created && enabled && isObjectActive;
    // A disabled component on an active object can still start routines, so they are cleared when
    // the object goes inactive, even if nothing was running.
    if (!isObjectActive || (_running && !shouldRun)) _untilDisabled.Clear();
    if (std::exchange(_running, shouldRun) == shouldRun) return;
    if (shouldRun) World::Get().Schedule(*this);
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Destroy() {
    Guarded([this] { OnDestroy(); });
    _untilDisabled.Dispose();
    _untilDestroyed.Dispose();
}

Subscription Subscription::AddTo(Component& component) const {
    return AddTo(component._untilDestroyed);
}

Subscription Subscription::UntilDisabled(Component& component) const {
    if (!component.Object().IsActiveInHierarchy()) Dispose();
    return AddTo(component._untilDisabled);
}

}  // namespace hearthline
