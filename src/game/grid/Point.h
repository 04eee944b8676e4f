#pragma once

#include "game/grid/Grid.h"
#include "game/grid/PointDirection.h"
#include "platform/core/Math.h"
#include "platform/core/Static.h"
#include "platform/reflect/Describe.h"

#include <array>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hearthline {

/// Square cells, hexagons with offset rows, hexagons with offset columns, or triangles.
ENUM(PointType, Square, HexaHorizontal, HexaVertical, Triangle);
ENUM(PointAlign, Center, BottomLeft);

/// A cell of a grid, column 0 at the left and row 0 at the bottom, with the geometry of each kind of grid.
struct Point {
    // Whoever lays out a grid sets these first.
    static inline Static<int> TotalCols{5};
    static inline Static<int> TotalRows{5};
    static inline Static<float> PointSize{1};
    static inline Static<Vec2> Gap;
    /// The pitch of a hexagonal grid's rows or columns, in cells.
    static inline Static<float> HexaRate{0.86604F};

    int Col = 0;
    int Row = 0;

    Point() = default;
    Point(int col, int row) : Col(col), Row(row) {}

    static Point Zero() { return {0, 0}; }
    static Point Left() { return {-1, 0}; }
    static Point Right() { return {1, 0}; }
    static Point Bottom() { return {0, -1}; }
    static Point Top() { return {0, 1}; }
    static Point TopRight() { return {1, 1}; }
    static Point BottomRight() { return {1, -1}; }
    static Point BottomLeft() { return {-1, -1}; }
    static Point TopLeft() { return {-1, 1}; }
    /// The eight offsets, clockwise from the top.
    static std::array<Point, 8> ListAdjacent();

    Point Clone(int addCol = 0, int addRow = 0) const { return {Col + addCol, Row + addRow}; }
    Point Clone(Point addPoint) const { return *this + addPoint; }
    bool Equals(Point other) const { return *this == other; }
    /// Hashes the object and not its cell, so equal points are distinct keys.
    std::size_t GetHashCode() const { return std::hash<const Point*>()(this); }
    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {Col + other.Col, Row + other.Row}; }
    Point operator-(Point other) const { return {Col - other.Col, Row - other.Row}; }

    /// "3/4".
    std::string toString() const;
    void Print() const;

    int Step() const { return WorldDistance(Zero()); }
    /// Steps along the axes only.
    int StepDistance(Point other) const { return std::abs(Col - other.Col) + std::abs(Row - other.Row); }
    int StepDistance(int col, int row) const { return StepDistance({col, row}); }
    /// Steps when diagonal ones are allowed.
    int WorldDistance(Point other) const { return std::max(std::abs(Col - other.Col), std::abs(Row - other.Row)); }
    int WorldDistance(int col, int row) const { return WorldDistance({col, row}); }
    bool IsInRange(int from, int to) const { return std::min(Col, Row) >= from && std::max(Col, Row) <= to; }
    bool IsInRange(int unit) const { return IsInRange(0, unit - 1); }

    /// 0 to 3 for the offsets left, top, right and bottom; -1 for any other.
    int ToFourDirectionIndex() const;
    /// How many cells of size `clamp` lead from `pos2` to `pos1`.
    static Point WorldToDirectionPoint(Vec2 pos1, Vec2 pos2, Vec2 clamp);
    /// The side of `from` on which `to` lies, if it is a side neighbour.
    static PointDirection GetDirection(Point from, std::optional<Point> to);
    /// The same as a number, for rows that count downwards.
    int SubAsBitmask(Point other) const;
    static Point GetTriangleRelativePoint(Point root, Point second) { return second - root; }

    /// The centre of the cell on a square board that is centred on the origin.
    Vec3 GetPos() const;
    Vec3 GetPos(PointType pointType) const;
    // These run from cell (0, 0) at the origin.
    Vec3 GetPos(float distance, Vec2 gap) const;
    Vec3 GetPos(PointType pointType, float distance, Vec2 gap) const;
    Vec3 GetPosHexaHorizonal(float distance = PointSize, Vec2 gap = Gap) const;
    Vec3 GetPosHexaVertical(float distance = PointSize, Vec2 gap = Gap) const;
    Vec3 GetPosTriangle(float distance = PointSize, Vec2 gap = Gap) const;

    // Neighbours inside a board of the given size.
    std::vector<Point> GetAdjacents(int size) const { return GetAdjacents(size, size); }
    std::vector<Point> GetAdjacents(int sizeX, int sizeY) const;
    std::vector<Point> GetAroundPoints(int sizeX, int sizeY) const;
    std::vector<Point> GetHorizonalHexaAdjacents(int totalCol, int totalRow) const;
    std::vector<Point> GetVerticalHexaAdjacents(int totalCol, int totalRow) const;
    std::vector<Point> GetTriangleAdjacents(int totalCol, int totalRow) const;

    /// Keeps every neighbour, where no test of the grid's elements is given.
    struct AnyElement {
        bool operator()(const auto&) const { return true; }
    };

    template <class T, std::predicate<const T&> Predicate = AnyElement>
    std::vector<Point> GetAdjacents(const Grid<T>& grid, Predicate predicate = {}) const {
        return Matching(GetAdjacents(grid.Columns(), grid.Rows()), grid, predicate);
    }

    template <class T>
    std::vector<Point> GetAdjacents(const Grid<T>& grid, const Grid<bool>& ignore) const {
        return Matching(GetAdjacents(grid), ignore, std::logical_not());
    }

    template <class T, class Predicate = AnyElement>
    std::vector<Point> GetHorizonalHexaAdjacents(const Grid<T>& grid, Predicate predicate = {}) const {
        return Matching(GetHorizonalHexaAdjacents(grid.Columns(), grid.Rows()), grid, predicate);
    }

    template <class T, class Predicate = AnyElement>
    std::vector<Point> GetVerticalHexaAdjacents(const Grid<T>& grid, Predicate predicate = {}) const {
        return Matching(GetVerticalHexaAdjacents(grid.Columns(), grid.Rows()), grid, predicate);
    }

    template <class T, class Predicate = AnyElement>
    std::vector<Point> GetTriangleAdjacents(const Grid<T>& grid, Predicate predicate = {}) const {
        return GetVerticalHexaAdjacents(grid, predicate);
    }

    /// A square of flags in which the hexagon of radius `unit` - 1 is set.
    static Grid<bool> CreateIsoscelesHexangonMap(int unit);

private:
    template <class T, class Predicate>
    static std::vector<Point> Matching(std::vector<Point> points, const Grid<T>& grid, Predicate predicate) {
        std::erase_if(points, [&](Point point) { return !predicate(grid(point.Col, point.Row)); });
        return points;
    }

    std::vector<Point> Neighbours(std::initializer_list<Point> offsets, int sizeX, int sizeY) const;

    DESCRIBE_RECORD(Point, Col, Row)
};

/// The offset that centres a board which is laid out from cell (0, 0).
namespace PointGetPosition {

Vec3 GetBoardCenteredPosition(PointType pointType, int totalCols, int totalRows, float distance = Point::PointSize,
                              Vec2 gap = Point::Gap);

template <class T>
Vec3 GetBoardCenteredPosition(PointType pointType, const Grid<T>& grid, float distance = Point::PointSize,
                              Vec2 gap = Point::Gap) {
    return GetBoardCenteredPosition(pointType, grid.Columns(), grid.Rows(), distance, gap);
}

}  // namespace PointGetPosition
}  // namespace hearthline
