/*
 * Runs the seeds from the first one upwards, so a first seed of 5 and 3 rounds give 5, 6 and 7.
 * The first failure ends the trial.
 */
#include "faults/Rounds.h"

#include "faults/HeldLog.h"
#include "play/PlaySession.h"

namespace hearthline {

void ForEachRound(const TrialPlan& plan, const std::function<void(std::uint64_t seed)>& round) {
    for (std::uint64_t seed = plan.firstSeed; seed < plan.firstSeed + plan.rounds; ++seed) {
        // A new log for each round keeps earlier rounds' lines out of the failure message.
        const HeldLog log;
        try {
            round(seed);
        } catch (const std::exception& error) {
            throw PlayError(fmt::format("seed {}: {}\n{}\nagain: {} --seed {}", seed, error.what(), log.LastLines(),
                                        plan.again, seed));
        }
    }
}

}  // namespace hearthline
