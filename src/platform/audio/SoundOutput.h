#pragma once

#include "platform/audio/AudioClip.h"

namespace hearthline {

/// An order to play a clip; the clip may be gone once the order has been taken.
struct Voice {
    int id = 0;
    const AudioClip& clip;
    float volume = 1;
    bool loop = false;
};

/// A host's loudspeaker; it ignores the id of a voice that has ended.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// A clip has been loaded; a host may get it ready here, so that no first start has to.
    virtual void Prepare([[maybe_unused]] const AudioClip& clip) {}

    virtual void Start(const Voice& voice) = 0;
    virtual void SetVolume(int id, float volume) = 0;
    virtual void Stop(int id) = 0;
};

}  // namespace hearthline
