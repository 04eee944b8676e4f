#pragma once

#include "animation/BaseRxAnimator.h"

namespace hearthline {

/// Lets a plain object stand in a list of animators: In activates it and Out deactivates it, each
/// after its delay in game time.
class RxAnimatorSetActive : public BaseRxAnimator {
public:
    bool HasOut() const override { return true; }
    bool HasIn() const override { return true; }
    /// Always deactivates the object.
    void ResetAnimation(bool setActive) override;

protected:
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override;
    Routine ThisDoAnimate_InThenOut() override;

    DESCRIBE(RxAnimatorSetActive, BaseRxAnimator)
};

}  // namespace hearthline
