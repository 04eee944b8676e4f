#pragma once

#include "platform/reactive/ReactiveProperty.h"
#include "platform/routine/Routine.h"
#include "platform/scene/SceneObject.h"

#include <functional>
#include <vector>

/// Small routines, each also as a stream that emits once at its end. A property that is passed in
/// must outlive the routine, so end the routine with the property's owner.

namespace hearthline::MyIEnumeratorExtensions {

/// Calls the action and waits one frame.
Routine ActionAsIEnumerator(std::function<void()> action);
Observable<Unit> ToObservable(std::function<void()> action);

/// Switches the object and waits one frame.
Routine IESetActive(Ref<SceneObject> object, bool active);
Observable<Unit> SetActiveAsObservable(Ref<SceneObject> object, bool active);

/// Adds the amount `to`, spread over `time`, on top of whatever others do to the property meanwhile.
Routine IEDoValue(ReactiveProperty<float>& property, float to, float time, float delay = 0);
Observable<Unit> DoValue(ReactiveProperty<float>& property, float to, float time, float delay = 0);

/// Counts from the property's value to that value plus `to`, over `time`.
Routine IEDoValue(ReactiveProperty<int>& property, int to, float time, float delay = 0);
Observable<Unit> DoValue(ReactiveProperty<int>& property, int to, float time, float delay = 0);

/// Emits as soon as the property holds the value.
Observable<bool> WaitTo(const ReactiveProperty<bool>& property, bool value);

using Flags = std::vector<const ReactiveProperty<bool>*>;

/// Ends at the end of the first frame in which every property holds the value.
Routine IEWaitTo(Flags properties, bool value);
Observable<Unit> WaitTo(Flags properties, bool value);

}  // namespace hearthline::MyIEnumeratorExtensions
