#pragma once

#include "framework/motion/Space.h"
#include "platform/scene/Component.h"
#include "platform/tween/Curve.h"

namespace hearthline {

/// Spins its object on game time.
class RotateScript : public Component {
public:
    /// The degrees about each axis for a sixtieth of a second.
    float xForceDirection = 0;
    float yForceDirection = 0;
    float zForceDirection = 0;
    float speedMultiplier = 1;
    bool worldPivote = false;
    /// Lets `Curve` shape the speed over a period of `TimeCurve`, and with `Scale` lets `ScaleCurve` set the size.
    bool UseCurve = false;
    float TimeCurve = 0;
    hearthline::Curve Curve;
    bool Scale = false;
    hearthline::Curve ScaleCurve;

    void Start() override { spacePivot = worldPivote ? Space::World : Space::Self; }

private:
    void Update() override;
    void Turn(Quat rotation) const;

    Space spacePivot = Space::Self;

    DESCRIBE(RotateScript, Component, xForceDirection, yForceDirection, zForceDirection, speedMultiplier, worldPivote,
             UseCurve, TimeCurve, Curve, Scale, ScaleCurve)
};

}  // namespace hearthline
