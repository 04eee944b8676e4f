/*
 * Runs scale, alpha, rotation and position along curves, one step per frame, until _stop is set.
 * With an IdleTime of 0 or more, one shared clock drives scale and alpha; below 0, each channel
 * has its own clock and switch. A reset sets _stop, so a routine that wants to loop has to clear
 * it after its reset. LoopUntilStopped checks it each frame and leaves through EndLoop.
 */
#include "animation/animators/RxIdleAnimator.h"

#include "platform/core/Time.h"

namespace hearthline {

/// The time within one period of a loop. A period of 0 or less stands at its end.
struct RxIdleAnimator::LoopClock {
    float period = 0;
    float time = 0;
    bool isOddPeriod = false;

    /// Adds this frame; true when that begins a new period.
    bool Advance() {
        time += Time::Delta();
        if (period <= 0 || time <= period) return false;
        isOddPeriod = !isOddPeriod;
        // The surplus is carried over to keep the rhythm: with a period of 2, a time of 2.1 goes
        // on at 0.1.
        time = std::fmod(time, period);
        return true;
    }

    float Blend(AnimatorLoopType loopType, const Curve& curve) const {
        const float fraction = Progress(time, period);
        // Under PingPong every second period runs backwards, so a fraction of 0.25 is read from
        // the curve at 0.75.
        return curve.Evaluate(isOddPeriod && loopType == AnimatorLoopType::PingPong ? 1 - fraction : fraction);
    }
};

// Separate clocks let channels with different periods run out of step with each other. They
// advance only while IdleTime is below 0.
struct RxIdleAnimator::ChannelClocks {
    LoopClock scale;
    LoopClock fade;
    LoopClock rotate;
    LoopClock move;
};

void RxIdleAnimator::OnEnable() {
    if (StartOnEnable) Animator_In();
}

void RxIdleAnimator::Register() {
    BaseRxAnimator::Register();
    _originSize = GetTransform().LocalScale();
    _startRotation = GetTransform().LocalEulerAngles();
    _fadeTarget = FadeTarget(Object());
    _startAlpha = _fadeTarget.Alpha();
}

void RxIdleAnimator::ResetAnimation(bool setActive) {
    BaseRxAnimator::ResetAnimation(setActive);
    // A running loop sees this at its next check and ends.
    _stop = true;
    GetTransform().SetLocalScale(Vec3(_originSize, 0));
    _fadeTarget.SetAlpha(_startAlpha);
    GetTransform().SetLocalEulerAngles(_startRotation);
}

void RxIdleAnimator::Animator_In() {
    _dispose.Dispose();
    _dispose = IO_AnimatorIn().Subscribe();
}

void RxIdleAnimator::Animator_Out() {
    BaseRxAnimator::Animator_Out();
    _dispose.Dispose();
    ResetAnimation(false);
}

Routine RxIdleAnimator::ThisDoAnimate_In() {
    ResetAnimation(false);
    // Tied only after its first step, which may be what activates the object.
    RunRoutine(DoAnimate_Loop()).UntilDisabled(*this);
    // The loop was started as a routine of its own, so whoever awaits In gets on after a frame
    // instead of waiting for the loop to stop.
    co_await NextFrame();
}

Routine RxIdleAnimator::ThisDoAnimate_Out() {
    co_await Seconds(WaitToOut);
    EndLoop();
}

Routine RxIdleAnimator::ThisDoAnimate_InThenOut() {
    ResetAnimation(false);
    // Cleared before the wait, so a reset during DelayBeforeIn sets it again and the loop ends at
    // its first check.
    _stop = false;
    BeginLoop();
    co_await Seconds(DelayBeforeIn);
    // With false, the position is left alone even if Move is on.
    co_await LoopUntilStopped(false);
}

Routine RxIdleAnimator::DoAnimate_Loop() {
    BeginLoop();
    co_await Seconds(DelayBeforeIn);
    _stop = false;
    co_await LoopUntilStopped(true);
}

void RxIdleAnimator::BeginLoop() {
    BeginMotion(RxAnimatorState::MovingIn);
    SetShown(true);
}

Routine RxIdleAnimator::LoopUntilStopped(bool drivesMove) {
    ChannelClocks channels{{ScaleTime}, {FadeTime}, {RotateTime}, {MoveTime}};
    LoopClock shared{IdleTime};

    while (true) {
        co_await EndOfFrame();
        // Checked straight after the wait, so a loop stopped in the meantime does not draw another
        // step over the reset pose.
        if (_stop) break;
        if (IdleTime < 0) {
            StepChannels(channels, drivesMove);
            continue;
        }

        // Each new period first holds the end values, ScaleTo and FadeTo. The clock stands still
        // meanwhile, so an IdleTime of 2 and a DelayBeforeOut of 0.5 make a round of about 2.5
        // seconds.
        if (shared.Advance() && DelayBeforeOut > 0) {
            ShowScale(1);
            ShowAlpha(1);
            co_await Seconds(DelayBeforeOut);
        }
        ShowScale(shared.Blend(ScaleLoopType, ScaleCurve));
        ShowAlpha(shared.Blend(FadeLoopType, FadeCurve));
    }
    EndLoop();
}

void RxIdleAnimator::StepChannels(ChannelClocks& clocks, bool drivesMove) {
    // The clocks of channels that are off advance too, so a channel switched on during the loop
    // joins at the current time and not at its start.
    for (LoopClock* clock : {&clocks.scale, &clocks.fade, &clocks.rotate, &clocks.move}) clock->Advance();

    if (Scale) ShowScale(clocks.scale.Blend(ScaleLoopType, ScaleCurve));
    if (Fade) ShowAlpha(clocks.fade.Blend(FadeLoopType, FadeCurve));
    if (Rotate) {
        GetTransform().SetLocalEulerAngles(
            Lerp(RotateFrom, RotateTo, clocks.rotate.Blend(RotateLoopType, RotateCurve)));
    }
    if (Move && drivesMove) {
        GetTransform().SetLocalPosition(Lerp(MoveFrom, MoveTo, clocks.move.Blend(MoveLoopType, MoveCurve)));
    }
}

void RxIdleAnimator::ShowScale(float blend) const {
    GetTransform().SetLocalScale(Lerp(ScaleFrom, ScaleTo, blend));
}

void RxIdleAnimator::ShowAlpha(float blend) const {
    _fadeTarget.SetAlpha(Lerp(FadeFrom, FadeTo, blend));
}

void RxIdleAnimator::EndLoop() {
    ResetAnimation(false);
    EndMotion(RxAnimatorState::Idle);
}

}  // namespace hearthline
