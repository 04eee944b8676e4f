#pragma once

#include "platform/core/Static.h"
#include "platform/scene/Component.h"

namespace hearthline {

/// A decoration that drifts in its parent's x-y plane and re-enters when it passes a limit.
class ParalaxItem : public Component {
public:
    NESTED_ENUM(ParalaxConditionEnum, GreaterThanY, LowerThanY, GreaterThanX, LowerThanX);

    /// One factor on the speed of every item.
    static inline Static<float> SpeedUpScale{1};

    Vec2 Velocity;
    ParalaxConditionEnum ParalaxCondition = ParalaxConditionEnum::GreaterThanY;
    /// Keeps moving after a soft stop.
    bool Loop = false;

    /// Takes the present position as the one to start from.
    void Register() { _startPos = GetTransform().LocalPosition(); }
    void StartMove(float endPos, float respawnPos);
    /// Makes it leave the next time it passes its limit.
    void SoftStop() { _softStop = true; }
    void HardStop();

    void Update() override;

private:
    bool IsPastLimit(Vec3 position) const;

    Vec3 _startPos;
    bool _isOn = false;
    bool _softStop = false;
    float _endPos = 0;
    float _respawnPos = 0;

    DESCRIBE(ParalaxItem, Component, Velocity, ParalaxCondition, Loop)
};

}  // namespace hearthline
