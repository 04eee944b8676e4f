/*
 * Does the geometry of grid cells: directions between them, their positions in the world for
 * square, hexagonal and triangular layouts, and their neighbours. GetPos picks the formula by
 * layout, and GetBoardCenteredPosition uses the same formulas to find the offset that centres a
 * board. The hexagonal layouts push odd rows or columns forward by half a cell, and the neighbour
 * lists depend on that same rule, so the two must change together.
 */
#include "game/grid/Point.h"

#include "game/grid/PointExtension.h"
#include "platform/core/Log.h"

namespace hearthline {
namespace {

const Vec2 kTrianglePitch{0.495F, 0.863F};

float HalfIfOdd(int number, float distance) {
    // Comparing with 0 rather than 1 also catches negative odd numbers, whose remainder is -1.
    return number % 2 != 0 ? distance / 2 : 0;
}

int CellsAcross(float difference, float cellSize) {
    constexpr float kNegligible = 1e-6F;
    // A cell size of 0 gives 0 instead of a division by zero. Otherwise the result is rounded, so
    // 2.6 over cells of 1 counts as 3.
    return std::abs(difference) < kNegligible || cellSize == 0 ? 0 : RoundToInt(difference / cellSize);
}

}  // namespace

// Clockwise from the top.
std::array<Point, 8> Point::ListAdjacent() {
    return {Top(), TopRight(), Right(), BottomRight(), Bottom(), BottomLeft(), Left(), TopLeft()};
}

std::string Point::toString() const {
    return fmt::format("{}/{}", Col, Row);
}

void Point::Print() const {
    Log::Info("Point: {}", toString());
}

// Left is 0, top 1, right 2 and bottom 3. Anything but a single step to one of these sides, such
// as a diagonal, gives -1.
int Point::ToFourDirectionIndex() const {
    const std::array sides{Left(), Top(), Right(), Bottom()};
    const auto side = std::find(sides.begin(), sides.end(), *this);
    return side == sides.end() ? -1 : static_cast<int>(side - sides.begin());
}

// Counts the cells from `pos2` to `pos1`. `clamp` is the size of a cell on each axis, not a limit.
Point Point::WorldToDirectionPoint(Vec2 pos1, Vec2 pos2, Vec2 clamp) {
    return {CellsAcross(pos1.x - pos2.x, clamp.x), CellsAcross(pos1.y - pos2.y, clamp.y)};
}

PointDirection Point::GetDirection(Point from, std::optional<Point> to) {
    return to && from.StepDistance(*to) == 1 ? PointExtension::ToPointDirection(*to - from) : PointDirection::NONE;
}

// Both rows are negated, which swaps up and down: from 0/0 to 0/1 the direction is taken from the
// offset 0/-1.
int Point::SubAsBitmask(Point other) const {
    return static_cast<int>(GetDirection({Col, -Row}, Point(other.Col, -other.Row)));
}

// Centres the board on the origin using the shared totals. With 4 columns of size 1, column 0 lies
// at 0 - 2 + 0.5 = -1.5 and column 3 at 1.5.
Vec3 Point::GetPos() const {
    const Vec2 fromCentre = Vec2(Col, Row) - Vec2(TotalCols.Value(), TotalRows.Value()) * 0.5F;
    return {(fromCentre + 0.5F) * PointSize.Value(), 0};
}

// Square cells come out centred and without `Gap`; the other layouts are measured from cell 0/0,
// so they still need the board offset.
Vec3 Point::GetPos(PointType pointType) const {
    return pointType == PointType::Square ? GetPos() : GetPos(pointType, PointSize, Gap);
}

Vec3 Point::GetPos(float distance, Vec2 gap) const {
    return {Vec2(Col, Row) * (distance + gap), 0};
}

Vec3 Point::GetPos(PointType pointType, float distance, Vec2 gap) const {
    switch (pointType) {
        case PointType::Square: return GetPos(distance, gap);
        case PointType::HexaHorizontal: return GetPosHexaHorizonal(distance, gap);
        case PointType::HexaVertical: return GetPosHexaVertical(distance, gap);
        case PointType::Triangle: return GetPosTriangle(distance, gap);
    }
    Log::Error("Not implement for this PointType : {}", EnumName(pointType));
    return {};
}

Vec3 Point::GetPosHexaHorizonal(float distance, Vec2 gap) const {
    // The half step for odd rows leaves the gap out. With distance 2 and no gap, cell 1/1 has x =
    // 2 + 1 = 3, midway between columns 1 and 2 of the even rows.
    const Vec2 pitch = Vec2(distance, HexaRate * distance) + gap;
    return {Vec2(Col, Row) * pitch + Vec2(HalfIfOdd(Row, distance), 0), 0};
}

Vec3 Point::GetPosHexaVertical(float distance, Vec2 gap) const {
    const Vec2 pitch = Vec2(HexaRate * distance, distance) + gap;
    return {Vec2(Col, Row) * pitch + Vec2(0, HalfIfOdd(Col, distance)), 0};
}

Vec3 Point::GetPosTriangle(float distance, Vec2 /*gap*/) const {
    return {Vec2(Col, Row) * distance * kTrianglePitch, 0};
}

// Keeps the order of the offsets and drops cells outside the board, so cells at an edge return
// fewer.
std::vector<Point> Point::Neighbours(std::initializer_list<Point> offsets, int sizeX, int sizeY) const {
    std::vector<Point> inside;
    for (const Point offset : offsets) {
        const Point cell = *this + offset;
        if (cell.Col >= 0 && cell.Col < sizeX && cell.Row >= 0 && cell.Row < sizeY) inside.push_back(cell);
    }
    return inside;
}

std::vector<Point> Point::GetAdjacents(int sizeX, int sizeY) const {
    return Neighbours({Left(), Right(), Bottom(), Top()}, sizeX, sizeY);
}

std::vector<Point> Point::GetAroundPoints(int sizeX, int sizeY) const {
    return Neighbours({Left(), BottomLeft(), Right(), BottomRight(), Bottom(), TopLeft(), Top(), TopRight()}, sizeX,
                      sizeY);
}

std::vector<Point> Point::GetHorizonalHexaAdjacents(int totalCol, int totalRow) const {
    // Odd rows sit half a cell to the right, so their neighbours above and below are in the same
    // column and the next one; for even rows it is the same and the previous. Cell 2/1 touches
    // 2/0, 3/0, 2/2 and 3/2, besides 1/1 and 3/1.
    const int shift = Row % 2 == 1 ? 1 : -1;
    return Neighbours({Left(), Right(), Bottom(), Top(), {shift, -1}, {shift, 1}}, totalCol, totalRow);
}

std::vector<Point> Point::GetVerticalHexaAdjacents(int totalCol, int totalRow) const {
    const int shift = Col % 2 == 1 ? 1 : -1;
    return Neighbours({Bottom(), Top(), {-1, shift}, {1, shift}, Left(), Right()}, totalCol, totalRow);
}

std::vector<Point> Point::GetTriangleAdjacents(int totalCol, int totalRow) const {
    return GetVerticalHexaAdjacents(totalCol, totalRow);
}

// Grows a hexagon from the centre, one ring per pass, with `unit` cells along each side. A `unit`
// of 2 gives a 3 by 3 map with 7 cells set, where 0/0 and 0/2 stay empty. A `unit` of 0 or less
// gives an empty map.
Grid<bool> Point::CreateIsoscelesHexangonMap(int unit) {
    const int side = 2 * unit - 1;
    Grid<bool> map(side, side);
    std::vector<Point> ring{{unit - 1, unit - 1}};
    for (int radius = 0; radius < unit; ++radius) {
        std::vector<Point> nextRing;
        for (const Point cell : ring) {
            // Neighbours overlap, so a cell can be queued several times; skipping the set ones
            // keeps each from being expanded again.
            if (map(cell.Col, cell.Row)) continue;
            map(cell.Col, cell.Row) = true;
            for (const Point neighbour : cell.GetHorizonalHexaAdjacents(map)) nextRing.push_back(neighbour);
        }
        ring = std::move(nextRing);
    }
    return map;
}

Vec3 PointGetPosition::GetBoardCenteredPosition(PointType pointType, int totalCols, int totalRows, float distance,
                                                Vec2 gap) {
    constexpr float kRowPitch = 0.866F;
    // Leaves before GetPos would log an error for each call.
    if (!IsDefined(pointType)) return {};
    // The width is measured in row 1 and the height in column 1, so that the half step of an odd
    // row or column is included.
    const Vec2 extent(Point(totalCols - 1, 1).GetPos(pointType, distance, gap).x,
                      Point(1, totalRows - 1).GetPos(pointType, distance, gap).y);
    const Vec2 quarterCell = (distance + gap) / 4.0F;
    // Takes back part of that half step. For horizontal hexagons with 3 columns, distance 2 and no
    // gap, the width is 5 and x becomes 0.5 - 2.5 = -2. Square boards need no shift: 3 columns at
    // distance 1 start at -1.
    Vec2 shift;
    if (pointType == PointType::HexaHorizontal) shift = quarterCell * Vec2(1, -kRowPitch);
    if (pointType == PointType::HexaVertical || pointType == PointType::Triangle) shift.y = -quarterCell.y;
    return {shift - extent / 2.0F, 0};
}

}  // namespace hearthline
