/*
 * Runs coroutines on the test runtime and pins down the frame in which each wait resumes. The
 * small routines at the top write steps into a list that the test owns, each with the frame
 * number, so one comparison covers both order and timing. Counter does the same by counting, for
 * routines that are cut short by deactivation, destruction or their own handle. The last test
 * awaits streams that complete, fail or are dropped.
 */
#include "platform/core/Errors.h"
#include "platform/core/Time.h"
#include "platform/reactive/Subject.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

using testing::ElementsAre;
using RoutineTest = RuntimeTest;
using Steps = std::vector<std::string>;

void Note(Steps* steps, const std::string& step) {
    steps->push_back(step + " " + std::to_string(Time::Frame()));
}

Routine Inner(Steps* steps) {
    co_await EndOfFrame();
    Note(steps, "inner");
}

Routine Outer(Steps* steps) {
    Note(steps, "start");
    co_await RealSeconds(0);
    co_await NextFrame();
    Note(steps, "frame");
    co_await Inner(steps);
    co_await Inner(steps);
    co_await Seconds(0.5);
    Note(steps, "end");
}

// The name is taken by value, so that the coroutine keeps its own copy. A reference to the
// caller's temporary would dangle after the first wait.
Routine AtFrameEnd(Steps* steps, std::string name, bool waitsAFrameFirst) {
    if (waitsAFrameFirst) co_await NextFrame();
    co_await EndOfFrame();
    Note(steps, name);
}

/// Counts frames, and runs an action in each.
class Counter : public Component {
public:
    Routine Count(int* count, std::function<void()> action) {
        while (true) {
            // Counted before the action runs, so an action sees the number of the round it is in.
            ++*count;
            if (action) action();
            co_await NextFrame();
        }
    }
};

TEST_F(RoutineTest, WaitsAndNestedRoutinesResumeInTheirFrames) {
    Steps steps;
    RunRoutine(Outer(&steps), [&] { Note(&steps, "done"); });
    RunSeconds(1);
    // The second Inner begins when frame 1 is already ending, so its wait lasts until the end of
    // frame 2. Half a second is 30 frames here, which leads from 2 to 32.
    EXPECT_THAT(steps, ElementsAre("start 0", "frame 1", "inner 1", "inner 2", "end 32", "done 32"));
}

TEST_F(RoutineTest, FrameEndsComeInTheOrderInWhichTheRoutinesStarted) {
    Steps steps;
    RunRoutine(AtFrameEnd(&steps, "first", true));
    RunRoutine(AtFrameEnd(&steps, "second", false));
    RunRoutine(AtFrameEnd(&steps, "stopped", false)).Dispose();
    RunFrames(2);
    // Both resume at the end of frame 1. "first" comes first although it began that wait a frame
    // later than "second".
    EXPECT_THAT(steps, ElementsAre("first 1", "second 1"));
}

TEST_F(RoutineTest, OnlyAComponentsOwnRoutineEndsWithDeactivationAndBothWithDestruction) {
    auto& counter = Make<Counter>();
    int own = 0;
    int free = 0;
    counter.StartRoutine(counter.Count(&own, nullptr));
    const Subscription running = RunRoutine(counter.Count(&free, nullptr));

    counter.Object().SetActive(false);
    counter.Object().SetActive(true);
    RunFrames(2);
    counter.Object().Destroy();
    RunFrames(2);
    // The one count was made within StartRoutine. Activating the object again does not take the
    // routine up again.
    EXPECT_EQ(own, 1);
    // One count at the start and one in each of two frames, then the destruction ends it.
    EXPECT_EQ(free, 3);
    EXPECT_TRUE(running.IsDisposed());
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDestroyItsObject) {
    auto& counter = Make<Counter>();
    int stopping = 0;
    int destroying = 0;
    Subscription handle;
    // The first round runs before StartRoutine has returned, while the handle is still empty, so
    // disposing of it then stops nothing. The second round, a frame later, finds the handle set
    // and ends the routine.
    handle = counter.StartRoutine(counter.Count(&stopping, [&] { handle.Dispose(); }));
    counter.StartRoutine(counter.Count(&destroying, [&] {
        if (destroying == 4) counter.Object().Destroy();
    }));
    RunFrames(10);
    EXPECT_EQ(stopping, 2);
    EXPECT_EQ(destroying, 4);
}

Routine Await(Observable<Unit> stream, Steps* steps) {
    co_await stream;
    Note(steps, "awaited");
}

Routine AwaitInTurn(Observable<Unit> stream, Steps* steps) {
    co_await Await(stream, steps);
    Note(steps, "outer");
}

TEST_F(RoutineTest, AnAwaitedStreamEndsTheWaitPassesOnItsErrorOrIsDropped) {
    Steps steps;
    const Subject<Unit> failing;
    const Subject<Unit> abandoned;
    RunRoutine(Await(Observable<Unit>::Return(), &steps));
    RunRoutine(AwaitInTurn(failing.AsObservable(), &steps));
    // The routine is made on subscribing, and disposing at once must also let go of the stream it
    // waits for.
    FromRoutine([&] { return Await(abandoned.AsObservable(), &steps); }).Subscribe().Dispose();
    failing.OnError(std::make_exception_ptr(Error("no answer")));
    RunFrames(2);

    // The error leaves both nested routines at their co_await, so neither "awaited" nor "outer" is
    // noted for them, and it is logged once.
    EXPECT_THAT(steps, ElementsAre("awaited 0"));
    EXPECT_EQ(Logged("no answer"), 1);
    EXPECT_FALSE(abandoned.HasObservers());
    expectedExceptions = 1;
}

}  // namespace
}  // namespace hearthline
