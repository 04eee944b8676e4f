#pragma once

#include "framework/motion/EaseEnum.h"
#include "platform/scene/Component.h"
#include "platform/tween/Curve.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <vector>

namespace hearthline {

/// One step of a tweened path.
struct EasedTweenEnumeratorData {
    bool IsLocal = false;
    Vec3 To;
    /// Units a second, measured in x and y; a step without a speed takes no time.
    float Speed = 0;
    float DelayBefore = 0;
    float DelayAfter = 0;
    hearthline::Ease Ease = hearthline::Ease::Linear;
    std::function<void()> OnUpdate;
    std::function<void()> OnFinish;
};

/// One step of a path on the drawing plane that is worked out by hand each frame.
struct RxTweenEnumeratorData {
    Ref<Transform> Target;
    bool IsLocal = false;
    Vec2 From;
    Vec2 To;
    /// Takes the step's length from `Speed`, in units a second, instead of `Duration`.
    bool UseSpeed = false;
    float Speed = 0;
    float Duration = 0;
    float DelayBefore = 0;
    /// Not waited for.
    float DelayAfter = 0;
    bool UseCurve = false;
    EaseEnum Ease = EaseEnum::Linear;
    hearthline::Curve Curve;
    std::function<void()> OnUpdate;
    std::function<void()> OnFinish;
};

namespace QuorlExtensions {

Routine EasedTweenPath(Transform& target, std::vector<EasedTweenEnumeratorData> steps);
Routine RxTweenPath(std::vector<RxTweenEnumeratorData> steps);

/// Reports 0, then the share of `time` that has passed each frame, which may exceed 1 once, and last 1.
/// `invokeZeroOnStart` reports the 0 before the delay instead of after it.
Routine TimeTweenEnumerator(float time, float delay, std::function<void(float)> onChange,
                            bool invokeZeroOnStart = false);
Observable<Unit> TimeTweenObservable(float time, float delay, std::function<void(float)> onChange,
                                     bool invokeZeroOnStart = false);

}  // namespace QuorlExtensions

}  // namespace hearthline
