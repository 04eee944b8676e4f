#pragma once

#include "platform/core/Math.h"
#include "platform/reflect/Describe.h"

#include <array>
#include <string>
#include <vector>

namespace hearthline {

/// A curve point on whole numbers with its two handles. Arithmetic and equality look at the point alone.
struct BezierPoint {
    IntVec2 Point;
    IntVec2 Anchor1;
    IntVec2 Anchor2;

    BezierPoint() = default;
    BezierPoint(int x, int y) : Point(x, y) {}

    BezierPoint Clone(int a = 0, int b = 0) const { return *this + IntVec2(a, b); }
    bool Equals(const BezierPoint& other) const { return Point == other.Point; }
    bool operator==(const BezierPoint& other) const { return Equals(other); }

    BezierPoint operator+(IntVec2 offset) const { return MovedTo(Point + offset); }
    BezierPoint operator-(IntVec2 offset) const { return MovedTo(Point - offset); }
    BezierPoint operator*(IntVec2 factors) const { return MovedTo(Point * factors); }
    BezierPoint operator+(const BezierPoint& other) const { return *this + other.Point; }
    BezierPoint operator-(const BezierPoint& other) const { return *this - other.Point; }

    void FlipX() { *this = CloneFlipX(); }
    void FlipY() { *this = CloneFlipY(); }
    BezierPoint CloneFlipX() const { return *this * IntVec2(-1, 1); }
    BezierPoint CloneFlipY() const { return *this * IntVec2(1, -1); }
    /// A copy with both handles mirrored in x.
    BezierPoint FlipAnchor() const;
    std::array<int, 6> ToIntArray() const { return {Point.x, Point.y, Anchor1.x, Anchor1.y, Anchor2.x, Anchor2.y}; }

private:
    BezierPoint MovedTo(IntVec2 point) const;

    DESCRIBE_RECORD(BezierPoint, Point, Anchor1, Anchor2)
};

/// A curve point in space, whose handles are offsets from it.
struct BezierPointVector3 {
    Vec3 Point;
    Vec3 PreAnchor;
    Vec3 NextAnchor;

    std::string ToStr() const;
    /// The mean of a cubic's chord and its control polygon.
    static float estimateArcLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
    static float estimateArcLength(const BezierPointVector3& p0, const BezierPointVector3& p1);

    DESCRIBE_RECORD(BezierPointVector3, Point, PreAnchor, NextAnchor)
};

struct ListVector2 {
    std::vector<Vec2> list;

    DESCRIBE_RECORD(ListVector2, list)
};

struct ArrayInt {
    std::vector<int> values;

    explicit ArrayInt(std::vector<int> numbers = {}) : values(std::move(numbers)) {}
    ArrayInt(int a, int b, int c, int d) : values{a, b, c, d} {}

    DESCRIBE_RECORD(ArrayInt, values)
};

namespace QuorlExtensions {

inline std::vector<BezierPoint> Clone(const std::vector<BezierPoint>& list) {
    return list;
}

}  // namespace QuorlExtensions
}  // namespace hearthline
