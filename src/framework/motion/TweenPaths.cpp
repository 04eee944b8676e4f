/*
 * Moves transforms along lists of steps and reports timed progress, as coroutines. One kind of
 * path builds a library tween for each step and waits for it; the other sets the position itself
 * frame by frame. Both run their steps strictly one after another, and take the list by value so
 * that the coroutine still owns it after each suspension.
 */
#include "framework/motion/TweenPaths.h"

#include "framework/motion/Space.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

namespace hearthline::QuorlExtensions {

namespace {

Space SpaceOf(bool isLocal) {
    return isLocal ? Space::Self : Space::World;
}

// A speed of 0 or less gives 0 instead of a division by zero; a distance of 10 at speed 4 gives
// 2.5 seconds.
float TravelTime(Vec2 from, Vec2 to, float speed) {
    return speed > 0 ? glm::distance(from, to) / speed : 0;
}

Tween StartStep(Transform& target, const EasedTweenEnumeratorData& step) {
    const float duration = TravelTime(PositionIn(SpaceOf(step.IsLocal), target), step.To, step.Speed);
    const Tween move = (step.IsLocal ? Tweens::LocalMove : Tweens::Move)(target, step.To, duration);
    return move.SetEase(step.Ease).SetDelay(std::max(step.DelayBefore, 0.0F)).OnUpdate(step.OnUpdate);
}

Routine RunStep(Transform& target, const RxTweenEnumeratorData& step) {
    const Space space = SpaceOf(step.IsLocal);
    SetPositionIn(space, target, Vec3(step.From, 0));
    if (step.DelayBefore > 0) co_await Seconds(step.DelayBefore);

    // Read after the delay, so the step starts from wherever the target is by then, even if
    // something moved it away from `From`.
    const Vec2 start = PositionIn(space, target);
    const float duration = step.UseSpeed ? TravelTime(start, step.To, step.Speed) : step.Duration;
    // With a duration of 0.5 and frames of 0.2 seconds the fractions are 0, 0.4 and 0.8. A
    // duration of 0 skips the loop, so the division is never by zero.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const float fraction = elapsed / duration;
        const float progress = step.UseCurve ? step.Curve.Evaluate(fraction) : Eased(step.Ease, fraction);
        SetPositionIn(space, target, Vec3(Lerp(start, step.To, progress), 0));
        if (step.OnUpdate) step.OnUpdate();
        co_await NextFrame();
    }

    // The loop stops short of fraction 1, and a curve may end elsewhere, so the exact end is set
    // here.
    SetPositionIn(space, target, Vec3(step.To, 0));
    if (step.OnUpdate) step.OnUpdate();
    if (step.OnFinish) step.OnFinish();
}

}  // namespace

Routine EasedTweenPath(Transform& target, std::vector<EasedTweenEnumeratorData> steps) {
    for (const EasedTweenEnumeratorData& step : steps) {
        const Subscription move = StartStep(target, step).Lifetime();
        co_await move;
        if (step.DelayAfter > 0) co_await Seconds(step.DelayAfter);
        if (step.OnFinish) step.OnFinish();
    }
}

Routine RxTweenPath(std::vector<RxTweenEnumeratorData> steps) {
    for (const RxTweenEnumeratorData& step : steps) co_await RunStep(*step.Target, step);
}

Routine TimeTweenEnumerator(float time, float delay, std::function<void(float)> onChange, bool invokeZeroOnStart) {
    if (invokeZeroOnStart) onChange(0);
    if (delay > 0) co_await Seconds(delay);
    if (!invokeZeroOnStart) onChange(0);
    co_await NextFrame();

    // With a `time` of 0.5 and frames of 0.2 seconds this reports 0.4, 0.8 and 1.2 before the
    // closing 1.
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Time::Delta();
        onChange(elapsed / time);
        co_await NextFrame();
    }
    onChange(1);
}

Observable<Unit> TimeTweenObservable(float time, float delay, std::function<void(float)> onChange,
                                     bool invokeZeroOnStart) {
    return FromRoutine(
        [=, report = std::move(onChange)] { return TimeTweenEnumerator(time, delay, report, invokeZeroOnStart); });
}

}  // namespace hearthline::QuorlExtensions
