/*
 * Runs one use of a pooled text: enabling it plays the sound, while renting it starts the
 * animation and the timer that returns it.
 */
#include "game/hud/HUDTextFx.h"

#include "animation/RxAnimator.h"
#include "animation/audio/RxAudioManager.h"
#include "framework/timing/Timers.h"
#include "platform/canvas/text/Text.h"

namespace hearthline {

void HUDTextFx::OnEnable() {
    BasePoolItem::OnEnable();
    RxAudioManager::Play(SoundEnum, PlaySoundAfter);
}

void HUDTextFx::OnRent() {
    BasePoolItem::OnRent();
    // The timer is tied to the object staying enabled, so it does not carry over into a later use.
    QuorlExtensions::Timer(DestroyAfter, [this] { Return(); }).UntilDisabled(*this);
    if (RxAnimator) RxAnimator->Animator_InThenOut();
}

void HUDTextFx::SetText(std::string_view text) {
    Text->text = text;
}

}  // namespace hearthline
