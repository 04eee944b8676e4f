/*
 * Shows a skeleton after a delay and feeds it clips in the order of the list, pausing after those
 * marked to wait.
 */
#include "animation/skeleton/RxSkeletonPlay.h"

namespace hearthline {

void RxSkeletonPlay::ResetAnimation(bool setActive) {
    BaseRxAnimator::ResetAnimation(setActive);
    // Comes after the base's reset, so the object ends up hidden whatever setActive says, until In
    // shows it.
    Object().SetActive(false);
    skeleton->Reinitialize();
}

Routine RxSkeletonPlay::ThisDoAnimate_In() {
    co_await Seconds(activeAfter);
    Object().SetActive(true);

    for (const SkeletonSequence& order : skeletonSequences) {
        skeleton->SetClip(order.track, order.animationName, order.loop);
        // A looping clip is waited for too, for one round; it then plays on while later orders
        // start.
        if (order.wait) co_await Seconds(skeleton->CurrentClip(order.track)->duration);
    }
}

}  // namespace hearthline
