#pragma once

#include "faults/Trials.h"

#include <functional>

namespace hearthline {

/// Runs each round of the plan with the log held back. A failure gets the round's seed, the log's last lines and the
/// command that plays the round again.
void ForEachRound(const TrialPlan& plan, const std::function<void(std::uint64_t seed)>& round);

}  // namespace hearthline
