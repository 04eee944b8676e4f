#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Curve.h"

#include <optional>

namespace hearthline::MyTransformExtensions {

/// A straight move that takes `speed` seconds for each unit of distance in x and y.
Routine RxMove(Transform& transform, Vec3 destination, float speed, std::optional<Curve> curve = std::nullopt);
Routine RxLocalMove(Transform& transform, Vec3 destination, float speed, std::optional<Curve> curve = std::nullopt);

Observable<Unit> RxMoveAsObservable(Ref<Transform> transform, Vec3 destination, float speed);
Observable<Unit> RxLocalMoveAsObservable(Ref<Transform> transform, Vec3 destination, float speed);

/// These also set the local z to 0, and give the new position.
Vec3 SetLocalX(Transform& transform, float x);
Vec3 SetLocalY(Transform& transform, float y);

}  // namespace hearthline::MyTransformExtensions
