/*
 * Runs the visual effects on simulated time and compares what they leave on screen with numbers
 * worked out by hand. A typical test builds a component from JSON or in code, lets frames or
 * seconds pass, and reads a sprite, position, fill or angle back. The flip-book tests share a
 * fixture that owns the frames and turns what is shown into a string. Sixty frames make one
 * second, so six frames are one 0.1 s picture interval. Several expected values rest on the
 * components' default speeds and durations, so changing a default breaks them.
 */
#include "animation/effects/BooleanActionScripts.h"
#include "animation/effects/DeactiveAfter.h"
#include "animation/effects/EasedTweenScripts.h"
#include "animation/effects/MaterialChangeScript.h"
#include "animation/effects/ProgressFill.h"
#include "animation/effects/RotateScript.h"
#include "animation/effects/SampledAnimationCurve.h"
#include "animation/effects/UVLerp.h"
#include "animation/timeline/RxFrameAnimationScript.h"
#include "animation/timeline/ScriptAnimationGroup.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/graphics/RawImage.h"
#include "platform/core/Errors.h"
#include "platform/render/drawables/SpriteRenderer.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

using testing::ElementsAre;

using EffectsTest = RuntimeTest;

/// A flip-book whose first clip has the frames 0 to 3 and whose second has 4 and 5.
class FlipBookTest : public RuntimeTest {
protected:
    FlipBookTest() {
        for (int i = 0; i < 6; ++i) frames.push_back(Asset<Sprite>::Make());
        book.Renderer = book.Object().AddComponent<SpriteRenderer>();
        // The third clip is left empty on purpose: it is a valid index with nothing to play, which
        // the refusal test needs.
        book.Data = {{0, 3, 0.1F, {frames.begin(), frames.begin() + 4}}, {0, 1, 0.1F, {frames[4], frames[5]}}, {}};
    }

    /// The frame that shows now and after each further interval; "-" for none.
    std::string Watch(int count) {
        // A reading comes before its wait, so the first character is what shows at the moment of
        // the call. By the return one more interval has passed, and a following call continues
        // from there without a gap. The frame numbers stay below ten, so one character stands for
        // one reading.
        std::string shown;
        for (int i = 0; i < count; ++i) {
            const auto frame = std::find(frames.begin(), frames.end(), book.Renderer->sprite);
            shown += frame == frames.end() ? "-" : std::to_string(frame - frames.begin());
            RunFrames(6);
        }
        return shown;
    }

    std::vector<Asset<Sprite>> frames;
    RxFrameAnimationScript& book = Make<RxFrameAnimationScript>();
};

// The call goes from the relay to the trigger in its Others, and from there to the book. The
// leading "-" and the doubled 3 show that the new frame does not appear in the call itself but
// within the next interval. After that the clip advances one frame per reading and holds its last
// one.
TEST_F(FlipBookTest, AnOnOffScriptPlaysTheFirstClipForwardsOrBackwardsAndStopsOnItsLastFrame) {
    auto& trigger = Make<ActiveTriggerBooleanActionScript>();
    trigger.AnimData = book;
    auto& relay = Make<ChangeSpriteBooleanActionScript>();
    relay.IgnoreThis = true;
    relay.Others = {trigger};

    relay.StartAction(true);
    EXPECT_EQ(Watch(7), "-012333");
    relay.StartAction(false);
    EXPECT_EQ(Watch(7), "3321000");
}

TEST_F(FlipBookTest, RepeatsOneClipThenLoopsAnotherUntilItIsReplacedOrDisabled) {
    // Clip 0 plays twice (012 012 would be cut short by frame 3 if the last frame counted), so the
    // string pins exactly when clip 1 takes over with 4, 5, 4.
    book.PlayOnceThenIdle(0, 1, 2);
    EXPECT_EQ(Watch(9), "012012454");

    // Frame 5 is left over from the old loop and stays until the new clip's first step. The loop
    // then wraps from 3 to 0.
    book.StartIdle(0);
    EXPECT_EQ(Watch(6), "501230");
    // Frame 1 was reached during the last wait. A disabled object keeps that sprite instead of
    // clearing it.
    book.Object().SetActive(false);
    EXPECT_EQ(Watch(3), "111");
}

