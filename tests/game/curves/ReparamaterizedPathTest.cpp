/*
 * Checks positions along a path of straight pieces, and the arithmetic and length estimate of
 * Bezier points, by small examples worked out by hand.
 */
#include "game/curves/ReparamaterizedPath.h"

#include "game/curves/BezierPoint.h"
#include "platform/core/Errors.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

using CurveMathsTest = RuntimeTest;

TEST_F(CurveMathsTest, ARatioMovesAlongAPathAtConstantSpeed) {
    ReparamaterizedPath path;
    path.Init({{0, 0}, {3, 0}, {3, 5}});
    // The path is 3 + 5 = 8 long, so half of it is 4: 3 along x and then 1 up. A ratio above 1
    // stops at the last point.
    EXPECT_EQ(path.GetPos(0.5F), Vec2(3, 1));
    EXPECT_EQ(path.GetPos(2), Vec2(3, 5));
    // The second part exists only after Split, so asking for it earlier throws.
    EXPECT_THROW(path.GetPos2(0.5F), IndexOutOfRangeError);
    path.Split(0.3F);
    EXPECT_EQ(path.GetPos2(0.5F), Vec2(2, 0));

    path.Init(path.Points, 3);
    EXPECT_EQ(path.GetPos(0.25F), Vec2(1.5, 0.5));
    path.Init({{1, 1}, {1, 1}});
    // A path without length gives the zero vector and a log entry.
    EXPECT_EQ(path.GetPos(0.5F), Vec2());
    EXPECT_EQ(Logged("There's something wrong : ratio=0.5"), 1);
}

TEST_F(CurveMathsTest, BezierArithmeticMovesThePointAndLeavesItsHandles) {
    BezierPoint point(2, 3);
    point.Anchor1 = {1, 1};
    // Flipping y gives (2, -3), and subtracting (1, 1) gives (1, -4). The handle goes from (1, 1)
    // to (1, -1) and, with FlipAnchor, to (-1, 1); the subtraction leaves it alone.
    EXPECT_EQ((point.CloneFlipY() - BezierPoint(1, 1)).FlipAnchor().ToIntArray(), (std::array{1, -4, -1, 1, 0, 0}));
    // The point still has a handle that the other lacks, so equality looks at the position only.
    EXPECT_EQ(point, BezierPoint(2, 3));
    // The handles are relative to their points. The control polygon is 2 + 3 + 2 = 7 long and the
    // chord 3, and their mean is 5.
    EXPECT_FLOAT_EQ(BezierPointVector3::estimateArcLength({{}, {}, {0, 2, 0}}, {{3, 0, 0}, {0, 2, 0}, {}}), 5);
}

}  // namespace
}  // namespace hearthline
