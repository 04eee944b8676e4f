/*
 * Draws a small figure from above into an offscreen window and reads single pixels to see whether
 * it stands, lies or has gone. Motion comes from running frames, and each look draws the scene
 * anew. A separate test draws nothing: it loads the meshes of people and counts their triangles.
 */
#include "platform/host/desktop/GlWindow.h"
#include "platform/render/Renderer.h"
#include "platform/render/drawables/FigureAnimator.h"
#include "platform/render/mesh/Mesh.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

std::size_t Triangles(const Mesh& mesh) {
    return mesh.GetGeometry().indices.size() / 3;
}

using PeopleTest = RuntimeTest;

// The camera's orthographic size of 4 is half its height, so 64 pixels show 8 units.
constexpr int kPictureSide = 64;

/// Looks straight down, 8 pixels to a unit, on a figure that stands in the middle of a white floor.
class FigureTest : public RuntimeTest {
protected:
    // The light shines straight down, as the camera looks, so the figure's shadow stays hidden
    // beneath it and does not darken the floor where the tests look.
    FigureTest() {
        host.screenSize = {kPictureSide, kPictureSide};
        host.assets["Floor.mesh"] = "box size 8 1 8 at 0 -1 0 tint 1";
        host.assets["Figure.mesh"] = "box size 0.4 1.8 0.4 tint 1 glow 1";
        Scenes::Build(R"({"children": [
            {"position": [0, 9, 0], "rotation": [90, 0, 0], "components": {"Camera": {"orthographic": true, "orthographicSize": 4}}},
            {"rotation": [90, 0, 0], "components": {"Light": {}}},
            {"components": {"MeshFilter": {"mesh": "Floor"}, "MeshRenderer": {"material": {}}}},
            {"name": "Figure", "components": {
                "MeshFilter": {"mesh": "Figure"}, "MeshRenderer": {"material": {"color": "#ff0000"}},
                "FigureAnimator": {"triggers": [["die", "Topple"]]}}}
        ]})");
    }

    /// Whether the figure covers these pixels.
    std::vector<bool> Covered(const std::vector<IntVec2>& pixels) {
        renderer.Draw(kPictureSide, kPictureSide);
        const Texture picture = renderer.ReadPixels();
        std::vector<bool> covered;
        // The floor is white with green near 1 and the figure pure red with green 0, so 0.5 parts
        // them.
        for (const IntVec2& pixel : pixels) covered.push_back(picture.GetPixel(pixel.x, pixel.y).g < 0.5F);
        return covered;
    }

    // Members are made in this order and destroyed in reverse, so the context outlives the
    // renderer.
    GlWindow window{"", IntVec2(kPictureSide), GlWindow::Kind::Offscreen};
    Renderer renderer;
};

TEST_F(FigureTest, AToppledFigureLiesOnItsBackAndThenShrinksAway) {
    // The middle, and a unit out on the side of its back and on that of its front.
    const std::vector<IntVec2> pixels = {{32, 32}, {32, 24}, {32, 40}};
    RunSeconds(0.5);
    EXPECT_EQ(Covered(pixels), (std::vector<bool>{true, false, false}));

    Scenes::Find("Figure")->GetComponent<FigureAnimator>()->SetTrigger("die");
    RunSeconds(0.5);
    EXPECT_EQ(Covered(pixels), (std::vector<bool>{true, true, false}));

    // By now 1.1 seconds have passed since the trigger.
    RunSeconds(0.6);
    EXPECT_EQ(Covered(pixels), (std::vector<bool>{false, false, false}));
}

TEST_F(PeopleTest, EveryPersonIsDrawnInAtMost250TrianglesWithItsShadow) {
    constexpr std::size_t kMostTriangles = 250;
    for (const char* kind : {"Plain", "Sword", "Shield", "Knight"}) {
        const std::shared_ptr<Mesh> person = Mesh::LoadAsset(std::string("Meshes/People/") + kind);
        ASSERT_TRUE(person) << kind;
        const Mesh& caster = person->Caster();

        // The caster must be a mesh of its own; the limit holds for both together.
        EXPECT_NE(&caster, person.get()) << kind;
        EXPECT_LE(Triangles(*person) + Triangles(caster), kMostTriangles) << kind;
    }
}

}  // namespace
}  // namespace hearthline
