/*
 * Plays each motion as a chain of waits around one interpolation towards the size recorded at
 * registration. In and InThenOut share `PlayIn`, while Out and InThenOut share `PlayOut`, which
 * ends in the Reset state.
 */
#include "animation/animators/RxResizeAnimator.h"

#include "platform/core/Time.h"

namespace hearthline {

void RxResizeAnimator::Register() {
    BaseRxAnimator::Register();
    _rectTransform = GetRectTransform();
    // Both motions end at this size, so it has to be read before a reset or a motion overwrites
    // it.
    _originSize = _rectTransform->SizeDelta();
}

void RxResizeAnimator::ResetAnimation(bool setActive) {
    BaseRxAnimator::ResetAnimation(setActive);
    _rectTransform->SetSizeDelta(ResizeInSize);
}

Routine RxResizeAnimator::ThisDoAnimate_In() {
    co_await PlayIn();
    EndMotion(RxAnimatorState::Idle);
}

Routine RxResizeAnimator::ThisDoAnimate_Out() {
    CheckRegister();
    BeginMotion(RxAnimatorState::MovingOut);
    co_await PlayOut();
}

Routine RxResizeAnimator::ThisDoAnimate_InThenOut() {
    co_await PlayIn();
    // Follows on directly: the Idle end and the MovingOut start belong to the separate runs.
    co_await PlayOut();
}

Routine RxResizeAnimator::PlayIn() {
    CheckRegister();
    BeginMotion(RxAnimatorState::MovingIn);
    SetShown(true);

    co_await Seconds(DelayBeforeIn);
    co_await Seconds(ResizeInDelay);
    co_await ResizeFrom(ResizeInSize, ResizeInTime);
    co_await Seconds(ResizeInDelayAfter);
}

Routine RxResizeAnimator::PlayOut() {
    co_await Seconds(DelayBeforeOut);
    co_await Seconds(ResizeOutDelay);
    co_await ResizeFrom(ResizeOutSize, ResizeOutTime);
    co_await Seconds(ResizeOutDelayAfter);

    SetShown(false);
    EndMotion(RxAnimatorState::Reset);
}

Routine RxResizeAnimator::ResizeFrom(Vec2 size, float time) {
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Time::Delta();
        co_await EndOfFrame();
        // From 0 towards 100 over 0.5 s, an elapsed 0.125 s gives 25.
        _rectTransform->SetSizeDelta(Lerp(size, _originSize, Progress(elapsed, time)));
    }
    // Lands exactly on the target, and is the whole motion when `time` is 0.
    _rectTransform->SetSizeDelta(_originSize);
}

}  // namespace hearthline