TEST_F(FlipBookTest, RefusesAClipThatIsMissingOrEmpty) {
    // Index 2 exists but has no frames, and 3 is past the end of the three clips. In the third
    // call the idle clip is the empty one, and it is refused at the call, before clip 0 has
    // played.
    EXPECT_THROW(book.StartIdle(2), IndexOutOfRangeError);
    EXPECT_THROW(book.PlayOnce(3), IndexOutOfRangeError);
    EXPECT_THROW(book.PlayOnceThenIdle(0, 2, 1), IndexOutOfRangeError);
}

// The window needs 1 s of delay and 2 s of showing, so a round lasts 3 s. The waits of 0.5, 1 and
// 1.5 s add up to the same 3 s, which lets the second pass meet the same states at the same
// points.
TEST_F(EffectsTest, ATimelineLoopsOverItsLongestItem) {
    auto& group = Build<ScriptAnimationGroup>(R"({
        "components": {"ScriptAnimationGroup": {"Items": ["window", "mover"]}},
        "children": [
            {"name": "window", "components": {"ScriptAnimationItem": {"ActiveDelay": 1, "ActiveTime": 2,
                "Scale": true, "ScaleDelay": 1, "ScaleTime": 0, "EndScale": [4, 4, 4]}}},
            {"name": "mover", "components": {"ScriptAnimationItem": {"Delay": 1, "Move": true,
                "EndMove": [11, 1, 1], "MoveDelayAfter": 1}}}]})");
    const SceneObject& window = group.Object().Child(0);
    const Transform& mover = group.GetTransform().Child(1);

    for (int loop = 0; loop < 2; ++loop) {
        RunSeconds(0.5);
        EXPECT_FALSE(window.IsActive());
        RunSeconds(1);
        EXPECT_TRUE(window.IsActive());
        EXPECT_EQ(window.GetTransform().LocalScale().x, 4);
        // At 1.5 s the mover is half a second past its delay, and 6 is the midpoint between 1 and
        // its end at 11.
        EXPECT_NEAR(mover.LocalPosition().x, 6, 0.2);
        RunSeconds(1.5);
        EXPECT_FALSE(window.IsActive());
    }

    // A group without items reports the problem in the log and does not throw.
    Make<ScriptAnimationGroup>();
    EXPECT_EQ(Logged("needs at least one item"), 1);
}

TEST_F(EffectsTest, TheCountToHidingStartsAnewOnEachEnabling) {
    SceneObject& object = Make<DeactiveAfter>().Object();
    RunSeconds(3);
    object.SetActive(false);
    object.SetActive(true);

    RunSeconds(4.9);
    EXPECT_TRUE(object.IsActive());
    RunSeconds(0.2);
    EXPECT_FALSE(object.IsActive());
}

// The duration is the time for the whole bar, not for one glide. With 2 s the pace is 0.5 a
// second: 1 s brings the bar from 0 to 0.5, and 0.4 s towards 0.1 takes off 0.2, leaving 0.3. The
// end value is then met exactly.
TEST_F(EffectsTest, ABarGlidesAtAnEvenPaceFromWhereItIs) {
    auto& bar = Build<ProgressFill>(
        R"({"rect": {}, "components": {"Image": {"fillAmount": 0}, "ProgressFill": {"image": ".", "duration": 2}}})");
    bar.SetProgress(1, false);
    RunSeconds(1);
    bar.SetProgress(0.1F, false);
    RunSeconds(0.4);
    EXPECT_NEAR(bar.image->fillAmount, 0.3, 0.01);
    RunSeconds(2);
    EXPECT_EQ(bar.image->fillAmount, 0.1F);
}

