#pragma once

#include "platform/core/Math.h"

#include <vector>

namespace hearthline {

class GameBoard;

/// The crowd of a board, walked by a loop with nothing but flat arrays: what the game's people would cost if a
/// person were only a number and a point. It is the yardstick of the game's own cost.
class PlainCrowd {
public:
    /// Takes the links of the board as they are, and sends along them as its houses do.
    explicit PlainCrowd(const GameBoard& board);

    void Step(float seconds);
    /// The people walking or dying.
    int People() const;

private:
    /// The people of one side on one link, the foremost first.
    struct Column {
        Vec3 from;
        Vec3 to;
        float progressPerSecond = 0;
        float secondsBetweenPeople = 0;
        float untilNext = 0;
        int target = 0;
        int owner = 0;
        /// The column coming the other way, if it is of another side; else -1.
        int oncoming = -1;
        int front = 0;
        std::vector<float> progress;
        std::vector<Vec3> position;
    };

    /// The dying, the earliest first.
    struct Fallen {
        int front = 0;
        std::vector<float> secondsLeft;
        std::vector<Vec3> position;
        std::vector<Vec3> knock;
    };

    void Send(Column& column, float seconds);
    static void Walk(Column& column, float seconds);
    void Meet(Column& column);
    void Arrive(Column& column);
    void Fall(Column& column);
    void Die(float seconds);
    static void Pop(Column& column);

    std::vector<Column> _columns;
    std::vector<int> _counts;
    std::vector<int> _owners;
    Fallen _fallen;
};

}  // namespace hearthline
