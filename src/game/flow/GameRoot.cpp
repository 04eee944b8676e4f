/*
 * Controls the passage from level to level. StartCloud runs ChangeLevel, which rebuilds the game
 * in StartCurrentOrCreateNewGame behind the cloud and then parts it. StartNewGame, StartLevel and
 * StartLevelInstant first adjust the board's data or the player's level and then take that same
 * path. The game to play is the board's current data, else a saved game, else a level of the
 * database.
 */
#include "game/flow/GameRoot.h"

#include "animation/RxAnimator.h"
#include "data/ads/AdsEnums.h"
#include "data/databases/LevelDatabase.h"
#include "data/player/PlayerDataController.h"
#include "framework/events/SubjectController.h"
#include "framework/kernel/GameKernel.h"
#include "framework/locators/ServiceManager.h"
#include "framework/views/DisposableManager.h"
#include "game/board/GameBoard.h"
#include "game/flow/LevelAnalytics.h"
#include "platform/core/Time.h"
#include "platform/reactive/Timers.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/binding/Bindings.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {
namespace {

/// The levels up to the booster's tutorial, which a second round of the campaign leaves out.
constexpr int kTutorialLevels = 4;
constexpr double kEnergyPeriod = 5;
constexpr int kEnergyPerPeriod = 5;

}  // namespace

void GameRoot::Register() {
    BaseGameRoot::Register();
    Instance = this;
}

void GameRoot::OnKernelLoaded() {
    BaseGameRoot::OnKernelLoaded();
    LoadRemoteConfig();
    Prepare();
    // With an intro scene first, nothing starts here; play begins when FirstStartGame is called.
    if (!SessionData().introSceneFirst) FirstStartGame();
}

void GameRoot::KernelLoadedRegister() {
    BaseGameRoot::KernelLoadedRegister();
    QuorlExtensions::Bindings(Kernel().hintEnable, hintBindings);
}

void GameRoot::OnFocus(bool hasFocus) {
    if (!hasFocus) return;

    Log::Info("AdsShowed: {}", AdsManager::AdsShowed.Value());
    // Coming back from an ad also brings the focus back, so a shown ad or banner holds off another
    // interstitial. AdsShowed is cleared below, so that it covers this return and not later ones.
    const bool isBackFromAd = AdsManager::AdsShowed.Value() || AdsManager::BannerShowed.Value();
    if (!isBackFromAd && AdsManager::Instance) AdsManager::Instance->ShowInterstitial("on_focus", true);
    AdsManager::AdsShowed = false;
}

void GameRoot::FirstStartGame() {
    screenRoot->InitGame();
    StartCloud(true);
}

void GameRoot::LoadRemoteConfig() {
    Log::Info("load remote config");
    if (!useRemoteConfig) return;

    try {
        AnalyticsController::GetStringValue(RemoteConfigKey::replace_level);
    } catch (const Error&) {
        Log::Error("error on de serial: {}", AnalyticsController::GetStringValue(RemoteConfigKey::replace_level));
    }
}

int GameRoot::CurrentLevel() {
    return PlayerData().currentLevel.Value();
}

Ref<GameBoard> GameRoot::GameBoard() const {
    return board.As<hearthline::GameBoard>();
}

const Level& GameRoot::GetLevel(int index) const {
    return At(levelDatabase->levels, DatabaseIndexOf(index));
}

int GameRoot::DatabaseIndexOf(int index) const {
    const int count = SizeOf(levelDatabase->levels);
    // Indices inside the database are used as they are, and negative ones become 0.
    if (index < count || count == 0) return std::max(index, 0);

    // Later rounds repeat the levels after the tutorials: with 10 levels, index 10 gives 4, 15
    // gives 9 and 16 gives 4 again. With four levels or fewer only the last one repeats, which
    // keeps the divisor at 1 or more.
    const int firstRepeated = std::min(kTutorialLevels, count - 1);
    return firstRepeated + (index - count) % (count - firstRepeated);
}

void GameRoot::StartCloud(bool instantIn) {
    // Game time stands still until StartCurrentOrCreateNewGame sets the scale back to 1.
    Time::SetScale(0);
    Kernel().icing.Set(false);

    // Ends a change still under way, so that two routines do not rebuild the same board.
    _levelChange.Dispose();
    _levelChange = RunRoutine(ChangeLevel(instantIn));
}

Routine GameRoot::ChangeLevel(bool instantIn) {
    if (instantIn) {
        cloud->SetAtAnimationIn(false);
    } else {
        // The houses stay disabled from here until the cloud has parted.
        GameBoard()->EnableHouse(false);
        const Observable<Unit> closing = cloud->IO_AnimatorIn();
        co_await closing;
    }

    StartCurrentOrCreateNewGame();

    const Observable<Unit> parting = cloud->IO_AnimatorOut();
    co_await parting;

    GameBoard()->EnableHouse(true);
    Kernel().pause.Set(false);
}

