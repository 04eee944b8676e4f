/*
 * Gives views short paths to shared state and adds a registration hook for when the kernel is
 * loaded. The accessors keep nothing themselves but look up the current holder at each call.
 */
#include "framework/views/BaseView.h"

#include "data/databases/DatabaseLoader.h"
#include "data/player/PlayerDataController.h"
#include "framework/kernel/RxKernel.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {

void BaseView::OnKernelLoaded() {
    ResetBehaviour::OnKernelLoaded();
    // Runs after the inherited hook, so an override of `KernelLoadedRegister` can rely on that
    // work being done.
    KernelLoadedRegister();
}

Ref<ScreenRoot> BaseView::ScreenRoot() const {
    // The namespace is needed because inside the class `ScreenRoot` names this method, not the
    // type.
    return hearthline::ScreenRoot::Instance;
}

ReactivePlayerData& BaseView::PlayerData() {
    return PlayerDataController::PlayerData();
}

ReactiveSessionData& BaseView::SessionData() {
    return PlayerDataController::SessionData();
}

ReactivePlayerDailyData& BaseView::PlayerDailyData() {
    return PlayerDataController::PlayerDailyData();
}

ReactiveWaveSessionData& BaseView::WaveSessionData() {
    return PlayerDataController::WaveSessionData();
}

Asset<MyGameSettings> BaseView::MyGameSettings() {
    return DatabaseLoader::MyGameSettings;
}

GameKernel& BaseView::Kernel() {
    return *RxKernel::Instance->gameKernel;
}

}  // namespace hearthline
