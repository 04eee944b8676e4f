/*
 * Keeps one running damage total and derives both the phase and the health left in it from that
 * number. `Start` creates the text pool and draws the guide line, both of which `Hit` relies on.
 */
#include "game/hud/HudShowcase.h"

#include "game/hud/HealthBar.h"
#include "game/layout/GuideLine.h"

#include <string>

namespace hearthline {
namespace {

constexpr int kPhases = 3;
constexpr int kPhaseHealth = 100;
constexpr int kHitDamage = 25;

}  // namespace

void HudShowcase::Start() {
    _texts = ViewPoolExtensions::CreatePool(floatingText, GetTransform());
    guideLine->DrawLine(path);
    ShowHealth();
}

void HudShowcase::Hit() {
    // Wraps after the last phase: 275 + 25 is 300, which becomes 0 and starts over with a full
    // bar.
    _damage = (_damage + kHitDamage) % (kPhases * kPhaseHealth);
    ShowHealth();
    _texts.Rent(Vec3(guideLine->GetPos(1), 0)).SetText(std::to_string(-kHitDamage));
}

void HudShowcase::ShowHealth() const {
    // A total of 125 gives phase 1 with 75 of 100 points left. The health shown never reaches 0,
    // so `Set` keeps the bar visible.
    healthBar->SetPhase(_damage / kPhaseHealth, kPhases);
    healthBar->Set(kPhaseHealth - _damage % kPhaseHealth, kPhaseHealth);
}

}  // namespace hearthline
