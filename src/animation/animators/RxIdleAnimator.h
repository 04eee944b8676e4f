#pragma once

#include "animation/BaseRxAnimator.h"
#include "animation/FadeTarget.h"
#include "platform/tween/Curve.h"

namespace hearthline {

/// Whether each period starts anew, or every other one runs backwards.
ENUM(AnimatorLoopType, OneDirection, PingPong);

/// Keeps an object gently alive while it is shown: In starts an endless loop of scaling, fading,
/// turning and moving on game time, and Out stops it and restores the look.
class RxIdleAnimator : public BaseRxAnimator {
public:
    bool StartOnEnable = false;
    /// How long the loop runs on after Out has begun.
    float WaitToOut = 0;

    bool Scale = false;
    AnimatorLoopType ScaleLoopType = AnimatorLoopType::PingPong;
    Vec3 ScaleFrom{1};
    Vec3 ScaleTo{1.1F};
    Curve ScaleCurve = Curve::Linear();
    float ScaleTime = 1;

    bool Fade = false;
    AnimatorLoopType FadeLoopType = AnimatorLoopType::PingPong;
    float FadeFrom = 1;
    float FadeTo = 0;
    float FadeTime = 1;
    Curve FadeCurve = Curve::Linear();

    bool Rotate = false;
    AnimatorLoopType RotateLoopType = AnimatorLoopType::OneDirection;
    Vec3 RotateFrom;
    Vec3 RotateTo{0, 0, 360};
    float RotateTime = 3;
    Curve RotateCurve = Curve::Linear();

    bool Move = false;
    AnimatorLoopType MoveLoopType = AnimatorLoopType::OneDirection;
    Vec3 MoveFrom;
    Vec3 MoveTo{10, 0, 0};
    float MoveTime = 3;
    Curve MoveCurve = Curve::Linear();

    /// From 0 up, the one period of scale and alpha together, whatever the switches say; the loop then
    /// holds for `DelayBeforeOut` at the end of each period.
    float IdleTime = -1;

    void OnEnable() override;
    void Register() override;

    bool HasOut() const override { return false; }
    bool HasIn() const override { return Scale || Fade || Rotate; }
    /// Also asks a running loop to end. The position stays where the loop left it.
    void ResetAnimation(bool setActive) override;
    void Animator_In() override;
    void Animator_Out() override;

protected:
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override;
    Routine ThisDoAnimate_InThenOut() override;

private:
    struct LoopClock;
    struct ChannelClocks;

    Routine DoAnimate_Loop();
    void BeginLoop();
    Routine LoopUntilStopped(bool drivesMove);
    void StepChannels(ChannelClocks& clocks, bool drivesMove);
    void ShowScale(float blend) const;
    void ShowAlpha(float blend) const;
    void EndLoop();

    Vec2 _originSize{1};
    FadeTarget _fadeTarget;
    float _startAlpha = 0;
    Vec3 _startRotation;
    bool _stop = false;
    Subscription _dispose;

    DESCRIBE(RxIdleAnimator, BaseRxAnimator, StartOnEnable, WaitToOut, Scale, ScaleLoopType, ScaleFrom, ScaleTo,
             ScaleCurve, ScaleTime, Fade, FadeLoopType, FadeFrom, FadeTo, FadeTime, FadeCurve, Rotate, RotateLoopType,
             RotateFrom, RotateTo, RotateTime, RotateCurve, Move, MoveLoopType, MoveFrom, MoveTo, MoveTime, MoveCurve,
             IdleTime)
};

}  // namespace hearthline
