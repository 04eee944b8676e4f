#pragma once

#include "game/grid/PointDirectionMove.h"
#include "game/grid/PointRecords.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace hearthline {

class RectTransform;

/// Directions, rotations, indexes and lists of grid cells.
namespace PointExtension {

inline bool OutOfRange(Point point, int range) {
    return !point.IsInRange(range);
}

template <class T>
bool OutOfRange(Point point, const Grid<T>& grid) {
    return !grid.Contains(point.Col, point.Row);
}

/// Whether it has the colour of cell (0, 0) on a chequered board.
bool IsEven(std::optional<Point> point);
/// Names one of the eight offsets.
PointDirection ToPointDirection(Point offset);
/// The neighbour on one of the four sides.
std::optional<Point> PointInDirection(Point point, PointDirection direction);

bool GetBit(int bits, int index);
inline int GetBitAsInt(std::uint8_t bits, int index) {
    return GetBit(bits, index) ? 1 : 0;
}

Point ToPoint(int index, int nCols);
inline int ToIndex(int col, int row, int nCols) {
    return col + row * nCols;
}
inline int ToIndex(Point point, int nCols) {
    return ToIndex(point.Col, point.Row, nCols);
}

// An angle is 1, 2 or 3 quarter turns; any other changes nothing.
int RotateBitmask(int mask, int angle);
int RotateIndex(int index, int angle, int nUnit);
/// Within a square of `nUnit` cells a side.
Point RotatePoint(Point point, int angle, int nUnit);
/// Turns an offset clockwise about the origin.
void Rotate90(Point& point, int n);

/// The path through a cell from the side of the previous cell to the side of the next.
PointDirectionMove GetDirectionMove(Point thisPoint, std::optional<Point> previousPoint, std::optional<Point> nextPoint,
                                    float curveAnchorRate = PointDirectionMove::kDefaultCurveAnchorRate);

PointMove ToPointMove(Point point, PointMoveType moveType, std::optional<Point> from = {}, float delay = 0);
PointWithValue ToPointWithValue(Point point, int value);
std::vector<PointWithValue> ToPointWithValue(const std::vector<Point>& points, const std::vector<int>& values);
ValuesPoint ToValuesPoint(Point point, std::vector<int> values);

bool ContainsPoint(const std::vector<Point>& points, Point other);
/// The point whose position is nearest, if that is nearer than `distance`.
std::optional<Point> ClosestPoint(const std::vector<std::pair<Point, Vec3>>& positions, Vec3 position, float distance);
/// How long the way from a position to the cell takes.
float GetDuration(Point point, Vec2 position, float timePerStep);

/// Stretches a UI element as a line between two places, keeping its height.
void DrawLine(RectTransform& element, Vec3 pos1, Vec3 pos2);
void DrawLine(RectTransform& element, Point point1, Point point2);
void RectDrawLine(RectTransform& element, const RectTransform& rect1, const RectTransform& rect2);

}  // namespace PointExtension
}  // namespace hearthline
