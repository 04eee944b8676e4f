/*
 * Works out the path a piece takes through a cell and the position on it at a given moment. `Set`
 * looks the direction up in `kRoutes` and stores the start, end and control points, between which
 * `GetPos` interpolates. `GetDirectionMove` goes the other way: from the cells before and after,
 * it finds the direction in the same table and whether to run it backwards.
 */
#include "game/grid/PointDirectionMove.h"

#include "game/grid/PointExtension.h"
#include "platform/core/Log.h"

namespace hearthline {
namespace {

using Shape = PointDirectionMove::DirectionType;

/// The sides that a direction's path starts and ends on; zero is the cell's centre.
struct Route {
    PointDirection direction;
    Point start;
    Point end;
};

const std::array<Route, 10> kRoutes{{
    {PointDirection::TOP, Point::Zero(), Point::Top()},
    {PointDirection::BOTTOM, Point::Zero(), Point::Bottom()},
    {PointDirection::RIGHT, Point::Zero(), Point::Right()},
    {PointDirection::LEFT, Point::Zero(), Point::Left()},
    {PointDirection::HORIZONAL, Point::Left(), Point::Right()},
    {PointDirection::VERTICAL, Point::Bottom(), Point::Top()},
    {PointDirection::TOP_RIGHT, Point::Top(), Point::Right()},
    {PointDirection::TOP_LEFT, Point::Top(), Point::Left()},
    {PointDirection::BOTTOM_RIGHT, Point::Bottom(), Point::Right()},
    {PointDirection::BOTTOM_LEFT, Point::Bottom(), Point::Left()},
}};

const Route* FindRoute(PointDirection direction) {
    for (const Route& route : kRoutes) {
        if (route.direction == direction) return &route;
    }
    return nullptr;
}

}  // namespace

// Indexed by the direction's flags. Entry 11 is a turn because `TOP_LEFT` has the value 11, so a
// change to the values of `PointDirection` needs a change here too.
const std::array<Shape, 16> PointDirectionMove::DirectionTypePerBitmask{
    Shape::NONE, Shape::HALF,      Shape::HALF,      Shape::TURN,     Shape::HALF,     Shape::STRAIGHT,
    Shape::TURN, Shape::NONE,      Shape::HALF,      Shape::TURN,     Shape::STRAIGHT, Shape::TURN,
    Shape::TURN, Shape::UNDEFINED, Shape::UNDEFINED, Shape::UNDEFINED};

PointDirectionMove::PointDirectionMove(hearthline::Point point, PointDirection direction, bool reverse,
                                       float curveAnchorRate) {
    Set(point, direction, reverse, curveAnchorRate);
}

void PointDirectionMove::Set(hearthline::Point point, PointDirection direction, bool reverse, float curveAnchorRate) {
    Point = point;
    Direction = direction;
    Reverse = reverse;
    _curveAnchorRate = curveAnchorRate;

    const Vec2 centre = point.GetPos();
    _curvePos = centre;
    const Route* route = FindRoute(direction);
    if (!route) return;
    const Vec2 start = Vec2(route->start.Col, route->start.Row) * Point::PointSize.Value();
    const Vec2 end = Vec2(route->end.Col, route->end.Row) * Point::PointSize.Value();
    _startPos = centre + start / 2.0F;
    _endPos = centre + end / 2.0F;
    // With cells of size 1, `TOP_RIGHT` and the default rate of -0.05, the control point lies at
    // (-0.05, -0.05) from the centre; a rate of 0.5 would put it on the corner.
    if (Kind() == Shape::TURN) _curvePos += (start + end) * _curveAnchorRate;
}

Shape PointDirectionMove::Kind() const {
    const int bits = static_cast<int>(Direction);
    return HasIndex(DirectionTypePerBitmask, bits) ? DirectionTypePerBitmask[bits] : Shape::UNDEFINED;
}

float PointDirectionMove::GetSpeedRate() const {
    constexpr float kTurnRate = 0.9F;
    if (Kind() == Shape::HALF) return 0.5F;
    return Kind() == Shape::TURN ? kTurnRate : 1;
}

// A direction without a route yields the origin, not the cell's centre. Run backwards, `RIGHT` at
// 0.25 gives t = 0.75, which is three eighths of a cell to the right of the centre.
Vec3 PointDirectionMove::GetPos(float interval) const {
    if (!FindRoute(Direction)) return {};
    const float t = Reverse ? 1 - interval : interval;
    return {Kind() == Shape::TURN ? Bezier(_startPos, _curvePos, _endPos, t) : Lerp(_startPos, _endPos, t), 0};
}

Vec2 PointDirectionMove::Bezier(Vec2 a, Vec2 b, Vec2 c, float t) {
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

PointDirectionMove PointExtension::GetDirectionMove(Point thisPoint, std::optional<Point> previousPoint,
                                                    std::optional<Point> nextPoint, float curveAnchorRate) {
    const Point from = previousPoint.value_or(thisPoint) - thisPoint;
    const Point to = nextPoint.value_or(thisPoint) - thisPoint;
    const PointDirection previous = ToPointDirection(from);
    const PointDirection next = ToPointDirection(to);
    // A missing neighbour has become the zero offset and so `NONE`. With only a next cell the path
    // leaves the centre; with only a previous one the half path runs backwards, from the side into
    // the centre.
    if (previousPoint || nextPoint) {
        if (previous == PointDirection::NONE) return {thisPoint, next, false, curveAnchorRate};
        if (next == PointDirection::NONE) return {thisPoint, previous, true, curveAnchorRate};
    }
    for (const Route& route : kRoutes) {
        // Each pair of sides is listed once, so the opposite way matches with its ends swapped:
        // from the right to the top is `TOP_RIGHT` reversed.
        const bool isReversed = route.start == to && route.end == from;
        if (isReversed || (route.start == from && route.end == to)) {
            return {thisPoint, route.direction, isReversed, curveAnchorRate};
        }
    }
    Log::Error("Invalid input");
    return {thisPoint, PointDirection::NONE};
}

}  // namespace hearthline
