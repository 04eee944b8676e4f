#pragma once

#include "bot/Finger.h"
#include "bot/Strategy.h"
#include "platform/core/Random.h"

#include <cstdint>
#include <optional>

namespace hearthline {

/// Plays the running level through the pointer.
class Bot {
public:
    enum class Style { Competent, Careless, Idle };
    enum class Outcome { Won, Lost, Undecided };

    struct Manner {
        Style style = Style::Competent;
        double secondsPerGesture = 0.5;
        std::uint64_t seed = 0;
    };

    /// Unhurried random play; each game number plays differently.
    static Manner Careless(int game) { return {Style::Careless, 1.5, static_cast<std::uint64_t>(game)}; }

    Bot(Finger finger, Manner manner) : _finger(std::move(finger)), _manner(manner), _dice(manner.seed) {}

    /// Plays until the win or game-over popup takes clicks, for this long at most.
    Outcome Play(double seconds);

    /// The game time from the start of `Play` to the end of the fight, pauses aside.
    double SecondsPlayed() const { return _secondsPlayed; }

private:
    bool Act();
    bool FollowPrompts(const GameBoard& board) const;
    std::optional<Move> Choose(const GameBoard& board);

    Finger _finger;
    Manner _manner;
    RandomGenerator _dice;
    double _secondsPlayed = 0;
};

}  // namespace hearthline
