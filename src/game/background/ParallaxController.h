#pragma once

#include "animation/BaseActionScript.h"
#include "game/background/ParalaxItem.h"
#include "platform/tween/Ease.h"

#include <vector>

namespace hearthline {

/// Starts, hurries and stops the drifting items below its object.
class ParallaxController : public BaseActionScript {
public:
    std::vector<Ref<ParalaxItem>> CloudTransforms;
    float SpeedScaleTo = 3;
    float SpeedScaleToTime = 2;
    /// Stored with the scene; the rise always takes `InOutQuart`.
    Ease EaseSpeedScale = Ease::InOutQuart;
    float EndPos = 0;
    float RespawnPos = 0;

    void Register() override;
    void StartAction() override {}
    void Prepare() override {}

    void StartMoving();
    /// Speeds every item up; those that do not loop leave when they reach the limit.
    void SpeedUpThenStop();
    void Stop();

    DESCRIBE(ParallaxController, BaseActionScript, SpeedScaleTo, SpeedScaleToTime, EaseSpeedScale, EndPos, RespawnPos)
    METHODS(SpeedUpThenStop, Stop)
    COMMANDS(StartMoving)
};

}  // namespace hearthline
