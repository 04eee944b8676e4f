#pragma once

#include "framework/pools/ViewPool.h"
#include "game/hud/HUDTextFx.h"
#include "platform/core/Math.h"

#include <vector>

namespace hearthline {

class GuideLine;
class HealthBar;

/// Drives, in the test scene, the HUD helpers that only code can drive.
class HudShowcase : public Component {
public:
    Ref<HealthBar> healthBar;
    Ref<GuideLine> guideLine;
    std::vector<Vec2> path;
    Ref<HUDTextFx> floatingText;

    void Start() override;

    /// Takes a bite out of the health bar and floats its size up from the end of the guide line.
    void Hit();

private:
    void ShowHealth() const;

    ViewPool<HUDTextFx> _texts;
    int _damage = 0;

    DESCRIBE(HudShowcase, Component, healthBar, guideLine, path, floatingText)
    METHODS(Hit)
};

}  // namespace hearthline