void GameRoot::StartCurrentOrCreateNewGame() {
    screenRoot->CloseAllPopupInstantly();
    if (const Ref<AdsManager> ads = ServiceManager::AdsManager()) ads->CheckShowBanner();

    Time::SetScale(1);
    Kernel().hintEnable.Set(false);
    Kernel().pause.Set(false);

    // A win whose next level was never started; it is settled first, so that all that follows sees that level.
    Log::Info("won: {}", PlayerData().won);
    if (PlayerData().won) {
        LeaveWonLevel();
    } else if (CurrentLevel() < 0) {
        MoveToLevel(0);
    }
    ChooseGame();

    ReactiveProperty<int>& enableFreezer = SessionData()[SessionDataEnum::EnableFreezer];
    // The freezer is off on level 0 and on from level 1.
    enableFreezer.SetOn(CurrentLevel() != 0);
    Log::Info("EnableFreezer: {}", enableFreezer.IsOn());
    QuorlExtensions::OnChangedAll(levelBindings, CurrentLevel());

    // Must precede the two calls below: it disposes the energy tick and clears the board, so run
    // later it would undo what they start.
    Clear();
    StartEnergyTick();
    BuildLevel();

    SubjectController::OnAdsItemKeyDataUpdated().OnNext(AdsItemKey::NotifyAll);
    Ready = true;
    LogOnStartGame(LevelNumber());
}

void GameRoot::StartNewGame() {
    board->ClearGameData();
    if (!screenRoot->popupManager->IsAnyPopupShow()) return StartCloud(false);

    // An open popup is closed first and the change starts from its callback, which checks that
    // this object still exists.
    screenRoot->popupManager->CloseCurrentPopup([self = Ref<GameRoot>(this)] {
        if (self) self->StartCloud(false);
    });
}

void GameRoot::StartLevel(const Level& level) {
    // ChooseGame looks for a saved game or a database level only when the board has no data, so
    // data set here takes precedence over both.
    board->CurrentGameData = GameData(level);
    StartCloud(false);
}

void GameRoot::StartLevelInstant() {
    PlayerData().currentLevel.Set(testLevel);
    StartNewGame();
}

void GameRoot::Prepare() {
    board->Clear();
    screenRoot->Prepare();
}

void GameRoot::Clear() {
    DisposableManager::ClearGameDisposables();
    _timeCountDisposable.Dispose();
    Kernel().freezerTime.Set(0);
    Kernel().speedUpTime.Set(0);
    board->Clear();
}

int GameRoot::LevelNumber() {
    // Counted from 1, while currentLevel counts from 0.
    return SaturatingAdd(CurrentLevel(), 1);
}

void GameRoot::LeaveWonLevel() {
    board->ClearGameData();
    // Cleared before MoveToLevel saves, so that the flag and the new level are stored together and
    // one win does not advance the player twice.
    PlayerData().won = false;
    MoveToLevel(SaturatingAdd(CurrentLevel(), 1));
}

void GameRoot::MoveToLevel(int index) {
    PlayerData().currentLevel.Set(std::max(index, 0));
    WriteProgress();
}

void GameRoot::WriteProgress() {
    PlayerData().Save(true);
}

void GameRoot::StartEnergyTick() {
    const auto addEnergy = [] {
        ReactiveProperty<int>& energy = PlayerData().energy;
        energy.Set(SaturatingAdd(energy.Value(), kEnergyPerPeriod));
    };
    // Ticks during a pause are dropped, not made up for later.
    _timeCountDisposable =
        Timers::Interval(kEnergyPeriod).Where([] { return !Kernel().pause.Value(); }).Subscribe(addEnergy).AddTo(*this);
}

void GameRoot::ChooseGame() {
    if (!board->CurrentGameData) {
        lastTimeShow = static_cast<float>(Time::RealNow());
        board->CurrentGameData = board->SavedGame();
    }
    // The skip runs only when there is neither current data nor a saved game. It may change the
    // current level, so the level is read after it.
    if (!board->CurrentGameData && SkipRefusedLevels()) board->CurrentGameData = GameData(GetLevel(CurrentLevel()));
}

void GameRoot::BuildLevel() {
    // Without a playable level the board stays as Clear left it.
    if (!board->CurrentGameData) return;

    board->InitData(board->CurrentGameData->GetLastState());
    board->StartGameEffect();
    _builtLevel = CurrentLevel();
}

// Moves the player past levels that the database refuses, saving each step: if 5 and 6 are refused
// and 7 is not, a player at 5 ends at 7. An empty database gives false at once.
bool GameRoot::SkipRefusedLevels() {
    // One pass over the database meets every level that the campaign can reach.
    for (int tries = SizeOf(levelDatabase->levels); tries > 0; --tries) {
        const std::string& refusal = levelDatabase->RefusalOf(DatabaseIndexOf(CurrentLevel()));
        if (refusal.empty()) return true;

        Log::Error("skipped, as {}", refusal);
        MoveToLevel(SaturatingAdd(CurrentLevel(), 1));
    }
    Log::Error("no level of the campaign can be played");
    return false;
}

}  // namespace hearthline
