/*
 * Plays a list of steps in order, waiting for each step's motion and delays before the next
 * begins. Starting by number selects the list, and `Animator_In` swaps the running subscription
 * for a new one. Each pass walks the list through `RunStep`, which hands the step to `Perform` to
 * be turned into a tween or an immediate change.
 */
#include "animation/animators/RxSequenceAnimator.h"

#include "animation/effects/BooleanActionScripts.h"
#include "platform/core/Errors.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

namespace hearthline {
namespace {

// The conjugate of a unit quaternion is its inverse, so this removes the parent's turn: under a
// parent at 30 degrees about z, a world angle of 90 becomes a local 60.
Quat LocalRotationFor(const Transform& transform, Quat worldRotation) {
    const Ref<Transform> parent = transform.Parent();
    return parent ? glm::conjugate(parent->Rotation()) * worldRotation : worldRotation;
}

}  // namespace

void RxSequenceAnimator::StartAction(int action) {
    // Set before the start, because the run picks its list and its delay by this number.
    _action = action;
    StartAction();
}

void RxSequenceAnimator::Animator_In() {
    CheckRegister();
    tween.Dispose();
    tween = IO_AnimatorIn().Subscribe().UntilDisabled(*this);
}

Routine RxSequenceAnimator::ThisDoAnimate_In() {
    do {
        const std::int64_t firstFrame = Time::Frame();
        // The list is picked once per pass, so a new `_action` reaches the steps at the next pass.
        // The list must not be resized meanwhile, as the loop keeps iterators into it across
        // waits.
        for (const RxSequenceNode& step : CurrentSequences()) co_await RunStep(step);

        if (CurrentDelay() > 0) co_await Seconds(CurrentDelay());
        // A pass without any wait, such as one of `SetPosition` steps with no delays, would
        // otherwise repeat forever within a single frame.
        if (Loop && Time::Frame() == firstFrame) co_await NextFrame();
    } while (Loop);
}

// Takes the step by value, so that the suspended routine owns its copy.
Routine RxSequenceAnimator::RunStep(RxSequenceNode step) {
    if (step.DelayBefore > 0) co_await Seconds(step.DelayBefore);
    const Subscription motion = Perform(step);
    co_await motion;
    if (step.DelayAfter > 0) co_await Seconds(step.DelayAfter);
}

Subscription RxSequenceAnimator::Perform(const RxSequenceNode& step) {
    Transform& transform = GetTransform();
    switch (step.Action) {
        case RxSequenceAction::Move: return Tweens::LocalMove(transform, step.Position, step.Time).Lifetime();
        case RxSequenceAction::ScaleTo: return Tweens::Scale(transform, step.Position, step.Time).Lifetime();
        case RxSequenceAction::RotateTo:
            return Tweens::LocalRotate(transform, LocalRotationFor(transform, Euler(step.Position)), step.Time)
                .Lifetime();
        case RxSequenceAction::MoveToCustomPoint:
            return Tweens::Move(transform, At(ScriptCustomPoint, step.TargetIndex), step.Time).Lifetime();
        case RxSequenceAction::EnableTrue: At(Targets, step.TargetIndex)->SetActive(true); return {};
        case RxSequenceAction::EnableFalse: At(Targets, step.TargetIndex)->SetActive(false); return {};
        case RxSequenceAction::TriggerActionTrue: At(Scripts, step.TargetIndex)->StartAction(true); return {};
        case RxSequenceAction::TriggerActionFalse: At(Scripts, step.TargetIndex)->StartAction(false); return {};
        case RxSequenceAction::SetPosition: transform.SetLocalPosition(step.Position); return {};
    }
    // Every named action returns above, so only a number outside the enum gets here.
    throw ArgumentOutOfRangeError("Action");
}

}  // namespace hearthline
