#pragma once

#include "framework/views/ResetBehaviour.h"

namespace hearthline {

class GameKernel;
class ReactivePlayerDailyData;
class ReactivePlayerData;
class ReactiveSessionData;
class ReactiveWaveSessionData;
class ScreenRoot;
struct MyGameSettings;

/// The base of most views, with shortcuts to the state that they all share.
class BaseView : public ResetBehaviour {
public:
    void OnKernelLoaded() override;
    void ResetView() override {}

    virtual Ref<hearthline::ScreenRoot> ScreenRoot() const;
    virtual void KernelLoadedRegister() {}

    static ReactivePlayerData& PlayerData();
    static ReactiveSessionData& SessionData();
    static ReactivePlayerDailyData& PlayerDailyData();
    static ReactiveWaveSessionData& WaveSessionData();
    /// Empty until the databases are loaded.
    static Asset<hearthline::MyGameSettings> MyGameSettings();
    /// There from `OnKernelLoaded` on; throws `EmptyReferenceError` earlier.
    static GameKernel& Kernel();

    DESCRIBE(BaseView, ResetBehaviour)
};

}  // namespace hearthline
