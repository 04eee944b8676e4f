#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

namespace hearthline {

// Space is left-handed: x right, y up, z forward. Angles are degrees. GLM is set up so that a
// default vector is zero and a default rotation is the identity.
using Vec2 = glm::vec2;
using IntVec2 = glm::ivec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// An axis-aligned rectangle given by its lower left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5F; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// A half-line with a direction of length one.
struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float fraction) {
    return from + (to - from) * fraction;
}

template <class T>
T Lerp(const T& from, const T& to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}

/// How much of `duration` has passed, from 0 to 1; a duration of 0 or less is over at once.
inline float Progress(float elapsed, float duration) {
    return duration > 0 ? Clamp01(elapsed / duration) : 1.0F;
}

/// The vector at length one, or zero when it is too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    constexpr float kShortest = 1e-5F;
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : Vector(0);
}

template <class Vector>
Vector MoveTowards(const Vector& from, const Vector& to, float maxDistance) {
    const float distance = glm::length(to - from);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

/// The whole part of a real, held within the range of `int`; not-a-number gives 0.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);
/// `a + b`, held within the range of `int`.
int SaturatingAdd(int a, int b);

/// The rotation about z, then x, then y by these angles.
Quat Euler(Vec3 degrees);
/// The angles that `Euler` turns into this rotation, each from 0 up to 360.
Vec3 ToEulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +z along `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
float AngleBetween(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace hearthline
