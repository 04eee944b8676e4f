/*
 * Converts reals to int without overflow and moves between Euler angles, axes and quaternions. The
 * rounding functions and SaturatingAdd all end in TruncateToInt. The rotation functions take and
 * give degrees, going to radians just around the trigonometric calls.
 */
#include "platform/core/Math.h"

#include <limits>

namespace hearthline {
namespace {

constexpr float kFullTurn = 360;

float WrapDegrees(float radians) {
    // Rounding leaves tiny negative angles, which would wrap to a full turn.
    constexpr float kNegligible = 1e-4F;
    const float degrees = glm::degrees(radians);
    // An angle of -90 becomes 270, while -0.00005 becomes 0.
    return degrees < -kNegligible ? degrees + kFullTurn : std::max(degrees, 0.0F);
}

}  // namespace

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Not-a-number is caught first because clamp would let it through to an undefined cast; 3e9
    // gives 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int SaturatingAdd(int a, int b) {
    return TruncateToInt(static_cast<double>(a) + b);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEulerAngles(Quat rotation) {
    constexpr float kUpright = 0.999999F;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can push the sine past 1, where asin gives not-a-number.
    const float sineX = std::clamp(-axes[2].y, -1.0F, 1.0F);
    const float x = WrapDegrees(std::asin(sineX));
    // Looking straight up or down, y and z turn about the same axis, and y takes it all.
    if (std::abs(sineX) > kUpright) return {x, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {x, WrapDegrees(std::atan2(axes[2].x, axes[2].z)), WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3() ? Quat() : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // With forward along up the cross product vanishes, so a fixed axis serves instead: forward
    // (0, 1, 0) takes kRight.
    if (x == Vec3()) x = std::abs(z.x) < std::abs(z.y + z.z) ? kRight : -kForward;
    const Vec3 y = glm::normalize(glm::cross(z, x));
    return glm::quat_cast(glm::mat3(glm::cross(y, z), y, z));
}

float AngleBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0F)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // For rotations 90 degrees apart and a limit of 30, slerp goes a third of the way.
    return angle <= maxDegrees || angle == 0 ? to : glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace hearthline
