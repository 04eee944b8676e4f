/*
 * Gathers the listed animators and those under the added parent, hides them, then activates and
 * starts them one at a time. The list is gathered anew for each call, and BringIn keeps its own
 * copy across its waits.
 */
#include "animation/ListActionScriptInvoker.h"

#include "animation/RxAnimatorControllerExtension.h"
#include "framework/helpers/Hierarchy.h"

namespace hearthline {

void ListActionScriptInvoker::Prepare() {
    RxAnimatorControllerExtension::Reset(CollectAnimators(), false);
}

std::vector<Ref<BaseRxAnimator>> ListActionScriptInvoker::CollectAnimators() const {
    std::vector<Ref<BaseRxAnimator>> animators = InitAnimator;
    if (AddedAnimatorParent) {
        const auto added =
            QuorlExtensions::GetComponentsInFirstBornChildren<BaseRxAnimator>(*AddedAnimatorParent, true);
        animators.insert(animators.end(), added.begin(), added.end());
    }
    return animators;
}

Routine ListActionScriptInvoker::BringIn() {
    const std::vector<Ref<BaseRxAnimator>> animators = CollectAnimators();
    QuorlExtensions::SetActive(animators, false);
    co_await Seconds(Delay);

    for (const Ref<BaseRxAnimator>& animator : animators) {
        if (!animator) continue;
        animator->Object().SetActive(true);
        animator->Animator_In();
        // Animator_In does not wait, so the gap runs from start to start: Delay 1 and Gap 0.2 give
        // starts at about 1, 1.2 and 1.4 seconds.
        co_await Seconds(Gap);
    }
}

}  // namespace hearthline
