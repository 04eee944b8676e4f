/*
 * Checks easing equations, keyed curves and the tweens that move or scale a transform over time.
 * The first two are plain functions of a fraction and need no runtime. The tween tests create
 * scene objects, start tweens and let frames run, then compare the transform with values worked
 * out by hand. They also cover callbacks, stopped time and targets that vanish while a tween runs.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Time.h"
#include "platform/tween/Curve.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

using TweenTest = RuntimeTest;

TEST(Ease, FollowsTheStandardEquations) {
    // Some values lie outside 0 to 1 because those equations overshoot: OutBack passes its goal,
    // with 1.0877 at half time, and InOutBack first goes backwards, to -0.0997.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5F, 0.75F},   {Ease::InOutCubic, 0.25F, 0.0625F}, {Ease::InOutSine, 0.5F, 0.5F},
        {Ease::OutBack, 0.5F, 1.0877F}, {Ease::OutBounce, 0.5F, 0.7656F},   {Ease::OutElastic, 0.1F, 1.25F},
        {Ease::InExpo, 0.5F, 0.03125F}, {Ease::InCirc, 0.6F, 0.2F},         {Ease::InOutBack, 0.25F, -0.0997F},
    };
    for (const auto& [ease, fraction, expected] : cases)
        EXPECT_NEAR(Eased(ease, fraction), expected, 1e-3) << EnumName(ease);
}

TEST(Curve, FollowsItsKeysAndIsLevelBeyondThem) {
    const Curve curve{{{1, 2}, {3, 6}}};
    EXPECT_EQ(curve.Evaluate(0), 2);
    // A quarter of the way between the keys, eased at both ends: 3 * 0.25^2 - 2 * 0.25^3 =
    // 0.15625, and 2 + 4 * 0.15625 = 2.625. A straight line would give 3.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5F), 2.625F);
    EXPECT_EQ(curve.Evaluate(9), 6);
    EXPECT_NEAR(Curve::Parse("OutBack").Evaluate(0.3F), Eased(Ease::OutBack, 0.3F), 1e-3);
}

TEST_F(TweenTest, StartsFromTheValueFoundAfterItsDelayAndComesBack) {
    Transform& transform = SceneObject::Create("moved").GetTransform();
    int completions = 0;
    Tweens::LocalMove(transform, {10, 0, 0}, 1)
        .SetEase(Ease::Linear)
        .SetDelay(0.5F)
        .SetLoops(2, LoopType::BackAndForth)
        .OnComplete([&] { ++completions; });
    // Set after the tween is made but before its delay is over, so the move must run from 2 and
    // not from 0.
    transform.SetLocalPosition({2, 0, 0});

    RunSeconds(1);
    // After the delay of 0.5 s, half of the first loop is done: 2 + 8 / 2 = 6. At 1.75 s a quarter
    // of the way back is done, which gives 8, and at 2.5 s it is at 2 again.
    EXPECT_NEAR(transform.LocalPosition().x, 6, 1e-3);
    RunSeconds(0.75);
    EXPECT_NEAR(transform.LocalPosition().x, 8, 1e-3);
    RunSeconds(0.75);
    EXPECT_EQ(transform.LocalPosition().x, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnlyARealTimeTweenMovesWhileTimeIsStopped) {
    Transform& transform = SceneObject::Create("moved").GetTransform();
    Time::SetScale(0);
    Tweens::LocalMove(transform, {1, 0, 0}, 0.5F);
    Tweens::Scale(transform, Vec3(3), 0.5F).OnRealTime();
    RunSeconds(0.5);
    EXPECT_EQ(transform.LocalPosition(), Vec3());
    EXPECT_EQ(transform.LocalScale(), Vec3(3));
}

TEST_F(TweenTest, KillingOrDestroyingFromACallbackEndsTweensWithoutCompleting) {
    Transform& killed = SceneObject::Create("killed").GetTransform();
    Transform& destroyed = SceneObject::Create("destroyed").GetTransform();
    int completions = 0;
    Tweens::Scale(killed, Vec3(2), 0)
        .OnUpdate([&] {
            // With a duration of 0 this update is also the tween's last, so the kill has to stop
            // the completion that would follow at once.
            Tweens::KillAll(killed);
            destroyed.Object().Destroy();
        })
        .OnComplete([&] { ++completions; });
    // It would end after 0.1 s, well within the time run below, so only the loss of its target can
    // keep it from completing.
    const Tween orphan = Tweens::Scale(destroyed, Vec3(2), 0.1F).OnComplete([&] { ++completions; });
    RunSeconds(0.5);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(orphan.IsActive());
}

}  // namespace
}  // namespace hearthline
