#pragma once

#include "bot/Situation.h"

#include <optional>

namespace hearthline {

/// One thing that a player can do on the board.
struct Move {
    enum class Kind { Link, Cut };

    Kind kind;
    int from;
    int to;
};

/// The move of a competent player: defend, gang up on the cheapest house, feed the front.
std::optional<Move> CompetentMove(const Situation& situation);

/// A random legal link; with every slot taken, now and then a random cut.
std::optional<Move> CarelessMove(const Situation& situation, unsigned draw);

}  // namespace hearthline
