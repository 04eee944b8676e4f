#pragma once

#include "platform/host/native/SampleMixer.h"

#include <cstdint>

namespace hearthline {

/// Plays a mixer on the sound device; without one, it takes no voices and the game runs silent.
class Loudspeaker : public SampleMixer {
public:
    Loudspeaker();
    ~Loudspeaker() override;

    /// Without a device no mix ever comes to take these orders in, so they are dropped.
    void Start(const Voice& voice) override;
    void SetVolume(int id, float volume) override;
    void Stop(int id) override;
    /// Holds every voice where it is.
    void SetPaused(bool isPaused) const;

private:
    std::uint32_t _device = 0;
};

}  // namespace hearthline
