/*
 * Keeps one clock for a list of items and passes its time to each of them on every frame, wrapping
 * at the end of the longest item.
 */
#include "animation/timeline/ScriptAnimationGroup.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/reactive/Timers.h"

namespace hearthline {

void ScriptAnimationGroup::OnEnable() {
    if (!IdleOnEnable) return;
    if (Items.empty()) return Log::ErrorAt(*this, "A timeline needs at least one item");

    float length = 0;
    // Measured once for each enabling, so later changes to an item's times do not alter the length
    // until the next one.
    for (const Ref<ScriptAnimationItem>& item : Items) length = std::max(length, item->GetLargestTime());
    idle = Timers::EveryFrame().Subscribe([this, length] { Advance(length); }).AddTo(*this);
}

void ScriptAnimationGroup::OnDisable() {
    idle.Dispose();
    // The next enabling starts the timeline from its beginning.
    t = 0;
}

void ScriptAnimationGroup::Advance(float length) {
    t += Time::Delta();
    // With a length of 3, a time of 3.2 goes on at 0.2.
    if (length > 0 && t > length) t = std::fmod(t, length);
    for (const Ref<ScriptAnimationItem>& item : Items) item->OnChanged(t);
}

}  // namespace hearthline
