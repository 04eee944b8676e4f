/*
 * Builds small canvases and layout parents from JSON and compares sizes and positions with numbers
 * worked out by hand. Sizes are in canvas units, while the positions of objects under a canvas are
 * in screen pixels, so the scale of the canvas stands between the two. After a change to the
 * host's screen a frame has to run before the layout follows.
 */
#include "platform/canvas/Canvas.h"
#include "platform/canvas/layout/LayoutGroup.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

using LayoutTest = RuntimeTest;

TEST_F(LayoutTest, ACanvasShowsItsWholeReferenceSizeFromTheStartUnlessTheScreenIsTooShortToTouch) {
    host.screenSize = {1080, 2400};
    Canvas& canvas = Build<Canvas>(R"({"rect": "fill", "components": {"Canvas": {"enabled": false}},
        "children": [{"rect": {"anchor": [1, 1], "position": [-10, -10]}}]})");
    const Transform& corner = canvas.GetTransform().Child(0);
    // 1080 pixels over 540 units make 2 pixels a unit, and 2400 / 2 = 1200. The corner's 10 units
    // are then 20 pixels. No frame has run yet.
    EXPECT_EQ(canvas.GetRectTransform()->Size(), Vec2(540, 1200));
    EXPECT_EQ(Vec2(corner.Position()), Vec2(1060, 2380));

    // Half a pixel a unit would make a 72-unit button 24 dp; the width still takes in all 540 units.
    host.screenSize = {1080, 480};
    host.pixelsPerDp = 1.5F;
    RunFrames();
    // At one pixel a unit the 72-unit button has 72 / 1.5 = 48 dp.
    EXPECT_EQ(canvas.GetRectTransform()->Size(), Vec2(1080, 480));
    EXPECT_EQ(Vec2(corner.Position()), Vec2(1070, 470));

    host.pixelsPerDp = 3;
    RunFrames();
    // With 3 pixels a dp the same 48 dp take 2 pixels a unit, which leaves 1080 / 2 = 540 units
    // across.
    EXPECT_EQ(canvas.GetRectTransform()->Size(), Vec2(540, 240));
    EXPECT_EQ(Vec2(corner.Position()), Vec2(1060, 460));
}

TEST_F(LayoutTest, TheSafeAreaAvoidsNotchesAndKeepsToItsColumn) {
    host.screenSize = {2048, 2048};
    host.safeInsets = {.top = 128};
    const Canvas& canvas = Build<Canvas>(R"({"rect": "fill", "components": {"Canvas": {"referenceSize": [1024, 1024]}},
        "children": [{"components": {"SafeArea": {"maxWidth": 600}}}]})");

    const RectTransform& safe = *canvas.Object().Child(0).GetRectTransform();
    // At 2 pixels a unit the notch takes 64 of the 1024 units of height, and the width stops at
    // 600. The centre lies at (2048 - 128) / 2 = 960 pixels from the bottom.
    EXPECT_EQ(safe.Size(), Vec2(600, 960));
    EXPECT_EQ(Vec2(safe.Position()), Vec2(1024, 960));
}

TEST_F(LayoutTest, GroupsPlaceTheirActiveChildren) {
    // Centres are measured from the middle of the 400-unit group, with children of 100 units. In
    // the row, 3 * 100 + 2 * 10 = 320, so the first centre is -160 + 50 = -110. In the first grid
    // two cells of 150 fit across, and the third child starts a new line; the grid bound by rows
    // fills downwards first.
    const struct {
        std::string group;
        std::vector<Vec2> centers;
    } cases[] = {
        {R"("HorizontalLayoutGroup": {"spacing": 10})", {{-110, 0}, {0, 0}, {110, 0}}},
        {R"("VerticalLayoutGroup": {"alignment": "TopLeft", "padding": [5, 0, 20, 0]})",
         {{-145, 130}, {-145, 30}, {-145, -70}}},
        {R"("GridLayoutGroup": {"alignment": "TopLeft", "cellSize": [150, 50], "spacing": [10, 10]})",
         {{-125, 175}, {35, 175}, {-125, 115}}},
        {R"("GridLayoutGroup": {"constraint": "Rows"})", {{-50, 50}, {-50, -50}, {50, 50}}},
    };
    for (const auto& layout : cases) {
        const SceneObject& group = Scenes::Build(R"({"rect": {"size": [400, 400]}, "components": {)" + layout.group +
                                                 R"(}, "children": [{"active": false}, {}, {}, {}]})");
        RunFrames();

        std::vector<Vec2> centers;
        // Child 0 is inactive and must take up no place, so the first centre belongs to child 1.
        for (const int i : {1, 2, 3}) centers.emplace_back(group.Child(i).GetTransform().LocalPosition());
        EXPECT_EQ(centers, layout.centers) << layout.group;
    }
}

TEST_F(LayoutTest, AnAspectFitterKeepsItsShapeInEachMode) {
    // The child starts at 100 by 100 in a parent of 400 by 300. At a ratio of 2, the largest shape
    // inside is 400 by 200, and the smallest that covers it is 600 by 300.
    const std::pair<std::string, Vec2> cases[] = {{"WidthControlsHeight", {100, 50}},
                                                  {"HeightControlsWidth", {200, 100}},
                                                  {"FitInParent", {400, 200}},
                                                  {"CoverParent", {600, 300}}};
    for (const auto& fit : cases) {
        const SceneObject& parent = Scenes::Build(R"({"rect": {"size": [400, 300]}, "children": [
            {"components": {"AspectRatioFitter": {"aspectRatio": 2, "mode": ")" +
                                                  fit.first + R"("}}}]})");
        RunFrames();
        EXPECT_EQ(parent.Child(0).GetRectTransform()->Size(), fit.second) << fit.first;
    }
}

}  // namespace
}  // namespace hearthline
