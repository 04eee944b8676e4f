/*
 * Waits out a delay and then switches the object on or off, without touching Busy or State, so
 * IsAnimating does not report these waits.
 */
#include "animation/animators/RxAnimatorSetActive.h"

namespace hearthline {

void RxAnimatorSetActive::ResetAnimation(bool /*setActive*/) {
    Object().SetActive(false);
    BaseRxAnimator::ResetAnimation(false);
}

Routine RxAnimatorSetActive::ThisDoAnimate_In() {
    co_await Seconds(DelayBeforeIn);
    Object().SetActive(true);
}

Routine RxAnimatorSetActive::ThisDoAnimate_Out() {
    co_await Seconds(DelayBeforeOut);
    Object().SetActive(false);
}

Routine RxAnimatorSetActive::ThisDoAnimate_InThenOut() {
    // Hidden first, so that In has a visible effect on an active object.
    Object().SetActive(false);
    co_await ThisDoAnimate_In();
    co_await ThisDoAnimate_Out();
}

}  // namespace hearthline
