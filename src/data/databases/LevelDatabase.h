#pragma once

#include "game/levels/Level.h"

#include <vector>

namespace hearthline {

/// The levels of the campaign, in order.
struct LevelDatabase {
    std::vector<Level> levels;

    /// Gives every house of every level the standard link thresholds.
    void Test();

    DESCRIBE_RECORD(LevelDatabase, levels)
    COMMANDS(Test)
};

}  // namespace hearthline
