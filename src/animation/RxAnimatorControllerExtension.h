/*
 * Applies one call to each animator in a list, or merges their streams into one that can be
 * awaited. MoveIn and MoveOut subscribe at once and hand nothing back, while the WhenAll forms
 * leave subscribing to the caller. The work done while a stream is being made, such as the reset
 * of In, still happens during the call.
 */
#pragma once

#include "animation/BaseRxAnimator.h"

#include <algorithm>
#include <vector>

/// Drives or awaits a list of animators as one. Empty entries are skipped.

namespace hearthline::RxAnimatorControllerExtension {

template <class T, class Action>
void ForEach(const std::vector<Ref<T>>& animators, Action action) {
    for (const Ref<T>& animator : animators) {
        if (animator) action(*animator);
    }
}

template <class T>
void Reset(const std::vector<Ref<T>>& animators, bool setActive) {
    ForEach(animators, [=](T& animator) { animator.ResetAnimation(setActive); });
}

template <class T>
void SetAtAnimationIn(const std::vector<Ref<T>>& animators, bool setActive) {
    ForEach(animators, [=](T& animator) { animator.SetAtAnimationIn(setActive); });
}

// This goes through the stream and not through Animator_In, so an override of Animator_In, such as
// the one in RxIdleAnimator, is not run.
template <class T>
void MoveIn(const std::vector<Ref<T>>& animators) {
    ForEach(animators, [](T& animator) { animator.IO_AnimatorIn().Subscribe(); });
}

template <class T>
void MoveOut(const std::vector<Ref<T>>& animators) {
    ForEach(animators, [](T& animator) { animator.IO_AnimatorOut().Subscribe(); });
}

template <class T>
void Enable(const std::vector<Ref<T>>& animators, bool enable) {
    ForEach(animators, [=](T& animator) { animator.SetEnabled(enable); });
}

template <class T>
bool IsAnimating(const std::vector<Ref<T>>& animators) {
    // One busy animator is enough, and an empty list gives false.
    return std::any_of(animators.begin(), animators.end(),
                       [](const Ref<T>& animator) { return animator && animator->IsAnimating(); });
}

// The animators are reset and their Others started before this returns. Their own motions wait for
// a subscriber.
template <class T>
Observable<Unit> WhenAllMoveIn(const std::vector<Ref<T>>& animators) {
    std::vector<Observable<Unit>> motions;
    ForEach(animators, [&](T& animator) { motions.push_back(animator.IO_AnimatorIn()); });
    return WhenAll(std::move(motions));
}

template <class T>
Observable<Unit> WhenAllMoveOut(const std::vector<Ref<T>>& animators) {
    std::vector<Observable<Unit>> motions;
    ForEach(animators, [&](T& animator) { motions.push_back(animator.IO_AnimatorOut()); });
    return WhenAll(std::move(motions));
}

template <class T>
Observable<Unit> WhenAllResetThenMoveOut(const std::vector<Ref<T>>& animators, bool setActive) {
    // The reset takes effect at the call, so the objects take their pose before In even if the
    // returned stream is subscribed to later.
    Reset(animators, setActive);
    return WhenAllMoveOut(animators);
}

/// Every In and every Out start at the same moment.
template <class T>
Observable<Unit> WhenAllMoveInThenOut(const std::vector<Ref<T>>& animators) {
    // A braced list is evaluated from left to right, so the resets of WhenAllMoveIn come before
    // WhenAllMoveOut tells the Others to go Out.
    return WhenAll({WhenAllMoveIn(animators), WhenAllMoveOut(animators)});
}

}  // namespace hearthline::RxAnimatorControllerExtension
