/*
 * Runs the two timed boosters, freeze and speed-up, and decides when they may be offered. A
 * product action leads to Freeze or SpeedUp, which counts the use in the current game data and
 * hands its own kernel flag and clock to RunBooster. The flag stays set while the clock runs, and
 * both the offer check and the handlers read it to keep a booster from being started twice.
 */
#include "game/flow/GameRoot.h"

#include "data/ads/AdsEnums.h"
#include "data/databases/DatabaseLoader.h"
#include "data/databases/GamePlaySettings.h"
#include "data/products/Product.h"
#include "framework/events/SubjectController.h"
#include "framework/kernel/GameKernel.h"
#include "framework/views/DisposableManager.h"
#include "game/board/BaseGameBoard.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/reactive/Timers.h"

namespace hearthline {
namespace {

// Compared with CurrentLevel, so at 2 both boosters are refused and at 3 they are allowed.
constexpr int kFirstBoosterLevel = 3;

using Switch = ReactiveProperty<bool> GameKernel::*;
using Clock = ReactiveProperty<float> GameKernel::*;

/// Switches a booster on until its seconds are used up, or its level ends.
void RunBooster(Switch isOn, Clock secondsLeft, float seconds, const char* lastWords) {
    (BaseView::Kernel().*isOn).Set(true);
    (BaseView::Kernel().*secondsLeft).Set(seconds);

    // This is tested before each subtraction. With 1 second and frames of 0.4 the clock goes 0.6,
    // 0.2, -0.2, and the fourth frame finishes the booster, so the clock can end a little below
    // zero.
    const auto hasTime = [secondsLeft] { return (BaseView::Kernel().*secondsLeft).Value() > 0; };
    const auto countDown = [secondsLeft] {
        ReactiveProperty<float>& left = BaseView::Kernel().*secondsLeft;
        left.Set(left.Value() - Time::Delta());
    };
    const auto finish = [isOn, lastWords] {
        (BaseView::Kernel().*isOn).Set(false);
        Log::Info(lastWords);
        // The flag is already cleared here, so a listener that calls AdsConditionValid in response
        // finds the booster available again.
        SubjectController::OnAdsItemKeyDataUpdated().OnNext(AdsItemKey::NotifyAll);
    };
    DisposableManager::AddToWaveDisposable(
        Timers::EveryFrame().TakeWhile(hasTime).Subscribe(countDown, nullptr, finish));
}

}  // namespace

bool GameRoot::AdsConditionValid(CustomAdsCondition condition) {
    const bool hasBoosters = CurrentLevel() >= kFirstBoosterLevel;

    switch (condition) {
        case CustomAdsCondition::None: return true;
        case CustomAdsCondition::Freezer: return hasBoosters && !Kernel().icing.Value();
        case CustomAdsCondition::SpeedUp: return hasBoosters && !Kernel().speedUp.Value();
    }
    throw ArgumentOutOfRangeError("condition");
}

// Index and amount play no part. The products listed without a handler are accepted and do nothing
// here, while an unlisted one throws with its name.
void GameRoot::OnProductActionHandler(ProductAction action, int /*index*/, int /*amount*/) {
    Log::Info("OnProductActionHandler:{}", EnumName(action));

    switch (action) {
        case ProductAction::FrezeeAll: return Freeze();
        case ProductAction::SpeedUp: return SpeedUp();
        case ProductAction::Undefined:
        case ProductAction::Subscription:
        case ProductAction::AddUndo:
        case ProductAction::AddMoreTube:
        case ProductAction::AddHint: return;
        default: throw ArgumentOutOfRangeError("action", "not found " + EnumName(action));
    }
}

void GameRoot::Freeze() {
    // A second run would subtract from the same clock in each frame too, and the time would pass
    // twice as fast.
    if (Kernel().icing.Value()) return;

    // Without game data the booster still runs, but its use is not counted.
    if (board->CurrentGameData) board->CurrentGameData->froze = SaturatingAdd(board->CurrentGameData->froze, 1);
    Log::Info("start froze effect");

    RunBooster(&GameKernel::icing, &GameKernel::freezerTime, DatabaseLoader::GamePlaySettings->timeFrozen,
               "done froze");
}

void GameRoot::SpeedUp() {
    if (Kernel().speedUp.Value()) return;

    if (board->CurrentGameData) board->CurrentGameData->speedUp = SaturatingAdd(board->CurrentGameData->speedUp, 1);
    Log::Info("speed up effect");

    RunBooster(&GameKernel::speedUp, &GameKernel::speedUpTime, DatabaseLoader::GamePlaySettings->speedUpTime,
               "done speed up");
}

}  // namespace hearthline
