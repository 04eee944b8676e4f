#pragma once

#include "platform/routine/Routine.h"

#include <functional>

namespace hearthline {

class Component;

/// Delayed and repeating calls on game time. Those started on a component end when its object is deactivated.
namespace BehaviourExtensions {

Subscription Invoke(Component& component, std::function<void()> action, float seconds);
/// The first call comes after the first wait.
Subscription InvokeRepeating(Component& component, std::function<void()> action, float seconds);

Routine ExecuteAfterTime(std::function<void()> action, float delay);
Routine ExecuteRepeatingTime(std::function<void()> action, float time);

}  // namespace BehaviourExtensions

namespace RoutineUtilities {

/// A wait that goes on while the game is paused; 0 or less ends at once.
Routine WaitForRealTime(float delay);

}  // namespace RoutineUtilities

}  // namespace hearthline
