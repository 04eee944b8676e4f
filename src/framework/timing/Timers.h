#pragma once

#include "platform/routine/Routine.h"

#include <functional>

namespace hearthline::QuorlExtensions {

/// Calls `action` once after this much game time, never before the next frame, unless the result is disposed.
Subscription Timer(float seconds, std::function<void()> action);
Observable<Unit> Timer(float seconds);

Routine IETimer(float seconds, std::function<void()> action);
Routine DoNothing();

/// Runs the routine that the function makes until it ends or the result is disposed.
Subscription Start(std::function<Routine()> makeRoutine);

}  // namespace hearthline::QuorlExtensions
