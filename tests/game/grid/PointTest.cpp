/*
 * Checks where a Point lies in the world on square, hexagonal and triangular boards, which
 * neighbours it has, how it turns, and how a piece of a path runs through its cell. Neighbour
 * lists are compared in order, because the order is part of the result. Wrong directions are not
 * thrown but answered with NONE or nothing, and the log is counted.
 */
#include "game/grid/PointExtension.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

using PointTest = RuntimeTest;
using Points = std::vector<Point>;
using namespace PointExtension;

TEST_F(PointTest, EachKindOfGridPlacesItsCells) {
    using PointGetPosition::GetBoardCenteredPosition;
    // Without arguments the position is centred on a 5 by 5 board, so 2 is taken off each way.
    // With a size and an offset, the offset comes first: (2 + 1) * 2 = 6. On hexagonal boards an
    // odd row or column is shifted by a half, and the next one lies 0.86604 away.
    const std::pair<Vec3, Vec2> cases[] = {
        {Point(0, 0).GetPos(), {-2, -2}},
        {Point(4, 3).GetPos(PointType::Square), {2, 1}},
        {Point(2, 1).GetPos(2, {1, 0}), {6, 2}},
        {Point(2, -1).GetPosHexaHorizonal(), {2.5, -0.86604}},
        {Point(1, 2).GetPosHexaVertical(), {0.86604, 2.5}},
        {Point(2, 1).GetPosTriangle(), {0.99, 0.863}},
        {GetBoardCenteredPosition(PointType::Square, Grid<int>(4, 3)), {-1.5, -1}},
        {GetBoardCenteredPosition(PointType::HexaHorizontal, 3, 3), {-1, -1.08254}},
        {GetBoardCenteredPosition(PointType::HexaVertical, 3, 3), {-0.86604, -1.5}},
        {GetBoardCenteredPosition(PointType::Triangle, 3, 3), {-0.495, -1.113}},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_LT(glm::distance(actual, Vec3(expected, 0)), 1e-4) << expected.x << ", " << expected.y;
    }
}

TEST_F(PointTest, NeighboursComeInOrderAndStayOnTheBoard) {
    // Row 1 is shifted to the right, so three of the six neighbours would have x = 5 and are left
    // out.
    EXPECT_EQ(Point(4, 1).GetHorizonalHexaAdjacents(5, 3), (Points{{3, 1}, {4, 0}, {4, 2}}));
    EXPECT_EQ(Point(1, 0).GetVerticalHexaAdjacents(3, 3), (Points{{1, 1}, {0, 1}, {2, 1}, {0, 0}, {2, 0}}));
    EXPECT_EQ(Point(0, 0).GetAroundPoints(3, 3), (Points{{1, 0}, {0, 1}, {1, 1}}));

    const Grid<bool> hexagon = Point::CreateIsoscelesHexangonMap(2);
    EXPECT_EQ(std::count(hexagon.begin(), hexagon.end(), true), 7);
    // Of the nine cells only (0, 0) and (0, 2) are outside the hexagon. A predicate keeps the
    // cells for which it is true, but a grid as second argument marks cells to leave out, so the
    // two calls give opposite halves of the neighbours.
    EXPECT_EQ(Point(0, 1).GetAdjacents(hexagon, std::identity()), (Points{{1, 1}}));
    EXPECT_EQ(Point(0, 1).GetAdjacents(Grid<int>(3, 3), hexagon), (Points{{0, 0}, {0, 2}}));
}

TEST_F(PointTest, TurnsAndNamesDirections) {
    Point offset(1, 0);
    // Five quarter turns are the same as one.
    Rotate90(offset, 5);
    EXPECT_EQ(offset, Point(0, -1));
    EXPECT_EQ(RotatePoint({0, 1}, 3, 3), Point(1, 0));
    EXPECT_EQ(RotateIndex(0, 1, 3), 6);
    // The mask has four bits, and bit 0 goes round to bit 3.
    EXPECT_EQ(RotateBitmask(1, 1), 8);
    EXPECT_EQ(static_cast<int>(ToPointDirection({-1, 1})), 11);
    EXPECT_EQ(Point::GetDirection({0, 0}, Point(1, 1)), PointDirection::NONE);
    EXPECT_EQ(Point(2, 2).SubAsBitmask({2, 3}), 4);
    EXPECT_FALSE(PointInDirection({0, 0}, PointDirection::TOP_RIGHT));
    EXPECT_EQ(Logged("direction it not valid"), 1);
}

TEST_F(PointTest, APieceRunsFromThePreviousCellsSideToTheNexts) {
    const Point centre(2, 2);
    // The empty entry stands for a path that begins or ends in this cell, and its piece then
    // starts or stops at the centre.
    const std::array<std::optional<Point>, 5> sides{Point::Top(), Point::Right(), Point::Bottom(), Point::Left(), {}};
    for (const auto& from : sides) {
        for (const auto& to : sides) {
            if (from == to) continue;
            const auto cell = [&](auto side) { return side ? std::optional(centre + *side) : std::nullopt; };
            const PointDirectionMove move = GetDirectionMove(centre, cell(from), cell(to));
            // Progress outside 0 to 1 is held at the ends. The cell (2, 2) lies at the world's
            // origin, so half of a neighbour's position is the middle of the side they share.
            EXPECT_EQ(move.GetPos(-1), cell(from).value_or(centre).GetPos() / 2.0F);
            EXPECT_EQ(move.GetPos(2), cell(to).value_or(centre).GetPos() / 2.0F);
        }
    }
    // From the left side to the top the piece is a curve that cuts the corner, so its middle is at
    // (-0.1, 0.1) and not at the centre.
    const PointDirectionMove turn = GetDirectionMove(centre, Point(1, 2), Point(2, 3));
    EXPECT_FLOAT_EQ(turn.GetSpeedRate(), 0.9F);
    EXPECT_LT(glm::distance(turn.GetPos(0.5F), Vec3(-0.1, 0.1, 0)), 1e-5);

    EXPECT_EQ(GetDirectionMove(centre, {}, {}).GetDirection(), PointDirection::NONE);
    EXPECT_EQ(Logged("Invalid input"), 1);
}

}  // namespace
}  // namespace hearthline
