/*
 * Runs animators for set stretches of time and compares what they show with values worked out
 * beforehand. A test builds its objects from JSON, starts an animation, then takes turns between
 * letting time pass and checking. Many checks fall just before or after a change is due, or
 * partway through one, so that wrong timing shows up as a wrong value.
 */
#include "animation/animators/RxAnimatorSetActive.h"
#include "animation/animators/RxIdleAnimator.h"
#include "animation/animators/RxImageFillAnimator.h"
#include "animation/animators/RxResizeAnimator.h"
#include "animation/animators/RxSequenceAnimator.h"
#include "animation/skeleton/RxSkeletonPlay.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/core/ClassName.h"
#include "platform/core/Errors.h"
#include "platform/core/Time.h"
#include "support/RuntimeTest.h"

namespace hearthline {
namespace {

class AnimatorsTest : public RuntimeTest {
protected:
    /// An image of 100 by 100 with an animator of these fields.
    template <class T>
    static T& Animated(const std::string& fields) {
        // `fields` is pasted in as it stands, so it must be the inside of a JSON object without
        // the braces.
        return Build<T>(R"({"rect": {}, "components": {"Image": {}, ")" + ClassName<T>() + R"(": {)" + fields + "}}}");
    }

    static float ScaleOf(const Component& component) { return component.GetTransform().LocalScale().x; }
    static Image& ImageOf(const Component& component) { return *component.GetComponent<Image>(); }
};

TEST_F(AnimatorsTest, ShowingAndHidingWaitsForGameTime) {
    auto& animator = Animated<RxAnimatorSetActive>(R"("DelayBeforeIn": 0.5, "DelayBeforeOut": 1)");
    // With game time stopped, a whole real second must not use up the 0.5 seconds of delay.
    Time::SetScale(0);
    animator.Animator_InThenOut();
    RunSeconds(1);
    EXPECT_FALSE(animator.Object().IsActive());

    Time::SetScale(1);
    // The object is due to show at 0.5 and to hide 1 second later, at 1.5; the checks at 1.4 and
    // 1.6 lie on either side.
    RunSeconds(1.4);
    EXPECT_TRUE(animator.Object().IsActive());
    RunSeconds(0.2);
    EXPECT_FALSE(animator.Object().IsActive());
}

TEST_F(AnimatorsTest, IdleChannelsRunOnTheirOwnPeriodsUntilOutRestoresTheLook) {
    auto& idle = Animated<RxIdleAnimator>(R"("StartOnEnable": true, "Scale": true, "Rotate": true, "WaitToOut": 1)");
    RunSeconds(1.75);
    // A rise to 1.1 in one second and a fall in the next leaves 0.25 seconds to go at 1.75, and so
    // a quarter of the 0.1.
    EXPECT_NEAR(ScaleOf(idle), 1.025, 0.003);
    RunSeconds(2);
    EXPECT_NEAR(idle.GetTransform().LocalEulerAngles().z, 90, 3);

    idle.IO_AnimatorOut().Subscribe();
    // `WaitToOut` is 1 second, so the animator is still busy at 0.9 and has finished by 1.4.
    RunSeconds(0.9);
    EXPECT_TRUE(idle.IsAnimating());
    RunSeconds(0.5);
    EXPECT_FALSE(idle.IsAnimating());
    EXPECT_EQ(idle.GetTransform().LocalScale(), Vec3(1, 1, 0));
}

TEST_F(AnimatorsTest, ASharedIdlePeriodDrivesScaleAndAlphaAndHoldsAtItsEnd) {
    auto& idle = Animated<RxIdleAnimator>(R"("StartOnEnable": true, "IdleTime": 2, "DelayBeforeOut": 0.5)");
    // The end is reached at 2 seconds and held for the delay of 0.5, so 2.4 still shows full scale
    // and no alpha.
    RunSeconds(2.4);
    EXPECT_FLOAT_EQ(ScaleOf(idle), 1.1F);
    EXPECT_EQ(ImageOf(idle).color.a, 0);
    RunSeconds(0.6);
    // At 3 seconds the way back has run for 0.5 of its 2 seconds, which gives a quarter of the
    // alpha.
    EXPECT_NEAR(ImageOf(idle).color.a, 0.25, 0.03);
}

TEST_F(AnimatorsTest, AnIdleLoopShowsItsObjectAndFreezesWhenThatIsHidden) {
    auto& idle = Animated<RxIdleAnimator>(R"("Scale": true)");
    idle.Object().SetActive(false);
    idle.Animator_In();
    RunSeconds(0.5);

    idle.Object().SetActive(false);
    RunSeconds(0.25);
    // Half a second brings the scale to 1.05. Had the loop run on while hidden, it would be near
    // 1.075, outside the tolerance.
    EXPECT_NEAR(ScaleOf(idle), 1.05, 0.003);
}

// Progress as elapsed time over a duration of zero has no usable value, so these animators must go
// straight to their end. A NaN would fail the comparisons.
TEST_F(AnimatorsTest, ADurationOfZeroGivesTheEndValue) {
    auto& idle = Animated<RxIdleAnimator>(R"("StartOnEnable": true, "Scale": true, "ScaleTime": 0)");
    auto& sharedIdle = Animated<RxIdleAnimator>(R"("StartOnEnable": true, "IdleTime": 0)");
    auto& fill = Animated<RxImageFillAnimator>(R"("FillTime": 0)");
    auto& resize = Animated<RxResizeAnimator>(R"("ResizeInTime": 0)");
    fill.Animator_In();
    resize.Animator_In();

    RunFrames(6);
    EXPECT_FLOAT_EQ(ScaleOf(idle), 1.1F);
    EXPECT_FLOAT_EQ(ScaleOf(sharedIdle), 1.1F);
    EXPECT_EQ(ImageOf(fill).fillAmount, 1);
    EXPECT_EQ(resize.GetRectTransform()->SizeDelta(), Vec2(100));
}

TEST_F(AnimatorsTest, AReversedFillEmptiesItsImageDuringOut) {
    auto& fill = Animated<RxImageFillAnimator>(R"("Reverse": true)");
    fill.Animator_In();
    RunSeconds(1);
    // The fill has to be 1 here, so that the lower value below can come from nothing but the way
    // out.
    EXPECT_EQ(ImageOf(fill).fillAmount, 1);

    fill.Animator_Out();
    RunSeconds(0.75);
    EXPECT_NEAR(ImageOf(fill).fillAmount, 0.75, 0.02);
}

TEST_F(AnimatorsTest, AResizeThatIsResetBeforeItsCreationStillKnowsItsSize) {
    auto& resize = Build<RxResizeAnimator>(R"({"active": false, "rect": {"size": [80, 40]},
        "components": {"RxResizeAnimator": {"ResizeInTime": 1, "ResizeOutSize": [200, 200]}}})");
    // The object is built inactive and reset at once. Reaching 40 after half of the one second,
    // half of 80, proves that the size was known before the reset.
    resize.Prepare();
    resize.Animator_In();
    RunSeconds(0.5);
    EXPECT_NEAR(resize.GetRectTransform()->SizeDelta().x, 40, 3);

