#include "framework/kernel/IntroSceneLoader.h"

#include "animation/RxAnimatorControllerExtension.h"
#include "animation/audio/RxAudioManager.h"
#include "data/player/PlayerDataController.h"
#include "framework/helpers/Hierarchy.h"
#include "game/flow/GameRoot.h"
#include "platform/Runtime.h"
#include "platform/canvas/text/Font.h"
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
constexpr float kAwaitMenuMark = 0.9F;
constexpr float kFull = 1;

}  // namespace

void IntroSceneLoader::Register() {
    // Before the databases load, since they are part of the start.
    Runtime::Current().BeginStart();
    SceneLoader::Register();
    // What the game needs first is read before anything is shown, by the end of the first frame: a later frame
    // that read it would hold up the loading bar or the first level. The sound effects are then decoded a step a
    // frame behind the bar.
    _kernel = Scenes::LoadAsync(EnumName(SceneEnum::Kernel));
    _kernel->allowActivation = false;
    _menu = Scenes::LoadAsync(EnumName(SceneEnum::Menu));
    _menu->allowActivation = false;
    RxAudioManager::Instance();
    Font::Default();
}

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
    Routine kernel = LoadKernelScene(_kernel);
    co_await kernel;
    if (GetKernelState() != KernelState::Loaded) co_return;

    // The menu was read in the first frame; the board's programs are made while the bar fills, rather than in its
    // first frame.
    ProgramForecast::ForeseeLoaded();

    co_await AdvanceBeyond(kAwaitMenuMark, time);
    while (!_menu->isDone && _menu->progress < SceneLoad::kReady) co_await NextFrame();

    co_await AdvanceBeyond(kFull, time);
    progress.Set(kFull);
    _menu->allowActivation = true;
    while (!_menu->isDone) co_await NextFrame();
    if (!_menu->failed) co_await HandOverToGame();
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
    Runtime::Current().EndStart();
}

}  // namespace hearthline
