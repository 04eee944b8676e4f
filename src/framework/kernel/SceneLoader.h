#pragma once

#include "framework/views/BaseView.h"
#include "platform/core/Static.h"
#include "platform/reactive/Subject.h"
#include "platform/scene/Scenes.h"

namespace hearthline {

class BaseRxAnimator;

/// The scenes; each is loaded by the name of its value.
ENUM(SceneEnum, Intro, Kernel, Menu, Test);

ENUM(KernelState, NotLoading, Loading, Loaded);

/// The entry object of a scene: it loads the databases and, unless told otherwise, the kernel.
class SceneLoader : public BaseView {
public:
    /// Fires once, when the kernel scene has loaded.
    static inline Static<Subject<KernelState>> SubjectKernelLoaded;

    std::vector<Ref<BaseRxAnimator>> animators;

    void Register() override;
    virtual bool LoadKernelOnStart() const { return true; }

    static KernelState GetKernelState() { return _kernelState; }
    /// Starts loading the kernel unless that has begun already.
    static void LoadKernel();
    /// Activates the kernel scene, reading it first unless it is given as read.
    static Routine LoadKernelScene(std::shared_ptr<SceneLoad> read = nullptr);

private:
    static inline Static<KernelState> _kernelState{KernelState::NotLoading};

    DESCRIBE(SceneLoader, BaseView, animators)
};

}  // namespace hearthline
