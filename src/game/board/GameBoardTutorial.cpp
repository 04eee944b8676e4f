/*
 * Runs the guided steps of the early levels. ScheduleTutorial picks a step from the player's level
 * and waits with input disabled; StartTut then shows a message, and confirming it enables input
 * and starts the elements in `tut`. OnFinishCurrentTut moves `tutIndex` on, while CheckTutValid
 * uses the same index to restrict links. Waits go through KeepForLevel, so that AbandonTutorial
 * can end them together.
 */
#include "game/board/GameBoard.h"

#include "data/player/PlayerDataController.h"
#include "framework/kernel/GameKernel.h"
#include "framework/timing/Timers.h"
#include "framework/views/DisposableManager.h"
#include "game/flow/LevelAnalytics.h"
#include "game/tutorial/TutBase.h"
#include "game/tutorial/TutorialAdsItem.h"
#include "platform/reactive/Timers.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {
namespace {

constexpr int kFirstLevel = 0;
constexpr int kSecondLevel = 1;
constexpr int kBoosterLevel = 3;

// The messages that belong to no step.
constexpr int kWellDoneMessage = 1;
constexpr int kBoosterMessage = 3;

constexpr float kSecondsToFirstMessage = 2;
constexpr float kSecondsToCutMessage = 2.5F;
constexpr float kSecondsToWellDone = 1;
constexpr float kSecondsToBoosterMessage = 5;

}  // namespace

// The first two steps accept one ordered pair each: house 0 to house 1, then house 0 to house 2.
// The same pair in reverse is refused. In any other state every pair passes.
bool GameBoard::CheckTutValid(const HouseView& house, const HouseView& target) const {
    if (tutIndex == kFirstLink) return IsLink(house, target, 0, 1);
    if (tutIndex == kSecondLink) return IsLink(house, target, 0, 2);
    return true;
}

void GameBoard::StartTut() {
    if (tutIndex < 0) return;

    ShowMessage(tutIndex, [self = Ref<GameBoard>(this)] {
        if (self) self->ShowTutorialStep();
    });
}

void GameBoard::OnFinishCurrentTut() {
    if (tutIndex < kFirstLink || tutIndex > kAnyLink) return;

    ++tutIndex;
    Log::Info("tutIndex: {}", tutIndex);
    HideTutorial();

    // The second link follows at once, without a message. Both returns keep the new index;
    // whatever gets past them has no further step and ends at kNoTutorial.
    if (tutIndex == kSecondLink) return ShowTutorialStep();
    if (tutIndex == kCutLink) return AnnounceStepAfter(kSecondsToCutMessage);

    if (tutIndex == kFirstLevelDone) {
        KeepForLevel(QuorlExtensions::Timer(kSecondsToWellDone, [this] {
            ShowMessage(kWellDoneMessage, nullptr);
            LogTutorialFinished("finish_tut_level_1");
        }));
    }
    if (tutIndex == kSecondLevelDone) LogTutorialFinished("finish_tut_level_2");
    tutIndex = kNoTutorial;
}

void GameBoard::ScheduleTutorial() {
    const int level = PlayerData().currentLevel.Value();

    // Reset first, so that a level without steps does not inherit the index of the level before.
    tutIndex = kNoTutorial;
    if (level == kFirstLevel) tutIndex = kFirstLink;
    if (level == kSecondLevel) tutIndex = kAnyLink;

    if (tutIndex != kNoTutorial) AnnounceStepAfter(kSecondsToFirstMessage);
    if (level == kBoosterLevel) ScheduleBoosterTutorial();
}

void GameBoard::ScheduleBoosterTutorial() {
    const auto isRunning = [] { return !Kernel().pause.Value(); };
    const auto announce = [this] {
        ShowMessage(kBoosterMessage, [tutorial = tutorialAdsItem] {
            if (tutorial) tutorial->StartTutorial();
        });
    };
    // Ticks that fall in a pause are dropped before Take(1) counts them: if the game is paused at
    // 5 seconds and running at 10, the message comes at 10.
    KeepForLevel(Timers::Interval(kSecondsToBoosterMessage).Where(isRunning).Take(1).Subscribe(announce));
}

void GameBoard::AnnounceStepAfter(float seconds) {
    // Input stays off through the wait and the message, until ShowTutorialStep turns it on.
    Kernel().disableInput.Set(true);
    KeepForLevel(QuorlExtensions::Timer(seconds, [this] { StartTut(); }));
}

void GameBoard::ShowMessage(int index, std::function<void()> onConfirmed) {
    const Ref<ConfirmPopup> popup = ScreenRoot()->ShowPopup<ConfirmPopup>();
    popup->SetIndex(index);
    popup->SetAction(std::move(onConfirmed));
}

void GameBoard::ShowTutorialStep() {
    Kernel().disableInput.Set(false);
    for (const Ref<TutBase>& element : tut) element->StartTut(tutIndex);
}

void GameBoard::HideTutorial() {
    for (const Ref<TutBase>& element : tut) element->Object().SetActive(false);
}

void GameBoard::AbandonTutorial() {
    _tutorialWaits.Clear();
    HideTutorial();
    if (tutorialAdsItem) tutorialAdsItem->Cancel();
}

void GameBoard::KeepForLevel(const Subscription& wait) {
    // The game's scope lasts until the next level is built, but these must end with the win or the loss.
    DisposableManager::AddToWaveDisposable(wait).AddTo(_tutorialWaits);
}

bool GameBoard::IsLink(const HouseView& from, const HouseView& to, int fromIndex, int toIndex) const {
    // The indices are checked first, so a level with too few houses gives false. Houses are
    // compared by address, not by content.
    return HasIndex(Houses, fromIndex) && HasIndex(Houses, toIndex) && Houses[fromIndex] == &from &&
           Houses[toIndex] == &to;
}

}  // namespace hearthline