// The tween from enabling is still under way when TweenIn starts another. The second one must end
// at the laid-out y of 20. Taking the place from the moment of the call would leave the slide
// somewhere between 300 and 20.
TEST_F(EffectsTest, ASlideRemembersItsPlaceFromTheFirstTime) {
    auto& slide = Build<EasedTweenAnimationScript>(R"({"rect": {"position": [10, 20]}, "components": {
        "EasedTweenAnimationScript": {"rectTransform": ".", "moveType": "MoveY", "dataIn": [300], "tweenOnEnable": true}}})");
    RunFrames(3);
    slide.TweenIn();
    EXPECT_EQ(slide.rectTransform->AnchoredPosition(), Vec2(10, 300));
    RunSeconds(1);
    EXPECT_EQ(slide.rectTransform->AnchoredPosition(), Vec2(10, 20));
}

// The way out takes 1 s and the way back has run for 0.75 s, so x is 8 × (1 − 0.75) = 2.
TEST_F(EffectsTest, AMoveGoesBackAndForthAndWithoutADurationStandsAtItsEnd) {
    auto& moving = Build<Transform>(R"({"components": {"EasedTweenOnEnable": {"to": [8, 0], "time": 1}}})");
    auto& standing = Build<Transform>(R"({"components": {"EasedTweenOnEnable": {"to": [8, 0]}}})");
    RunSeconds(1.75);
    EXPECT_NEAR(moving.LocalPosition().x, 2, 0.01);
    EXPECT_EQ(standing.LocalPosition().x, 8);
}

// One degree times the multiplier 2, sixty times over, gives 120 degrees. Having the curve
// switched on must not change that.
TEST_F(EffectsTest, ASpinnerTurnsItsDegreesSixtyTimesASecondEvenWithACurveOfNoLength) {
    auto& spinner = Build<RotateScript>(R"({"components": {"RotateScript": {"zForceDirection": 1, "speedMultiplier": 2,
        "UseCurve": true, "Curve": "Linear"}}})");
    RunSeconds(1);
    EXPECT_NEAR(spinner.GetTransform().LocalEulerAngles().z, 120, 0.1);
}

// The offset grows by 1 a second. After 0.1 s, 0.7 has become 0.8 and reads 0.05, so the wrap took
// away 0.75. With a wrap size of 0 it simply goes on from 0.05 to 1.05.
TEST_F(EffectsTest, AScrollingTextureWrapsUnlessItsWrapSizeIsZero) {
    auto& scroll = Build<UVLerp>(
        R"({"rect": {}, "components": {"RawImage": {"uvRect": [0.7, 0, 1, 1]}, "UVLerp": {"image": "."}}})");
    RunFrames(6);
    EXPECT_NEAR(scroll.image->uvRect.x, 0.05, 1e-4);

    scroll.MaxRect = 0;
    RunSeconds(1);
    EXPECT_NEAR(scroll.image->uvRect.x, 1.05, 1e-4);
}

// With three materials, index 5 becomes 5 mod 3 = 2. An empty list has no remainder to take, so it
// is refused.
TEST_F(EffectsTest, AMaterialIndexWrapsAndAnEmptyListIsRefused) {
    auto& renderer = Make<SpriteRenderer>();
    MaterialChange change;
    change.spriteRenderers = {renderer};
    EXPECT_THROW(change.SetMaterial(1), IndexOutOfRangeError);

    for (int i = 0; i < 3; ++i) change.indexMaterials.push_back(Asset<Material>::Make());
    change.SetMaterial(5);
    EXPECT_EQ(renderer.material, change.indexMaterials[2]);
}

// Three samples over the keys at 2 and 4 fall on 2, 3 and 4, giving 0, 4 and 8. One sample leaves
// no step between first and last, and a curve without keys has no range, so both throw.
TEST_F(EffectsTest, SamplesACurveFromItsFirstKeyToItsLast) {
    EXPECT_THAT(SampledAnimationCurve({{{2, 0}, {4, 8}}}, 3).sampledFloat, ElementsAre(0, 4, 8));
    EXPECT_THROW(SampledAnimationCurve(Curve::Linear(), 1), ArgumentOutOfRangeError);
    EXPECT_THROW(SampledAnimationCurve(Curve(), 2), IndexOutOfRangeError);
}

}  // namespace
}  // namespace hearthline
