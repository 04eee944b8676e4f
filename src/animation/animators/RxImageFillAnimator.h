#pragma once

#include "animation/BaseRxAnimator.h"

namespace hearthline {

class Image;

/// Fills an image during In, evenly and on game time. Reversed, it empties the image during Out.
class RxImageFillAnimator : public BaseRxAnimator {
public:
    /// The image on its own object when unset.
    Ref<Image> _image;
    float FillTime = 3;
    float DelayBefore = 0;
    float DelayAfter = 0;

    bool HasOut() const override { return false; }
    bool HasIn() const override { return true; }
    void ResetAnimation(bool setActive) override;

protected:
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override { return OneFrame(); }
    Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }

private:
    void ShowProgress(float progress);

    DESCRIBE(RxImageFillAnimator, BaseRxAnimator, _image, FillTime, DelayBefore, DelayAfter)
};

}  // namespace hearthline
