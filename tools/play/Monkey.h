#pragma once

namespace hearthline {

class PlaySession;

/// Plays without sense for this long: taps, drags, swipes, changes of focus and jumps of the clock, by the
/// session's seed. It leaves the pointer up and the focus on.
void RunMonkey(PlaySession& session, double seconds);

}  // namespace hearthline
