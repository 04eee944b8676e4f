/*
 * Casts rays at boxes and planes and looks up rectangles under a point. The colliders are asked
 * directly, with no frames run between building and asking.
 */
#include "platform/render/picking/Colliders.h"

#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

using CollidersTest = RuntimeTest;

// The size 4 2 1 doubles to 8 4 2, and the quarter turn swaps x and z. A ray at z 3 would miss the
// unturned box.
TEST_F(CollidersTest, ABoxFollowsItsObjectAndMeasuresInWorldUnits) {
    // In the world it spans x 9..11, y 0..4 and z -4..4.
    auto& box = Build<BoxCollider>(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2,
        "components": {"BoxCollider": {"center": [0, 1, 0], "size": [4, 2, 1]}}})");
    // A miss becomes -1, which is no distance a hit can have.
    const auto distance = [&](Ray ray, float reach) {
        return box.Raycast(ray, reach).value_or(RayHit{{}, -1}).distance;
    };

    EXPECT_NEAR(distance({{0, 1, 3}, kRight}, 100), 9, 0.001);
    EXPECT_NEAR(distance({{10, 10, 0}, -kUp}, 100), 6, 0.001);
    EXPECT_EQ(distance({{0, 1, 3}, kRight}, 8), -1) << "out of reach";
    EXPECT_EQ(distance({{0, 5, 0}, kRight}, 100), -1) << "passes above";
    EXPECT_EQ(distance({{0, 1, 0}, -kRight}, 100), -1) << "points away";

    box.Object().SetActive(false);
    EXPECT_EQ(distance({{0, 1, 3}, kRight}, 100), -1);
}

// Both rays start 1 above the plane: the level one never meets it, the rising one only behind its
// start.
TEST_F(CollidersTest, APlaneIsMissedByLevelAndRisingRays) {
    const auto& plane = Make<PlaneCollider>();

    EXPECT_FALSE(plane.Raycast({kUp, kForward}, 100));
    EXPECT_FALSE(plane.Raycast({kUp, kUp}, 100));
}

// The point is 0.2 from the centre of the second rectangle but 1.2 from that of the third, which
// is too far. The farther hit is built first, so creation order would fail.
TEST_F(CollidersTest, APointFindsTheRectanglesUnderItNearestFirst) {
    const auto& behind =
        Build<Collider2D>(R"({"position": [0, 0, 5], "components": {"Collider2D": {"size": [4, 4]}}})");
    const auto& ahead = Build<Collider2D>(R"({"position": [1, 1, 2], "components": {"Collider2D": {}}})");
    Scenes::Build(R"({"components": {"Collider2D": {}}})");

    const std::vector<Ref<Collider2D>> hits = Collider2D::AllAt({1.2, 1.2});

    ASSERT_EQ(hits.size(), 2U);
    EXPECT_TRUE(hits[0] == &ahead && hits[1] == &behind);
}

}  // namespace
}  // namespace hearthline
