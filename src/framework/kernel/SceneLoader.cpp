/*
 * Loads the databases and then the kernel scene, with a shared state that lets `LoadKernel` begin
 * the work once.
 */
#include "framework/kernel/SceneLoader.h"

#include "data/databases/DatabaseLoader.h"
#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"

namespace hearthline {

void SceneLoader::Register() {
    BaseView::Register();
    DatabaseLoader::Load();
    if (LoadKernelOnStart()) LoadKernel();
}

void SceneLoader::LoadKernel() {
    if (GetKernelState() != KernelState::NotLoading) return;
    // Set before the routine runs, so that a later call returns at the check above.
    _kernelState = KernelState::Loading;
    RunRoutine(LoadKernelScene());
}

Routine SceneLoader::LoadKernelScene(std::shared_ptr<SceneLoad> read) {
    Log::Info("Load KernelScene");
    const std::shared_ptr<SceneLoad> load = read ? read : Scenes::LoadAsync(EnumName(SceneEnum::Kernel));
    load->allowActivation = true;
    while (!load->isDone) co_await NextFrame();
    // The state stays short of `Loaded`, which `ProgressIntro` checks before it goes on.
    if (load->failed) co_return;

    Log::Info("Load KernelScene Success");
    _kernelState = KernelState::Loaded;
    // Sent after the state is set, so a subscriber that asks `GetKernelState()` is told `Loaded`.
    SubjectKernelLoaded.OnNext(KernelState::Loaded);
    Scenes::UnloadAsync(load->name);
}

}  // namespace hearthline
