#pragma once

#include "animation/BaseRxAnimator.h"

namespace hearthline {

/// Brings a list of animators in one after the other, on game time.
class ListActionScriptInvoker : public BaseActionScript {
public:
    std::vector<Ref<BaseRxAnimator>> InitAnimator;
    /// The animators on its direct children follow those of `InitAnimator`.
    Ref<Transform> AddedAnimatorParent;
    float Delay = 0;
    float Gap = 0;

    void StartAction() override { RunRoutine(BringIn()); }
    void Prepare() override;

private:
    std::vector<Ref<BaseRxAnimator>> CollectAnimators() const;
    Routine BringIn();

    DESCRIBE(ListActionScriptInvoker, BaseActionScript, InitAnimator, AddedAnimatorParent, Delay, Gap)
};

}  // namespace hearthline
