/*
 * Two trials share one way to make damaged inputs: the seed settles the sample, the kind of damage
 * and the amount. TryLoading hands the forms to a feeder that runs little more than the loading
 * code, while TryPlaying starts a whole game on each form and plays it. A failure carries the
 * input's name and the damaged bytes, and ForEachRound adds the seed.
 */
#include "data/player/PlayerDataController.h"
#include "faults/Damage.h"
#include "faults/InputFeeder.h"
#include "faults/Player.h"
#include "faults/Rounds.h"
#include "platform/core/Random.h"
#include "play/PlaySession.h"

namespace hearthline {
namespace {

constexpr int kMostChanges = 4;

// The span of one points into the static list behind OutsideInputs, so it stays valid after the
// return.
std::span<const OutsideInput> InputsOf(const TrialPlan& plan) {
    return plan.input.empty() ? OutsideInputs() : std::span(&FindOutsideInput(plan.input), 1);
}

/// One round in `bytesEvery` changes bytes; the others change only values, which gets further into the game.
std::string DamagedForm(const OutsideInput& input, std::uint64_t seed, int bytesEvery) {
    RandomGenerator dice(seed);
    std::string bytes = input.samples[dice.Next(SizeOf(input.samples))];
    const auto damage = seed % bytesEvery == 0 ? Damage::ChangeBytes : Damage::ChangeValue;
    // The count runs down to 0 inclusive, so a draw of 0 still gives one change and a draw of 3
    // gives four.
    for (int left = dice.Next(kMostChanges); left >= 0; --left) damage(bytes, dice);
    return bytes;
}

void ForEachForm(const TrialPlan& plan, const OutsideInput& input, int bytesEvery,
                 const std::function<void(const std::string&)>& use) {
    ForEachRound(plan, [&](std::uint64_t seed) {
        const std::string bytes = DamagedForm(input, seed, bytesEvery);
        try {
            use(bytes);
        } catch (const std::exception& error) {
            throw PlayError(fmt::format("{}: {}\n{}", input.name, error.what(), bytes));
        }
    });
}

/// No play takes the wallet below nothing, so only an input that was let through could.
void CheckWallet() {
    const ReactivePlayerData& player = PlayerDataController::PlayerData();
    for (const int amount :
         {player.energy.Value(), player.gold.Value(), player.diamond.Value(), player.medal.Value()}) {
        if (amount < 0) throw PlayError(fmt::format("the wallet holds {}", amount));
    }
}

}  // namespace

std::string TryLoading(const TrialPlan& plan) {
    constexpr int kBytesEvery = 2;

    int forms = 0;
    int taken = 0;
    for (const OutsideInput& input : InputsOf(plan)) {
        InputFeeder feeder(input);
        for (const std::string& sample : input.samples) {
            // The sound samples go first, so that a refusal of them is not mistaken for the effect
            // of damage.
            if (!feeder.Feed(sample)) throw PlayError(fmt::format("a sound {} is refused", input.name));
        }
        ForEachForm(plan, input, kBytesEvery, [&](const std::string& bytes) { taken += feeder.Feed(bytes) ? 1 : 0; });
        forms += plan.rounds;
    }
    return fmt::format("{} damaged inputs, {} of them taken without a complaint", forms, taken);
}

std::string TryPlaying(const TrialPlan& plan) {
    constexpr int kBytesEvery = 8;

    int starts = 0;
    for (const OutsideInput& input : InputsOf(plan)) {
        ForEachForm(plan, input, kBytesEvery, [&](const std::string& bytes) {
            PlaySession session;
            session.host.reachesNetwork = false;
            Player::SaveAtLevel(session.host, Player::kPlainLevel);
            {
                // Placing needs a runtime, but the bytes must be there before the session starts
                // its own. This one lives just for the block and has ended by then.
                const Runtime earlierRun(session.host);
                input.place(session.host, bytes);
            }
            session.Start();
            Player::PlayOn(session, plan.seconds);
            Player::ProvePlayable(session);
            CheckWallet();
            ++starts;
        });
    }
    return fmt::format("{} games played on damaged inputs", starts);
}

}  // namespace hearthline
