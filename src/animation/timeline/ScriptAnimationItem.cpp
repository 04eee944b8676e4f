/*
 * Works out an item's look from the group's time alone, without state from earlier calls, so that
 * the group can jump back to the start freely. Tracks that are switched off leave their property
 * untouched.
 */
#include "animation/timeline/ScriptAnimationItem.h"

#include "animation/Placement.h"

namespace hearthline {

namespace {

template <class T>
T ValueAt(float time, const T& start, const T& end, float delay, float duration) {
    return time < delay ? start : Lerp(start, end, Progress(time - delay, duration));
}

}  // namespace

void ScriptAnimationItem::Register() {
    FrameworkView::Register();
    if (Fade) _fadeTarget = FadeTarget(Object(), FadeTarget::Labels::RichFirst);
}

void ScriptAnimationItem::OnChanged(float time) {
    // Register has to have set _fadeTarget before the fade below uses it.
    CheckRegister();
    const float ownTime = time - Delay;
    // ActiveTime is an end and not a length: with a Delay of 2, an ActiveDelay of 1 and an
    // ActiveTime of 4, the item shows from 3 until just before 6 on the group's clock.
    const bool isShown = ownTime >= ActiveDelay && ownTime < ActiveTime;
    Object().SetActive(isShown);
    if (!isShown) return;

    if (Move) Placement::Set(*this, ValueAt(ownTime, StartMove, EndMove, MoveDelay, MoveTime));
    if (Scale) GetTransform().SetLocalScale(ValueAt(ownTime, StartScale, EndScale, ScaleDelay, ScaleTime));
    if (Fade) _fadeTarget.SetAlpha(ValueAt(ownTime, StartFade, EndFade, FadeDelay, FadeTime));
}

float ScriptAnimationItem::GetLargestTime() const {
    // The active window does not count, so an item without tracks gives just its Delay. A move of
    // 1 + 2 + 0.5 with a Delay of 2 gives 5.5.
    float largest = 0;
    if (Move) largest = std::max(largest, MoveDelay + MoveTime + MoveDelayAfter);
    if (Scale) largest = std::max(largest, ScaleDelay + ScaleTime + ScaleDelayAfter);
    if (Fade) largest = std::max(largest, FadeDelay + FadeTime + FadeAfter);
    return largest + Delay;
}

}  // namespace hearthline
