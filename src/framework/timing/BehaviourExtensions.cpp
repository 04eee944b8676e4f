/*
 * Turns a plain callback into a routine that waits and then calls it, and starts that routine on a
 * component, which governs how long it lives.
 */
#include "framework/timing/BehaviourExtensions.h"

#include "platform/scene/Component.h"

namespace hearthline {

Subscription BehaviourExtensions::Invoke(Component& component, std::function<void()> action, float seconds) {
    return component.StartRoutine(ExecuteAfterTime(std::move(action), seconds));
}

Subscription BehaviourExtensions::InvokeRepeating(Component& component, std::function<void()> action, float seconds) {
    return component.StartRoutine(ExecuteRepeatingTime(std::move(action), seconds));
}

// The action is taken by value because the routine outlives the call that made it; a reference
// could dangle once the wait suspends.
Routine BehaviourExtensions::ExecuteAfterTime(std::function<void()> action, float delay) {
    co_await Seconds(delay);
    action();
}

Routine BehaviourExtensions::ExecuteRepeatingTime(std::function<void()> action, float time) {
    while (true) {
        co_await Seconds(time);
        action();
    }
}

Routine RoutineUtilities::WaitForRealTime(float delay) {
    co_await RealSeconds(delay);
}

}  // namespace hearthline
