/*
 * Plays move, scale and fade as tweens that run side by side, and waits for them by computed
 * duration rather than by watching them. Register records the shown pose, a reset writes the
 * hidden one, In tweens back to the record and Out tweens to the Out values. BeginIn and PlayOut
 * are the shared halves from which the In, Out, In-then-Out and idle routines are built. The wait
 * and the tweens use the same channel settings, so a change to the timing of one has to be made in
 * the other.
 */
#include "animation/RxAnimator.h"

#include "animation/Placement.h"
#include "animation/audio/RxAudioManager.h"
#include "framework/helpers/Hierarchy.h"
#include "framework/timing/Timers.h"
#include "game/hud/LocationManager.h"
#include "platform/core/Time.h"
#include "platform/render/drawables/ParticleSystem.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {

namespace {

bool MovesObject(AnimatorMoveType type) {
    return type == AnimatorMoveType::SpecificPosition || type == AnimatorMoveType::LocationManager;
}

/// The wait after a channel counts even when the channel is off.
float ChannelDuration(bool isOn, float time, float delay, float delayAfter) {
    // With time 0.5, delay 0.2 and delayAfter 0.1, a channel takes 0.8 seconds when on and 0.1
    // when off.
    return (isOn ? time + delay : 0) + delayAfter;
}

/// The tween's target may outlive the animator, whose sounds and switches its completion uses.
Tween Timed(RxAnimator& animator, const Tween& tween, float delay, Ease ease) {
    tween.Lifetime().AddTo(animator);
    // The routines wait in real seconds, so the tweens must run on real time too. On game time, a
    // pause would let the wait end before the tween had moved.
    return tween.SetDelay(delay).SetEase(ease).OnRealTime();
}

}  // namespace

void RxAnimator::OnEnable() {
    if (startOnEnable) Animator_In();
}

void RxAnimator::Register() {
    BaseRxAnimator::Register();
    // Whatever pose the object has at this moment becomes the one that In returns to, so nothing
    // may move, scale or fade it earlier.
    _startPos = Placement::Of(*this);
    _startScale = GetTransform().LocalScale();
    // Without a fade channel the target stays empty, and the later alpha calls on it do nothing.
    if (fadeIn || fadeOut) {
        _fadeTarget = FadeTarget(Object());
        _startAlpha = _fadeTarget.Alpha();
    }
    // This comes after the pose is recorded. BeginIn shows the object again.
    if (HasIn()) SetShown(false);
}

void RxAnimator::ResetAnimation(bool setActive) {
    // The base call registers the animator if needed, which fills the recorded pose used below.
    BaseRxAnimator::ResetAnimation(setActive);
    State = RxAnimatorState::Reset;
    _fadeTarget.KillTweens();

    ResetPosition();
    // A channel that only has an Out goes back to its recorded value, so that Out has a way to go.
    // A channel with neither is left alone.
    if (scaleIn || scaleOut) GetTransform().SetLocalScale(scaleIn ? scaleInFrom : _startScale);
    if (fadeIn || fadeOut) _fadeTarget.SetAlpha(fadeIn ? fadeInFrom : _startAlpha);
    if (fadeIn && turnOffRaycast) _fadeTarget.SetCatchesPointer(false);
    QuorlExtensions::SetActive(onStartParticleSystems, false);
}

void RxAnimator::SetAtAnimationIn(bool setActive) {
    BaseRxAnimator::SetAtAnimationIn(setActive);
    State = RxAnimatorState::Idle;
    _fadeTarget.KillTweens();

    Placement::Set(*this, _startPos);
    GetTransform().SetLocalScale(_startScale);
    _fadeTarget.SetAlpha(_startAlpha);
    RestartParticles();
}

Routine RxAnimator::ThisDoAnimate_In() {
    CheckRegister();
    RestartParticles();
    co_await RealSeconds(DelayBeforeIn);

    BeginIn(WhenSoundStartIn);
    // With a duration of 0.8 and a particleTimeAdjust of 0.2, these particles start 0.6 seconds
    // after In begins.
    PlayAfterInParticlesAfter(InDuration() - particleTimeAdjust);
    co_await RealSeconds(InDuration());

    EndMotion(RxAnimatorState::Idle);
    // Busy is already false here, so an action that asks IsAnimating sees a finished motion.
    InvokeAll(afterInAction);
}

Routine RxAnimator::ThisDoAnimate_Out() {
    CheckRegister();
    // Only a separate Out can pop. The In-then-Out routines pass false and end at scaleOutTo.
    co_await PlayOut(scaleOutPop);
    EndMotion(RxAnimatorState::Reset);
}

