/*
 * Checks what runs over time: timers, repeating calls, value changes, waits and tweened moves.
 * Work is started first, then frames are run, and the test looks at the recorded calls or the
 * piece's position partway and after the end. Frames last 1/60 second, so positions taken on the
 * way get a tolerance, while end values are often compared exactly. Scaled time stops when the
 * scale is 0, and real time does not.
 */
#include "framework/motion/MyTransformExtensions.h"
#include "framework/motion/TweenPaths.h"
#include "framework/timing/BehaviourExtensions.h"
#include "framework/timing/MyIEnumeratorExtensions.h"
#include "framework/timing/RxTimers.h"
#include "framework/timing/Timers.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

using testing::ElementsAre;

class TimingTest : public RuntimeTest {
protected:
    std::function<void()> Note(const std::string& name) {
        // The name is captured by value because the callback runs long after Note has returned.
        return [this, name] { calls.push_back(name); };
    }

    std::vector<std::string> calls;
    Transform& piece = SceneObject::Create("piece").GetTransform();
};

TEST_F(TimingTest, ATimerFiresOnceInALaterFrameUnlessItIsDisposed) {
    // Even a delay of 0 waits for a later frame, as the empty list below shows.
    QuorlExtensions::Timer(0, Note("next frame"));
    QuorlExtensions::Timer(2, Note("kept"));
    const Subscription cancelled = QuorlExtensions::Timer(2, Note("cancelled"));
    EXPECT_TRUE(calls.empty());

    RunSeconds(1);
    // Disposed at 1 second, before its time of 2. The other timers run on although their
    // subscriptions were not kept.
    cancelled.Dispose();
    RunSeconds(4);
    EXPECT_THAT(calls, ElementsAre("next frame", "kept"));
}

TEST_F(TimingTest, OnlyTheRealTimeWaitEndsWhileTheGameIsPaused) {
    // Both 0.5 second waits follow scaled time and stand still, while the real one ends after 1
    // second.
    Time::SetScale(0);
    QuorlExtensions::Timer(0.5F, Note("timer"));
    BehaviourExtensions::Invoke(piece, Note("invoke"), 0.5F);
    RunRoutine(RoutineUtilities::WaitForRealTime(1), Note("real"));

    RunSeconds(1.1);
    EXPECT_THAT(calls, ElementsAre("real"));
}

TEST_F(TimingTest, ARepeatingCallStopsWithItsObject) {
    BehaviourExtensions::InvokeRepeating(piece, Note("tick"), 1);
    // The calls come at 1, 2 and 3 seconds; the object is off before those at 4 and 5 are due.
    RunSeconds(3.5);
    piece.Object().SetActive(false);
    RunSeconds(2);
    EXPECT_EQ(calls.size(), 3U);
}

TEST_F(TimingTest, AValueRoutineAddsItsAmountAndOnlyTheRealOneKeepsOtherChanges) {
    ReactiveProperty<float> real(10);
    ReactiveProperty<int> whole(10);
    MyIEnumeratorExtensions::DoValue(real, 5, 1).Subscribe();
    MyIEnumeratorExtensions::DoValue(whole, 5, 1).Subscribe();

    RunSeconds(0.5);
    // Halfway the value is 10 + 2.5, and the integer keeps 12.
    EXPECT_EQ(whole.Value(), 12);
    real.Set(real.Value() + 100);
    whole.Set(100);

    RunSeconds(1);
    // The real routine adds its share frame by frame, so the extra 100 survives: 10 + 5 + 100. The
    // integer one writes start plus progress and overwrites the outside change, ending at 15.
    EXPECT_NEAR(real.Value(), 115, 1e-3);
    EXPECT_EQ(whole.Value(), 15);
}

TEST_F(TimingTest, WaitsUntilEveryFlagHoldsTheValue) {
    ReactiveProperty<bool> first(true);
    ReactiveProperty<bool> second(false);
    MyIEnumeratorExtensions::WaitTo({&first, &second}, true).Subscribe(Note("both"));
    MyIEnumeratorExtensions::WaitTo(first, true).Subscribe(Note("first"));
    RunFrames(3);
    EXPECT_THAT(calls, ElementsAre("first"));

    second.Set(true);
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("first", "both"));
}

