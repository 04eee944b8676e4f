/*
 * Checks the plane geometry behind links, first on bare segments and planes, then on a board where
 * a wall or a third house stands between two others. The board tests place the obstacle just
 * inside and just outside the limit, so a small change in the blocking width shows.
 */
#include "game/board/Segments.h"
#include "support/BoardTest.h"

namespace hearthline {
namespace {

TEST(SegmentsTest, CrossOnlyAwayFromTheirEnds) {
    // Each case is held against the segment from (0, 0) to (10, 0). Passing at x 0.001 crosses,
    // but passing through the end at 0 does not, nor does merely starting on the segment, lying
    // along it or having no length.
    const struct {
        Vec2 from, to;
        bool crosses;
    } cases[] = {
        {{5, -1}, {5, 1}, true}, {{0.001F, -1}, {0.001F, 1}, true}, {{0, -1}, {0, 1}, false}, {{5, 0}, {5, 1}, false},
        {{2, 0}, {8, 0}, false}, {{11, -1}, {11, 1}, false},        {{5, 1}, {5, 1}, false},
    };
    for (const auto& line : cases) {
        // The loop variable is a reference into the array, so this difference is the index of the
        // failing case; a copy would break it.
        EXPECT_EQ(AreVectorIntersecting({0, 0}, {10, 0}, line.from, line.to), line.crosses) << &line - cases;
    }
    // The lines count as endless here: (4, 4) lies outside both pairs of points.
    EXPECT_EQ(GetLineLineIntersectionPoint({0, 0}, {1, 1}, {4, 0}, {4, 1}), Vec2(4, 4));
}

TEST(SegmentsTest, ALineMeetsAPlaneOnlyBetweenItsPoints) {
    EXPECT_TRUE(AreLinePlaneIntersecting(kUp, Vec3(0), {0, 2, 0}, {1, -2, 0}));
    EXPECT_FALSE(AreLinePlaneIntersecting(kUp, Vec3(0), {0, 2, 0}, {1, 1, 0}));
    EXPECT_FALSE(AreLinePlaneIntersecting(kUp, Vec3(0), {0, 2, 0}, {1, 2, 0}));
}

using LinkGeometryTest = BoardTest;

TEST_F(LinkGeometryTest, AnObstacleBlocksWithinTheLinksWidthOnEitherSide) {
    // The limit lies between 2.4 and 2.6 from the middle, and the same on both sides.
    for (const auto& [middle, isFree] :
         {std::pair(0.0F, false), {2.4F, false}, {-2.4F, false}, {2.6F, true}, {-2.6F, true}}) {
        Start({Record(kPlayer, 0, -10, 5), Record(kRed, 0, 10, 5)}, {Wall(middle, 0, 4)});
        EXPECT_EQ(Board().CheckValidAttack(House(0), House(1)), isFree) << middle;
    }
}

TEST_F(LinkGeometryTest, AThirdHouseBlocksWithItsSquare) {
    for (const auto& [aside, isFree] : {std::pair(0.0F, false), {1.4F, false}, {1.6F, true}}) {
        Start({Record(kPlayer, 0, -10, 5), Record(kRed, 0, 10, 5), Record(kNeutral, aside, 0, 5)});
        EXPECT_EQ(Board().CheckValidAttack(House(0), House(1)), isFree) << aside;
    }
}

}  // namespace
}  // namespace hearthline
