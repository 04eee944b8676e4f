#pragma once

#include "game/flow/BaseGameRoot.h"

#include <vector>

namespace hearthline {

class BaseGameBoard;
class BaseIndexBindingAction;
class BaseToggleBindingAction;
class GameBoard;
class PoolManager;
class RxAnimator;
struct GamePlaySettings;
struct Level;
struct LevelDatabase;

/// The flow of play: it starts levels behind the clouds, and handles pauses, wins, losses and boosters.
class GameRoot : public BaseGameRoot {
public:
    static inline Ref<GameRoot> Instance;

    Asset<GamePlaySettings> gamePlaySettings;
    Asset<LevelDatabase> levelDatabase;
    bool useRemoteConfig = true;
    Ref<BaseGameBoard> board;
    Ref<RxAnimator> cloud;
    Ref<PoolManager> poolManager;
    /// These receive the index of each level that starts.
    std::vector<Ref<BaseIndexBindingAction>> levelBindings;
    std::vector<Ref<BaseToggleBindingAction>> hintBindings;
    float lastTimeShow = 0;
    int testLevel = 0;

    void Register() override;
    void OnKernelLoaded() override;
    void KernelLoadedRegister() override;
    void OnFocus(bool hasFocus) override;

    void FirstStartGame() override;
    bool AdsConditionValid(CustomAdsCondition condition) override;
    void OnGameActionEventHandler(GameActionEvent action) override;
    void OnProductActionHandler(ProductAction action, int index, int amount) override;
    void LoadRemoteConfig() override;

    static int CurrentLevel();
    Ref<hearthline::GameBoard> GameBoard() const;
    /// Past the last level the campaign goes round again, without the tutorials.
    const Level& GetLevel(int index) const;
    /// From the moment that a change of level begins until the clouds have parted.
    bool IsChangingLevel() const { return !_levelChange.IsDisposed(); }
    /// The player's level when the board was last built; -1 before the first.
    int BuiltLevel() const { return _builtLevel; }

    /// Builds the current level behind the clouds, which with `instantIn` are there at once.
    void StartCloud(bool instantIn);
    void StartCurrentOrCreateNewGame();
    /// Starts the current level afresh, once the open popup has gone.
    void StartNewGame();
    void StartLevel(const Level& level);
    void StartLevelInstant();
    void Startc() { StartCloud(true); }
    void Retry() { StartNewGame(); }

    void Prepare();
    /// Ends the running level with all its timers.
    void Clear();

    void Undo();
    void RemoveHint();
    void UpdateHintAndUndo() {}

private:
    Routine ChangeLevel(bool instantIn);
    /// As the player counts, from 1.
    static int LevelNumber();
    void LeaveWonLevel();
    static void MoveToLevel(int index);
    /// Writes the player's record now, as the save tick may never come.
    static void WriteProgress();
    void StartEnergyTick();
    /// Takes the game to build: the one under way, the saved one, or the first playable level from the player's.
    void ChooseGame();
    void BuildLevel();
    /// Moves the player on past each level that the database refused; false if it refused them all.
    bool SkipRefusedLevels();
    int DatabaseIndexOf(int index) const;

    void Pause();
    void Resume();
    void NextGame();
    void PreviousGame();
    static void ToggleHint();
    void Win();
    void Lose();

    void Freeze();
    void SpeedUp();

    Subscription _timeCountDisposable;
    Subscription _levelChange;
    int _builtLevel = -1;

    DESCRIBE(GameRoot, BaseGameRoot, gamePlaySettings, levelDatabase, useRemoteConfig, board, cloud, poolManager,
             levelBindings, hintBindings, lastTimeShow, testLevel)
    METHODS(Undo, RemoveHint, UpdateHintAndUndo)
    COMMANDS(Startc, Retry, StartLevelInstant)
};

}  // namespace hearthline
