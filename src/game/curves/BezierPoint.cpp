/*
 * Holds the copying helpers of the whole-number point and the text and length estimate of the
 * spatial one.
 */
#include "game/curves/BezierPoint.h"

#include <fmt/core.h>

namespace hearthline {

BezierPoint BezierPoint::FlipAnchor() const {
    BezierPoint flipped = *this;
    flipped.Anchor1.x = -Anchor1.x;
    flipped.Anchor2.x = -Anchor2.x;
    return flipped;
}

// The handles are copied untouched, so CloneFlipX turns a point (3, 2) into (-3, 2) but leaves
// both anchors alone; mirroring those takes FlipAnchor.
BezierPoint BezierPoint::MovedTo(IntVec2 point) const {
    BezierPoint moved = *this;
    moved.Point = point;
    return moved;
}

std::string BezierPointVector3::ToStr() const {
    const auto text = [](Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); };
    return fmt::format("{0} {1} {2}", text(Point), text(PreAnchor), text(NextAnchor));
}

float BezierPointVector3::estimateArcLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    // The curve is no shorter than its chord and no longer than this polygon. With a chord of 1
    // and a polygon of 3 the estimate is 2.
    const float polygon = glm::distance(p0, p1) + glm::distance(p1, p2) + glm::distance(p2, p3);
    return (glm::distance(p0, p3) + polygon) / 2;
}

float BezierPointVector3::estimateArcLength(const BezierPointVector3& p0, const BezierPointVector3& p1) {
    return estimateArcLength(p0.Point, p0.Point + p0.NextAnchor, p1.Point + p1.PreAnchor, p1.Point);
}

}  // namespace hearthline
