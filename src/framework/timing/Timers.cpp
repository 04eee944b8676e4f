/*
 * Offers delayed calls as a subscription, a stream or a routine, leaving the waiting itself to the
 * platform's timers and to `BehaviourExtensions`.
 */
#include "framework/timing/Timers.h"

#include "framework/timing/BehaviourExtensions.h"
#include "platform/reactive/Timers.h"

namespace hearthline::QuorlExtensions {

Subscription Timer(float seconds, std::function<void()> action) {
    return Timer(seconds).Subscribe(std::move(action));
}

Observable<Unit> Timer(float seconds) {
    return Timers::After(seconds);
}

Routine IETimer(float seconds, std::function<void()> action) {
    return BehaviourExtensions::ExecuteAfterTime(std::move(action), seconds);
}

Routine DoNothing() {
    // This statement makes the function a coroutine; without it no `Routine` would be returned.
    co_return;
}

Subscription Start(std::function<Routine()> makeRoutine) {
    return FromRoutine(std::move(makeRoutine)).Subscribe();
}

}  // namespace hearthline::QuorlExtensions
