/*
 * Finds directions, averages and nearest points of vectors, and evaluates a curve between two
 * keys. Angles and curves are handed on to the rotation helpers and the tween library.
 */
#include "framework/helpers/Vectors.h"

#include "framework/helpers/Rotations.h"
#include "platform/tween/Curve.h"

#include <numeric>

namespace hearthline {

Vec3 MyVectorExtensions::Angle(Vec2 vector) {
    // The vector is reversed first, so (0, 1) gives -90 degrees about z, not 90.
    return QuorlExtensions::ToEuler(-vector);
}

Vec3 MyVectorExtensions::CenterOfVectors(const std::vector<Vec3>& vectors) {
    // Without this an empty list would divide by zero.
    if (vectors.empty()) return Vec3(0);
    return std::accumulate(vectors.begin(), vectors.end(), Vec3(0)) / static_cast<float>(vectors.size());
}

Vec2 MathematicsExtensions::GetNearestPosition(Vec2 root, const std::vector<Vec2>& positions) {
    const auto isNearer = [root](Vec2 a, Vec2 b) { return glm::distance(root, a) < glm::distance(root, b); };
    // The empty check must come first, since `min_element` would return the end iterator, which
    // must not be dereferenced.
    return positions.empty() ? root : *std::min_element(positions.begin(), positions.end(), isNearer);
}

float MathematicsExtensions::Evaluate(float t, const Keyframe& keyframe0, const Keyframe& keyframe1) {
    return Interpolate(keyframe0, keyframe1, t);
}

}  // namespace hearthline
