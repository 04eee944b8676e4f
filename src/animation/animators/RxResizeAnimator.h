#pragma once

#include "animation/BaseRxAnimator.h"
#include "platform/tween/Ease.h"

namespace hearthline {

/// Resizes a rectangle evenly and on game time. Both In and Out start from their own size and end
/// at the one that the scene gave it.
class RxResizeAnimator : public BaseRxAnimator {
public:
    Vec2 ResizeInSize;
    float ResizeInTime = 0.5F;
    float ResizeInDelay = 0;
    float ResizeInDelayAfter = 0;
    /// Stored and not applied.
    Ease ResizeInEase = Ease::Linear;

    Vec2 ResizeOutSize;
    float ResizeOutTime = 0.5F;
    float ResizeOutDelay = 0;
    float ResizeOutDelayAfter = 0;
    /// Stored and not applied.
    Ease ResizeOutEase = Ease::Linear;

    void Register() override;

    bool HasOut() const override { return true; }
    bool HasIn() const override { return true; }
    void ResetAnimation(bool setActive) override;

protected:
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override;
    Routine ThisDoAnimate_InThenOut() override;

private:
    Routine PlayIn();
    Routine PlayOut();
    Routine ResizeFrom(Vec2 size, float time);

    Ref<RectTransform> _rectTransform;
    Vec2 _originSize;

    DESCRIBE(RxResizeAnimator, BaseRxAnimator, ResizeInSize, ResizeInTime, ResizeInDelay, ResizeInDelayAfter,
             ResizeInEase, ResizeOutSize, ResizeOutTime, ResizeOutDelay, ResizeOutDelayAfter, ResizeOutEase)
};

}  // namespace hearthline
