#pragma once

#include "platform/reactive/Observable.h"

/// Streams driven by the frame loop. None emits in the frame in which it was subscribed.
namespace hearthline::Timers {

enum class Clock { Game, Real };

/// Emits once after this many seconds and completes.
Observable<Unit> After(double seconds, Clock clock = Clock::Game);

/// Emits 0, 1, 2, ... a period apart, several in one frame if the period is shorter than the frame.
/// A period of 0 or less ticks once a frame.
Observable<int> Interval(double seconds, Clock clock = Clock::Game);

/// Emits once a frame, also while game time stands still.
Observable<Unit> EveryFrame();

/// Fires what is due. Only the runtime calls it.
void Advance();

}  // namespace hearthline::Timers