    RunSeconds(1);
    resize.Animator_Out();
    RunSeconds(1);
    // After hiding, the size is back at 80 by 40 and not left at the 200 by 200 of
    // `ResizeOutSize`.
    EXPECT_EQ(resize.GetRectTransform()->SizeDelta(), Vec2(80, 40));
    EXPECT_FALSE(resize.Object().IsActive());
}

TEST_F(AnimatorsTest, ASequenceWaitsForEachStepAndANewStartReplacesIt) {
    auto& sequence = Animated<RxSequenceAnimator>(R"(
        "Sequences": [{"Action": "Move", "Position": [9, 0, 0], "Time": 1, "DelayAfter": 1},
                      {"Action": "EnableFalse"}],
        "Sequences1": [{"Action": "ScaleTo", "Position": [3, 3, 3], "Time": 1}], "Targets": ["."])");
    // No list here belongs to 7, and the steps of `Sequences` run. The move ends at 1 second and
    // its delay at 2, so at 1.9 the object is in place and not yet switched off.
    sequence.StartAction(7);
    RunSeconds(1.9);
    EXPECT_EQ(sequence.GetTransform().LocalPosition().x, 9);

    sequence.StartAction(1);
    RunSeconds(2);
    EXPECT_EQ(ScaleOf(sequence), 3);
    // Still active, which shows that the new start dropped the waiting `EnableFalse`.
    EXPECT_TRUE(sequence.Object().IsActive());
}

TEST_F(AnimatorsTest, ALoopingSequenceWithoutAWaitRunsOnceAFrameUntilItIsDisabled) {
    auto& sequence = Animated<RxSequenceAnimator>(R"("Loop": true,
        "Sequences": [{"Action": "SetPosition", "Position": [5, 0, 0]}])");
    Transform& transform = sequence.GetTransform();
    sequence.Animator_In();

    for (const bool isEnabled : {true, false}) {
        sequence.SetEnabled(isEnabled);
        // Moving the object away in each round shows whether the loop ran again: 5 means that it
        // did, 0 that the disabled one stood still.
        transform.SetLocalPosition(Vec3(0));
        RunFrames();
        EXPECT_EQ(transform.LocalPosition().x, isEnabled ? 5 : 0);
    }
}

TEST_F(AnimatorsTest, ABadStepEndsItsSequenceWithAnError) {
    // The four steps have a negative target index, two actions without the data they need, and an
    // unknown action.
    for (const std::string step :
         {R"({"Action": "EnableTrue", "TargetIndex": -1})", R"({"Action": "TriggerActionTrue"})",
          R"({"Action": "MoveToCustomPoint"})", R"({"Action": 99})"}) {
        Animated<RxSequenceAnimator>(R"("Loop": true, "Sequences": [)" + step + "]").Animator_In();
        // One exception is expected for each sequence. `Loop` is on, so a sequence that went on
        // after its error could throw again within the three frames.
        ++expectedExceptions;
    }
    RunFrames(3);
}

TEST_F(AnimatorsTest, ASkeletonPlaysItsClipsInTurnAndReturnsToRestOnReset) {
    auto& villager = Build<RxSkeletonPlay>(R"({"template": "Templates/Test/Villager"})");
    const Transform& hips = villager.Object().Find("Hips")->GetTransform();
    const Transform& arm = villager.Object().Find("Hips/Chest/RightArm")->GetTransform();
    // Read before the animation starts, so that the rise of 26 is measured from the pose at rest.
    const float restingHeight = hips.LocalPosition().y;

    villager.Animator_In();
    RunFrames(22);
    EXPECT_NEAR(hips.LocalPosition().y, restingHeight + 26, 0.5);

    RunFrames(21 + 48 + 24);
    EXPECT_EQ(villager.skeleton->CurrentClip(0)->name, "Wave");
    EXPECT_NEAR(arm.LocalEulerAngles().z, 125, 0.5);

    // The reset comes in the middle of the wave and must take the arm from 125 degrees back to its
    // 20 at rest.
    villager.Prepare();
    EXPECT_NEAR(arm.LocalEulerAngles().z, 20, 0.01);
    EXPECT_THROW(villager.skeleton->SetClip(0, "Dance", true), KeyNotFoundError);
}

TEST_F(AnimatorsTest, ASequenceTurnsToWorldAnglesWhateverItsParentDoes) {
    auto& sequence =
        Animated<RxSequenceAnimator>(R"("Sequences": [{"Action": "RotateTo", "Position": [0, 0, 90], "Time": 1}])");
    Transform& parent = SceneObject::Create("tilted").GetTransform();
    parent.SetLocalEulerAngles({0, 0, 30});
    sequence.GetTransform().SetParent(parent, Keep::Local);

    sequence.Animator_In();
    RunSeconds(1.1);
    // The step asks for 90 degrees in the world; under a parent tilted by 30 that is 90 - 30 = 60
    // locally.
    EXPECT_NEAR(sequence.GetTransform().LocalEulerAngles().z, 60, 0.01);
}

}  // namespace
}  // namespace hearthline
