/*
 * Drives an image's fill amount by game time: a reset shows progress 0, and In raises it to 1
 * between two waits.
 */
#include "animation/animators/RxImageFillAnimator.h"

#include "platform/canvas/graphics/Image.h"
#include "platform/core/Time.h"

namespace hearthline {

void RxImageFillAnimator::ResetAnimation(bool setActive) {
    BaseRxAnimator::ResetAnimation(setActive);
    ShowProgress(0);
    State = RxAnimatorState::Reset;
}

Routine RxImageFillAnimator::ThisDoAnimate_In() {
    co_await Seconds(DelayBefore);

    for (float elapsed = 0; elapsed < FillTime;) {
        elapsed += Time::Delta();
        ShowProgress(Progress(elapsed, FillTime));
        co_await EndOfFrame();
    }
    // Also covers a `FillTime` of 0, for which the loop body never runs.
    ShowProgress(1);
    co_await Seconds(DelayAfter);
}

void RxImageFillAnimator::ShowProgress(float progress) {
    if (!_image) _image = GetComponent<Image>();
    // Reversed, a progress of 0.25 shows as 0.75.
    _image->fillAmount = Reverse ? 1 - progress : progress;
}

}  // namespace hearthline
