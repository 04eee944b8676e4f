#pragma once

#include "platform/core/Math.h"

namespace hearthline {

/// Whether the segments a and b cross. Parallel ones never do, nor those that only touch at an end.
/// `includeEndPoints` decides a crossing that lies exactly on the margin kept at the ends.
bool AreVectorIntersecting(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2, bool includeEndPoints = true);

/// Where the lines through a and b meet; not finite for parallel ones.
Vec2 GetLineLineIntersectionPoint(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);

/// Whether `c`, a point of the line through `a` and `b`, lies after `a` and not beyond `b`.
bool IsPointBetweenPoints(Vec3 a, Vec3 b, Vec3 c);

bool AreLinePlaneIntersecting(Vec3 planeNormal, Vec3 planePoint, Vec3 p1, Vec3 p2);
inline void GetRayPlaneIntersectionCoordinate() {}

}  // namespace hearthline
