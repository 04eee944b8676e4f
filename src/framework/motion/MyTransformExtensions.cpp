/*
 * Moves a transform in a straight line, a step each frame, in world or local space. The routines
 * and their observable forms all end in `MoveIn`, which fixes the start point and the duration
 * before its first step.
 */
#include "framework/motion/MyTransformExtensions.h"

#include "framework/motion/Space.h"
#include "platform/core/Time.h"

namespace hearthline::MyTransformExtensions {

namespace {

Routine MoveIn(Transform& transform, Space space, Vec3 destination, float speed, std::optional<Curve> curve) {
    const Vec3 start = PositionIn(space, transform);
    // A larger `speed` is a slower move: from (0, 0) to (3, 4) the distance is 5, so 0.5 gives 2.5
    // seconds. A difference in z adds no time, and where x and y already match, the loop is
    // skipped and the destination is set at once.
    const float duration = glm::distance(Vec2(start), Vec2(destination)) * speed;

    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        const float fraction = elapsed / duration;
        SetPositionIn(space, transform, Lerp(start, destination, curve ? curve->Evaluate(fraction) : fraction));
        co_await EndOfFrame();
    }
    // The last step can pass a fraction of 1, and a curve need not end at 1, so the exact end is
    // set here.
    SetPositionIn(space, transform, destination);
}

}  // namespace

Routine RxMove(Transform& transform, Vec3 destination, float speed, std::optional<Curve> curve) {
    return MoveIn(transform, Space::World, destination, speed, std::move(curve));
}

Routine RxLocalMove(Transform& transform, Vec3 destination, float speed, std::optional<Curve> curve) {
    return MoveIn(transform, Space::Self, destination, speed, std::move(curve));
}

Observable<Unit> RxMoveAsObservable(Ref<Transform> transform, Vec3 destination, float speed) {
    // The lambda holds copies, because it can run after this function has returned; the `Ref` is
    // dereferenced only then.
    return FromRoutine([=] { return RxMove(*transform, destination, speed); });
}

Observable<Unit> RxLocalMoveAsObservable(Ref<Transform> transform, Vec3 destination, float speed) {
    return FromRoutine([=] { return RxLocalMove(*transform, destination, speed); });
}

Vec3 SetLocalX(Transform& transform, float x) {
    transform.SetLocalPosition({x, transform.LocalPosition().y, 0});
    return transform.LocalPosition();
}

Vec3 SetLocalY(Transform& transform, float y) {
    transform.SetLocalPosition({transform.LocalPosition().x, y, 0});
    return transform.LocalPosition();
}

}  // namespace hearthline::MyTransformExtensions
