#include "game/houses/FloorView.h"
#include "game/hud/TextBindingFrom3DToCanvas.h"
#include "platform/canvas/text/Text.h"
#include "platform/host/desktop/GlWindow.h"
#include "platform/host/desktop/SizeOption.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/drawables/MeshRenderer.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"
#include "support/BoardTest.h"
#include "ui/layout/DrawnBox.h"

#include <fmt/core.h>

namespace hearthline {
namespace {

/// The least that a finger is given of a house, each way, in pixels of a screen of one pixel to the dp.
constexpr float kLeastTarget = 48;
/// Less than this, summed over red, green and blue, is the same colour.
constexpr int kLeastChange = 30;
/// Of another house, the letters of a count may cover this many pixels of blurred edge.
constexpr int kMostCovered = 12;
/// A rounding error in pixels.
constexpr float kSlack = 0.01F;

/// A screen, upright or on its side, with the pixels that a notch or a system bar hides.
struct Shape {
    const char* name;
    const char* size;
    /// TOP,RIGHT,BOTTOM,LEFT.
    const char* insets;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.size << " with insets " << shape.insets;
}

bool Differs(const Pixel& a, const Pixel& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) >= kLeastChange;
}

bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min()) + kSlack;
    const Vec2 high = glm::min(a.Max(), b.Max());
    return low.x < high.x && low.y < high.y;
}

/// What the house draws of itself above its yard: its storeys and its roof.
std::vector<Ref<MeshRenderer>> Body(const HouseView& house) {
    std::vector<Ref<MeshRenderer>> body{house.background, house.roof};
    for (const Ref<FloorView>& floor : house.floorViews) {
        for (const Ref<MeshRenderer>& part : floor->Object().GetComponentsInChildren<MeshRenderer>())
            body.push_back(part);
    }
    return body;
}

/// The box on the screen around the models of the house's body.
Rect BodyBox(const HouseView& house, const Camera& camera) {
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (const Ref<MeshRenderer>& part : Body(house)) {
        const Ref<MeshFilter> filter = part->GetComponent<MeshFilter>();
        if (!filter || !filter->mesh) continue;
        for (const Vertex& vertex : filter->mesh->GetGeometry().vertices) {
            const Vec2 screen(camera.WorldToScreenPoint(part->GetTransform().TransformPoint(vertex.position)));
            low = glm::min(low, screen);
            high = glm::max(high, screen);
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Draws every board of the campaign on a screen of the parameter's shape.
class HouseLookTest : public BoardTest, public testing::WithParamInterface<Shape> {
protected:
    HouseLookTest() {
        host.screenSize = screen;
        host.safeInsets = ParseInsets(GetParam().insets, screen);
    }

    Texture Draw() {
        renderer.Draw(screen.x, screen.y);
        return renderer.ReadPixels();
    }

    static void ShowCounts(bool on) {
        for (const Ref<HouseView>& house : Board().Houses) house->textBindingFrom3DToCanvas->Object().SetActive(on);
    }

    static void ShowBodies(bool on) {
        for (const Ref<HouseView>& house : Board().Houses) {
            for (const Ref<MeshRenderer>& part : Body(*house)) part->SetEnabled(on);
        }
    }

    /// How many pixels of other houses' bodies, as drawn, the letters and dots of each count cover.
    std::vector<int> CoveredByCounts(const std::vector<Rect>& counts) {
        const Texture inked = Draw();
        ShowCounts(false);
        const Texture whole = Draw();
        ShowBodies(false);
        const Texture bare = Draw();
        ShowBodies(true);
        ShowCounts(true);

        const Camera& camera = *Board().mainCamera;
        std::vector<Rect> bodies;
        for (const Ref<HouseView>& house : Board().Houses) bodies.push_back(BodyBox(*house, camera));

        std::vector<int> covered(counts.size());
        for (std::size_t count = 0; count < counts.size(); ++count) {
            const Vec2 low = glm::max(glm::floor(counts[count].Min()), Vec2(0));
            const Vec2 high = glm::min(glm::ceil(counts[count].Max()), Vec2(screen) - 1.0F);
            for (int y = static_cast<int>(low.y); y <= static_cast<int>(high.y); ++y) {
                for (int x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x) {
                    const std::size_t at = static_cast<std::size_t>(y * screen.x + x);
                    const bool isInk = Differs(inked.Pixels()[at], whole.Pixels()[at]);
                    const bool isBody = Differs(whole.Pixels()[at], bare.Pixels()[at]);
                    // A body's pixel within another house's box, and not within the count's own house's, is the
                    // other's; shadows on the ground are no house's.
                    if (!isInk || !isBody || bodies[count].Contains(Vec2(x, y))) continue;
                    for (std::size_t other = 0; other < bodies.size(); ++other) {
                        if (other == count || !bodies[other].Contains(Vec2(x, y))) continue;
                        ++covered[count];
                        break;
                    }
                }
            }
        }
        return covered;
    }

    IntVec2 screen = ParseScreenSize(GetParam().size);
    GlWindow window{"", screen, GlWindow::Kind::Offscreen};
    Renderer renderer;
};

TEST_P(HouseLookTest, EveryHouseIsAFingersTargetOfItsOwnAndItsCountLiesClearOfTheOthers) {
    for (const Level& level : arena->Campaign()) {
        const int number = static_cast<int>(&level - arena->Campaign().data()) + 1;
        Board().InitData(level);
        Board().EnableHouse(true);
        RunFrames();
        const std::size_t houses = Board().Houses.size();

        const std::vector<Rect> targets = Board().HouseTargets();
        std::vector<Rect> counts;
        for (const Ref<HouseView>& house : Board().Houses) counts.push_back(CountGlyphs(*house));
        const std::vector<int> covered = CoveredByCounts(counts);

        for (std::size_t a = 0; a < houses; ++a) {
            SCOPED_TRACE(fmt::format("level {}, house {}", number, a));
            EXPECT_GE(std::min(targets[a].width, targets[a].height), kLeastTarget - kSlack);
            EXPECT_LE(covered[a], kMostCovered) << "pixels of other houses under its count";
            for (std::size_t b = a + 1; b < houses; ++b) {
                EXPECT_FALSE(Overlap(targets[a], targets[b])) << "its target and house " << b << "'s";
                EXPECT_FALSE(Overlap(counts[a], counts[b])) << "its count and house " << b << "'s";
            }
        }
    }
}

constexpr Shape kShapes[] = {
    {"Upright", "540x960", "0,0,0,0"},        {"UprightTablet", "768x1024", "0,0,0,0"},
    {"Foldable", "1100x960", "0,0,0,0"},      {"Smallest", "640x360", "0,0,0,0"},
    {"ShortWithBar", "740x360", "0,0,20,30"}, {"NotchedBothSides", "844x390", "0,47,21,47"},
    {"Wide", "1600x720", "0,0,0,0"},
};

INSTANTIATE_TEST_SUITE_P(Shapes, HouseLookTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& info) { return info.param.name; });

}  // namespace
}  // namespace hearthline
