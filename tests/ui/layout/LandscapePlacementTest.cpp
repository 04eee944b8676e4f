#include "support/UiTest.h"
#include "ui/layout/RectCopy.h"

namespace hearthline {
namespace {

using LandscapePlacementTest = UiTest;

TEST_F(LandscapePlacementTest, ARectangleMovesAsideOnItsSideAndComesBackUpright) {
    host.screenSize = {540, 960};
    auto& rect = Build<RectTransform>(R"({"rect": {"anchor": [0.5, 1], "position": [7, -30], "size": [100, 40]},
        "components": {"LandscapePlacement": {"anchor": [1, 1], "position": [-60, -120], "size": [80, 90]}}})");
    const RectCopy upright = RectCopy::Copy(rect);

    host.screenSize = {960, 540};
    RunFrames();
    EXPECT_EQ(rect.AnchorMin(), Vec2(1, 1));
    EXPECT_EQ(rect.AnchorMax(), Vec2(1, 1));
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-60, -120));
    EXPECT_EQ(rect.Size(), Vec2(80, 90));

    host.screenSize = {720, 1600};
    RunFrames();
    EXPECT_EQ(RectCopy::Copy(rect), upright);
}

}  // namespace
}  // namespace hearthline
