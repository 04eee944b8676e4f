/*
 * Plays the sound from the pointer event itself, not from a button's click, so an object without a
 * button sounds too.
 */
#include "ui/buttons/OnClickSound.h"

#include "animation/audio/RxAudioManager.h"
#include "platform/canvas/controls/Button.h"

namespace hearthline {

void OnClickSound::PlaySound() const {
    RxAudioManager::Play(Sound);
}

void OnClickSound::OnPointerClick(const PointerEvent& /*event*/) {
    const Ref<Button> button = GetComponent<Button>();
    if (!button || button->interactable) PlaySound();
}

}  // namespace hearthline
