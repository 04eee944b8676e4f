/*
 * Projects world points through a camera and compares them with the matrices, with the way back
 * and with rays. Another test follows the main camera through creation and destruction. The
 * framing test changes the host's screen and insets, runs frames so that the camera can move, and
 * projects its box again.
 */
#include "platform/render/Camera.h"

#include "platform/canvas/Canvas.h"
#include "platform/render/CameraFraming.h"
#include "platform/render/picking/Colliders.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

using CameraTest = RuntimeTest;

TEST_F(CameraTest, RaysAndPointsAgreeWithWhatIsDrawn) {
    auto& camera =
        Build<Camera>(R"({"position": [3, 40, -30], "rotation": [55, 10, 0], "components": {"Camera": {}}})");
    const auto& ground = Make<PlaneCollider>();
    const Vec3 point(4, 0, -2);

    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
        const Vec3 screen = camera.WorldToScreenPoint(point);

        // After the division by w, clip space runs from -1 to 1 and the screen from 0 to 540 by
        // 960, so an x of 0 lands on pixel 270.
        EXPECT_LT(glm::distance(Vec2(screen), (Vec2(clip) / clip.w * 0.5F + 0.5F) * Vec2(540, 960)), 0.01);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), point), 0.001);
        // The point has height 0 and so lies on the plane. A ray that missed would make value()
        // throw.
        EXPECT_LT(glm::distance(ground.Raycast(camera.ScreenPointToRay(screen), 200).value().point, point), 0.001);
    }
}

TEST_F(CameraTest, TheMainCameraIsTheNewestEnabledOne) {
    const auto& first = Make<Camera>();
    auto& second = Make<Camera>();
    EXPECT_TRUE(Camera::Main() == &second);

    second.Object().Destroy();
    EXPECT_TRUE(Camera::Main() == &first);
}

TEST_F(CameraTest, FramingFitsItsBoxTightlyBetweenTheMarginsOnEveryScreen) {
    const auto& camera = Build<Camera>(R"({"rotation": [55, 0, 0], "components": {"Camera": {"fieldOfView": 24},
        "CameraFraming": {"from": [-14, 0, -20], "to": [14, 7, 20], "topMargin": 120, "bottomMargin": 160,
                          "landscapeTopMargin": 20, "landscapeBottomMargin": 60}}})");

    // The notch comes after a frame of the same size without it.
    const std::pair<Vec2, Insets> screens[] = {{{540, 960}, {}},
                                               {{900, 2100}, {}},
                                               {{768, 1024}, {}},
                                               {{720, 1600}, {}},
                                               {{720, 1600}, {.top = 300, .bottom = 200}},
                                               {{1920, 1080}, {}},
                                               {{960, 540}, {}}};
    for (const auto& [screen, insets] : screens) {
        host.screenSize = screen;
        host.safeInsets = insets;
        RunFrames();

        Vec2 low = screen;
        Vec2 high(0);
        // The three bits of the number pick the sides: 5 is 101 in binary and gives x 14, y 0, z
        // 20.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec2 point =
                camera.WorldToScreenPoint({corner & 1 ? 14 : -14, corner & 2 ? 7 : 0, corner & 4 ? 20 : -20});
            low = glm::min(low, point);
            high = glm::max(high, point);
        }

        const float unit = Canvas::PixelsPerUnitFor({540, 960});
        const bool isLandscape = screen.x > screen.y;
        // Margins are in canvas units and grow with the screen, while insets are already pixels.
        const float top = (isLandscape ? 20 : 120) * unit + insets.top;
        const float bottom = (isLandscape ? 60 : 160) * unit + insets.bottom;
        // The box is even about x 0 and the camera has no turn to the side, so both gaps must
        // match. That lets the next check look at the left one alone.
        EXPECT_NEAR(low.x, screen.x - high.x, 0.1) << screen.x;
        // The smallest gap must be 0: below that a corner crosses a margin, above it the box could
        // be shown larger.
        EXPECT_NEAR(std::min({low.x, low.y - bottom, screen.y - top - high.y}), 0, 0.1)
            << screen.x << " " << insets.top;
    }
}

}  // namespace
}  // namespace hearthline
