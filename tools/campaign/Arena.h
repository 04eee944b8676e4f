#pragma once

#include "bot/Bot.h"
#include "campaign/Survey.h"

#include <vector>

namespace hearthline {

class GameBoard;

/// Tries levels out in the real game. It loads the play scene into the runtime that is running.
class Arena {
public:
    struct Result {
        Bot::Outcome outcome = Bot::Outcome::Undecided;
        double seconds = 0;

        bool IsWon() const { return outcome == Bot::Outcome::Won; }
        bool IsLost() const { return outcome == Bot::Outcome::Lost; }
    };

    static constexpr double kTimeLimit = 300;

    Arena();

    const std::vector<Level>& Campaign() const;
    /// The outline of each obstacle template, as the game has it.
    const std::vector<Outline>& Shapes() const { return _shapes; }

    /// Builds the level as the campaign's level of this index, which decides its tutorial.
    GameBoard& Start(const Level& level, int index);
    Result Play(const Level& level, int index, const Bot::Manner& manner, double timeLimit = kTimeLimit);

private:
    std::vector<Outline> _shapes;
};

}  // namespace hearthline
