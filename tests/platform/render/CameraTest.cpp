#include "platform/render/Camera.h"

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

        EXPECT_LT(glm::distance(Vec2(screen), (Vec2(clip) / clip.w * 0.5F + 0.5F) * Vec2(540, 960)), 0.01);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), point), 0.001);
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
        "CameraFraming": {"from": [-14, 0, -20], "to": [14, 7, 20], "topMargin": 120, "bottomMargin": 160}}})");

    for (const Vec2& screen : {Vec2(540, 960), Vec2(900, 2100), Vec2(768, 1024), Vec2(1920, 1080)}) {
        host.screenSize = screen;
        RunFrames();

        Vec2 low = screen;
        Vec2 high(0);
        for (int corner = 0; corner < 8; ++corner) {
            const Vec2 point =
                camera.WorldToScreenPoint({corner & 1 ? 14 : -14, corner & 2 ? 7 : 0, corner & 4 ? 20 : -20});
            low = glm::min(low, point);
            high = glm::max(high, point);
        }

        const float unit = std::min(screen.x / 540, screen.y / 960);
        EXPECT_NEAR(low.x, screen.x - high.x, 0.1) << screen.x;
        EXPECT_NEAR(std::min({low.x, low.y - 160 * unit, screen.y - 120 * unit - high.y}), 0, 0.1) << screen.x;
    }
}

}  // namespace
}  // namespace hearthline
