/*
 * Handles the parts of a board that do not depend on its kind: input, the stored game and the
 * state history. Stored text becomes a game only if it parses and its last state can be built;
 * otherwise the reason is logged and the caller gets no game.
 */
#include "game/board/BaseGameBoard.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/reflect/Json.h"
#include "platform/storage/Preferences.h"

namespace hearthline {
namespace {

constexpr const char* kSavedGameKey = "SavedGame";

}  // namespace

void BaseGameBoard::OnKernelLoaded() {
    BaseView::OnKernelLoaded();

    // Ends any earlier input subscription first, so input is not handled twice.
    _inputHandle.Dispose();
    _inputHandle = InputHandle();
}

std::optional<GameData> BaseGameBoard::SavedGame() const {
    const std::string text = Preferences::GetString(kSavedGameKey);
    if (text.empty()) return std::nullopt;

    try {
        auto game = FromJson<GameData>(text);
        // Text that parses can still describe a level this board cannot build, so it is tested
        // before it is returned.
        if (CanBuild(game.GetLastState())) return game;
        Log::Error("The saved game is ignored: its level cannot be built");
    } catch (const DataError& error) {
        Log::Error("The saved game is ignored: {}", error.what());
    }
    return std::nullopt;
}

void BaseGameBoard::SetSavedGame(const std::optional<GameData>& game) {
    Preferences::SetString(kSavedGameKey, game ? ToJson(*game) : "");
}

void BaseGameBoard::ClearGameData() {
    CurrentGameData.reset();
    Save();
}

void BaseGameBoard::AddCurrentState() {
    const std::optional<Level> state = GetCurrentState();
    // Without a state or a current game nothing is added, yet `Save` still runs.
    if (state && CurrentGameData) CurrentGameData->AddState(*state);
    Save();
}

bool BaseGameBoard::CheckWin() {
    if (!IsWin()) return false;

    Save();
    return true;
}

}  // namespace hearthline
