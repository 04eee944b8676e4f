#pragma once

#include "platform/core/Math.h"

#include <vector>

namespace hearthline {

struct Keyframe;

namespace QuorlExtensions {

/// A point of the board seen from above.
inline Vec2 CopyXZ(Vec3 vec) {
    return {vec.x, vec.z};
}

inline Vec2 CenterOfVector(Vec2 from, Vec2 to) {
    return (from + to) * 0.5F;
}

/// The midpoint on the drawing plane: z is dropped.
inline Vec3 CenterOfVector(Vec3 from, Vec3 to) {
    return {CenterOfVector(Vec2(from), Vec2(to)), 0};
}

}  // namespace QuorlExtensions

namespace MyVectorExtensions {

/// The Euler angles of the reversed vector's direction on the drawing plane.
Vec3 Angle(Vec2 vector);

/// The average; zero for an empty list.
Vec3 CenterOfVectors(const std::vector<Vec3>& vectors);

inline Vec3 RemoveZ(Vec3 vector) {
    return {vector.x, vector.y, 0};
}

inline Vec3 RemoveY(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace MyVectorExtensions

namespace MathematicsExtensions {

/// The first of the nearest positions; `root` itself when there are none.
Vec2 GetNearestPosition(Vec2 root, const std::vector<Vec2>& positions);

/// The cubic between two keys of a curve, for `t` from 0 to 1.
float Evaluate(float t, const Keyframe& keyframe0, const Keyframe& keyframe1);

}  // namespace MathematicsExtensions

}  // namespace hearthline
