/*
 * Draws hit points as a fill, a text and two rows of phase markers. `Set` handles the points
 * within one phase, while `SetPhase` or `SetNoPhase` picks the colours and markers, so a change of
 * phase needs both calls.
 */
#include "game/hud/HealthBar.h"

#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/text/Text.h"
#include "platform/core/Errors.h"

#include <fmt/core.h>

namespace hearthline {

void HealthBar::Active(bool on) {
    Object().SetActive(on);
}

void HealthBar::Set(int current, int init) {
    // A maximum of 0 or less gives an empty bar instead of a division by zero.
    ImgProgress->fillAmount = init > 0 ? Clamp01(static_cast<float>(current) / static_cast<float>(init)) : 0;
    TxtProgress->text = fmt::format("{}/{}", current, init);
    Active(current > 0);
}

void HealthBar::SetNoPhase() {
    ShowPhases(0, 0);
    SetColors(1);
}

void HealthBar::SetPhase(int phase, int totalPhase) {
    // Phases count from 0 and must stay below the total: phase 0 of 3 has 3 left, so the bar takes
    // colour 3 and the layer behind it colour 2.
    SetColors(totalPhase - phase);
    ShowPhases(totalPhase - phase, totalPhase);
}

void HealthBar::ShowPhases(int left, int total) {
    for (int i = 0; i < SizeOf(PhaseHps); ++i) PhaseHps[i]->SetActive(i < left);
    for (int i = 0; i < SizeOf(BgPhaseHps); ++i) BgPhaseHps[i]->SetActive(i < total);
}

void HealthBar::SetColors(int left) {
    ImgProgressNext->color = At(Colors, left - 1);
    ImgProgress->color = At(Colors, left);
}

}  // namespace hearthline
