#pragma once

#include <cstdint>

/// The clocks of the frame loop. Game time follows the time scale; real time does not.
namespace hearthline::Time {

/// After a stall a frame counts as no longer than this on the game clock.
inline constexpr double kLongestFrame = 0.1;
/// A wait that is this close to its end is over, so that rounding never costs a frame.
inline constexpr double kTolerance = 1e-6;

/// The game time that this frame takes, in seconds.
float Delta();
float RealDelta();
/// Seconds since the runtime started.
double Now();
double RealNow();
std::int64_t Frame();

float Scale();
/// Takes effect from the next frame; 0 stops game time.
void SetScale(float scale);

/// Starts the next frame. Only the runtime calls it.
void Advance(double realSeconds, bool gameRuns = true);

}  // namespace hearthline::Time
