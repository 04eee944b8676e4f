#pragma once

#include "game/grid/Point.h"

#include <array>

namespace hearthline {

/// The path of a piece through one cell: from its centre to a side, straight across, or round a corner.
class PointDirectionMove {
public:
    enum class DirectionType { NONE, HALF, STRAIGHT, TURN, UNDEFINED };

    static constexpr float kDefaultCurveAnchorRate = -0.05F;
    static const std::array<DirectionType, 16> DirectionTypePerBitmask;

    hearthline::Point Point;
    PointDirection Direction = PointDirection::NONE;
    bool Reverse = false;

    PointDirectionMove(hearthline::Point point, PointDirection direction, bool reverse = false,
                       float curveAnchorRate = kDefaultCurveAnchorRate);

    /// `curveAnchorRate` moves a turn's control point towards its corner, in cells.
    void Set(hearthline::Point point, PointDirection direction, bool reverse, float curveAnchorRate);
    PointDirection GetDirection() const { return Direction; }
    bool GetReverse() const { return Reverse; }
    /// The path's length as a share of the straight one's.
    float GetSpeedRate() const;
    Vec3 GetPos(float interval) const;

    static Vec2 Bezier(Vec2 a, Vec2 b, Vec2 c, float t);

private:
    DirectionType Kind() const;

    float _curveAnchorRate = kDefaultCurveAnchorRate;
    Vec2 _startPos;
    Vec2 _endPos;
    Vec2 _curvePos;
};

}  // namespace hearthline
