#pragma once

#include "platform/audio/SoundOutput.h"

#include <mutex>
#include <optional>
#include <vector>

namespace hearthline {

/// Adds the playing voices up into samples that never clip; `Mix` may run on another thread, and any decoding is
/// done there.
class SampleMixer : public SoundOutput {
public:
    void Start(const Voice& voice) override;
    void SetVolume(int id, float volume) override;
    void Stop(int id) override;

    /// Overwrites `samples` with the next stretch of sound.
    void Mix(std::span<float> samples);

private:
    struct Playing {
        int id = 0;
        /// A clip that was decoded when it was loaded plays from its samples; any other from a stream of its
        /// bytes, which the first mix opens.
        DecodedSound samples;
        size_t position = 0;
        EncodedSound sound;
        std::optional<OggStream> stream;
        bool loop = false;
        float volume = 0;
        /// Glides towards the volume, because a step would be heard as a click.
        float gain = 0;
        bool stopping = false;
        bool ended = false;
    };

    void Add(Playing& playing, std::span<float> samples);
    /// At most `count` of the voice's next samples; none at its end.
    std::span<const float> Next(Playing& playing, size_t count);
    static void Rewind(Playing& playing);
    void Limit(std::span<float> samples);

    std::mutex _mutex;
    std::vector<Playing> _playing;
    std::vector<float> _decoded;
    float _limiterGain = 1;
};

}  // namespace hearthline