TEST_F(TimingTest, ATimerSequenceLeadsFromEachValueToTheNext) {
    float value = 0;
    // Each inner pair is a duration and a value: 10 is reached at once, then 20 after one second.
    // The first callback runs inside StartRx, so the value is already 10 before any frame.
    const RxTimerFloatDescriptor descriptor{5, {{{0}, 10}, {{1}, 20}}};
    RxTimerExtensions::StartRx(descriptor, [&](const RxTimerFloat& from, const RxTimerFloat& to, int, float progress) {
        value = Lerp(from.Value, to.Value, progress);
    });
    EXPECT_EQ(value, 10);

    RunSeconds(0.5);
    EXPECT_NEAR(value, 15, 0.4);
    RunSeconds(1);
    EXPECT_EQ(value, 20);
}

TEST_F(TimingTest, ATweenedPathTakesItsTimeFromTheFlatDistance) {
    std::vector<EasedTweenEnumeratorData> steps(2);
    // The flat distance is that of (3, 4), which is 5, so speed 5 takes 1 second and the 50 in z
    // doesn't count. The second step starts at the target after the 0.5 second delay and has
    // nothing left to travel, so its finish comes at about 1.5 seconds.
    steps[0].To = steps[1].To = {3, 4, 50};
    steps[0].Speed = steps[1].Speed = 5;
    steps[0].DelayAfter = 0.5F;
    steps[1].OnFinish = Note("end");
    RunRoutine(QuorlExtensions::EasedTweenPath(piece, steps));

    RunSeconds(0.5);
    EXPECT_NEAR(piece.Position().z, 25, 0.1);
    RunSeconds(0.9);
    EXPECT_TRUE(calls.empty());
    RunSeconds(0.2);
    EXPECT_THAT(calls, ElementsAre("end"));
}

TEST_F(TimingTest, AHandMadePathEasesAndFinishesAStepWithoutDurationAtOnce) {
    std::vector<RxTweenEnumeratorData> steps(2);
    steps[0].Target = steps[1].Target = piece;
    // This step has no duration, so both callbacks run before RunRoutine returns, without a frame.
    steps[0].OnUpdate = Note("update");
    steps[0].OnFinish = Note("finish");
    steps[1].To = {8, 0};
    steps[1].Duration = 1;
    steps[1].Ease = EaseEnum::EaseInCubic;
    RunRoutine(QuorlExtensions::RxTweenPath(steps));
    EXPECT_THAT(calls, ElementsAre("update", "finish"));

    RunSeconds(0.5);
    // Halfway through a cubic ease in, the progress is 0.5 cubed, 0.125, and 0.125 of 8 is 1.
    EXPECT_NEAR(piece.Position().x, 1, 0.01);
    RunSeconds(0.6);
    EXPECT_EQ(piece.Position(), Vec3(8, 0, 0));
}

TEST_F(TimingTest, EveryEaseLeadsFromZeroToOne) {
    // Goes through the enum itself, so an ease added later is checked too. The ends are compared
    // exactly, because a move must land on its target.
    for (const EaseEnum ease : EnumValues<EaseEnum>()) {
        EXPECT_EQ(Eased(ease, 0), 0) << EnumName(ease);
        EXPECT_EQ(Eased(ease, 1), 1) << EnumName(ease);
    }
}

TEST_F(TimingTest, ATimeTweenReportsZeroThenItsProgressThenOne) {
    std::vector<float> values;
    QuorlExtensions::TimeTweenObservable(0.04F, 0, [&](float value) { values.push_back(value); }).Subscribe();
    RunFrames(10);
    // A frame of 1/60 second is about 0.42 of 0.04 seconds. Progress isn't capped, so the third
    // frame reports 1.25 before the closing 1.
    EXPECT_THAT(values, testing::Pointwise(testing::FloatNear(0.01F), {0.0F, 0.42F, 0.83F, 1.25F, 1.0F}));
}

TEST_F(TimingTest, TheSpeedOfAStraightMoveIsSecondsForEachUnit) {
    // At 0.5 seconds for each unit, 4 units take 2 seconds, so 1 second covers 2 units. A larger
    // number makes the move slower.
    MyTransformExtensions::RxMoveAsObservable(piece, {4, 0, 0}, 0.5F).Subscribe();
    RunSeconds(1);
    EXPECT_NEAR(piece.Position().x, 2, 0.05);
}

}  // namespace
}  // namespace hearthline
