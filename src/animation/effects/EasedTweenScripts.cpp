/*
 * Moves objects with tweens, either sliding a rectangle along one axis to and from its recorded
 * place or swinging an object between two points.
 */
#include "animation/effects/EasedTweenScripts.h"

#include "platform/tween/Tween.h"

namespace hearthline {

void EasedTweenAnimationScript::OnEnable() {
    if (tweenOnEnable) TweenIn();
}

void EasedTweenAnimationScript::ResetIn() {
    // Recorded once only, because on later calls the rectangle may be at the hidden place or in
    // mid-slide.
    if (!std::exchange(_loaded, true)) _position = rectTransform->AnchoredPosition();

    Vec2 hidden = _position;
    hidden[Axis()] = dataIn.positionValue;
    rectTransform->SetAnchoredPosition(hidden);
}

void EasedTweenAnimationScript::TweenIn() {
    ResetIn();
    SlideTo(_position[Axis()], dataIn);
}

void EasedTweenAnimationScript::SlideTo(float coordinate, const EasedTweenMoveData& slide) const {
    // Both lambdas copy the reference and the axis, as the tween calls them after this method has
    // returned.
    const auto get = [rect = rectTransform, axis = Axis()] { return rect->AnchoredPosition()[axis]; };
    const auto set = [rect = rectTransform, axis = Axis()](float value) {
        // Read anew for each write, so that movement on the other axis is kept.
        Vec2 position = rect->AnchoredPosition();
        position[axis] = value;
        rect->SetAnchoredPosition(position);
    };
    Tweens::To(*rectTransform, get, set, coordinate, slide.duration).SetDelay(slide.delay).SetEase(slide.ease);
}

void EasedTweenOnEnable::StartTween() {
    // With no time to move, the object simply rests at `to`; otherwise it must stand at `from`
    // before the tween starts.
    GetTransform().SetLocalPosition(Vec3(time > 0 ? from : to, 0));
    if (time <= 0) return;
    Tweens::LocalMove(GetTransform(), Vec3(to, 0), time)
        .SetEase(ease)
        .SetLoops(Tween::kForever, LoopType::BackAndForth);
}

void EasedTweenOnEnable::StopTween() {
    Tweens::KillAll(GetTransform());
}

}  // namespace hearthline
