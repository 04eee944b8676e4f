/*
 * Builds rectangles whose components choose a size, scale, position or notch band by the screen's
 * aspect, width over height, and checks the choice around its limits. Heights stay at 1000, so a
 * width of 620 means 0.62. The last test places an object against the edges of the view of the
 * fixture's camera.
 */
#include "platform/canvas/layout/Fitters.h"
#include "platform/render/Camera.h"
#include "support/UiTest.h"
#include "ui/layout/AdjustByResolution.h"
#include "ui/layout/AnchorToScreenCorner.h"

namespace hearthline {
namespace {

class ResolutionTest : public UiTest {
protected:
    /// A rectangle with this component, made on a screen 1000 high.
    RectTransform& OnScreen(int width, const std::string& component) {
        // The screen has to be set before the build, since the tests read the result without
        // running a frame.
        host.screenSize = {width, 1000};
        return Build<RectTransform>(R"({"rect": {"position": [7, 7]}, "components": {)" + component + "}}");
    }

    Camera& camera = Build<Camera>(R"({"components": {"Camera": {"orthographic": true, "orthographicSize": 10}}})");
};

TEST_F(ResolutionTest, TheNearestAspectWinsAndATieGoesToTheEarlier) {
    // 0.62 is 0.12 from 0.5 and 0.13 from 0.75, while 0.625 is exactly 0.125 from both. 3.0 still
    // takes 0.75, however far off it is.
    for (const auto& [width, size] : {std::pair(620, 1), {625, 1}, {630, 2}, {3000, 2}}) {
        const auto& rect =
            OnScreen(width, R"("DeltaSizeByResolution": {"Conditions": [[0.5, [1, 1]], [0.75, [2, 2]]]})");
        EXPECT_EQ(rect.Size(), Vec2(size)) << width;
    }
}

TEST_F(ResolutionTest, AScaleAppliesOnlyToScreensNearItsAspect) {
    const std::string scaler = R"("ScaleAndAnchorByResolution": {"Conditions": [[0.5, [2, 2, 2]]]})";
    // 0.9 away from the condition's aspect still scales; 1.0 away does not.
    EXPECT_EQ(OnScreen(1400, scaler).LocalScale(), Vec3(2));
    EXPECT_EQ(OnScreen(1400, scaler).AnchoredPosition(), Vec2(0));
    EXPECT_EQ(OnScreen(1500, scaler).LocalScale(), Vec3(1));
}

TEST_F(ResolutionTest, ThePositionComesFromTheFirstConditionThatHolds) {
    const std::string mover = R"("PositionByResolution": {"Conditions": [[0, "True", [9, 9, 0]],
        [0.5, "LessOrEqual", [1, 1, 0]], [0.7, "Less", [2, 2, 0]]]})";
    // At 0.7 "Less" fails, so the built position of 7 stays. The "True" entry, though first,
    // supplies no position at these widths.
    for (const auto& [width, place] : {std::pair(500, 1), {600, 2}, {700, 7}}) {
        EXPECT_EQ(OnScreen(width, mover).AnchoredPosition(), Vec2(place)) << width;
    }
}

TEST_F(ResolutionTest, OnlyAWideScreenIsNarrowed) {
    EXPECT_FALSE(OnScreen(562, R"("WideScreenAdjuster": {})").GetComponent<AspectRatioFitter>());

    // The scale is 0.5625 / 0.75 = 0.75.
    const auto& wide = OnScreen(750, R"("WideScreenAdjuster": {})");
    EXPECT_EQ(wide.LocalScale(), Vec3(0.75F, 0.75F, 0));
    EXPECT_EQ(wide.GetComponent<AspectRatioFitter>()->aspectRatio, 0.5625F);
}

TEST_F(ResolutionTest, NotchBandsAreRecordedForEachAspectAndAppliedAgain) {
    auto& notch = Build<NotchAdjustByResolution>(R"({"rect": {},
        "components": {"NotchAdjustByResolution": {"NotchTop": "Top", "NotchBottom": "Bottom", "Screens": ["Page"]}},
        "children": [{"name": "Top"}, {"name": "Bottom"}, {"name": "Page"}]})");
    // The second band at 450 replaces the first, which leaves two conditions from three calls.
    // Later 0.5 lies nearer to 0.45 than to 0.75, so the band of 0.1 applies.
    for (const auto& [width, band] : {std::pair(450, 0.3F), {450, 0.1F}, {750, 0.0F}}) {
        host.screenSize = {width, 1000};
        notch.NotchTop->SetAnchorMin({0, 1 - band});
        notch.AddOrAdjust();
    }
    ASSERT_EQ(notch.Conditions.size(), 2U);

    host.screenSize = {500, 1000};
    notch.ApplyNearestCondition();
    EXPECT_FLOAT_EQ(Find<RectTransform>("Page").Size().y, 80);
    EXPECT_FLOAT_EQ(Find<RectTransform>("Bottom").Size().y, 10);
    EXPECT_EQ(NotchAdjustByResolution::NotchRate.Value(), 0.1F);
}

TEST_F(ResolutionTest, AnObjectIsPlacedJustInsideAnEdgeOfTheView) {
    // The view reaches 10 up and 5 sideways from its centre. Half the object's size comes off: 10
    // - 2 = 8 at the top, 5 - 1 = 4 at the right. The number beside the edge is a fraction along
    // it, so 0.5 is the middle and 0 the bottom end.
    host.screenSize = {500, 1000};
    auto& anchor = Make<AnchorToScreenCorner>();
    anchor.Size = {2, 4};
    const auto place = [&] { return Vec2(anchor.GetTransform().Position()); };

    anchor.Anchor(AnchorEnum::TOP, 0.5F);
    EXPECT_EQ(place(), Vec2(0, 8));
    anchor.Anchor(AnchorEnum::RIGHT, 0);
    EXPECT_EQ(place(), Vec2(4, -10));
    anchor.Anchor({-1, 3, 0}, WarningType::BorderX);
    EXPECT_EQ(place(), Vec2(-4, 3));
    anchor.Anchor({-1, 3, 0}, WarningType::DirectionUp);
    EXPECT_EQ(place(), Vec2(-1, -8));
    // Here the 2 comes off whole, -5 + 2 = -3, and the 3 is a coordinate along the edge.
    EXPECT_EQ(AnchorToScreenCorner::GetAnchor(AnchorEnum::LEFT, 3, {2, 4}), Vec3(-3, 3, 0));
}

}  // namespace
}  // namespace hearthline
