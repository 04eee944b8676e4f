/*
 * Turns directions on the drawing plane into angles and rotations, steers pieces towards targets
 * and picks the nearest target in a cone. Directions pass through `ToEuler`, except where a look
 * rotation is built and reduced to its part about z. Steering and the cone test both apply the
 * heading offset, so they agree on which way a piece faces.
 */
#include "framework/helpers/Rotations.h"

#include "platform/core/Errors.h"

namespace hearthline {

namespace {

constexpr float kFullTurn = 360;
/// From a direction to the rotation of a piece that heads that way.
constexpr float kHeadingOffset = -90;
// The search starts from this distance and accepts only smaller ones, so a position this far away
// or farther is never found.
constexpr float kFarthest = 2147483648.0F;

float ShorterWayRound(float degrees) {
    // The remainder lies between -180 and 180, so the result is at most 180: 350 gives -10 and
    // then 10.
    return std::abs(std::remainder(degrees, kFullTurn));
}

// The result is generally no longer of unit length; callers that need a pure rotation normalize
// it.
Quat PartAboutZ(Quat rotation) {
    rotation.x = 0;
    rotation.y = 0;
    return rotation;
}

}  // namespace

namespace QuorlExtensions {

float GetRotateEulerZ(Vec2 current, Vec2 target, float addDegree) {
    return ToEuler(target - current, addDegree).z;
}

Quat GetRotateQuaternion(Vec2 current, Vec2 target, float addDegree) {
    return Euler(ToEuler(target - current, addDegree));
}

float GetDistanceRotateEulerZ(Vec2 current, Vec2 target, float currentZ) {
    // For a target straight along +x the wanted angle is 0 - 90 = -90. A piece at 0 is therefore
    // 90 away, and one at 270 differs by -360, which is 0.
    return ShorterWayRound(GetRotateEulerZ(current, target, kHeadingOffset) - currentZ);
}

Vec3 ToEuler(Vec2 vector, float addDegree) {
    // A zero vector counts as direction 0, so coinciding points give just `addDegree`.
    return {0, 0, glm::degrees(std::atan2(vector.y, vector.x)) + addDegree};
}

Quat ToQuaternion(Vec2 directionVector) {
    return PartAboutZ(LookRotation(Vec3(directionVector, 0), kForward));
}

Quat GetRotateTo(Quat current, Quat target, float maxDeltaDegree) {
    return RotateTowards(current, glm::normalize(PartAboutZ(target)), maxDeltaDegree);
}

void RotateTo(Transform& rotateTransform, Vec2 targetPosition, float maxDegree) {
    const Quat wanted = GetRotateQuaternion(rotateTransform.Position(), targetPosition, kHeadingOffset);
    rotateTransform.SetRotation(GetRotateTo(rotateTransform.Rotation(), wanted, maxDegree));
}

void RotateAt(Transform& tranform, const Transform& target) {
    RotateAt(tranform, target.Position() - tranform.Position());
}

// Despite its name, `localTarget` is a direction, not a position: the other overload passes the
// difference of two positions.
void RotateAt(Transform& tranform, Vec3 localTarget) {
    tranform.SetRotation(glm::normalize(PartAboutZ(LookRotation(localTarget, kForward))));
}

std::optional<int> IndexOfNearestInCone(Vec2 root, const std::vector<Vec2>& positions, Quat current, float limitAngle) {
    // A limit of a full turn or more also switches the cone test off.
    const bool isLimited = limitAngle > 0 && limitAngle < kFullTurn;
    const float currentZ = ToEulerAngles(current).z;

    std::optional<int> nearest;
    float best = kFarthest;
    for (int i = 0; i < SizeOf(positions); ++i) {
        const float distance = glm::distance(root, positions[i]);
        // The strict comparison keeps the earlier of two equally near positions, and skips the
        // angle work for those that cannot win.
        if (distance >= best) continue;
        // The limit is the whole opening of the cone, half to each side: with 90, a position must
        // be less than 45 degrees off the heading.
        if (isLimited && GetDistanceRotateEulerZ(root, positions[i], currentZ) >= limitAngle / 2) continue;
        best = distance;
        nearest = i;
    }
    return nearest;
}

Quat GetQuaternionToNearest(Vec2 root, const std::vector<Vec2>& positions, Quat current, float limitAngle,
                            float addDegree) {
    const std::optional<int> index = IndexOfNearestInCone(root, positions, current, limitAngle);
    return index ? GetRotateQuaternion(root, positions[*index], addDegree) : current;
}

}  // namespace QuorlExtensions

float MyQuaternionExtensions::GetDistanceZ(Quat quaternion1, Quat quaternion2) {
    // The angle is that of the product, not of the difference: turns of 30 and 40 about z give 70,
    // and two of 100 make 200, which is 160 the shorter way.
    return ShorterWayRound(ToEulerAngles(quaternion2 * quaternion1).z);
}

}  // namespace hearthline
