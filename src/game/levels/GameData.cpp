/*
 * Takes back moves: dropping the last state uncovers the one before, down to startState.
 */
#include "game/levels/GameData.h"

namespace hearthline {

std::optional<Level> GameData::TakeOutLastState() {
    if (states.empty()) return std::nullopt;

    states.pop_back();
    return GetLastState();
}

void GameData::ClearMoves() {
    states.clear();
    nUndo = kUndos;
}

}  // namespace hearthline
