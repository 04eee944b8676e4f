#pragma once

#include "game/levels/Level.h"

#include <vector>

namespace hearthline {

/// The levels of the campaign, in order.
struct LevelDatabase {
    /// The capacity and tuning that the houses of all levels have wherever the file gives them none.
    HouseData commonHouse;
    std::vector<Level> levels;

    void OnLoaded();

    /// Gives every house of every level the standard link thresholds.
    void Test();

    DESCRIBE_RECORD(LevelDatabase, commonHouse, levels)
    COMMANDS(Test)
};

}  // namespace hearthline
