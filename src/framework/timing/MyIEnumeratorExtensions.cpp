/*
 * Builds short routines and wraps them as streams. Each wrapper captures its arguments and makes
 * the routine from them through `FromRoutine`. The value routines advance by frame time, the float
 * one by adding shares and the int one by recomputing from a fixed start, while the waiting ones
 * watch boolean properties.
 */
#include "framework/timing/MyIEnumeratorExtensions.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace hearthline::MyIEnumeratorExtensions {

namespace {

bool AllHold(const Flags& properties, bool value) {
    // True for an empty list, so a wait on no flags ends at its first test.
    return std::all_of(properties.begin(), properties.end(), [=](const auto* flag) { return flag->Value() == value; });
}

}  // namespace

Routine ActionAsIEnumerator(std::function<void()> action) {
    action();
    co_await NextFrame();
}

Observable<Unit> ToObservable(std::function<void()> action) {
    // The action is copied into each routine, not moved, so the stored one stays usable if another
    // routine is made.
    return FromRoutine([action = std::move(action)] { return ActionAsIEnumerator(action); });
}

Routine IESetActive(Ref<SceneObject> object, bool active) {
    object->SetActive(active);
    co_await NextFrame();
}

Observable<Unit> SetActiveAsObservable(Ref<SceneObject> object, bool active) {
    Log::Info("SetActiveAsObservable");
    return FromRoutine([=] { return IESetActive(object, active); });
}

Routine IEDoValue(ReactiveProperty<float>& property, float to, float time, float delay) {
    if (delay > 0) co_await Seconds(delay);

    for (float elapsed = 0; elapsed < time;) {
        // Capping at `time` keeps the shares from exceeding `to`. With `to` 10, `time` 1 and
        // frames of 0.4, the steps add 4, 4 and 2.
        const float next = std::min(elapsed + Time::Delta(), time);
        property.Set(property.Value() + to * (next - elapsed) / time);
        elapsed = next;
        co_await EndOfFrame();
    }
}

Observable<Unit> DoValue(ReactiveProperty<float>& property, float to, float time, float delay) {
    return FromRoutine([=, &property] { return IEDoValue(property, to, time, delay); });
}

Routine IEDoValue(ReactiveProperty<int>& property, int to, float time, float delay) {
    if (delay > 0) co_await Seconds(delay);

    // Read after the delay, so changes made during the wait count; changes made during the count
    // are overwritten by the next step.
    const int start = property.Value();
    for (float elapsed = 0; elapsed < time;) {
        elapsed = std::min(elapsed + Time::Delta(), time);
        // Working from the total avoids piling up rounding: `to` 5 at half time adds 2, and the
        // last step, at ratio 1, adds exactly 5. A negative `to` rounds away from zero, so -2.5
        // becomes -3.
        property.Set(SaturatingAdd(start, FloorToInt(static_cast<double>(elapsed / time) * to)));
        Log::Info("{0}", property.Value());
        co_await EndOfFrame();
    }
}

Observable<Unit> DoValue(ReactiveProperty<int>& property, int to, float time, float delay) {
    return FromRoutine([=, &property] { return IEDoValue(property, to, time, delay); });
}

Observable<bool> WaitTo(const ReactiveProperty<bool>& property, bool value) {
    return property.Where([value](bool held) { return held == value; }).Take(1);
}

Routine IEWaitTo(Flags properties, bool value) {
    // Waits before the first test, so even flags that already hold do not end the routine at once.
    co_await EndOfFrame();
    while (!AllHold(properties, value)) co_await EndOfFrame();
}

Observable<Unit> WaitTo(Flags properties, bool value) {
    return FromRoutine([properties = std::move(properties), value] { return IEWaitTo(properties, value); });
}

}  // namespace hearthline::MyIEnumeratorExtensions
