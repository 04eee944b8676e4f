/*
 * Adds numbers to a cell by deriving from `Point`, and describes a move through a template that
 * serves plain cells and cells with a value alike.
 */
#pragma once

#include "game/grid/Point.h"

#include <optional>
#include <vector>

namespace hearthline {

/// A cell that carries a number.
struct PointWithValue : Point {
    // The arithmetic inherited from `Point` works on column and row alone, so adding an offset
    // gives a plain `Point` without the value.
    int Value = 0;

    // Declared because the constructor below suppresses the implicit one, and `CellMove` needs it
    // for its default `to`.
    PointWithValue() = default;
    PointWithValue(int col, int row, int value) : Point(col, row), Value(value) {}

    DESCRIBE(PointWithValue, Point, Value)
};

struct PointWithTwoValue : Point {
    int Value = 0;
    int Value2 = 0;

    PointWithTwoValue() = default;
    PointWithTwoValue(int col, int row, int value, int value2) : Point(col, row), Value(value), Value2(value2) {}

    DESCRIBE(PointWithTwoValue, Point, Value, Value2)
};

struct ValuesPoint : Point {
    std::vector<int> Values;

    DESCRIBE(ValuesPoint, Point, Values)
};

struct ListPoint {
    std::vector<Point> points;

    DESCRIBE_RECORD(ListPoint, points)
};

ENUM(PointMoveType, Instant, FromCurrentPosition, Normal);

/// A planned move from one cell to another.
template <class Cell>
struct CellMove {
    std::optional<Cell> From;
    Cell To;
    PointMoveType MoveType = PointMoveType::Instant;
    float Delay = 0;

    explicit CellMove(Cell to = {}, PointMoveType moveType = PointMoveType::Instant) : To(to), MoveType(moveType) {}

    DESCRIBE_RECORD(CellMove, From, To, MoveType, Delay)
};

using PointMove = CellMove<Point>;
using ValuePointMove = CellMove<PointWithValue>;

}  // namespace hearthline
