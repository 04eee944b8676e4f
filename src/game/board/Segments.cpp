/*
 * Stateless geometry tests on segments, lines and planes, built on cross and dot products.
 */
#include "game/board/Segments.h"

namespace hearthline {
namespace {

/// The share of a segment, at each end, in which a crossing does not count.
constexpr float kNearStart = 0.00001F;
constexpr float kNearEnd = 0.99999F;
constexpr float kParallel = 0.000001F;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

bool AreVectorIntersecting(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2, bool includeEndPoints) {
    const float denominator = Cross(a2 - a1, b2 - b1);
    if (denominator == 0) return false;

    const auto isInside = [includeEndPoints](float along) {
        return includeEndPoints ? along >= kNearStart && along <= kNearEnd : along > kNearStart && along < kNearEnd;
    };
    // Each quotient is the crossing's share along one segment. For a from (0, 0) to (2, 0) and b
    // from (1, -1) to (1, 1) the denominator is 4 and both numerators are 2, so both shares are
    // 0.5.
    return isInside(Cross(b2 - b1, a1 - b1) / denominator) && isInside(Cross(a2 - a1, a1 - b1) / denominator);
}

Vec2 GetLineLineIntersectionPoint(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    return a1 + (a2 - a1) * (Cross(b2 - b1, a1 - b1) / Cross(a2 - a1, b2 - b1));
}

bool IsPointBetweenPoints(Vec3 a, Vec3 b, Vec3 c) {
    return glm::dot(b - a, c - a) > 0 && glm::dot(b - a, b - a) >= glm::dot(c - a, c - a);
}

bool AreLinePlaneIntersecting(Vec3 planeNormal, Vec3 planePoint, Vec3 p1, Vec3 p2) {
    const Vec3 direction = Normalized(p1 - p2);
    const float denominator = glm::dot(direction, -planeNormal);
    if (std::abs(denominator) <= kParallel) return false;

    // `direction` runs from p2 to p1, so a plane on the way to p2 gives a negative distance, and
    // the sum below still lands on the plane.
    const float distance = glm::dot(planePoint - p1, -planeNormal) / denominator;
    return IsPointBetweenPoints(p1, p2, p1 + direction * distance);
}

}  // namespace hearthline
