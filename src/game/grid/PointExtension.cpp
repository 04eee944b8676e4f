/*
 * Converts cells to and from directions and indexes, turns them by quarters, searches lists of
 * them and stretches UI lines between them. `kDirections` runs parallel to `Point::ListAdjacent`,
 * so the order of one must follow the other. Indexes count row by row, and `RotateIndex` goes
 * through `ToPoint`, `RotatePoint` and `ToIndex`. `GetDuration` and the line between two cells use
 * `Point::GetPos`, so the board and cell size must be set first.
 */
#include "game/grid/PointExtension.h"

#include "framework/helpers/Vectors.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"

#include <limits>

namespace hearthline::PointExtension {
namespace {

constexpr int kSides = 4;

/// In the order of `Point::ListAdjacent`, in which the sides have the even places.
constexpr std::array kDirections{PointDirection::TOP,          PointDirection::TOP_RIGHT, PointDirection::RIGHT,
                                 PointDirection::BOTTOM_RIGHT, PointDirection::BOTTOM,    PointDirection::BOTTOM_LEFT,
                                 PointDirection::LEFT,         PointDirection::TOP_LEFT};

}  // namespace

// No point counts as even. For (3, 1) both sides of the comparison are 1, so it is even; for (2,
// 1) they are 0 and 1, so it is not.
bool IsEven(std::optional<Point> point) {
    return !point || point->Col % 2 == (point->Row % 2 != 0 ? 1 : 0);
}

PointDirection ToPointDirection(Point offset) {
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
        if (Point::ListAdjacent()[i] == offset) return kDirections[i];
    }
    if (offset != Point::Zero()) Log::Error("Undefined Direction");
    return PointDirection::NONE;
}

std::optional<Point> PointInDirection(Point point, PointDirection direction) {
    // Visits the even places only, so a diagonal such as `TOP_RIGHT` ends in the error and gives
    // no point.
    for (std::size_t i = 0; i < kDirections.size(); i += 2) {
        if (kDirections[i] == direction) return point + Point::ListAdjacent()[i];
    }
    Log::Error("direction it not valid");
    return std::nullopt;
}

bool GetBit(int bits, int index) {
    constexpr unsigned kBitCount = 32;
    // The remainder keeps the shift below the width of the value: index 33 reads bit 1.
    return (static_cast<unsigned>(bits) >> (static_cast<unsigned>(index) % kBitCount) & 1U) != 0;
}

Point ToPoint(int index, int nCols) {
    if (nCols <= 0) throw ArgumentOutOfRangeError("nCols");
    return {index % nCols, index / nCols};
}

int RotateBitmask(int mask, int angle) {
    if (mask < 0 || mask > std::numeric_limits<std::uint8_t>::max()) throw ArgumentOutOfRangeError("mask");
    if (angle < 1 || angle >= kSides) return mask;
    int rotated = 0;
    // Only the four lowest bits survive a turn. With an angle of 1 each bit moves down one place
    // and bit 0 wraps round to bit 3, so 1 becomes 8.
    for (int bit = 0; bit < kSides; ++bit) rotated += GetBit(mask, (bit + angle) % kSides) ? 1 << bit : 0;
    return rotated;
}

int RotateIndex(int index, int angle, int nUnit) {
    return ToIndex(RotatePoint(ToPoint(index, nUnit), angle, nUnit), nUnit);
}

Point RotatePoint(Point point, int angle, int nUnit) {
    if (angle >= kSides) return point;
    // In a square of 3, one turn takes (1, 0) to (0, 1), and so index 1 to index 3.
    for (int turn = 0; turn < angle; ++turn) point = {point.Row, nUnit - 1 - point.Col};
    return point;
}

void Rotate90(Point& point, int n) {
    // With a side of 1 the turn becomes (row, -column), which leaves the origin in place: (0, 1)
    // goes to (1, 0).
    point = RotatePoint(point, n % kSides, 1);
}

PointMove ToPointMove(Point point, PointMoveType moveType, std::optional<Point> from, float delay) {
    PointMove move(point, moveType);
    move.From = from;
    move.Delay = delay;
    return move;
}

PointWithValue ToPointWithValue(Point point, int value) {
    return {point.Col, point.Row, value};
}

std::vector<PointWithValue> ToPointWithValue(const std::vector<Point>& points, const std::vector<int>& values) {
    std::vector<PointWithValue> paired;
    paired.reserve(points.size());
    for (int i = 0; i < SizeOf(points); ++i) paired.push_back(ToPointWithValue(points[i], At(values, i)));
    return paired;
}

ValuesPoint ToValuesPoint(Point point, std::vector<int> values) {
    return {point, std::move(values)};
}

bool ContainsPoint(const std::vector<Point>& points, Point other) {
    return std::find(points.begin(), points.end(), other) != points.end();
}

std::optional<Point> ClosestPoint(const std::vector<std::pair<Point, Vec3>>& positions, Vec3 position, float distance) {
    std::optional<Point> closest;
    for (const auto& [point, place] : positions) {
        if (glm::distance(place, position) >= distance) continue;
        // The limit shrinks to the best distance so far, so a later point must be strictly nearer
        // and the first of equals wins.
        distance = glm::distance(place, position);
        closest = point;
    }
    return closest;
}

float GetDuration(Point point, Vec2 position, float timePerStep) {
    const float cellSize = Point::PointSize;
    return cellSize == 0 ? 0 : glm::distance(position, Vec2(point.GetPos())) / cellSize * timePerStep;
}

void DrawLine(RectTransform& element, Vec3 pos1, Vec3 pos2) {
    element.SetLocalPosition(Vec3(Vec2(pos1 + pos2) / 2.0F, 0));
    element.SetLocalEulerAngles(MyVectorExtensions::Angle(pos1 - pos2));
    element.SetSizeDelta({glm::distance(pos1, pos2), element.SizeDelta().y});
}

void DrawLine(RectTransform& element, Point point1, Point point2) {
    DrawLine(element, point1.GetPos(), point2.GetPos());
}

// Local positions are taken over unconverted, so the line and both elements need a common parent
// space.
void RectDrawLine(RectTransform& element, const RectTransform& rect1, const RectTransform& rect2) {
    DrawLine(element, rect1.LocalPosition(), rect2.LocalPosition());
}

}  // namespace hearthline::PointExtension
