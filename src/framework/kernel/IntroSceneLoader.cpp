#include "framework/kernel/IntroSceneLoader.h"

#include "animation/RxAnimatorControllerExtension.h"
#include "data/player/PlayerDataController.h"
#include "framework/helpers/Hierarchy.h"
#include "game/flow/GameRoot.h"
#include "platform/core/Time.h"
#include "platform/render/ProgramForecast.h"
#include "platform/scene/Scenes.h"
#include "services/debug/FpsDisplay.h"
#include "ui/binding/BaseProgressBindingAction.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {

namespace {

constexpr float kWaitBeforeLoading = 0.5F;

// The marks on the bar at which the loading takes its next step.
constexpr float kLoadKernelMark = 0.2F;
constexpr float kLoadMenuMark = 0.6F;
constexpr float kAwaitMenuMark = 0.9F;
constexpr float kFull = 1;

}  // namespace

void IntroSceneLoader::Start() {
    SessionData().introSceneFirst = true;
    if (fillBinding) progress.Subscribe([this](float value) { fillBinding->OnChanged(value); }).AddTo(*fillBinding);

    const auto load = [this] { RunRoutine(ProgressIntro(loadingTime)); };
    DisposeWith(RxAnimatorControllerExtension::WhenAllMoveIn(animators).SubscribeToEnd(load), *this);
    FpsDisplay::StartTime = static_cast<float>(Time::Now());
    // The first frame shows the title and the bar alone, while the island is readied over the next few.
    ProgramForecast::ForeseeLoaded();
}

Routine IntroSceneLoader::ProgressIntro(float time) {
    co_await Seconds(kWaitBeforeLoading);
    QuorlExtensions::SetActive(onStartActives, true);
    _elapsed = 0;

    co_await AdvanceBeyond(kLoadKernelMark, time);
    co_await LoadKernelScene();
    if (GetKernelState() != KernelState::Loaded) co_return;

    co_await AdvanceBeyond(kLoadMenuMark, time);
    const std::shared_ptr<SceneLoad> menu = Scenes::LoadAsync(EnumName(SceneEnum::Menu));
    menu->allowActivation = false;
    // The menu is read at the start of the next frame; the board's programs are then made while the bar fills,
    // rather than in its first frame.
    co_await NextFrame();
    ProgramForecast::ForeseeLoaded();

    co_await AdvanceBeyond(kAwaitMenuMark, time);
    while (!menu->isDone && menu->progress < SceneLoad::kReady) co_await NextFrame();

    co_await AdvanceBeyond(kFull, time);
    progress.Set(kFull);
    menu->allowActivation = true;
    while (!menu->isDone) co_await NextFrame();
    if (!menu->failed) co_await HandOverToGame();
}

Routine IntroSceneLoader::AdvanceBeyond(float mark, float time) {
    while (_elapsed < time) {
        _elapsed += Time::Delta();
        progress.Set(Progress(_elapsed, time));
        if (progress.Value() > mark) co_return;
        co_await NextFrame();
    }
}

Routine IntroSceneLoader::HandOverToGame() {
    while (!ScreenRoot()) co_await NextFrame();

    Routine showPlayScreen = ScreenRoot()->EnumeratorShowScreen<PlayScreen>(true);
    co_await showPlayScreen;
    Scenes::UnloadAsync(EnumName(SceneEnum::Intro));
    GameRoot::Instance->FirstStartGame();
    FpsDisplay::_thisTime = static_cast<float>(Time::Now());
}

}  // namespace hearthline
