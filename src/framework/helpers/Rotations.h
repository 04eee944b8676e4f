#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

// Angles here are degrees about z on the drawing plane. Directions count from +x, and a piece with
// no rotation heads along +y.

namespace hearthline {

namespace QuorlExtensions {

/// The direction from `current` to `target`, plus `addDegree`.
float GetRotateEulerZ(Vec2 current, Vec2 target, float addDegree = 0);
Quat GetRotateQuaternion(Vec2 current, Vec2 target, float addDegree = 0);
/// How far, from 0 to 180, a piece turned by `currentZ` must turn to head for the target.
float GetDistanceRotateEulerZ(Vec2 current, Vec2 target, float currentZ);

Vec3 ToEuler(Vec2 vector, float addDegree = 0);
/// The z and w of the rotation that looks along the direction with +z as up.
Quat ToQuaternion(Vec2 directionVector);

/// `current` turned by at most `maxDeltaDegree` towards the part of `target` that is about z.
Quat GetRotateTo(Quat current, Quat target, float maxDeltaDegree);
/// Turns a piece by at most `maxDegree` towards a position.
void RotateTo(Transform& rotateTransform, Vec2 targetPosition, float maxDegree);
/// These turn a piece about z so that its -y points at the target, or along the direction.
void RotateAt(Transform& tranform, const Transform& target);
void RotateAt(Transform& tranform, Vec3 localTarget);

/// The index of the nearest position within a cone of `limitAngle` around the heading of `current`.
/// A limit of 0 or less is no limit.
std::optional<int> IndexOfNearestInCone(Vec2 root, const std::vector<Vec2>& positions, Quat current, float limitAngle);

/// The rotation towards the nearest position within the cone; `current` when there is none.
Quat GetQuaternionToNearest(Vec2 root, const std::vector<Vec2>& positions, Quat current, float limitAngle = 0,
                            float addDegree = 0);

template <class T>
std::vector<Vec2> PositionsOf(const std::vector<Ref<T>>& components) {
    std::vector<Vec2> positions;
    positions.reserve(components.size());
    for (const Ref<T>& component : components) positions.emplace_back(component->GetTransform().Position());
    return positions;
}

template <class T>
Quat GetQuaternionToNearest(Vec2 root, const std::vector<Ref<T>>& components, Quat current, float limitAngle = 0,
                            float addDegree = 0) {
    return GetQuaternionToNearest(root, PositionsOf(components), current, limitAngle, addDegree);
}

/// The outcome of a search; with nothing found the position is the root's own.
template <class T>
struct NearestTarget {
    Ref<T> found;
    Vec2 nearestPosition;
    Quat quaternion;
};

template <class T>
NearestTarget<T> GetNearestPositions2(Vec2 root, const std::vector<Ref<T>>& components, Quat current,
                                      float limitAngle = 0, float addDegree = 0) {
    const std::vector<Vec2> positions = PositionsOf(components);
    const std::optional<int> index = IndexOfNearestInCone(root, positions, current, limitAngle);
    const Vec2 position = index ? positions[*index] : root;
    return {index ? components[*index] : Ref<T>(), position, GetRotateQuaternion(root, position, addDegree)};
}

}  // namespace QuorlExtensions

namespace MyQuaternionExtensions {

/// The angle about z, from 0 to 180, of the two rotations taken one after the other.
float GetDistanceZ(Quat quaternion1, Quat quaternion2);

}  // namespace MyQuaternionExtensions

}  // namespace hearthline
