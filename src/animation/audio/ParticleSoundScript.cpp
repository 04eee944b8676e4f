/*
 * Polls the live particle count every update and turns each rise above the threshold into one
 * sound, or into one use of the silent allowance.
 */
#include "animation/audio/ParticleSoundScript.h"

#include "animation/audio/RxAudioManager.h"
#include "platform/core/Log.h"
#include "platform/render/drawables/ParticleSystem.h"

namespace hearthline {

void ParticleSoundScript::Start() {
    _parentParticleSystem = GetComponent<ParticleSystem>();
    if (!_parentParticleSystem) Log::ErrorAt(*this, "Missing ParticleSystem!");
}

void ParticleSoundScript::Update() {
    if (!_parentParticleSystem) return;

    const int count = _parentParticleSystem->ParticleCount();
    if (count < ParticleCountToPlaySound) _played = false;
    // With a threshold of 50, a count of 51 triggers once; falling to 50 changes nothing, and only
    // 49 arms it again.
    if (count <= ParticleCountToPlaySound || std::exchange(_played, true)) return;

    if (ignore > 0) {
        --ignore;
    } else {
        RxAudioManager::Play(Sound);
    }
}

}  // namespace hearthline
