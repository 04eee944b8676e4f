#pragma once

#include "animation/BaseRxAnimator.h"
#include "animation/FadeTarget.h"
#include "framework/helpers/LocationEnum.h"
#include "platform/scene/BoundAction.h"
#include "platform/tween/Ease.h"

#include <optional>

namespace hearthline {

class ParticleSystem;

/// Where a move comes from or goes to. `ParentPosition` and `CurrentPosition` only take their time.
ENUM(AnimatorMoveType, SpecificPosition, ParentPosition, CurrentPosition, LocationManager);

/// The main animator: it moves, scales and fades its object between a hidden pose and the one that
/// the scene gave it. It runs on real time, so it plays while the game is paused.
class RxAnimator : public BaseRxAnimator {
public:
    static constexpr float kDefaultTime = 0.5F;

    bool startOnEnable = false;

    bool moveIn = false;
    AnimatorMoveType moveInType = AnimatorMoveType::SpecificPosition;
    Vec3 moveInFrom;
    LocationEnum locationEnumIn = LocationEnum::GOLD;
    float moveInTime = kDefaultTime;
    float moveInDelay = 0;
    float afterMoveInDelay = 0;
    Ease moveInEase = Ease::OutBack;

    bool moveOut = false;
    AnimatorMoveType moveOutType = AnimatorMoveType::SpecificPosition;
    LocationEnum locationEnumOut = LocationEnum::GOLD;
    Vec3 moveOutTo;
    float moveOutTime = kDefaultTime;
    float moveOutDelay = 0;
    float afterMoveOutDelay = 0;
    Ease moveOutEase = Ease::InBack;

    bool fadeIn = false;
    /// Keeps a canvas group from catching the pointer while it is hidden or fading.
    bool turnOffRaycast = true;
    float fadeInFrom = 0;
    float fadeInTime = kDefaultTime;
    float fadeInDelay = 0;
    float afterFadeInDelay = 0;
    Ease fadeInEase = Ease::OutBack;

    bool fadeOut = false;
    float fadeOutTo = 0;
    float fadeOutTime = kDefaultTime;
    float fadeOutDelay = 0;
    float afterFadeOutDelay = 0;
    Ease fadeOutEase = Ease::InBack;

    bool scaleIn = false;
    Vec3 scaleInFrom;
    float scaleInTime = kDefaultTime;
    float scaleInDelay = 0;
    float afterScaleInDelay = 0;
    Ease scaleInEase = Ease::OutBack;

    bool scaleOut = false;
    /// Reaches `scaleOutTo` in half the time and comes back.
    bool scaleOutPop = false;
    Vec3 scaleOutTo;
    float scaleOutTime = kDefaultTime;
    float scaleOutDelay = 0;
    float afterScaleOutDelay = 0;
    Ease scaleOutEase = Ease::InBack;

    /// How long before the end of In the `afterInParticleSystems` start.
    float particleTimeAdjust = 0;
    std::vector<Ref<ParticleSystem>> afterInParticleSystems;
    std::vector<Ref<ParticleSystem>> onStartParticleSystems;
    ActionList afterInAction;
    /// The wait before the first cycle of the idle loop.
    float delayIdle = 0;

    void OnEnable() override;
    void Register() override;

    bool HasOut() const override { return moveOut || scaleOut || fadeOut; }
    bool HasIn() const override { return moveIn || scaleIn || fadeIn; }
    void ResetAnimation(bool setActive) override;
    void SetAtAnimationIn(bool setActive) override;

protected:
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_Out() override;
    Routine ThisDoAnimate_InThenOut() override;
    Routine ThisDoAnimate_InThenOutIdle() override;

private:
    void ResetPosition();
    std::optional<Vec3> FindAnchor(LocationEnum location) const;

    void BeginIn(WhenSoundStart soundMoment);
    void StartMoveIn(WhenSoundStart soundMoment);
    void StartScaleIn(WhenSoundStart soundMoment);
    void StartFadeIn(WhenSoundStart soundMoment);
    Routine PlayOut(bool pop);
    void StartOutTweens(bool pop);
    Routine HandOverToNext();
    Tween MoveTo(Vec3 position, float time);
    float InDuration() const;
    float OutDuration() const;

    void PlayInSound() const;
    void PlayInSoundAfter(float delay);
    void RestartParticles() const;
    void PlayAfterInParticlesAfter(float delay);

    Vec3 _startPos;
    Vec3 _startScale{1};
    FadeTarget _fadeTarget;
    float _startAlpha = 0;

    DESCRIBE(RxAnimator, BaseRxAnimator, startOnEnable, moveIn, moveInType, moveInFrom, locationEnumIn, moveInTime,
             moveInDelay, afterMoveInDelay, moveInEase, moveOut, moveOutType, locationEnumOut, moveOutTo, moveOutTime,
             moveOutDelay, afterMoveOutDelay, moveOutEase, fadeIn, turnOffRaycast, fadeInFrom, fadeInTime, fadeInDelay,
             afterFadeInDelay, fadeInEase, fadeOut, fadeOutTo, fadeOutTime, fadeOutDelay, afterFadeOutDelay,
             fadeOutEase, scaleIn, scaleInFrom, scaleInTime, scaleInDelay, afterScaleInDelay, scaleInEase, scaleOut,
             scaleOutPop, scaleOutTo, scaleOutTime, scaleOutDelay, afterScaleOutDelay, scaleOutEase, particleTimeAdjust,
             afterInParticleSystems, onStartParticleSystems, afterInAction, delayIdle)
};

}  // namespace hearthline
