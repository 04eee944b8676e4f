/*
 * Compares what the board draws with the outlines and free screen areas it has to match. One test
 * measures the vertices of each obstacle against its outline points in eight directions. The other
 * projects corner points of the board through the main camera at several screen sizes and checks
 * that they miss the HUD and the boosters.
 */
#include "game/pieces/ImpedimentView.h"
#include "platform/canvas/Canvas.h"
#include "platform/render/BatchList.h"
#include "platform/render/Camera.h"
#include "platform/render/mesh/Mesh.h"
#include "support/RuntimeTest.h"

#include <fmt/core.h>

namespace hearthline {
namespace {

class BoardArtTest : public RuntimeTest {
protected:
    static SceneObject& Place(std::string_view name) {
        // Doubled braces come out of fmt as single ones, so "Wall" gives {"template":
        // "Templates/Board/Wall"}.
        return Scenes::Build(fmt::format(R"({{"template": "Templates/Board/{}"}})", name));
    }

    /// How far all that is drawn reaches in a direction.
    static float DrawnReach(Vec3 direction) {
        BatchList list;
        list.Gather();

        // Starting from 0 means that drawing which lies wholly on the far side of the origin
        // counts as 0, never as a negative reach.
        float reach = 0;
        for (const Batch& batch : list.Batches()) {
            for (std::size_t i = batch.first; i < batch.first + batch.count; ++i) {
                const auto& rows = list.Instances()[i].rows;
                // Weighting the matrix rows for x and z once per instance makes each vertex cost a
                // single dot product. For direction (0, 0, 1) the measure is the z row, and the
                // product is the vertex's world z. The y row is left out, so the direction must be
                // horizontal.
                const Vec4 measure = rows[0] * direction.x + rows[2] * direction.z;
                for (const Vertex& vertex : batch.mesh->GetGeometry().vertices) {
                    reach = std::max(reach, glm::dot(measure, Vec4(vertex.position, 1)));
                }
            }
        }
        return reach;
    }
};

TEST_F(BoardArtTest, EachObstacleLooksAsLargeAsItsClosedOutline) {
    for (const char* name : {"Wall", "Fence", "Pond", "Rocks"}) {
        SceneObject& obstacle = Place(name);
        const std::vector<Ref<Transform>>& outline = obstacle.GetComponent<ImpedimentView>()->positions;
        EXPECT_TRUE(outline.front() == outline.back()) << name;

        for (int degrees = 0; degrees < 360; degrees += 45) {
            const Vec3 direction = AngleAxis(degrees, kUp) * kForward;
            float blocked = 0;
            // The farthest outline point along the direction counts: a point at (2, 0, 0) gives 2
            // towards +x but about 1.41 at 45 degrees from it.
            for (const auto& point : outline) blocked = std::max(blocked, glm::dot(direction, point->Position()));
            EXPECT_NEAR(DrawnReach(direction), blocked, 0.15) << name << " at " << degrees;
        }
        // DrawnReach measures all that is drawn, so this obstacle must go before the next is
        // placed.
        obstacle.Destroy();
    }
}

TEST_F(BoardArtTest, FullHousesInTheCornersStayBetweenTheHudAndTheBoosters) {
    constexpr float kTallestHouse = 9.2;
    const struct {
        Vec2 screen;
        /// In canvas units from the top and the bottom.
        float hudBottom;
        float boostersTop;
    } cases[] = {{{540, 960}, 120, 160},
                 {{900, 2100}, 120, 160},
                 {{768, 1024}, 120, 160},
                 // On its side, the HUD and the boosters stand beside the board, which keeps clear of the banner.
                 {{1920, 1080}, 5, 85},
                 {{960, 540}, 5, 85}};
    Place("Stage");

    for (const auto& [screen, hudBottom, boostersTop] : cases) {
        host.screenSize = screen;
        RunFrames();

        const float unit = Canvas::PixelsPerUnitFor({540, 960});
        // Screen y counts up from the bottom. With one pixel per unit on a 540 by 960 screen, the
        // free area would begin at 160 and be 680 high, ending 120 below the top.
        const Rect free{0, boostersTop * unit, screen.x, screen.y - (hudBottom + boostersTop) * unit};
        // Two points are near corners, one on the ground and one at height 6; the third is the top
        // of the tallest house in a far corner.
        for (const Vec3& point : {Vec3(13.6, 0, -19.6), Vec3(-13.6, 6, -19.6), Vec3(12, kTallestHouse, 18)}) {
            EXPECT_TRUE(free.Contains(Camera::Main()->WorldToScreenPoint(point))) << screen.x << " " << point.y;
        }
    }
}

}  // namespace
}  // namespace hearthline
