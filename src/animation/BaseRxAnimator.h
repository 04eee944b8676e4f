#pragma once

#include "animation/BaseActionScript.h"
#include "animation/audio/SoundEnum.h"
#include "platform/reactive/ReactiveProperty.h"

namespace hearthline {

struct AudioClip;

ENUM(RxAnimatorState, Reset, MovingIn, Idle, MovingOut);

/// The moment at which an animator plays its In sound.
ENUM(WhenSoundStart, OnStartAnim, OnStartMove, OnStartFade, OnStartScale, OnFinishMove, OnFinishFade, OnFinishScale);

/// Brings an object In, takes it Out, or does one after the other. This class owns the ways of
/// calling; the derived ones own the motions. A motion never cancels one that is still running.
class BaseRxAnimator : public BaseActionScript {
public:
    /// Animators that follow every call on this one, and are not waited for.
    std::vector<Ref<BaseRxAnimator>> Others;
    /// Plays its In-then-Out after this one's.
    Ref<BaseRxAnimator> NextInThenOut;
    bool ResetOnStart = false;
    bool DeactiveAfterOut = true;
    /// Swaps the motions of In and Out.
    bool Reverse = false;
    RxAnimatorState State = RxAnimatorState::Idle;
    ReactiveProperty<bool> Busy;
    Asset<AudioClip> AnimInClip;
    Asset<AudioClip> AnimOutClip;
    SoundEnum AnimInSound = SoundEnum::None;
    SoundEnum AnimOutSound = SoundEnum::None;
    WhenSoundStart WhenSoundStartIn = WhenSoundStart::OnStartAnim;
    float DelayBeforeIn = 0;
    float DelayBeforeOut = 0;

    void OnCreate() override;
    void StartAction() override { Animator_In(); }
    void Prepare() override { ResetAnimation(false); }

    virtual bool HasOut() const = 0;
    virtual bool HasIn() const = 0;
    /// Takes the pose before In at once.
    virtual void ResetAnimation(bool setActive);
    /// Takes the shown pose at once.
    virtual void SetAtAnimationIn(bool setActive);
    virtual bool IsAnimating() const { return Busy.Value(); }

    /// These start a motion and do not wait for it.
    virtual void Animator_In();
    virtual void Animator_Out();
    virtual void Animator_InThenOut();
    /// Repeats In-then-Out until `DestroyIdle`.
    virtual void Animator_InThenOutIdle();
    void DestroyIdle();

    /// These start the `Others` now, and all but Out reset this animator now. Its own motion runs
    /// for each subscriber, and the stream emits once and completes when that ends.
    Observable<Unit> IO_AnimatorIn();
    Observable<Unit> IO_AnimatorOut();
    Observable<Unit> IO_AnimatorInThenOut();

    /// The same as routines, without the reset and whatever `Reverse` says.
    virtual Routine DoAnimate_In();
    virtual Routine DoAnimate_Out();
    virtual Routine DoAnimate_InThenOut();

protected:
    virtual Routine ThisDoAnimate_In() = 0;
    virtual Routine ThisDoAnimate_Out() = 0;
    virtual Routine ThisDoAnimate_InThenOut() = 0;
    virtual Routine ThisDoAnimate_InThenOutIdle() { return OneFrame(); }

    /// Stands in for a motion that an animator does not have.
    Routine OneFrame();
    void BeginMotion(RxAnimatorState state);
    void EndMotion(RxAnimatorState state);
    /// Switches the object, if `DeactiveAfterOut` leaves that to the animator.
    void SetShown(bool isShown);

private:
    Observable<Unit> StreamOf(Routine (BaseRxAnimator::*motion)());
    void TellOthers(void (BaseRxAnimator::*call)()) const;
    void StopForPose(bool setActive);

    Subscription IdleDisposable;

    DESCRIBE(BaseRxAnimator, BaseActionScript, Others, NextInThenOut, ResetOnStart, DeactiveAfterOut, Reverse, State,
             Busy, AnimInClip, AnimOutClip, AnimInSound, AnimOutSound, WhenSoundStartIn, DelayBeforeIn, DelayBeforeOut)
    METHODS(ResetAnimation, SetAtAnimationIn)
    COMMANDS(Animator_In, Animator_Out, Animator_InThenOut, Animator_InThenOutIdle, DestroyIdle)
};

}  // namespace hearthline
