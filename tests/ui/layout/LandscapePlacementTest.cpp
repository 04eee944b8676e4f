/*
 * Turns a screen between upright and on its side and checks which anchor, position and size a
 * LandscapePlacement leaves on its rectangle. Both tests copy the rectangle while upright, change
 * host.screenSize, run frames so that the component can react, and end by comparing the rectangle
 * with that copy.
 */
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

TEST_F(LandscapePlacementTest, ANarrowScreenOnItsSideTakesTheNarrowPlacementAndAWiderOneGivesTheSizeBack) {
    host.screenSize = {360, 640};
    Scenes::Build(R"({"rect": "fill", "components": {"Canvas": {}}, "children": [{"name": "Bar",
        "rect": {"anchor": [0.5, 1], "position": [0, -74], "size": [360, 40]},
        "components": {"LandscapePlacement": {"anchor": [1, 1], "position": [-200, -126], "narrowWidth": 770,
            "narrowWidthPerHeight": 0.5, "narrowAnchor": [1, 0], "narrowPosition": [-144, 90],
            "narrowSize": [248, 72]}}}]})");
    auto& rect = *Find("Bar").GetRectTransform();
    const RectCopy upright = RectCopy::Copy(rect);

    // 960 by 540 units, short of 770 and half the height.
    host.screenSize = {640, 360};
    RunFrames();
    EXPECT_EQ(rect.AnchorMin(), Vec2(1, 0));
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-144, 90));
    EXPECT_EQ(rect.Size(), Vec2(248, 72));

    // The ordinary placement on its side names no size, so 360 by 40 has to come from the upright
    // layout and not from the 248 by 72 just used. At the 1.5 units per pixel of the step before,
    // 740 pixels are 1110 units, past the limit of 770 + 0.5 * 540 = 1040 that 960 fell short of.
    host.screenSize = {740, 360};
    RunFrames();
    EXPECT_EQ(rect.AnchorMin(), Vec2(1, 1));
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-200, -126));
    EXPECT_EQ(rect.Size(), Vec2(360, 40));

    host.screenSize = {640, 360};
    RunFrames();
    host.screenSize = {360, 640};
    RunFrames();
    EXPECT_EQ(RectCopy::Copy(rect), upright);
}

}  // namespace
}  // namespace hearthline
