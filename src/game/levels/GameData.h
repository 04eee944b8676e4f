#pragma once

#include "game/levels/Level.h"

#include <optional>
#include <utility>
#include <vector>

namespace hearthline {

/// The level being played, with its later states and what the player has used in it.
struct GameData {
    static constexpr int kUndos = 5;

    Level startState;
    int nUndo = kUndos;
    int nHint = 1;
    std::vector<Level> states;
    bool moreTubeAdded = false;
    /// How many of each booster have been used.
    int froze = 0;
    int speedUp = 0;

    GameData() = default;
    explicit GameData(Level level) : startState(std::move(level)) {}

    /// The state that the board is built from.
    const Level& GetLastState() const { return states.empty() ? startState : states.back(); }
    void AddState(Level level) { states.push_back(std::move(level)); }
    /// Drops the last state and gives the one before it; nothing when only the start is left.
    std::optional<Level> TakeOutLastState();
    void ClearMoves();

    DESCRIBE_RECORD(GameData, startState, nUndo, nHint, states, moreTubeAdded, froze, speedUp)
};

}  // namespace hearthline
