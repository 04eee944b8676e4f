#pragma once

#include "animation/audio/SoundEnum.h"
#include "platform/scene/Component.h"

namespace hearthline {

class ParticleSystem;

/// Plays a sound each time the particle effect on its object bursts.
class ParticleSoundScript : public Component {
public:
    /// How many bursts stay silent after each enabling.
    int ignoreFirst = 1;
    SoundEnum Sound = SoundEnum::None;
    /// A burst begins above this many live particles and ends below it.
    int ParticleCountToPlaySound = 50;

    void OnEnable() override { ignore = ignoreFirst; }
    void Start() override;

private:
    void Update() override;

    Ref<ParticleSystem> _parentParticleSystem;
    int ignore = 0;
    bool _played = false;

    DESCRIBE(ParticleSoundScript, Component, ignoreFirst, Sound, ParticleCountToPlaySound)
};

}  // namespace hearthline
