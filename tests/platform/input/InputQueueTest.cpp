/*
 * Queues pointer events faster than frames pass and checks that the frames still show each press
 * and its end, in order.
 */
#include "platform/input/InputQueue.h"

#include <gtest/gtest.h>

namespace hearthline {
namespace {

/// The presses, releases and cancellations of the next few frames, with where the pointer was.
std::string Deal(InputQueue& queue) {
    std::string seen;
    // Six frames are more than the events of a case can fill, so nothing is left in the queue.
    for (int i = 0; i < 6; ++i) {
        queue.NextFrame();
        const InputFrame& frame = queue.Frame();
        const std::string place = std::to_string(static_cast<int>(frame.position.x)) + " ";
        if (frame.pressed) seen += "press " + place;
        // A cancellation arrives as a release that also has the cancelled flag set.
        if (frame.released) seen += (frame.cancelled ? "cancel " : "release ") + place;
    }
    return seen;
}

TEST(InputQueue, ASwipeBetweenTwoFramesIsSeenWhole) {
    InputQueue queue;
    queue.Press({1, 0});
    queue.Move({5, 0});
    queue.Release();
    // A frame has one position, so the press at 1 and the release at 5 must reach the game in
    // different frames.
    EXPECT_EQ(Deal(queue), "press 1 release 5 ");
}

TEST(InputQueue, APressThatIsNeverReleasedIsCancelledByTheNext) {
    InputQueue queue;
    queue.Release();
    queue.Press({1, 0});
    queue.Press({2, 0});
    queue.Cancel();
    // The release without a press leaves no trace. The second press first ends the open one where
    // that was, at 1.
    EXPECT_EQ(Deal(queue), "press 1 cancel 1 press 2 cancel 2 ");
    EXPECT_FALSE(queue.Frame().held);
}

}  // namespace
}  // namespace hearthline
