/*
 * The runtime is stepped by hand in fixed frames, and exceptions are totalled over all restarts.
 */
#include "support/RuntimeTest.h"

#include "app/classes/Classes.h"
#include "platform/core/Guard.h"

namespace hearthline {

RuntimeTest::RuntimeTest() {
    AddAllClasses();
    runtime.emplace(host);
}

RuntimeTest::~RuntimeTest() {
    EXPECT_EQ(_earlierExceptions + ReportedExceptionCount(), expectedExceptions) << "exceptions in callbacks";
}

void RuntimeTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) runtime->Step(kFrame);
}

void RuntimeTest::RunSeconds(double seconds) {
    // Rounding keeps the frame count whole: 0.2 seconds are 12 frames.
    RunFrames(RoundToInt(seconds / kFrame));
}

void RuntimeTest::Restart() {
    // The count is saved before the new runtime replaces the old one.
    _earlierExceptions += ReportedExceptionCount();
    runtime.emplace(host);
}

}  // namespace hearthline
