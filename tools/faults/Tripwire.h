#pragma once

#include <cstdint>

/// Ends this process with SIGKILL at a chosen point.
namespace hearthline::Tripwire {

/// Once it has computed for this long, however busy the machine is.
void AfterComputing(double seconds);
/// Once this much time has passed on the wall clock, as when the system ends a game that has left the screen.
void AfterWaiting(double seconds);

/// In the write or renaming of a file that follows this many others: with part of the text written, or just before
/// or after the renaming, as `chance` decides.
void InFileChange(int changesBefore, std::uint64_t chance);

}  // namespace hearthline::Tripwire
