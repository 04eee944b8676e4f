/*
 * Draws a small scene into an offscreen window and judges the renderer by the pixels it reads back
 * and by its count of draw calls. The scene is built once for each test, which then adds copies,
 * changes a texture or replaces the window before drawing again.
 */
#include "platform/render/Renderer.h"

#include "platform/host/desktop/GlWindow.h"
#include "platform/render/drawables/MeshRenderer.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

// The camera shows 8 units, so a unit is 8 pixels and the roof covers 24 to 40.
constexpr int kSide = 64;

/// Looks straight down on a white floor 8 wide, with a red roof over its middle whose shadow falls to the right.
class RendererTest : public RuntimeTest {
protected:
    RendererTest() {
        host.screenSize = {kSide, kSide};
        host.assets["Floor.mesh"] = "box size 8 1 8 at 0 -1 0 tint 1";
        host.assets["Roof.mesh"] = "box size 2 0.1 2 at 0 2 0 tint 1 glow 1";
        Scenes::Build(R"({"children": [
            {"position": [0, 9, 0], "rotation": [90, 0, 0], "components": {"Camera": {"orthographic": true, "orthographicSize": 4}}},
            {"rotation": [45, 90, 0], "components": {"Light": {"sky": "#404040"}}},
            {"name": "Floor", "components": {"MeshFilter": {"mesh": "Floor"}, "MeshRenderer": {"material": {}}}},
            {"name": "Roof", "components": {"MeshFilter": {"mesh": "Roof"}, "MeshRenderer": {"material": {"color": "#ff0000"}}}}
        ]})");
    }

    Texture Draw() {
        renderer.Draw(kSide, kSide);
        return renderer.ReadPixels();
    }

    // Optional, so that a test can replace the window and with it the context.
    std::optional<GlWindow> window{std::in_place, "", IntVec2(kSide), GlWindow::Kind::Offscreen};
    Renderer renderer;
};

TEST_F(RendererTest, AMeshShowsItsTintAndCastsItsShadowAwayFromTheSun) {
    const Texture picture = Draw();

    EXPECT_EQ(picture.GetPixel(32, 32), (Color{1, 0, 0, 1}));
    EXPECT_GT(picture.GetPixel(16, 32).g, 0.9);
    // The sun slants at 45 degrees, so a roof 2 up throws its shadow about 2 units or 16 pixels to
    // the right, from 32 to 48. Only the sky's #404040 lights it there: 64 / 255 is about 0.25.
    EXPECT_NEAR(picture.GetPixel(48, 32).g, 0.25, 0.02);
}

TEST_F(RendererTest, ACrowdCostsNoMoreDrawCallsThanOne) {
    Draw();
    const int callsForOne = renderer.DrawCalls();

    // The hundredth copy lies at -2, which is pixel 16, so the red there shows that the copies are
    // drawn.
    for (int copy = 1; copy <= 100; ++copy)
        Scenes::Find("Roof")->Instantiate().GetTransform().SetPosition({-0.02 * copy, 0, 0});

    EXPECT_EQ(Draw().GetPixel(16, 32), (Color{1, 0, 0, 1}));
    EXPECT_EQ(renderer.DrawCalls(), callsForOne);
}

TEST_F(RendererTest, AChangedTextureIsUploadedAgainAndSoIsEverythingForANewContext) {
    Material& floor = *Scenes::Find("Floor")->GetComponent<MeshRenderer>()->material;
    floor.surface = "Textured";
    floor.texture = Asset<Texture>::Make(1, 1);
    // The texture must be uploaded once before it changes, or there would be no old upload to
    // replace.
    Draw();

    floor.texture->Fill({0, 0, 1, 1});
    const Texture before = Draw();
    EXPECT_EQ(before.GetPixel(16, 32), (Color{0, 0, 1, 1}));

    window.emplace("", IntVec2(kSide), GlWindow::Kind::Offscreen);
    // The renderer's textures, buffers and programs went with the old context, so it has to be
    // told before it draws again.
    renderer.OnContextLost();
    EXPECT_EQ(Draw().Pixels(), before.Pixels());
}

}  // namespace
}  // namespace hearthline
