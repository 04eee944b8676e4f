#include "bot/GameProbe.h"
#include "framework/kernel/IntroSceneLoader.h"
#include "platform/host/desktop/GlWindow.h"
#include "platform/render/ProgramForecast.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"
#include "services/promotion/CrossAppManager.h"
#include "support/PlayTest.h"

namespace hearthline {
namespace {

constexpr IntVec2 kScreen{180, 320};
/// Long enough for the intro and the clouds that open on the first board.
constexpr int kMostFrames = 900;

/// A player's first start on a small screen, drawn each frame as a window is.
class FirstFramesTest : public PlayTest {
protected:
    FirstFramesTest() { session.host.screenSize = kScreen; }

    Texture DrawFrame() {
        session.Step();
        renderer.Draw(kScreen.x, kScreen.y);
        return renderer.ReadPixels();
    }

    static bool IsBarFull() {
        const Ref<IntroSceneLoader> intro = Scenes::FindComponent<IntroSceneLoader>();
        return !intro || intro->progress.Value() >= 1;
    }

    GlWindow window{"", kScreen, GlWindow::Kind::Offscreen};
    Renderer renderer;
};

TEST_F(FirstFramesTest, TheFirstFrameBuildsTheCanvasProgramAloneAndTheIslandShowsAFewFramesLater) {
    session.Start();
    const Texture first = DrawFrame();
    EXPECT_EQ(renderer.ProgramsMade(), 1);

    // The island stands in the middle of the sky. It shows once it is ready, well before the forecast's patience
    // would show it anyway.
    const Color sky = first.GetPixel(kScreen.x / 2, kScreen.y / 2);
    int frames = 1;
    while (frames < ProgramForecast::kPatience && DrawFrame().GetPixel(kScreen.x / 2, kScreen.y / 2) == sky) ++frames;
    EXPECT_LT(frames, ProgramForecast::kPatience / 2);
}

TEST_F(FirstFramesTest, TheBoardsProgramsAreAllMadeWhileTheBarFills) {
    session.Start();
    int frame = 0;
    for (; frame < kMostFrames && !IsBarFull(); ++frame) DrawFrame();
    const int madeWhileLoading = renderer.ProgramsMade();

    // A new player's first board waits behind the policy's popup.
    for (; frame < kMostFrames && !GameProbe::ShownPopup(); ++frame) DrawFrame();
    session.Tap("btn_confirm");
    for (; frame < kMostFrames && !GameProbe::IsReady(); ++frame) DrawFrame();
    for (int more = 0; more < 60; ++more) DrawFrame();
    ASSERT_TRUE(GameProbe::IsReady());
    EXPECT_EQ(renderer.ProgramsMade(), madeWhileLoading);
}

TEST_F(FirstFramesTest, ThePromotionStripsPicturesAreUploadedBeforeItFirstShows) {
    session.Start();
    for (int frame = 0; frame < kMostFrames && !GameProbe::ShownPopup(); ++frame) DrawFrame();
    ASSERT_TRUE(IsBarFull());

    // The win popup's strip, whose pictures the templates read while the bar filled.
    Scenes::Build(
        R"({"rect": "fill", "components": {"Canvas": {}}, "children": [{"template": "Templates/Services/CrossPromotion"}]})");
    const Ref<CrossAppManager> strip = Scenes::FindComponent<CrossAppManager>(Inactive::Include);
    const int uploadedBefore = renderer.TexturesUploaded();
    strip->CheckShow();
    ASSERT_TRUE(strip->Object().IsActive());
    DrawFrame();
    EXPECT_EQ(renderer.TexturesUploaded(), uploadedBefore);
}

}  // namespace
}  // namespace hearthline
