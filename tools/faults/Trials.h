#pragma once

#include <cstdint>
#include <string>

namespace hearthline {

/// How much of a trial to run. Round N of a trial is the same whichever round the run began with.
struct TrialPlan {
    std::uint64_t firstSeed = 1;
    int rounds = 1;
    /// Of game time, in each round.
    double seconds = 30;
    /// The one outside input to try; empty for all.
    std::string input;
    /// The command line that runs this trial from its first round, without the seed; a failure shows it with the
    /// failing round's seed, which plays that round again in the same build.
    std::string again;
};

// Each gives a line of figures, or throws `PlayError` with the seed of the round that failed.

/// Random play from many levels and on many screens.
std::string TryMonkey(const TrialPlan& plan);
/// Play across midnights and years' ends with jumps of the clock, while no server ever answers.
std::string TryClock(const TrialPlan& plan);

/// Kills a playing process, at a random moment or inside a write. One player's files last for several rounds.
std::string TryKills(const TrialPlan& plan);
/// Play on a disk that is full and in a folder that is read-only.
std::string TryBadDisks(const TrialPlan& plan);

/// Feeds damaged forms of each outside input to the code that loads it.
std::string TryLoading(const TrialPlan& plan);
/// Starts and plays the whole game on such forms.
std::string TryPlaying(const TrialPlan& plan);

}  // namespace hearthline
