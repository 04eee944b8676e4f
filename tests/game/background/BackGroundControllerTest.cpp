/*
 * Builds a scrolling background with two moving items from JSON and lets simulated time pass. The
 * tests follow the items' positions and the material's offset, send the events that hurry or clear
 * the items, and check that destroying the background leaves no subscription behind.
 */
#include "game/background/BackGroundController.h"

#include "framework/events/SubjectController.h"
#include "platform/render/drawables/Drawable.h"
#include "support/RuntimeTest.h"
#include "ui/buttons/UiMessages.h"

namespace hearthline {
namespace {

class BackgroundTest : public RuntimeTest {
protected:
    // Both scroller fields point at the one scroller on the same object. Leaving starts at x 1 and
    // moves one unit a second towards EndPos 2, while Looping moves along y.
    BackGroundController& background = Build<BackGroundController>(R"({
        "components": {"SpriteRenderer": {}, "BackgroundScroller": {"Renderer": "."},
            "BackGroundController": {"Materials": [{}], "AsteroidControllers": ["Sky"], "Speed": 0.5,
                                     "BackgroundScroller1": ".", "BackgroundScroller2": "."}},
        "children": [{"name": "Sky", "components": {"ParallaxController": {"EndPos": 2, "RespawnPos": -2}}, "children": [
            {"name": "Leaving", "position": [1, 0, 5],
             "components": {"ParalaxItem": {"Velocity": [1, 0], "ParalaxCondition": "GreaterThanX"}}},
            {"name": "Looping", "components": {"ParalaxItem": {"Velocity": [0, 1], "Loop": true}}}]}]})");
    const Ref<SceneObject> leaving = Scenes::Find("Leaving");
    const Ref<SceneObject> looping = Scenes::Find("Looping");
};

TEST_F(BackgroundTest, ItemsWrapAndACopyOfTheMaterialScrollsUntilStopped) {
    background.StartScrolling();
    RunSeconds(2);
    background.Stop();
    // Leaving reaches 2 after one second, starts again at -2 and is at -1 after the next. Its z
    // has gone from 5 to 0, so the wrap does not keep the other coordinates.
    EXPECT_LT(glm::distance(leaving->GetTransform().LocalPosition(), Vec3(-1, 0, 0)), 0.05);
    RunSeconds(1);
    // A speed of 0.5 over two seconds gives an offset of 1, and the extra second after Stop must
    // add nothing. The listed material stays at 0 because a copy is scrolled.
    EXPECT_NEAR(background.BackgroundScroller1->Renderer->material->textureOffset.y, 1, 0.02);
    EXPECT_EQ(background.Materials[0]->textureOffset.y, 0);
}

TEST_F(BackgroundTest, TheMessageHurriesEveryItemAndOnlyLoopingOnesStay) {
    RunFrames();
    FrameworkView::Publish(SpeedUpThenStopCloudingEvent());
    RunSeconds(3);
    EXPECT_EQ(ParalaxItem::SpeedUpScale.Value(), 3);
    EXPECT_FALSE(leaving->IsActive());
    // Once hidden, the item is back exactly where it was built, z included, unlike after a wrap.
    EXPECT_EQ(leaving->GetTransform().LocalPosition(), Vec3(1, 0, 5));
    EXPECT_TRUE(looping->IsActive());

    SubjectController::OnClearScreen().OnNext(true);
    EXPECT_FALSE(looping->IsActive());
}

TEST_F(BackgroundTest, ItsSubscriptionsEndWithIt) {
    RunFrames();
    // The material is held here because the scroller and renderer that lead to it go with the
    // object.
    const Asset<Material> scrolled = background.BackgroundScroller1->Renderer->material;
    background.Object().Destroy();
    RunFrames(5);
    EXPECT_EQ(scrolled->textureOffset.y, 0);
    EXPECT_FALSE(SubjectController::OnClearScreen().HasObservers());
}

}  // namespace
}  // namespace hearthline
