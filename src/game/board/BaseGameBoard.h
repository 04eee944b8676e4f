#pragma once

#include "framework/views/BaseView.h"
#include "game/levels/GameData.h"

#include <optional>

namespace hearthline {

class Camera;

/// What the flow of play asks of a board, and the saved game that goes with it.
class BaseGameBoard : public BaseView {
public:
    /// The level being played; none between levels.
    std::optional<GameData> CurrentGameData;
    Ref<Camera> inputCamera;

    void OnKernelLoaded() override;

    virtual void Clear() = 0;
    virtual void InitData(const Level& level) = 0;
    virtual Subscription InputHandle() = 0;
    virtual std::optional<Level> GetCurrentState() = 0;
    virtual bool Undo() = 0;
    virtual bool IsWin() = 0;
    virtual void TriggerWinFx() = 0;
    virtual void StartGameEffect() = 0;
    virtual bool CanBuild(const Level& level) const = 0;

    /// None also when the stored text cannot be read, or its level cannot be built.
    std::optional<GameData> SavedGame() const;
    static void SetSavedGame(const std::optional<GameData>& game);

    void ClearGameData();
    void Save() const { SetSavedGame(CurrentGameData); }
    void AddCurrentState();
    /// Asks `IsWin`, and saves the game that is won.
    bool CheckWin();

private:
    Subscription _inputHandle;

    DESCRIBE(BaseGameBoard, BaseView, inputCamera)
};

}  // namespace hearthline
