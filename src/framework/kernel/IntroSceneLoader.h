#pragma once

#include "framework/kernel/SceneLoader.h"
#include "platform/reactive/ReactiveProperty.h"

namespace hearthline {

class BaseProgressBindingAction;

/// The loading screen: it fills its bar, activates the kernel and the menu on the way, and hands over to the game.
/// All that time is the program's start, which whatever fails on the way ends.
class IntroSceneLoader : public SceneLoader {
public:
    /// Activated when the loading begins.
    std::vector<Ref<SceneObject>> onStartActives;
    float loadingTime = 1;
    Ref<BaseProgressBindingAction> fillBinding;
    ReactiveProperty<float> progress;

    void Register() override;
    void Start() override;
    bool LoadKernelOnStart() const override { return false; }

    /// Loads both scenes, however little of `time` is left when their turn comes.
    Routine ProgressIntro(float time);

private:
    /// Steps the progress once a frame until it is beyond the mark or the time is used up.
    Routine AdvanceBeyond(float mark, float time);
    Routine HandOverToGame();

    float _elapsed = 0;
    std::shared_ptr<SceneLoad> _kernel;
    std::shared_ptr<SceneLoad> _menu;

    DESCRIBE(IntroSceneLoader, SceneLoader, onStartActives, loadingTime, fillBinding)
};

}  // namespace hearthline