Routine RxAnimator::ThisDoAnimate_InThenOut() {
    // DoAnimate_InThenOut does not reset, so the next animator is put into its hidden pose now and
    // keeps it until its turn.
    if (NextInThenOut) NextInThenOut->ResetAnimation(false);
    CheckRegister();
    RestartParticles();
    co_await RealSeconds(DelayBeforeIn);

    // BeginIn sets Busy only if there is an In channel. Without this line, an animator that only
    // has an Out would not count as busy until PlayOut.
    Busy.Set(true);
    BeginIn(WhenSoundStart::OnStartAnim);
    co_await RealSeconds(InDuration());

    co_await PlayOut(false);
    EndMotion(RxAnimatorState::Reset);
    // The routine ends when the next animator's whole In-then-Out has ended, so a chain can be
    // awaited as one, although Busy is already false for this link.
    co_await HandOverToNext();
}

Routine RxAnimator::ThisDoAnimate_InThenOutIdle() {
    if (NextInThenOut) NextInThenOut->ResetAnimation(false);
    CheckRegister();
    co_await RealSeconds(delayIdle);

    while (true) {
        const std::int64_t firstFrame = Time::Frame();
        ResetAnimation(false);
        RestartParticles();
        co_await RealSeconds(DelayBeforeIn);

        BeginIn(WhenSoundStartIn);
        co_await RealSeconds(InDuration());

        co_await PlayOut(false);
        co_await HandOverToNext();
        // A cycle whose delays and durations are all 0 could end in the frame in which it began.
        // Waiting one frame keeps such a loop from running on without giving the frame back.
        if (Time::Frame() == firstFrame) co_await NextFrame();
    }
}

void RxAnimator::ResetPosition() {
    if (moveIn && moveInType == AnimatorMoveType::SpecificPosition) {
        Placement::Set(*this, moveInFrom);
    } else if (moveIn && moveInType == AnimatorMoveType::LocationManager) {
        // If no anchor is found, the object stays where it is.
        if (const std::optional<Vec3> anchor = FindAnchor(locationEnumIn)) GetTransform().SetLocalPosition(*anchor);
    } else if (!moveIn && moveOut && MovesObject(moveOutType)) {
        Placement::Set(*this, _startPos);
    }

    if (moveOut && moveOutType == AnimatorMoveType::LocationManager) {
        // Each reset looks the anchor up again and overwrites moveOutTo. A failed lookup keeps the
        // value from before.
        moveOutTo = FindAnchor(locationEnumOut).value_or(moveOutTo);
    }
}

std::optional<Vec3> RxAnimator::FindAnchor(LocationEnum location) const {
    const Ref<LocationManager> anchors = ScreenRoot() ? ScreenRoot()->GetLocationManager() : nullptr;
    if (!anchors) return std::nullopt;
    // The result is relative to the parent, so the object must have one when a location manager
    // exists.
    return anchors->GetRelativeLocalPosition(location, *GetTransform().Parent());
}

void RxAnimator::BeginIn(WhenSoundStart soundMoment) {
    if (soundMoment == WhenSoundStart::OnStartAnim) PlayInSound();
    SetShown(true);
    if (HasIn()) BeginMotion(RxAnimatorState::MovingIn);

    if (moveIn && MovesObject(moveInType)) StartMoveIn(soundMoment);
    if (scaleIn) StartScaleIn(soundMoment);
    if (fadeIn) StartFadeIn(soundMoment);
}

void RxAnimator::StartMoveIn(WhenSoundStart soundMoment) {
    // The tween waits out moveInDelay before it moves, and the sound waits equally long to
    // coincide with it.
    if (soundMoment == WhenSoundStart::OnStartMove) PlayInSoundAfter(moveInDelay);
    const Tween tween = Timed(*this, MoveTo(_startPos, moveInTime), moveInDelay, moveInEase);
    if (soundMoment == WhenSoundStart::OnFinishMove) tween.OnComplete([this] { PlayInSound(); });
}

void RxAnimator::StartScaleIn(WhenSoundStart soundMoment) {
    if (soundMoment == WhenSoundStart::OnStartScale) PlayInSoundAfter(scaleInDelay);
    const Tween tween =
        Timed(*this, Tweens::Scale(GetTransform(), _startScale, scaleInTime), scaleInDelay, scaleInEase);
    if (soundMoment == WhenSoundStart::OnFinishScale) tween.OnComplete([this] { PlayInSound(); });
}

