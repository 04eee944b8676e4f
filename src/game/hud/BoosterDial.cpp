/*
 * Shows a countdown as a ring and a rounded-up number, scaling the ring by the longest time seen
 * since the countdown last stood at zero.
 */
#include "game/hud/BoosterDial.h"

#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/text/Text.h"

namespace hearthline {

void BoosterDial::OnChanged(float secondsLeft) {
    const bool isRunning = secondsLeft > 0;
    // After 10 seconds, a reading of 4 fills 0.4 of the ring, and a top-up to 12 becomes the new
    // full ring.
    _duration = isRunning ? std::max(_duration, secondsLeft) : 0;
    face->SetActive(isRunning);
    if (!isRunning) return;

    ring->fillAmount = secondsLeft / _duration;
    seconds->text = std::to_string(CeilToInt(secondsLeft));
}

}  // namespace hearthline
