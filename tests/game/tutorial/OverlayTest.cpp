/*
 * Plays a tutorial hand that carries another element along with it, and lays the four bars of a
 * hollow frame around its cells. The hand and its companion are both started by one step index, so
 * one call decides what each of them shows.
 */
#include "game/tutorial/HollowScreenByPosition.h"
#include "game/tutorial/TutElements.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

using OverlayTest = RuntimeTest;

TEST_F(OverlayTest, AnElementTakesItsOthersAlongAndAHandWithoutLoopHidesItself) {
    auto& mask = Build<TutMask>(R"({"rect": {}, "components": {"TutMask": {"rectTransform": ".",
        "rectCopies": [{}, {"Size": [30, 40]}]}}})");
    auto& hand = Make<TutHand>();
    hand.moves = {{}, {.to = {4, 0, 0}, .loop = false}};
    hand.others = {mask};

    // Index -1 stands for no step: the hand and the mask it carries both go inactive.
    hand.StartTut(-1);
    EXPECT_FALSE(hand.Object().IsActive() || mask.Object().IsActive());

    hand.StartTut(1);
    RunSeconds(1);
    // Index 1 picks the second copy, 30 by 40, and after one second the hand is half way to x = 4.
    EXPECT_EQ(mask.rectTransform->Size(), Vec2(30, 40));
    EXPECT_NEAR(hand.GetTransform().Position().x, 2, 0.1F);

    RunSeconds(1.1);
    EXPECT_FALSE(hand.Object().IsActive());
    EXPECT_TRUE(mask.Object().IsActive());
}

TEST_F(OverlayTest, TheHollowFrameSurroundsItsCells) {
    auto& frame =
        Build<HollowScreenByPosition>(R"({"components": {"HollowScreenByPosition": {"AddCol": 1, "Outer": 0.25,
        "SpriteSize": 50, "Top": "T", "Bottom": "B", "Left": "L", "Right": "R"}},
        "children": [{"name": "T"}, {"name": "B"}, {"name": "L"}, {"name": "R"}]})");
    Point::PointSize = 2;

    frame.Show();
    EXPECT_EQ(frame.Top->LocalPosition(), Vec3(1, 0.75F, 0));
    EXPECT_EQ(frame.Right->LocalPosition(), Vec3(2.75F, 0, 0));
    EXPECT_EQ(frame.Bottom->LocalScale(), Vec3(8, 1, 0));

    frame.Black();
    EXPECT_EQ(frame.Top->LocalScale().x, 0);
    EXPECT_EQ(frame.Left->LocalPosition(), Vec3(0));
}

}  // namespace
}  // namespace hearthline