void RxAnimator::StartFadeIn(WhenSoundStart soundMoment) {
    if (soundMoment == WhenSoundStart::OnStartFade) PlayInSoundAfter(fadeInDelay);
    // Without a target there is no tween, and so no completion for OnFinishFade to play its sound.
    if (!_fadeTarget) return;

    Timed(*this, _fadeTarget.FadeTo(_startAlpha, fadeInTime), fadeInDelay, fadeInEase).OnComplete([this, soundMoment] {
        if (turnOffRaycast) _fadeTarget.SetCatchesPointer(true);
        if (soundMoment == WhenSoundStart::OnFinishFade) PlayInSound();
    });
}

// Without an Out channel this still waits, for DelayBeforeOut and the longest of the after-delays,
// then plays its part in hiding the object through SetShown.
Routine RxAnimator::PlayOut(bool pop) {
    co_await RealSeconds(DelayBeforeOut);
    RxAudioManager::Play(AnimOutClip, 1);
    RxAudioManager::Play(AnimOutSound);

    if (HasOut()) {
        BeginMotion(RxAnimatorState::MovingOut);
        co_await NextFrame();
    }
    StartOutTweens(pop);
    co_await RealSeconds(OutDuration());
    SetShown(false);
}

void RxAnimator::StartOutTweens(bool pop) {
    if (moveOut && MovesObject(moveOutType)) Timed(*this, MoveTo(moveOutTo, moveOutTime), moveOutDelay, moveOutEase);

    if (scaleOut) {
        // A pop with scaleOutTime 0.5 makes two passes of 0.25 seconds, so the total still matches
        // OutDuration.
        const int passes = pop ? 2 : 1;
        const Tween tween = Tweens::Scale(GetTransform(), scaleOutTo, scaleOutTime / static_cast<float>(passes));
        Timed(*this, tween.SetLoops(passes, LoopType::BackAndForth), scaleOutDelay, scaleOutEase);
    }

    if (fadeOut && _fadeTarget) {
        if (turnOffRaycast) _fadeTarget.SetCatchesPointer(false);
        Timed(*this, _fadeTarget.FadeTo(fadeOutTo, fadeOutTime), fadeOutDelay, fadeOutEase);
    }
}

Routine RxAnimator::HandOverToNext() {
    QuorlExtensions::SetActive(onStartParticleSystems, false);
    if (NextInThenOut) co_await NextInThenOut->DoAnimate_InThenOut();
}

Tween RxAnimator::MoveTo(Vec3 position, float time) {
    const Ref<RectTransform> rect = GetRectTransform();
    return rect ? Tweens::AnchoredMove(*rect, position, time) : Tweens::LocalMove(GetTransform(), position, time);
}

float RxAnimator::InDuration() const {
    // The channels overlap, so the longest one decides: 0.8 for the move and 0.5 for the fade give
    // 0.8.
    return std::max({ChannelDuration(moveIn, moveInTime, moveInDelay, afterMoveInDelay),
                     ChannelDuration(scaleIn, scaleInTime, scaleInDelay, afterScaleInDelay),
                     ChannelDuration(fadeIn, fadeInTime, fadeInDelay, afterFadeInDelay)});
}

float RxAnimator::OutDuration() const {
    return std::max({ChannelDuration(moveOut, moveOutTime, moveOutDelay, afterMoveOutDelay),
                     ChannelDuration(scaleOut, scaleOutTime, scaleOutDelay, afterScaleOutDelay),
                     ChannelDuration(fadeOut, fadeOutTime, fadeOutDelay, afterFadeOutDelay)});
}

void RxAnimator::PlayInSound() const {
    RxAudioManager::Play(AnimInClip, 1);
    RxAudioManager::Play(AnimInSound);
}

void RxAnimator::PlayInSoundAfter(float delay) {
    // The lambda holds a bare this, so the timer is tied to the animator and must not outlast it.
    QuorlExtensions::Timer(delay, [this] { PlayInSound(); }).AddTo(*this);
}

void RxAnimator::RestartParticles() const {
    for (const Ref<ParticleSystem>& particles : onStartParticleSystems) {
        particles->Object().SetActive(true);
        particles->Stop();
        particles->Play();
    }
}

void RxAnimator::PlayAfterInParticlesAfter(float delay) {
    for (const Ref<ParticleSystem>& particles : afterInParticleSystems) {
        // The timer uses only the particle system and is tied to that, not to the animator.
        QuorlExtensions::Timer(delay, [particles] {
            particles->Object().SetActive(true);
            particles->Play();
        }).AddTo(*particles);
    }
}

}  // namespace hearthline
