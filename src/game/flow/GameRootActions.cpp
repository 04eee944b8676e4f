/*
 * Carries out the game actions that reach the root: one switch sends each action to its handler,
 * and some actions are accepted without effect. The handlers share the kernel's `pause` flag,
 * which Pause, Win and Lose set and Resume clears. Moving to another level ends in StartNewGame,
 * except where the rating popup steps in.
 */
#include "game/flow/GameRoot.h"

#include "animation/audio/RxAudioManager.h"
#include "data/databases/GamePlaySettings.h"
#include "data/player/PlayerDataController.h"
#include "framework/kernel/GameKernel.h"
#include "framework/locators/ServiceManager.h"
#include "framework/timing/Timers.h"
#include "framework/views/DisposableManager.h"
#include "game/board/GameBoard.h"
#include "game/flow/LevelAnalytics.h"
#include "platform/core/Time.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/popups/GameOverPopup.h"
#include "ui/popups/PausePopup.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/popups/WinPopup.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {

void GameRoot::OnGameActionEventHandler(GameActionEvent action) {
    switch (action) {
        case GameActionEvent::Pause: return Pause();
        case GameActionEvent::Resume: return Resume();
        case GameActionEvent::Retry: return StartNewGame();
        case GameActionEvent::NextGame: return NextGame();
        case GameActionEvent::PreviousGame: return PreviousGame();
        case GameActionEvent::Undo: return Undo();
        case GameActionEvent::Hint: return ToggleHint();
        case GameActionEvent::ForceWin: return Win();
        case GameActionEvent::ForceLose: return Lose();
        case GameActionEvent::SaveGame: return board->AddCurrentState();
        case GameActionEvent::Quit:
        case GameActionEvent::Surrender:
        case GameActionEvent::Revive: return;
    }
    // Each case above returns, so only a value without a case gets here.
    throw ArgumentOutOfRangeError("action");
}

void GameRoot::Undo() {
    if (board->Undo()) Log::Info("Undo-ed");
}

void GameRoot::RemoveHint() {
    if (board->CurrentGameData) --board->CurrentGameData->nHint;
    Kernel().hintEnable.Set(false);
}

void GameRoot::ToggleHint() {
    // Switching off works at any time, but switching on needs a hint in stock: with `nHint` at 0 a
    // shown hint can be hidden and not shown again.
    Kernel().hintEnable.Set(!Kernel().hintEnable.Value() && Kernel().nHint.Value() > 0);
}

void GameRoot::Pause() {
    // Win and Lose set the same flag, so a pause requested after them opens no popup over theirs.
    if (Kernel().pause.Value()) return;

    Time::SetScale(0);
    Kernel().pause.Set(true);
    screenRoot->ShowPopup<PausePopup>();
}

void GameRoot::Resume() {
    Kernel().pause.Set(false);
    Time::SetScale(1);
    screenRoot->CloseCurrentPopup();
}

void GameRoot::NextGame() {
    LeaveWonLevel();

    // The match is exact, so passing beyond this level does not ask again. This path returns
    // without starting a level or showing an ad.
    if (CurrentLevel() == AnalyticsController::GetLongValue(RemoteConfigKey::game_play_level_pass_to_rate)) {
        Kernel().pause.Set(true);
        screenRoot->ShowPopup<RateUsPopup>()->SetCloseAsRetry();
        return;
    }

    StartNewGame();
    if (const Ref<AdsManager> ads = ServiceManager::AdsManager()) ads->ShowInterstitial("next_game", true);
}

void GameRoot::PreviousGame() {
    MoveToLevel(SaturatingAdd(CurrentLevel(), -1));
    StartNewGame();
}

void GameRoot::Win() {
    RxAudioManager::Play(SoundEnum::BoardFinish);
    // The flag must be set before the record is written, and both come before the wait, so that
    // quitting before the popup doesn't lose the win.
    PlayerData().won = true;
    WriteProgress();

    Kernel().pause.Set(true);
    GameBoard()->ClearWin();

    const auto showPopup = [this] { screenRoot->ShowPopup<WinPopup>(); };
    const Subscription wait = QuorlExtensions::Timer(gamePlaySettings->timeSetting.waitTimeWin, showPopup);
    // The callback captures `this`, so the wait is also tied to this object.
    DisposableManager::AddToWaveDisposable(wait).AddTo(*this);
}

void GameRoot::Lose() {
    RxAudioManager::Play(SoundEnum::GameOver);
    GameBoard()->ClearWin();
    Kernel().pause.Set(true);

    screenRoot->ShowPopup<GameOverPopup>();
    LogOnLoseGame(LevelNumber());
}

}  // namespace hearthline
