/*
 * Checks three layout helpers on objects built from inline JSON and on pictures made in memory.
 * The camera layout has to be saved before it can be applied, and the guide line is drawn several
 * times on one object so that the reuse of its dots shows.
 */
#include "game/layout/CameraSetup.h"
#include "game/layout/GuideLine.h"
#include "game/layout/StaticTexture.h"
#include "platform/core/Errors.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

using LayoutHelpersTest = RuntimeTest;

TEST_F(LayoutHelpersTest, ASavedLayoutCentresItsRowsAndSizesTheCamera) {
    auto& setup = Build<CameraSetup>(R"({"children": [{"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d"}],
        "components": {"Camera": {}, "CameraSetup": {"targetCamera": ".", "items": ["a", "b", "c", "d"],
            "currentTest": {"row0": 2, "row1": 1, "space": [2, 1.5], "addY": 4, "cameraSize": 7}}}})");
    setup.SaveCurrent();
    // Clearing the edited values proves that Setup(3) reads what SaveCurrent stored and not what
    // is still in the field.
    setup.currentTest = {};
    setup.Setup(3);
    // Row 0 holds two items 2 apart, so they stand at x -1 and 1; the third is alone in row 1, at
    // x 0 and y 4 - 1.5 = 2.5.
    EXPECT_EQ(setup.items[0]->LocalPosition(), Vec3(-1, 4, 0));
    EXPECT_EQ(setup.items[2]->LocalPosition(), Vec3(0, 2.5, 0));
    EXPECT_FALSE(setup.items[3]->Object().IsActive());
    EXPECT_EQ(setup.targetCamera->orthographicSize, 7);
    EXPECT_THROW(setup.Setup(4), IndexOutOfRangeError);
}

TEST_F(LayoutHelpersTest, AGuideLineReusesItsDotsAndDrawsNoneWithoutADistance) {
    auto& line =
        Build<GuideLine>(R"({"children": [{"name": "Dot", "active": false, "components": {"GuidLineItem": {}}}],
        "components": {"GuideLine": {"ItemTemplate": "Dot", "ItemsParent": ".", "ItemDistance": 0.25}}})");
    const auto shownDots = [] { return Scenes::FindComponents<GuidLineItem>().size(); };
    line.DrawLine({{0, 0}, {1, 0}});
    // Both ends get a dot: 1 / 0.25 = 4 gaps make 5 dots, and below 0.5 / 0.25 = 2 gaps make 3.
    EXPECT_EQ(shownDots(), 5U);
    line.DrawLine({{0, 0}, {0, 0.5F}});
    EXPECT_EQ(shownDots(), 3U);
    // The two dots that the shorter line does not need are hidden but kept for the next drawing.
    EXPECT_EQ(line.Items.size(), 5U);
    EXPECT_EQ(line.Items[0]->GetTransform().Position(), Vec3(0, 0.25, 0));

    // A step of 0 would never get along the line, so this has to end with no dots.
    line.ItemDistance = 0;
    line.DrawLine({{0, 0}, {1, 0}});
    EXPECT_EQ(shownDots(), 0U);
}

TEST_F(LayoutHelpersTest, TheBuiltInPicturesDecodeAndSurviveBase64) {
    using namespace StaticTexture;
    const Asset<Texture> ring = Base64ToTexture2D(Texture2DToBase64(*RingTexture()));
    EXPECT_EQ(GetImageSize(ring->EncodePng()), IntVec2(128, 128));
    EXPECT_EQ(ring->GetPixel(64, 4), kWhite);
    EXPECT_EQ(ring->GetPixel(64, 64).a, 0);
    EXPECT_EQ(CircleTexture()->GetPixel(64, 64), kWhite);
    EXPECT_THROW(Base64ToTexture2D("no picture"), FormatError);
}

}  // namespace
}  // namespace hearthline
