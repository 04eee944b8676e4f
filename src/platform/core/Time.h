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

/// The pace of game time now: 0 while anything holds it still.
float Scale();
/// Takes effect from the next frame; 0 stops game time. A hold outlasts it, and lets it apply when released.
void SetScale(float scale);

/// Keeps game time still for as long as it lives, whatever the scale is set to meanwhile. Holds stack:
/// time runs again when the last of them is gone, at the scale last set.
class Hold {
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};

/// Starts the next frame. Only the runtime calls it.
void Advance(double realSeconds, bool gameRuns = true);

}  // namespace hearthline::Time
