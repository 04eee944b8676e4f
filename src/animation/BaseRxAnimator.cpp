/*
 * Implements the ways of calling an animator on top of the motions that derived classes supply. A
 * call is passed on to the Others, and this animator's own motion is then wrapped in a stream or
 * run as a routine. Animator_In and Animator_Out subscribe to the IO_ streams, where the reset of
 * In and the choice made by Reverse happen, while the DoAnimate_ routines skip both. The two pose
 * calls go through StopForPose before a derived class writes its own values.
 */
#include "animation/BaseRxAnimator.h"

#include "platform/tween/Tween.h"

namespace hearthline {

void BaseRxAnimator::OnCreate() {
    BaseActionScript::OnCreate();
    if (ResetOnStart) ResetAnimation(false);
    // Covers the Others that ask for a reset while this animator does not. When it does, the call
    // above has already reached them and they are reset a second time.
    for (const Ref<BaseRxAnimator>& other : Others) {
        if (other && other->ResetOnStart) other->ResetAnimation(false);
    }
}

void BaseRxAnimator::ResetAnimation(bool setActive) {
    StopForPose(setActive);
    for (const Ref<BaseRxAnimator>& other : Others) {
        if (other) other->ResetAnimation(false);
    }
}

void BaseRxAnimator::SetAtAnimationIn(bool setActive) {
    StopForPose(setActive);
    for (const Ref<BaseRxAnimator>& other : Others) {
        if (other) other->SetAtAnimationIn(false);
    }
}

void BaseRxAnimator::Animator_In() {
    CheckRegister();
    IO_AnimatorIn().Subscribe();
}

void BaseRxAnimator::Animator_Out() {
    CheckRegister();
    IO_AnimatorOut().Subscribe();
}

void BaseRxAnimator::Animator_InThenOut() {
    CheckRegister();
    DisposeWith(IO_AnimatorInThenOut().Subscribe(), *this);
}

void BaseRxAnimator::Animator_InThenOutIdle() {
    CheckRegister();
    TellOthers(&BaseRxAnimator::Animator_InThenOutIdle);
    // The loop may have no end of its own, so its handle is kept for DestroyIdle.
    IdleDisposable = RunRoutine(ThisDoAnimate_InThenOutIdle());
}

void BaseRxAnimator::DestroyIdle() {
    TellOthers(&BaseRxAnimator::DestroyIdle);
    // The loop has to end before the reset, or its next step would move the object out of the
    // reset pose.
    IdleDisposable.Dispose();
    ResetAnimation(false);
    Object().SetActive(false);
}

Observable<Unit> BaseRxAnimator::IO_AnimatorIn() {
    ResetAnimation(false);
    TellOthers(&BaseRxAnimator::Animator_In);
    // Reverse swaps only this animator's own motion. The Others were told to go In and apply their
    // own Reverse.
    return StreamOf(Reverse ? &BaseRxAnimator::ThisDoAnimate_Out : &BaseRxAnimator::ThisDoAnimate_In);
}

Observable<Unit> BaseRxAnimator::IO_AnimatorOut() {
    // There is no reset first, so Out leaves from whatever pose the object has now.
    TellOthers(&BaseRxAnimator::Animator_Out);
    return StreamOf(Reverse ? &BaseRxAnimator::ThisDoAnimate_In : &BaseRxAnimator::ThisDoAnimate_Out);
}

Observable<Unit> BaseRxAnimator::IO_AnimatorInThenOut() {
    ResetAnimation(false);
    TellOthers(&BaseRxAnimator::Animator_InThenOut);
    return StreamOf(&BaseRxAnimator::ThisDoAnimate_InThenOut);
}

Routine BaseRxAnimator::DoAnimate_In() {
    TellOthers(&BaseRxAnimator::Animator_In);
    co_await ThisDoAnimate_In();
}

Routine BaseRxAnimator::DoAnimate_Out() {
    TellOthers(&BaseRxAnimator::Animator_Out);
    co_await ThisDoAnimate_Out();
}

Routine BaseRxAnimator::DoAnimate_InThenOut() {
    TellOthers(&BaseRxAnimator::Animator_InThenOut);
    co_await ThisDoAnimate_InThenOut();
}

Routine BaseRxAnimator::OneFrame() {
    co_await NextFrame();
}

void BaseRxAnimator::BeginMotion(RxAnimatorState state) {
    Busy.Set(true);
    State = state;
}

void BaseRxAnimator::EndMotion(RxAnimatorState state) {
    Busy.Set(false);
    State = state;
}

void BaseRxAnimator::SetShown(bool isShown) {
    if (DeactiveAfterOut) Object().SetActive(isShown);
}

Observable<Unit> BaseRxAnimator::StreamOf(Routine (BaseRxAnimator::*motion)()) {
    // The call through the member pointer is still virtual, so the derived class's motion runs.
    return FromRoutine([self = Ref<BaseRxAnimator>(this), motion] { return ((*self).*motion)(); });
}

// Each of the Others tells its own Others in turn, so the links must not form a ring.
void BaseRxAnimator::TellOthers(void (BaseRxAnimator::*call)()) const {
    for (const Ref<BaseRxAnimator>& other : Others) {
        if (other) ((*other).*call)();
    }
}

void BaseRxAnimator::StopForPose(bool setActive) {
    // Registering may hide the object and records its shown pose, so it cannot wait until later.
    CheckRegister();
    if (setActive) Object().SetActive(true);
    // This reaches the tweens on the transform. RxAnimator kills those of its fade target itself.
    Tweens::KillAll(GetTransform());
}

}  // namespace hearthline
