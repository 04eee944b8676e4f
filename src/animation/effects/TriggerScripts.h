#pragma once

#include "platform/render/drawables/ParticleSystem.h"
#include "platform/scene/Component.h"

namespace hearthline {

/// An effect that a scene can set off.
class BaseTriggerScript : public Component {
public:
    virtual void Trigger() = 0;

    DESCRIBE(BaseTriggerScript, Component)
    METHODS(Trigger)
};

/// Sets off a particle effect.
class ParticleTriggerScript : public BaseTriggerScript {
public:
    Ref<hearthline::ParticleSystem> ParticleSystem;

    void Trigger() override { ParticleSystem->Play(); }

    DESCRIBE(ParticleTriggerScript, BaseTriggerScript, ParticleSystem)
};

}  // namespace hearthline
