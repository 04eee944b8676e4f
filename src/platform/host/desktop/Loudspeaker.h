#pragma once

#include "platform/host/native/SampleMixer.h"

#include <cstdint>

namespace hearthline {

/// Plays a mixer on the sound device; without one, it takes no voices and the game runs silent.
class Loudspeaker : public SampleMixer {
public:
    Loudspeaker();
    ~Loudspeaker() override;

    void Start(const Voice& voice) override;
    /// Holds every voice where it is.
    void SetPaused(bool isPaused) const;

private:
    std::uint32_t _device = 0;
};

}  // namespace hearthline
