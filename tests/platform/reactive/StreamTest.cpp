/*
 * Checks the reactive types and the timers built on them, above all what happens when handlers
 * publish, subscribe, dispose or throw during a delivery. Subjects and properties deliver inside
 * OnNext, Set or Subscribe, while timers fire only as the fixture runs frames. Ignoring the
 * Subscription that Subscribe returns does not end it; that takes Dispose or the end of the
 * stream.
 */
#include "platform/core/Errors.h"
#include "platform/core/Time.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Timers.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

using testing::ElementsAre;
using StreamTest = RuntimeTest;

TEST_F(StreamTest, SubscribersMayChangeTheSubjectDuringADelivery) {
    // Held by pointer so that a handler can destroy it in the middle of a delivery.
    auto subject = std::make_unique<Subject<int>>();
    std::vector<std::string> heard;
    Subscription second;
    subject->Subscribe([&](int value) {
        heard.push_back("first " + std::to_string(value));
        // Destroys the subject while it is delivering 2, and "late 2" is still expected after
        // that. A delivery must therefore keep its list of observers alive by itself.
        if (value == 2) return subject.reset();
        second.Dispose();
        // Enough new observers to make a growing list move while it is being walked.
        for (int i = 0; i < 50; ++i) subject->Subscribe([] {});
        subject->Subscribe([&](int later) { heard.push_back("late " + std::to_string(later)); });
    });
    second = subject->Subscribe([&] { heard.emplace_back("second"); });

    subject->OnNext(1);
    subject->OnNext(2);
    // "second" was disposed before its turn came, and "late" misses 1 because it joined during
    // that delivery.
    EXPECT_THAT(heard, ElementsAre("first 1", "first 2", "late 2"));
}

TEST_F(StreamTest, TakeEndsAfterItsCountEvenWhenItsHandlerPublishesAgain) {
    const Subject<int> subject;
    std::vector<int> heard;
    const Subscription taking = subject.Where([](int value) { return value > 0; }).Take(1).Subscribe([&](int value) {
        heard.push_back(value);
        // Take must use up its count before it calls the handler. Otherwise this 2 would be let
        // through, publish 3, and so on without end.
        subject.OnNext(value + 1);
    });
    // Filtered out before Take, so it does not use up the count.
    subject.OnNext(0);
    subject.OnNext(1);
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_TRUE(taking.IsDisposed());
    // The end of Take also frees the subscription that Where holds on the subject.
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(StreamTest, APropertyTellsItsValueAtOnceAndThenOnlyChanges) {
    ReactiveProperty<int> property(4);
    std::vector<int> heard;
    property.Subscribe([&](int value) { heard.push_back(value); });
    property.Set(4);
    property.Set(5);
    // The copy gets the value but not the subscribers, so the 6 is not heard.
    ReactiveProperty<int> copy = property;
    copy.Set(6);
    EXPECT_THAT(heard, ElementsAre(4, 5));
}

TEST_F(StreamTest, TimersStandStillWithGameTimeAndCatchUpWithinAFrame) {
    int late = 0;
    int real = 0;
    int ticks = 0;
    Timers::After(0.5).Subscribe([&] { ++late; });
    Timers::After(0.5, Timers::Clock::Real).Subscribe([&] { ++real; });
    Timers::Interval(0.01).Subscribe([&] { ++ticks; });

    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(std::tuple(late, real, ticks), std::tuple(0, 1, 0));
    Time::SetScale(1);
    // A frame lasts 1/60 of a second, so 29 of them stay just below the half second and the 30th
    // reaches it.
    RunFrames(29);
    EXPECT_EQ(late, 0);
    RunFrames(1);
    // 0.5 / 0.01 makes 50 ticks: an interval shorter than a frame fires several times in it and
    // loses none.
    EXPECT_EQ(std::tuple(late, real, ticks), std::tuple(1, 1, 50));
}

TEST_F(StreamTest, AStallCountsAsOneShortFrameOfGameTime) {
    // A single frame of 30 seconds. The real clock takes it in full, the game clock no more than
    // its longest frame.
    runtime->Step(30);
    EXPECT_DOUBLE_EQ(Time::Now(), Time::kLongestFrame);
    EXPECT_DOUBLE_EQ(Time::RealNow(), 30);
}

TEST_F(StreamTest, ATimerThatThrowsCostsOnlyItsOwnCallback) {
    int fired = 0;
    // Subscribed first, so that its exception comes before the other timer has run.
    Timers::After(0).Subscribe([] { throw Error("broken"); });
    Timers::After(0).Subscribe([&] { ++fired; });
    // Even a delay of 0 waits for a frame.
    EXPECT_EQ(fired, 0);
    RunFrames(3);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Logged("broken"), 1);
    expectedExceptions = 1;
}

TEST_F(StreamTest, ChainsRunInTurnAndStopWhenDisposed) {
    int done = 0;
    // WhenAll waits for the slower 0.5 and only then does the second 0.5 begin, so the chain ends
    // after one second.
    const Observable<Unit> chain = WhenAll({Timers::After(0.2), Timers::After(0.5)}).Then(Timers::After(0.5));
    chain.Subscribe([&] { ++done; });
    // Each subscription runs the chain for itself. Adding 10 tells this one apart from the first:
    // had it not been dropped, the result would be 11.
    const Subscription dropped = chain.Subscribe([&] { done += 10; });
    RunSeconds(0.9);
    dropped.Dispose();
    EXPECT_EQ(done, 0);
    RunSeconds(0.1);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace hearthline
