#pragma once

#include "animation/BaseRxAnimator.h"
#include "animation/skeleton/Skeleton.h"

namespace hearthline {

/// An order to put a clip on a track.
struct SkeletonSequence {
    int track = 0;
    std::string animationName;
    bool loop = false;
    /// The next order waits for this clip's duration.
    bool wait = false;

    DESCRIBE_RECORD(SkeletonSequence, track, animationName, loop, wait)
};

/// An animator whose In shows a skeletal character and gives it a list of clips.
class RxSkeletonPlay : public BaseRxAnimator {
public:
    std::vector<SkeletonSequence> skeletonSequences;
    Ref<Skeleton> skeleton;
    float activeAfter = 0;

    bool HasOut() const override { return false; }
    bool HasIn() const override { return true; }
    void ResetAnimation(bool setActive) override;

protected:
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override { return OneFrame(); }
    Routine ThisDoAnimate_InThenOut() override { return OneFrame(); }

    DESCRIBE(RxSkeletonPlay, BaseRxAnimator, skeletonSequences, skeleton, activeAfter)
};

}  // namespace hearthline
