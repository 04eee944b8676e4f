/*
 * Declares an overlay that is started by activating its object and keeps its own place in the
 * cycle of dots.
 */
#pragma once

#include "framework/views/ResetBehaviour.h"

#include <vector>

namespace hearthline {

class BaseIndexBindingAction;
class BaseRxAnimator;

/// The loading overlay with its stepping dots.
class ScreenLoading : public ResetBehaviour {
public:
    std::vector<Ref<BaseRxAnimator>> Animators;
    std::vector<Ref<BaseIndexBindingAction>> StepBindings;
    float DelayBeforeLoadScene = 0.25F;
    float DelayAfterSceneLoaded = 0.25F;
    float LoadingInterval = 0.25F;

    void ResetView() override { Object().SetActive(true); }
    void OnEnable() override;

private:
    void Step();

    // Ticks that moved the dots since the last enable; skipped ones are not counted.
    int _count = 0;
    // True after a step of 0, so that the next tick changes nothing.
    bool _skipsNextStep = false;

    DESCRIBE(ScreenLoading, ResetBehaviour, Animators, StepBindings, DelayBeforeLoadScene, DelayAfterSceneLoaded,
             LoadingInterval)
};

}  // namespace hearthline
