/*
 * Starts music or animation triggers chosen by an integer.
 */
#include "ui/binding/actions/IndexPlayActions.h"

#include "animation/audio/RxAudioManager.h"
#include "platform/render/drawables/FigureAnimator.h"
#include "ui/SetupChecks.h"

namespace hearthline {

void IndexBindingMusicPlay::OnValueChanged(int index) {
    BaseIndexBindingAction::OnValueChanged(index);

    // Numbers past the end wrap round: with 3 tracks, 7 plays track 1. An empty list skips the
    // remainder, which would divide by zero, and HasEntry then logs the fault.
    const int track = music.empty() ? index : index % SizeOf(music);
    if (HasEntry(*this, music, track)) RxAudioManager::PlayMusic(music[track]);
}

void IndexBindingTriggerAnimation::OnValueChanged(int index) {
    BaseIndexBindingAction::OnValueChanged(index);
    if (!HasTarget(*this, animator)) return;

    for (const TriggerAnimationItem& item : items) {
        // All items with a matching value fire, in list order.
        if (item.value == index) animator->SetTrigger(item.name);
    }
}

}  // namespace hearthline
