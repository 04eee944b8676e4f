#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <functional>
#include <vector>

namespace hearthline {

class Canvas;

namespace QuorlExtensions {

/// Where the main camera shows a point of the world, in the local space of a canvas; z is 0.
Vec3 WorldToUISpace(const Canvas& parentCanvas, Vec3 worldPos);

/// The pointer, or another screen point, on the drawing plane of the main camera.
Vec3 GetMousePostionInWorld();
Vec3 GetMousePostionInWorld(Vec2 mouseInput);
/// The pointer's place in the world, snapped to the grid of the brick boards.
Vec3 GetMousePosition();

/// The objects whose flat colliders contain the point, the nearest first.
std::vector<Ref<SceneObject>> ObjectsAt(Vec2 position);

template <class T>
Ref<T> AcceptedComponent(const SceneObject& object, const std::function<bool(const T&)>& predicate) {
    const Ref<T> component = object.GetComponent<T>();
    return component && (!predicate || predicate(*component)) ? component : nullptr;
}

/// The first `T` at the point that the predicate, if there is one, accepts.
template <class T>
Ref<T> RayCast(Vec2 position, const std::function<bool(const T&)>& predicate = nullptr) {
    for (const Ref<SceneObject>& hit : ObjectsAt(position)) {
        if (const Ref<T> component = AcceptedComponent(*hit, predicate)) return component;
    }
    return nullptr;
}

/// The same test on the nearest object only.
template <class T>
Ref<T> RayCastFirstHit(Vec2 position, const std::function<bool(const T&)>& predicate = nullptr) {
    const std::vector<Ref<SceneObject>> hits = ObjectsAt(position);
    return hits.empty() ? nullptr : AcceptedComponent(*hits.front(), predicate);
}

}  // namespace QuorlExtensions

}  // namespace hearthline
